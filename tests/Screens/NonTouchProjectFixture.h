#pragma once

// A complete feature-phone project for the screen tests: a project file and a theme file in a
// temporary project folder, loaded through the file objects as the view loads them, with small
// solid images in its "ThemeData" folder and a data folder with its "Resources".
//
// Everything the tests expect is derived from the constants below: a 240 x 320 handset (chrome
// scale 1.0), the bars, a 3 x 3 main menu, and one colour per image. This is the one place that
// knows the project's content, so a later change can point it at a shipped showcase instead.

#include <filesystem>
#include <string>
#include <vector>

#include <QImage>

#include "Data/DeviceThemeXml.h"
#include "Data/ThemeProjectXml.h"
#include "Support/TempFolder.h"

class NonTouchProjectFixture {
public:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 320;
    static constexpr int kIndicatorHeight = 20; // at the top, the full width
    static constexpr int kTitleY = 20;
    static constexpr int kTitleHeight = 30;
    static constexpr int kSoftkeyY = 290;
    static constexpr int kSoftkeyHeight = 30;
    static constexpr int kListY = 50; // ListInfo: (0, 50, 240, 240)
    static constexpr int kListHeight = 240;
    static constexpr int kListNumber = 6;
    static constexpr int kMenuItems = 9;
    static constexpr int kIconSize = 48;
    static constexpr int kFocusBackgroundSize = 56;
    static constexpr int kTitleBoxWidth = 80;
    static constexpr int kTitleBoxHeight = 16;
    static constexpr int kFocusedTitleSize = 11;   // bold; every title fits its box
    static constexpr int kUnfocusedTitleSize = 10; // normal
    static constexpr int kIdleFrames = 2; // the idle background animation
    static constexpr int kIdleFrameDuration = 100;
    static constexpr int kFocusedFrames = 2; // each item's focused look
    static constexpr int kFocusedFrameDuration = 150;
    static constexpr const char* kFace = "DejaVu Sans";

    // Idle objects (LCD pixels).
    static constexpr int kPlmnX = 20, kPlmnY = 30, kPlmnSize = 16;
    static constexpr int kDateX = 20, kDateY = 60, kDateWidth = 120, kDateHeight = 20, kDateSize = 14;
    static constexpr int kTimeX = 20, kTimeY = 90, kTimeWidth = 100, kTimeHeight = 40, kTimeSize = 24;
    static constexpr int kDigitWidth = 10, kDigitHeight = 20, kDelimiterWidth = 6;
    static constexpr int kDigitY = 150;
    static constexpr int kDigitX[5] = {100, 112, 132, 144, 124}; // Hour1, Hour2, Minute1, Minute2, Delimiter

    static constexpr QRgb kIdleBackground = 0xFF203040u;
    static constexpr QRgb kIdleFrame[kIdleFrames] = {0xFF602000u, 0xFF006020u};
    static constexpr QRgb kMenuBackground = 0xFF102030u;
    static constexpr QRgb kDialBackground = 0xFF301020u;
    static constexpr QRgb kBaseImage = 0xFF203020u;
    static constexpr QRgb kFocusBackground = 0xFF808000u;
    static constexpr QRgb kDelimiter = 0xFFF0F0F0u;
    static constexpr QRgb kAnimationStyleTint = 0xFF40C0C0u;
    static constexpr QRgb kIndicatorBackground = 0xFF000080u;
    static constexpr QRgb kSoftkeyBackground = 0xFF008000u;
    static constexpr QRgb kPlmnColour = 0xFFFFFF00u;
    static constexpr QRgb kDateColour = 0xFF00FFFFu;
    static constexpr QRgb kTimeColour = 0xFFFF00FFu;
    static constexpr QRgb kFocusedTitle = 0xFFFFFFFFu;
    static constexpr QRgb kUnfocusedTitle = 0xFFFFFFFFu; // white: the title rule's extra step keeps it
    static constexpr QRgb kDialText = 0xFFFFC000u;
    static constexpr QRgb kListFocus = 0xFF0050A0u;
    static constexpr QRgb kScrollBar = 0xFFE0E000u;
    static constexpr QRgb kTitleBackground = 0xFF500050u;

    static QRgb DigitColour(int digit) { return qRgb(0x30 + digit * 0x10, 0xA0, 0x50); }
    static QRgb FocusedIconColour(int slot, int frame) { return qRgb(0xC0 + frame * 0x20, slot * 20, 0x40); }
    static QRgb UnfocusedIconColour(int slot) { return qRgb(0x40, slot * 20, 0xC0); }
    // Items lie on a 3 x 3 grid; no part of one overlaps a part of another.
    static QPoint IconPosition(int slot) { return {16 + slot % 3 * 80, 60 + slot / 3 * 76}; }
    static QPoint TitlePosition(int slot) { return IconPosition(slot) + QPoint(-16, 54); }
    static QPoint FocusBackgroundPosition(int slot) { return IconPosition(slot) - QPoint(4, 4); }
    // The application keys of the menu positions ("logs", "phonebook", ...).
    static std::string MenuKey(int slot);

    NonTouchProjectFixture();

    // The project and theme files loaded; the tests check it first.
    bool IsLoaded() const { return m_bLoaded; }
    NonTouchThemeRecord& Theme() const { return *m_theme.NonTouchRecord(); }
    NonTouchProjectRecord& Project() const { return *m_project.NonTouchRecord(); }
    std::filesystem::path ThemeData() const { return m_folder.Path() / "Project" / "ThemeData"; }
    std::filesystem::path Resources() const { return m_folder.Path() / "Data" / "Resources"; }
    const std::vector<std::string>& MenuKeys() const { return m_keys; }

    // A further image in the project's "ThemeData" folder.
    void AddImage(const std::string& name, const QImage& image) const;

    // Records and folders, as the view binds a renderer after a load.
    template <class Screen>
    void Bind(Screen& screen) const
    {
        screen.m_pThemeRecord = &Theme();
        screen.m_pProjectRecord = &Project();
        screen.SetImageFolder(ThemeData());
        screen.SetResourceFolder(Resources());
    }

private:
    void WriteImages() const;

    TempFolder m_folder;
    CThemeProjectXml m_project;
    CDeviceThemeXml m_theme;
    std::vector<std::string> m_keys;
    bool m_bLoaded = false;
};
