#pragma once

// The data folder the build generated (the generator runs before these tests are built), and
// helpers to look into it.

#include "Data/DataFolderNames.h"

#include <filesystem>
#include <string>
#include <vector>

// The generated data folder: build/Data.
inline std::filesystem::path GeneratedDataFolder()
{
    return VELUNOR_DATA_FOLDER;
}

// The pixel size of an image file; (-1, -1) when it cannot be read.
DataFolderNames::ScreenSize ImageFileSize(const std::filesystem::path& file);

// Every file below a folder, relative to it, sorted.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);

// Every showcase template folder: Showcase/{family}/{W}X{H}/{showcase}/ with the project type it is
// made for (the feature phones' Default_KEL3 folders as type 1, the shared Pallatix 3.0 folders as
// type 2).
struct ShowcaseTemplate {
    ProjectType projectType;
    DataFolderNames::ScreenSize lcd;
    std::string name;   // the showcase name, also the project file's name
    std::string folder; // the folder name (name + "_KEL3" for a feature phone's default)
    std::filesystem::path Folder() const;
};
std::vector<ShowcaseTemplate> ShowcaseTemplates();
