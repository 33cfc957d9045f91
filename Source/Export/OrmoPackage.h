#pragma once

// The ormo application package (".zip"): the application template of the handset's platform and
// screen size, customised with the theme's name, files and theme file, then zipped.
//
// The template is copied into a private temporary folder of this object (removed with it), so
// nothing in the author's chosen folder is touched but the package itself, which is replaced
// only when the new one was written whole.

#include "Export/ExportContext.h"

#include <filesystem>
#include <string>
#include <string_view>

class COrmoPackage {
public:
    COrmoPackage(const ExportContext& context, std::filesystem::path themeData);
    ~COrmoPackage();
    COrmoPackage(const COrmoPackage&) = delete;
    COrmoPackage& operator=(const COrmoPackage&) = delete;

    // Each step false on failure, with ErrorText telling why.
    [[nodiscard]] bool CopyTemplate();
    [[nodiscard]] bool CustomizeOrmoApplication();
    [[nodiscard]] bool ZipOrmoApplication();
    const std::string& ErrorText() const { return m_error; }

    // The template folder: Resources/MyApplication/<platform>/<W>x<H>; empty when the platform
    // has no ormo application.
    std::filesystem::path TemplateFolder() const;
    const std::filesystem::path& WorkFolder() const { return m_workFolder; }

    // The application name (the package's file name without its extension), its plain form
    // (blanks removed) and the icon suffix ("_WQVGA" for KEL2 at 240 x 400).
    std::string ApplicationName() const;
    std::string PlainName() const;
    std::string IconSuffix() const;

private:
    bool Failed(std::string text);
    bool IsPallatix3() const;
    int PlatformIndex() const;
    int ScreenClass() const;
    bool Rename(std::string_view from, std::string_view to);
    bool Replace(std::string_view file, std::string_view path, std::string_view value);
    bool CopyFromThemeData(std::string_view name, std::string_view target);
    bool CopySplash(std::string_view name, std::string_view target);

    ExportContext m_context;
    std::filesystem::path m_themeData;
    std::filesystem::path m_workFolder;
    std::string m_error;
};

// Checks the name an author gives the ormo application: not empty, at most 127 bytes, no folder
// separator, no control character and none of the characters that XML or file names treat
// specially. The file extension is not part of the name.
bool IsValidOrmoApplicationName(std::string_view name);

// The text with "&", "<", ">", '"' and "'" written as XML entities.
std::string EscapeXmlText(std::string_view text);

// Replaces the first word of the text of the element at path ("/A/B/C": the start tags are
// found in document order) by value, written as it stands (escape it first). False, with the
// file unchanged, when the file cannot be read or written or the element is not found.
[[nodiscard]] bool ReplaceXmlElementText(const std::filesystem::path& file, std::string_view path,
                                         std::string_view value);
