#pragma once

// The readers that take a path get each fuzz input as a file in a folder of the process's own,
// made once and removed at exit.

#include <filesystem>
#include <string>
#include <string_view>

class CFuzzFile {
public:
    // Writes bytes as name in the process's fuzz folder (a sub-folder in name is created).
    CFuzzFile(std::string_view name, std::string_view bytes);
    ~CFuzzFile();
    CFuzzFile(const CFuzzFile&) = delete;
    CFuzzFile& operator=(const CFuzzFile&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    static const std::filesystem::path& Folder();

private:
    std::filesystem::path m_path;
};
