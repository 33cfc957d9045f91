#pragma once

// The theme file (".qhx"): a ZIP archive of the package content and the export record "EULA.txt".
//
// Entries, in this order: every file and resource folder directly in the package by name order,
// files stored and folders as folder entries; then the files of each resource folder as
// "folder/name", deflated; then "EULA.txt", deflated. The archive is complete or not there: an
// old theme file at the target is replaced only when the new one was written whole.

#include "Export/ExportContext.h"
#include "Platform/AtomicFile.h"

#include <filesystem>
#include <map>
#include <string>

struct EulaTimes {
    ExportTime exportStart = 0;
    ExportTime exportEnd = 0;
    ExportTime termsConsent = 0;
    ExportTime storeConsent = 0;
    // The ormo application was built: the store-registration line is written too.
    bool appMode = false;
};

// The lines of "EULA.txt", each ending in CR LF, times in local time.
std::string EulaText(const EulaTimes& times);

// "%04d-%02d-%02d / %02d:%02d:%02d" in local time; 0 for the date and -1 for the clock when the
// time cannot be turned into local time.
std::string FormatExportTime(ExportTime time);

// The file a chosen theme file path names: a trailing separator dropped; empty when the path
// names no file.
std::filesystem::path ThemeFileTarget(const std::filesystem::path& chosen);

// What the theme file holds besides its export record, kept in memory until it is written: the
// export packs what it made without writing it anywhere else first. Names are bare file names;
// putting a name again replaces its content, as copying a file over another would.
struct ThemePackageContent {
    std::map<std::string, std::string> files;                          // name: bytes
    std::map<std::string, std::map<std::string, std::string>> folders; // name: its files
};

// Writes the theme file at target (a trailing separator is dropped; missing folders are made).
// False when the target is no file path or the archive could not be written whole; then *error
// (when given) says why, if the system said so.
[[nodiscard]] bool ZipThemePackage(const std::filesystem::path& target, const ThemePackageContent& content,
                                   const std::string& eulaText, FileWriteError* error = nullptr);
