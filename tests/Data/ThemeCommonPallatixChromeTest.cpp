#include "Data/Painter.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr QRgb kBar = 0xFF202020u;
constexpr QRgb kSignal = 0xFF00FF00u;
constexpr QRgb kBattery = 0xFF0000FFu;
constexpr QRgb kTime = 0xFFFF0000u;
constexpr QRgb kFocus = 0xFFFFFF00u;
constexpr QRgb kUnfocus = 0xFF808080u;
constexpr QRgb kButton = 0xFF102030u;

void SetRect(RectRecord& rect, int x, int y, int width, int height)
{
    rect.posx.AssignNumber(x);
    rect.posy.AssignNumber(y);
    rect.width.AssignNumber(width);
    rect.height.AssignNumber(height);
}

void SetSlot(ImageSlotRecord& slot, const char* name, int width, int height)
{
    slot.src.Assign(name);
    slot.width.AssignNumber(width);
    slot.height.AssignNumber(height);
}

void SetPosition(PositionRecord& position, int x, int y)
{
    position.posx.AssignNumber(x);
    position.posy.AssignNumber(y);
}

QRgb At(const QImage& image, int x, int y)
{
    return image.pixel(x, y);
}

// The left edges of the runs of one colour along a row.
std::vector<int> RunStarts(const QImage& image, int y, QRgb colour, int from = 0)
{
    std::vector<int> starts;
    for (int x = from; x < image.width(); ++x) {
        if (At(image, x, y) == colour && (x == from || At(image, x - 1, y) != colour))
            starts.push_back(x);
    }
    return starts;
}

// A Pallatix 3.0 and a Pallatix 4.0 screen of 240 x 400 with their chrome images, bound to one
// common-services object as the renderers bind it.
class PallatixChromeFixture {
public:
    explicit PallatixChromeFixture(const char* platform = "KEL1", int width = 240, int height = 400)
        : m_width(width), m_height(height)
    {
        for (SizeRecord* lcd : {&theme3.Lcd, &theme4.Lcd}) {
            lcd->width.AssignNumber(width);
            lcd->height.AssignNumber(height);
        }
        project3.TargetInfo.Platform.Assign(platform);
        SetRect(project3.TargetInfo.IndicatorInfo, 0, 0, width, 24);
        SetRect(project4.TargetInfo.IndicatorInfo, 0, 0, width, 24);
        project3.TargetInfo.BackgroundColorInfo.color.Assign("0x000000");
        project3.TargetInfo.BackgroundColorInfo.opacity.AssignNumber(100);
        for (auto* menu : {&project3.TargetInfo.MainmenuInfo, &project4.TargetInfo.MainmenuInfo}) {
            menu->MenuIconSize.width.AssignNumber(60);
            menu->MenuIconSize.height.AssignNumber(50);
        }
        for (int i = 0; i < kShortCutIconPositions; ++i) {
            SetPosition(project3.TargetInfo.ShortCutMenu.ShortCutMenuIconPos[i], 10 + 70 * i, 340);
            SetPosition(project4.TargetInfo.ShortCutMenu.ShortCutMenuIconPos[i], 5 + 60 * i, 330);
        }
        project4.TargetInfo.ShortCutMenu.ShortCutMenuTitleFont.color.red.AssignNumber(255);

        WriteImage(folder, "StatusBarVertical.png", SolidImage(width, 24, kBar));
        WriteImage(folder, "Signal.png", SolidImage(20, 16, kSignal));
        WriteImage(folder, "Battery.png", SolidImage(30, 12, kBattery));
        WriteImage(folder, "TimeImage.png", SolidImage(40, 14, kTime));
        SetSlot(theme3.StatusBarVertical, "StatusBarVertical.png", width, 24);
        SetSlot(theme3.RssiIcon5, "Signal.png", 20, 16);
        SetSlot(theme3.BatteryIcon[5], "Battery.png", 30, 12);

        WriteImage(folder, "Edit_Button.png", SolidImage(40, 20, kButton));
        WriteImage(folder, "MainMenuPageBarBtn.png", SolidImage(40, 20, kButton));
        WriteImage(folder, "Page_Unfocus.png", SolidImage(10, 10, kUnfocus));
        for (const char* name : {"Page_Focus_01.png", "Page_Focus_02.png", "Page_Focus_03.png", "Page_Focus_04.png"})
            WriteImage(folder, name, SolidImage(10, 10, kFocus));
        WriteImage(folder, "PageDotFocus.png", SolidImage(6, 6, kFocus));
        WriteImage(folder, "PageDotUnfocus.png", SolidImage(6, 6, kUnfocus));
        WriteImage(folder, "PageBoxFocus.png", SolidImage(6, 6, kButton));
        WriteImage(folder, "PageBoxUnfocus.png", SolidImage(6, 6, kBar));
        WriteImage(folder, "Icon.png", SolidImage(40, 30, kSignal));
        for (ImageSlotRecord& icon : theme4.MainMenuIcon)
            SetSlot(icon, "Icon.png", 40, 30);

        chrome.SetImageFolder(folder.Path());
        chrome.m_pPallatix3Theme = &theme3;
        chrome.m_pPallatix3Project = &project3;
        chrome.m_pPallatix4Theme = &theme4;
        chrome.m_pPallatix4Project = &project4;
    }

    QImage Screen() const { return Target(m_width, m_height); }
    CPainter Painter(QImage& target) const { return CPainter(&target, folder.Path(), 0, 0); }

    TempFolder folder;
    Pallatix3ThemeRecord theme3;
    Pallatix3ProjectRecord project3;
    Pallatix4ThemeRecord theme4;
    Pallatix4ProjectRecord project4;
    CThemeCommon chrome;

private:
    int m_width;
    int m_height;
};

TEST(ThemeCommonPallatixChromeTest, StatusBarImagesFollowPlatformScreenAndModel)
{
    struct Case {
        const char* platform;
        PallatixStatusScreen screen;
        const char* model;
        const char* vertical;
        const char* horizontal;
    };
    const Case cases[] = {
        {"KEL2", PallatixStatusScreen::Idle, "TBD", "StatusBarVertical_Default.png", "StatusBarHorizontal_Default.png"},
        {"KEL2", PallatixStatusScreen::Application, "TBD", "StatusBarVertical_Default.png",
         "StatusBarHorizontal_Default.png"},
        {"KEL2", PallatixStatusScreen::Submenu, "TBD", "StatusBarVertical.png", "StatusBarHorizontal.png"},
        {"KEL3", PallatixStatusScreen::Idle, "QZ-M7781(Tamblo)", "StatusBarVerticalIdle_Default.png",
         "StatusBarHorizontalIdle_Default.png"},
        {"KEL3", PallatixStatusScreen::MainMenu, "QZ-M7781(Tamblo)", "StatusBarVertical_Default.png",
         "StatusBarHorizontal_Default.png"},
        {"KEL3", PallatixStatusScreen::MainMenu, "TBD", "StatusBarVertical_KEL3.png", "StatusBarHorizontal_KEL3.png"},
        {"KEL3", PallatixStatusScreen::Submenu, "TBD", "StatusBarVertical.png", "StatusBarHorizontal.png"},
        {"KEL1", PallatixStatusScreen::Idle, "TBD", "StatusBarVertical.png", "StatusBarHorizontal.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.vertical);
        PallatixChromeFixture f(c.platform);
        SetSlot(f.theme3.StatusBarHorizontal, "StatusBarHorizontal.png", 400, 24);
        f.project3.TargetInfo.TargetName.Assign(c.model);
        WriteImage(f.folder, c.vertical, SolidImage(7, 5, kBar));
        f.chrome.SetPallatix3StatusBarImages(c.screen);
        const auto& statusBar = f.chrome.m_Pallatix3Slots.statusBar;
        EXPECT_EQ(statusBar[0].name, c.vertical);
        EXPECT_EQ(statusBar[1].name, c.horizontal);
        // Default images are measured; the theme's own keep the sizes of their records.
        const bool own = std::string_view(c.vertical) == "StatusBarVertical.png";
        EXPECT_EQ(statusBar[0].width, own ? 240 : 7);
        EXPECT_EQ(statusBar[1].width, own ? 400 : 0);
    }
}

TEST(ThemeCommonPallatixChromeTest, StatusBarDrawsIconsCentredAndFramesTheSelectedOne)
{
    PallatixChromeFixture f;
    SetSlot(f.theme3.RssiIcon1, "", 5, 5); // empty: no name, no size
    f.chrome.SetPallatix3StatusBarImages(PallatixStatusScreen::Submenu);
    f.chrome.LoadPallatix3ImageSlots();
    EXPECT_EQ(f.chrome.m_Pallatix3Slots.signal[0], ThemeImageSlot {});
    EXPECT_EQ(f.chrome.m_Pallatix3Slots.signal[4], (ThemeImageSlot {"Signal.png", 20, 16}));

    for (const bool noFrame : {false, true}) {
        SCOPED_TRACE(noFrame);
        f.chrome.SelectPallatix3Element(kPallatixSelectBattery, 5);
        QImage screen = f.Screen();
        f.chrome.DrawPallatix3StatusBar(f.Painter(screen), noFrame);
        EXPECT_EQ(f.chrome.m_rcIndicatorBar, (ThemeRect {0, 0, 240, 24}));
        EXPECT_EQ(f.chrome.m_rcSignalIcon, (ThemeRect {10, 4, 20, 16}));
        EXPECT_EQ(f.chrome.m_rcBatteryIcon, (ThemeRect {200, 6, 30, 12}));
        EXPECT_EQ(At(screen, 10, 4), kSignal);
        EXPECT_EQ(At(screen, 9, 4), kBar);
        EXPECT_EQ(At(screen, 150, 5), kTime); // 200 - 10 - 40
        EXPECT_EQ(At(screen, 149, 12), kBar);
        EXPECT_EQ(At(screen, 215, 6), noFrame ? kBattery : 0xFF4AFFFFu);
        EXPECT_EQ(At(screen, 215, 8), kBattery);
    }
}

TEST(ThemeCommonPallatixChromeTest, SelectionIgnoresValuesThatNameNoSlotOrElement)
{
    struct Case {
        const char* platform;
        int type;
        int value;
        int indicator, shortcut, pageBar, signal, battery;
    };
    // m_nIconsOnPage is 12: a "KEL3" value of 15 names element 0, 24 element 9.
    const Case cases[] = {
        {"KEL1", 3, 8, 3, -1, -1, 8, 5},   {"KEL1", 3, 9, -1, -1, -1, 4, 5},  {"KEL1", 3, -1, -1, -1, -1, 4, 5},
        {"KEL1", 4, 0, 4, -1, -1, 4, 0},   {"KEL1", 4, 6, -1, -1, -1, 4, 5},  {"KEL1", 5, 2, -1, 2, -1, 4, 5},
        {"KEL1", 11, 3, -1, -1, -1, 4, 5}, {"KEL3", 7, 15, -1, -1, 0, 4, 5},  {"KEL3", 7, 24, -1, -1, 9, 4, 5},
        {"KEL3", 7, 25, -1, -1, -1, 4, 5}, {"KEL3", 7, 14, -1, -1, -1, 4, 5}, {"KEL1", 12, 1, -1, -1, -1, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(c.type) + " " + std::to_string(c.value));
        PallatixChromeFixture f(c.platform);
        f.chrome.SelectPallatix3Element(c.type, c.value);
        EXPECT_EQ(f.chrome.m_nIndicatorSelection, c.indicator);
        EXPECT_EQ(f.chrome.m_nShortcutSelection, c.shortcut);
        EXPECT_EQ(f.chrome.m_nPageBarSelection, c.pageBar);
        EXPECT_EQ(f.chrome.m_Pallatix3Slots.signalShown, c.signal);
        EXPECT_EQ(f.chrome.m_Pallatix3Slots.batteryShown, c.battery);
        // Whatever was selected, the draws and focus frames stay inside their tables.
        QImage screen = f.Screen();
        f.chrome.DrawPallatix3StatusBar(f.Painter(screen), false);
        f.chrome.DrawPallatix3MainMenuFocus(f.Painter(screen));
        f.chrome.SelectPallatix3Element(kPallatixSelectNone, 0);
        EXPECT_EQ(f.chrome.m_Pallatix3Slots.signalShown, kDefaultSignalShown);
        EXPECT_EQ(f.chrome.m_nPageBarSelection, kPallatixSelectNone);
    }
}

TEST(ThemeCommonPallatixChromeTest, IndicatorHitTestAnswersIconsAndKeepsTheSelectionOutside)
{
    PallatixChromeFixture f;
    f.chrome.SetPallatix3StatusBarImages(PallatixStatusScreen::Submenu);
    f.chrome.LoadPallatix3ImageSlots();
    QImage screen = f.Screen();
    f.chrome.DrawPallatix3StatusBar(f.Painter(screen), false);
    f.chrome.m_ptIndicatorOrigin = {0, 100};

    struct Case {
        CanvasZoom zoom;
        int x, y;
        int answer;
    };
    // A screen makes each answer the selection, as a click does.
    const Case cases[] = {
        {kUnitZoom, 15, 110, 3},       {kUnitZoom, 100, 110, 3},  // elsewhere in the bar: the previous selection
        {kUnitZoom, 210, 110, 4},      {kUnitZoom, 210, 130, -1}, // below the bar
        {CanvasZoom(200), 30, 220, 3}, {kUnitZoom, 15, 10, -1},   // the origin moves the bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const int before = f.chrome.m_nIndicatorSelection;
        const int answer = f.chrome.HitTestPallatix3IndicatorBar(c.zoom, c.x, c.y);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(f.chrome.m_nIndicatorSelection, before) << "the answer selects nothing";
        if (answer != kPallatixSelectNone)
            f.chrome.m_nIndicatorSelection = answer;
    }
    EXPECT_EQ(f.chrome.m_nIndicatorSelection, kPallatixSelectSignal); // kept by the last two misses
}

TEST(ThemeCommonPallatixChromeTest, PageBarsSpreadThePagesAfterTheButton)
{
    // W 240, button 40 x 20, pages 10 x 10: gap = (240 - (40 + m) - 10 (n + 1)) / (n + 1).
    struct Case {
        bool mainMenu;
        int pages;
        std::vector<int> starts;
    };
    const Case cases[] = {
        {false, 3, {82, 131, 180}}, // m 3: gap 39
        {true, 3, {83, 132, 181}},  // m 4: gap 39
        {false, 1, {131}},          // gap (240 - 43 - 20) / 2 = 88
        {false, 0, {}},
        {false, -2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages) + (c.mainMenu ? " main menu" : " idle"));
        PallatixChromeFixture f;
        f.theme3.Style[kStylePageBar].color.Assign("0x405060");
        f.theme3.Style[kStylePageBar].opacity.AssignNumber(100);
        QImage screen = f.Screen();
        if (c.mainMenu)
            f.chrome.DrawPallatix3MainMenuPageBar(-1, c.pages, true, f.Painter(screen));
        else
            f.chrome.DrawPallatix3PageBar(-1, c.pages, true, f.Painter(screen));
        // by = 24 + 5; the pages stand at by + 5.
        // The main-menu bar recolours its pages; the label stays on the button.
        EXPECT_EQ(RunStarts(screen, 34, c.mainMenu ? 0xFF405060u : kUnfocus, 44), c.starts);
        EXPECT_EQ(At(screen, c.mainMenu ? 4 : 3, 29), kButton);
        EXPECT_EQ(At(screen, 239, 28), 0xFF000000u); // the fill, one row above the button
        const ThemeRect recorded = f.chrome.m_rcPageBarElements[kPageBarButtonAndPages - kPageBarFirstId];
        if (c.mainMenu)
            EXPECT_EQ(recorded, (ThemeRect {4, 29, 40 + 3 * 49, 20}));
        else
            EXPECT_EQ(recorded, ThemeRect {});
    }
}

TEST(ThemeCommonPallatixChromeTest, PageBarHitTestPrefersTheElementsInItsOrderAndSkipsTamblo)
{
    for (const char* model : {"TBD", "QZ-M7781(Tamblo)"}) {
        SCOPED_TRACE(model);
        PallatixChromeFixture f("KEL3");
        f.project3.TargetInfo.TargetName.Assign(model);
        auto& rects = f.chrome.m_rcPageBarElements;
        rects[0] = {0, 0, 240, 400};  // 22: the background
        rects[9] = {0, 20, 240, 40};  // 31: the page bar
        rects[5] = {0, 340, 240, 60}; // 27: the shortcut bar
        rects[6] = {0, 340, 240, 60}; // 28: pressed, tested before 27
        rects[8] = {30, 350, 40, 20}; // 30: the first label, tested first
        const bool tamblo = std::string_view(model) != "TBD";
        struct Case {
            int x, y;
            int element;
        };
        const Case cases[] = {{40, 355, 8}, {200, 390, 6}, {100, 30, tamblo ? 0 : 9}, {100, 200, 0}};
        for (const Case& c : cases)
            EXPECT_EQ(f.chrome.HitTestPallatix3PageBar(c.x, c.y), c.element);
        EXPECT_EQ(f.chrome.HitTestPallatix3PageBar(300, 30), kPallatixSelectNone);
        EXPECT_EQ(f.chrome.m_nPageBarSelection, kPallatixSelectNone) << "the answers select nothing";
    }
}

TEST(ThemeCommonPallatixChromeTest, Kel3ShortcutMenuRecordsItsBarPressedBarAndFirstLabel)
{
    PallatixChromeFixture f("KEL3");
    WriteImage(f.folder, "ShortCutMenu_Mainmenu_BG.png", SolidImage(240, 40, kBar));
    WriteImage(f.folder, "ShortCutMenu_Mainmenu_Pressed_BG.png", SolidImage(80, 40, kBar));
    WriteImage(f.folder, "ShortCutMenu_Mainmenu_Line.png", SolidImage(2, 30, kUnfocus));
    f.theme3.Style[kStyleShortcutBar].color.Assign("0x0000FF");
    f.theme3.Style[kStyleShortcutBar].opacity.AssignNumber(100);
    QImage screen = f.Screen();
    f.chrome.DrawPallatix3ShortcutMenu(true, true, false, f.Painter(screen));
    const auto& rects = f.chrome.m_rcPageBarElements;
    EXPECT_EQ(rects[kPageBarShortcutBar - kPageBarFirstId], (ThemeRect {0, 360, 240, 40}));
    EXPECT_EQ(rects[kPageBarPressedIndex], (ThemeRect {0, 360, 80, 40}));
    CPainter measure(nullptr, f.folder.Path(), 0, 0);
    measure.SetFont({}, 16, 0xFF000000u, kFontStyleNormal);
    const PixelSize keypad = measure.MeasureText("Keypad");
    EXPECT_EQ(rects[kPageBarFirstLabel - kPageBarFirstId],
              (ThemeRect {40 - keypad.width / 2, 400 - 15 - keypad.height / 2, keypad.width, keypad.height}));
    EXPECT_EQ(At(screen, 200, 365), 0xFF0000FFu); // the bar recoloured
    EXPECT_EQ(At(screen, 80, 380), kUnfocus);     // the first line at W / 3
    EXPECT_EQ(At(screen, 160, 380), kUnfocus);
}

TEST(ThemeCommonPallatixChromeTest, PageIndicatorDotPositions)
{
    struct Case {
        int pages;
        bool box;
        std::vector<int> dots; // left edges of the unfocused dots (focus on page 1)
        std::vector<int> focused;
    };
    const Case cases[] = {
        {3, false, {102, 138}, {120}},
        {7, false, {66, 102, 120, 138, 156, 174}, {84}},
        {8, false, {57, 93, 111, 129, 147, 165, 183}, {75}},
        {3, true, {93, 111, 129, 147, 165, 183}, {75}}, // the box makes eight slots
        {1, false, {}, {}},
        {9, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages) + (c.box ? " box" : ""));
        PallatixChromeFixture f;
        QImage screen = f.Screen();
        f.chrome.DrawPallatix4PageIndicator(f.Painter(screen), 1, c.pages, c.box);
        EXPECT_EQ(RunStarts(screen, 32, kUnfocus), c.dots); // 24 + 8
        EXPECT_EQ(RunStarts(screen, 32, kFocus), c.focused);
        EXPECT_EQ(RunStarts(screen, 32, kBar), c.box ? std::vector<int> {57} : std::vector<int> {});
    }
}

TEST(ThemeCommonPallatixChromeTest, DockDrawsAllButOneFixedEntryAndHitTestsWhatItDrew)
{
    struct Case {
        std::vector<int> entries;
        bool lastIcon;
        int drawn;
    };
    const Case cases[] = {
        {{}, false, 0},
        {{3}, false, 0},
        {{0, 1}, false, 1},
        {{0, 1, 2, 3, 4}, true, 4},
        {{0, 1, 2, 3, 4, 5, 6}, false, 4},
        {{0, 99, -1}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.size());
        PallatixChromeFixture f;
        QImage screen = f.Screen();
        f.chrome.DrawPallatix4ShortcutIcons(c.entries, c.lastIcon, true, f.Painter(screen));
        EXPECT_EQ(f.chrome.m_nDockIconsDrawn, c.drawn);
        for (int i = 0; i < kPallatix4DockIcons; ++i) {
            const int hit = f.chrome.HitTestPallatix4ShortcutIcon(kUnitZoom, 10 + 60 * i, 335);
            EXPECT_EQ(hit, i < c.drawn ? i : kPallatixSelectNone);
            EXPECT_EQ(f.chrome.m_nDockSelection, kPallatixSelectNone) << "the answer selects nothing";
        }
    }
}

TEST(ThemeCommonPallatixChromeTest, DockFocusFramesTheSelectedIconInTheTitleColour)
{
    PallatixChromeFixture f;
    QImage screen = f.Screen();
    const std::vector<int> entries {0, 1, 2};
    f.chrome.DrawPallatix4ShortcutIcons(entries, false, false, f.Painter(screen));
    // Icon 40 x 30 centred in the 60 x 50 box at (65, 330).
    EXPECT_EQ(At(screen, 75, 340), kSignal);
    EXPECT_EQ(At(screen, 74, 340), 0u);
    for (const int value : {1, 7, -3}) {
        f.chrome.SelectPallatix4ShortcutIcon(5, value);
        EXPECT_EQ(f.chrome.m_nDockSelection, 1);
    }
    f.chrome.DrawPallatix4ShortcutFocus(f.Painter(screen));
    EXPECT_EQ(At(screen, 65, 360), 0xFFFF0000u);
    f.chrome.SelectPallatix4ShortcutIcon(kPallatixSelectNone, 0);
    EXPECT_EQ(f.chrome.m_nDockSelection, kPallatixSelectNone);
}

} // namespace
