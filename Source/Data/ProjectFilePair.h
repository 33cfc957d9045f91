#pragma once

// The project file and its theme file saved as one step: feature-phone frames live in the
// project file and their headers in the theme file, so a reader must never meet one new and one
// old. The two objects' Saves only collect what they would write; the pair is then written by
// Platform/AtomicFileSet.h, whose record is named after the project file, and both objects load
// their files again as a Save does.

#include "Platform/AtomicFile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class CDeviceThemeXml;
class CThemeProjectXml;

// Why a pair could not be saved: the reason and the name of the file it concerns (both empty when
// the records could not be written into their documents).
struct ProjectSaveFailure {
    FileWriteError error = FileWriteError::None;
    std::string file;
};

// save calls themeXml.Save and projectXml.Save for the family's records; false when it does.
// projectFolder holds the project file and its ThemeData folder. A ThemeData folder that is a
// link is refused.
// The project file alone saved as SaveProjectFilePair saves it (a project file with other names
// keeps them): save calls projectXml.Save.
[[nodiscard]] bool SaveProjectFileAlone(CThemeProjectXml& projectXml, const std::filesystem::path& projectFolder,
                                        std::string_view projectFile, const std::function<bool()>& save);

[[nodiscard]] bool SaveProjectFilePair(CThemeProjectXml& projectXml, CDeviceThemeXml& themeXml,
                                       const std::filesystem::path& projectFolder, std::string_view projectFile,
                                       const std::function<bool()>& save, ProjectSaveFailure* failure = nullptr);
