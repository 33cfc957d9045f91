#pragma once

// What every screen renderer holds: the open project's records (not owned), the project's image
// folder, the data folder's resource folder, the canvas zoom, the preview flag and the chrome.
//
// A renderer is a plain object without a window. It draws into a QImage through CPainter: on the
// canvas at the zoom with its selection framed, into previews of exactly the LCD size at zoom
// 1.0 without frames, and for an emulator at the emulator's scale. It keeps no position across
// draws: every draw parses the records again, and moves are written straight back into them.

#include <filesystem>
#include <string_view>

#include "Data/ThemeCommon.h"

class QImage;

// Preview files in the "Preview" folder of the resource folder, one per screen.
inline constexpr std::string_view kIdlePreviewFile = "IdlePreview.png";
inline constexpr std::string_view kMainMenuPreviewFile = "MainMenuPreview.png";
inline constexpr std::string_view kDialPreviewFile = "DialPreview.png";
inline constexpr std::string_view kListPreviewFile = "ListPreview.png";

template <class ThemeRecord, class ProjectRecord>
class CScreenRenderer {
public:
    void SetImageFolder(std::filesystem::path folder) { m_strImageFolder = std::move(folder); }
    void SetResourceFolder(std::filesystem::path folder) { m_strResourceFolder = std::move(folder); }

    // Set by the view after every load or creation of a project; null until then.
    ThemeRecord* m_pThemeRecord = nullptr;
    ProjectRecord* m_pProjectRecord = nullptr;
    // The canvas zoom, written by the view.
    float m_fZoom = 1.0f;

protected:
    std::filesystem::path m_strImageFolder;    // the project's "ThemeData" folder
    std::filesystem::path m_strResourceFolder; // the data folder's "Resources" folder
    // While set, neither the renderer nor its chrome draws a selection frame.
    bool m_bPreview = false;
    CThemeCommon m_Chrome;
};

// A screen image of width x height, opaque black as a fresh screen; null for an empty size.
QImage NewScreenImage(int width, int height);

// Saves a screen image as PNG into a folder (made when missing). False for a null image, a folder
// not set (an empty path) or a file that could not be written.
[[nodiscard]] bool SaveScreenImage(const QImage& image, const std::filesystem::path& folder, std::string_view fileName);
// The same into the "Preview" folder of the resource folder.
[[nodiscard]] bool SavePreviewImage(const QImage& image, const std::filesystem::path& resourceFolder,
                                    std::string_view fileName);
