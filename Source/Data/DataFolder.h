#pragma once

// Where the program finds its data folder.
//
// The program ships one data folder (the data generator's output in the build folder, or its
// installed copy under the install prefix's share folder). The folder the program works in must
// be writable, since the log, the previews, the ruler images and the showcase work files go there,
// so each user gets a copy of their own in the desktop's per-user data location, filled from the
// shipped folder: files the user's copy lacks are copied, a file it has is never replaced (unless
// an interrupted copy left it, see FillDataFolder).
//
// The profile values "Settings"/"ProgramPath" and "Settings"/"DataBasePath" come with an
// installation and win when they are set; without them the per-user folder and its workbook folder
// are the defaults.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The per-user data folder (QStandardPaths::AppDataLocation), ending with a separator; empty when
// the desktop names none.
std::filesystem::path UserDataFolder();

// The shipped data folder: the first of these that holds a "Resources" folder: the installed copy
// (share/velunor/Data beside the program's bin folder), the build's output (Data beside the
// program's folder). nullopt when neither exists.
std::optional<std::filesystem::path> ShippedDataFolder();

struct DataFolderFill {
    int copiedFiles = 0;
    int createdFolders = 0;
    int removedTemporaries = 0; // left in target by fills that were killed
};

// Copies into target every file and folder of shipped that target lacks. Each file is written to a
// temporary file and renamed into place, so a kill or a full disk never leaves a part of one. A
// file of target shorter than the shipped one is what an older, interrupted fill left and is
// copied again; any other file (or a link, or a folder) is the user's own and left alone, whatever
// its content. Temporaries of earlier fills whose process is gone are removed first
// (Platform/StaleTemporaries.h). Symbolic links in shipped are not followed. False with a message
// in error when shipped is not a folder or a copy fails; what was copied stays.
[[nodiscard]] bool FillDataFolder(const std::filesystem::path& shipped, const std::filesystem::path& target,
                                  DataFolderFill& fill, std::string& error);

// The data folder in force: the profile's "ProgramPath" when it is set, else the per-user folder;
// always ending with a separator.
std::filesystem::path EffectiveProgramPath(std::string_view profileProgramPath);
// The workbook folder in force: the profile's "DataBasePath" when it is set, else the data
// folder's "DataBase" folder; always ending with a separator.
std::filesystem::path EffectiveDataBasePath(std::string_view profileDataBasePath,
                                            const std::filesystem::path& programPath);
