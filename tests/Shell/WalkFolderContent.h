#pragma once

// The random walk compares the project's whole ThemeData folder with the model's mirror after
// every step. Reading every file each time costs more than the step, so the walk keeps what it
// read, as Platform/FileIdentity's RefreshContent keeps it: a file is read again only when its
// identity moved since or it was read within a clock tick of its last change. Every byte is
// still compared with the mirror.

#include "Platform/FileIdentity.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CThemeDataFiles;

class CWalkFolderContent {
public:
    // Whether the folder holds exactly the files that files holds, with the same bytes, leaving
    // out the names in ignored (relative, "/" separated); nullopt when the folder could not be read.
    std::optional<bool> Holds(const std::filesystem::path& folder, const CThemeDataFiles& files,
                              const std::vector<std::string>& ignored);

private:
    // The bytes of the file, from what was read before where that still holds; nullptr when it
    // cannot be read.
    const std::string* Bytes(const std::filesystem::path& file, const std::string& name);

    std::filesystem::path m_folder;
    std::map<std::string, FileContent> m_known; // by name in m_folder
};
