#include "Data/ThemeCommon.h"
#include "Data/ThemeElementCode.h"
#include "Pallatix3ProjectFixture.h"
#include "ScreenTestSupport.h"
#include "Screens/Pallatix3MainMenuScreen.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace {

using DataFolderNames::ScreenSize;

QImage Load(const std::filesystem::path& path)
{
    return QImage(QString::fromStdString(path.string()));
}

std::vector<int> SlotXs(const CPallatix3MainMenuScreen& menu)
{
    std::vector<int> xs;
    for (int i = 0; i < menu.GetPageCount(); ++i)
        xs.push_back(menu.GetSlots()[i].position.x);
    return xs;
}

TEST(Pallatix3MainMenuScreenTest, LayoutCountsPagesAndPlacesTheStrip)
{
    struct Case {
        ScreenSize lcd;
        const char* perPage;
        int entries;
        int pages;
        int lastCount;
        int gap;
        std::vector<int> slotXs; // x of slot 0, 1, ...
        ThemeBounds rect;
    };
    const Case cases[] = {
        {{240, 400}, "12", 34, 3, 7, 50, {48, -146, 242}, {-196, 0, 436, 400}},
        {{240, 400}, "16", 34, 2, 15, 50, {-49, -243}, {-293, 0, 145, 400}},
        {{240, 400}, "9", 34, 4, 4, 50, {-49, -243, 145, 339}, {-293, 0, 533, 400}},
        {{240, 400}, "10", 33, 3, 0, 50, {48, -146, 242}, {-196, 0, 436, 400}},
        {{480, 800}, "12", 34, 3, 7, 100, {96, -292, 484}, {-392, 0, 872, 800}},
        // Counts from the file that the layout cannot take are held: 1 to 16 per page, six pages.
        {{240, 400}, "0", 34, 6, 0, 50, {-49, -437, -243, 145, 339, 533}, {-487, 0, 727, 400}},
        {{240, 400}, "40", 34, 2, 15, 50, {-49, -243}, {-293, 0, 145, 400}},
        {{240, 400}, "x", 34, 6, 0, 50, {-49, -437, -243, 145, 339, 533}, {-487, 0, 727, 400}},
        // No page icons at all: one empty page, placed as counts other than 3 and 5 are.
        {{240, 400}, "12", 3, 1, 0, 50, {-49}, {-99, 0, 145, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lcd.width) + " " + c.perPage + " " + std::to_string(c.entries));
        Pallatix3ProjectFixture f(c.lcd);
        ASSERT_TRUE(f.IsLoaded());
        f.Project().TargetInfo.MainmenuInfo.MainmenuNum.Assign(c.perPage);
        CPallatix3MainMenuScreen menu;
        f.Bind(menu);
        menu.SetEntryCount(c.entries);
        menu.Layout();
        EXPECT_EQ(menu.GetPageCount(), c.pages);
        EXPECT_EQ(menu.GetLastPageCount(), c.lastCount);
        EXPECT_EQ(menu.GetStripGap(), c.gap);
        EXPECT_EQ(menu.GetStripPageSize(), (PixelSize {c.lcd.width * 6 / 10, c.lcd.height * 6 / 10}));
        EXPECT_EQ(SlotXs(menu), c.slotXs);
        EXPECT_EQ(menu.GetScreenRect(), c.rect);
    }
}

TEST(Pallatix3MainMenuScreenTest, SelectionFromThePanesNamesCellsOnThePage)
{
    struct Case {
        const char* showcase;
        const char* model;
        int entries;
        int page; // code - 6
        int item;
        int selectedIcon;
        int reported;
    };
    const Case cases[] = {
        {"Default", "TBD", 34, 0, 3, 0, 3},
        {"Default", "TBD", 34, 2, 14, 30, 9}, // beyond the last icon: the last icon
        {"Default", "TBD", 34, 0, 1, -1, 1},  // a shortcut item
        {"Default_KEL3", "QZ-M7781(Tamblo)", 33, 2, 12, 29, 12},
        {"Default_KEL3", "QZ-M7781(Tamblo)", 33, 2, 13, -1, 13}, // the first page-bar element
        {"Default_KEL3", "TBD", 34, 3, 8, -1, 8},                // after the last page's four icons
        {"Default_KEL3", "TBD", 34, 2, 40, -1, 0},               // no such element: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.showcase) + " " + std::to_string(c.item));
        Pallatix3ProjectFixture f({240, 400}, c.showcase);
        ASSERT_TRUE(f.IsLoaded());
        f.Project().TargetInfo.TargetName.Assign(c.model);
        if (std::string_view(c.model) != "TBD")
            f.Project().TargetInfo.MainmenuInfo.MainmenuNum.Assign("10");
        CPallatix3MainMenuScreen menu;
        f.Bind(menu);
        menu.SetEntryCount(c.entries);
        menu.Layout();
        EXPECT_EQ(menu.GetSelectedComponent(), 0);
        menu.SelectPageByComponent(Pallatix3Code::Mainmenu + c.page);
        EXPECT_EQ(menu.GetCurrentPage(), c.page);
        EXPECT_EQ(menu.SelectComponent({Pallatix3Code::Mainmenu + c.page, c.item, {}, -1}), c.reported);
        EXPECT_EQ(menu.GetSelectedIcon(), c.selectedIcon);
        QImage canvas = Canvas(kUnitZoom, 240 * 5, 400);
        menu.Draw(canvas, {600, 0}, kUnitZoom); // the focus frames stay inside their tables
        menu.SelectComponent({-1, 0, {}, -1});
        EXPECT_EQ(menu.GetCurrentPage(), 0);
        EXPECT_EQ(menu.GetSelectedComponent(), 0);
    }
}

TEST(Pallatix3MainMenuScreenTest, WritersMakeTheirFilesAtTheirSizes)
{
    struct Case {
        ScreenSize lcd;
        const char* showcase;
        QSize jpeg;
    };
    const Case cases[] = {
        {{240, 400}, "Default", {156, 260}},
        {{480, 800}, "Default", {312, 520}},
        {{240, 400}, "Default_KEL3", {156, 260}},
        {{240, 320}, "Default_KEL3", {156, 208}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.showcase) + " " + std::to_string(c.lcd.width));
        Pallatix3ProjectFixture f(c.lcd, c.showcase);
        ASSERT_TRUE(f.IsLoaded());
        CPallatix3MainMenuScreen menu;
        f.Bind(menu);
        ASSERT_TRUE(menu.SavePreview());
        const QSize lcd(c.lcd.width, c.lcd.height);
        for (int page = 1; page <= menu.GetPageCount(); ++page)
            EXPECT_EQ(Load(f.ThemeData() / CPallatix3MainMenuScreen::PageImageName(page)).size(), lcd);
        EXPECT_TRUE(Load(f.ThemeData() / CPallatix3MainMenuScreen::PageImageName(menu.GetPageCount() + 1)).isNull());
        EXPECT_EQ(Load(f.Resources() / "Preview" / "MainMenuPreview.png"), Load(f.ThemeData() / "MainMenuPage01.png"));
        EXPECT_EQ(Load(f.ThemeData() / "MainMenuPreview.jpg").size(), c.jpeg);
        EXPECT_EQ(Load(f.ThemeData() / "Preview_Image.png").size(), lcd);
        EXPECT_EQ(Load(f.ThemeData() / "Thumbnail.png").size(), QSize(116, 116));
        EXPECT_EQ(f.Theme().PreviewImage.src.Str(), "Preview_Image.png");
        EXPECT_EQ(f.Theme().PreviewImage.width.Str(), std::to_string(c.lcd.width));
        EXPECT_EQ(f.Theme().ThumbnailImage.height.Str(), "116");
        EXPECT_FALSE(std::filesystem::exists(f.ThemeData() / "MyApplicationIconPage.png"));

        ASSERT_TRUE(menu.SaveShowcasePreview());
        EXPECT_EQ(Load(f.ThemeData() / "ShowcasePreview.png"), Load(f.ThemeData() / "Preview_Image.png"));

        auto& ormo = f.Project().ORMOExportInfo;
        ormo.MainmenuIcon.src.Assign("MainMenuIcon04.png");
        ormo.LaunchImage.src.Assign("MainMenuIcon05.png");
        ASSERT_TRUE(menu.SaveMyApplicationPage());
        EXPECT_EQ(Load(f.ThemeData() / "MyApplicationIconPage.png").size(), lcd);
    }
}

TEST(Pallatix3MainMenuScreenTest, PreviewIsTheSameAtEveryZoomAndWithASelection)
{
    for (const char* showcase : {"Default", "Default_KEL3"}) {
        SCOPED_TRACE(showcase);
        Pallatix3ProjectFixture f({240, 400}, showcase);
        ASSERT_TRUE(f.IsLoaded());
        CPallatix3MainMenuScreen plain;
        f.Bind(plain);
        const QImage reference = plain.RenderPreview();
        ASSERT_EQ(reference.size(), QSize(240, 400));
        ASSERT_TRUE(plain.SavePreview());

        CPallatix3MainMenuScreen menu;
        f.Bind(menu);
        for (const CanvasZoom zoom : kZooms) {
            QImage canvas = Canvas(zoom, 240 * 5, 400);
            menu.SelectComponent({kPallatixSelectSignal, 0, {}, -1});
            menu.Draw(canvas, {zoom.ToDevice(600), 0}, zoom);
            menu.SelectComponent({Pallatix3Code::Mainmenu, 4, {}, -1});
            menu.Draw(canvas, {zoom.ToDevice(600), 0}, zoom);
            EXPECT_EQ(menu.RenderPreview(), reference);
        }
    }
}

TEST(Pallatix3MainMenuScreenTest, CanvasClicksSelectIconsOrChangeThePage)
{
    for (const CanvasZoom zoom : kZooms) {
        SCOPED_TRACE(zoom.Percent());
        Pallatix3ProjectFixture f({240, 400});
        ASSERT_TRUE(f.IsLoaded());
        CPallatix3MainMenuScreen menu;
        f.Bind(menu);
        ASSERT_TRUE(menu.SavePreview());
        const auto click = [&](int x, int y) {
            const QPoint p = Hit(QPoint(x, y), zoom);
            return menu.HitTest(HitMode::Press, {p.x(), p.y()}, zoom);
        };
        const ThemePoint icon = CThemeCommon::ParsePosition(f.Project().TargetInfo.MainmenuInfo.MenuIconPos[1]);
        EXPECT_EQ(click(icon.x + 2, icon.y + 2), 6);
        EXPECT_EQ(menu.GetSelectedIcon(), 1);
        EXPECT_EQ(menu.GetSelectedComponent(), 4);
        // Slot 2 (page 3) lies right of the screen, slot 1 (page 2) left of it.
        EXPECT_EQ(click(300, 200), 8);
        EXPECT_EQ(menu.GetSlots()[0].image, "MainMenuPage03.png");
        EXPECT_EQ(menu.GetSelectedIcon(), 1);
        EXPECT_EQ(click(-100, 200), 6);
        EXPECT_EQ(menu.GetSlots()[1].image, "MainMenuPage02.png");
        EXPECT_EQ(click(-2000, 200), 6); // off every slot: nothing changes
    }
}

TEST(Pallatix3MainMenuScreenTest, EmulatorSwipesEaseIntoPlaceAndPagesWrap)
{
    Pallatix3ProjectFixture f({240, 400});
    ASSERT_TRUE(f.IsLoaded());
    struct Case {
        int flip; // 0 none, 1 forward, 2 back
        int drag;
        std::array<int, 6> drawn; // where the page lands in each frame
    };
    const Case cases[] = {
        {0, 100, {80, 60, 40, 20, 6, -4}},
        {0, 20, {16, 12, 8, 4, -4, 2}},
        {1, -100, {112, 84, 56, 28, -6, 4}}, // the new page, drawn at W + d + offset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        CPallatix3MainMenuScreen menu;
        f.Bind(menu);
        menu.Layout();
        menu.m_ptPress = {300, 50};
        if (c.flip != 0)
            menu.FlipPage(c.flip);
        menu.StartSwipe(300 + c.drag, 50);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ((c.flip == 1 ? 240 : 0) + c.drag + menu.GetSwipeFrames()[k], c.drawn[k]);
    }
    CPallatix3MainMenuScreen menu;
    f.Bind(menu);
    menu.Layout();
    const std::pair<int, int> flips[] = {{0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 0}};
    for (const auto& [direction, page] : flips) {
        menu.FlipPage(direction);
        EXPECT_EQ(menu.GetEmulatorPage(), page);
    }
    QImage window = NewScreenImage(240, 400);
    menu.DrawEmulatorScreen(window, 1.0f, {0, 0});
    EXPECT_FALSE(menu.EmulatorMouseDown(1.0f, 10, 10)); // not "KEL3": a drag, nothing pressed
    EXPECT_TRUE(menu.m_bDragging);
}

TEST(Pallatix3MainMenuScreenTest, Kel3PressesRecordOnlyIconCellsAndShortcutItems)
{
    Pallatix3ProjectFixture f({240, 400}, "Default_KEL3");
    ASSERT_TRUE(f.IsLoaded());
    CPallatix3MainMenuScreen menu;
    f.Bind(menu);
    ASSERT_TRUE(menu.SavePreview());
    const ThemePoint cell = CThemeCommon::ParsePosition(f.Project().TargetInfo.MainmenuInfo.MenuIconPos[2]);
    struct Case {
        int x, y;
        bool pressed;
        int item;
    };
    const Case cases[] = {
        {cell.x, cell.y + 5, true, 5}, // inside the third cell's backgrounds
        {20, 395, true, 0},            // the first shortcut item
        {100, 395, true, 1},
        {-5, -5, false, -1}, // beside everything: no press, no drag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        menu.m_bDragging = false;
        EXPECT_EQ(menu.EmulatorMouseDown(1.0f, c.x, c.y), c.pressed);
        EXPECT_EQ(menu.GetPressedItem(), c.item);
        EXPECT_EQ(menu.m_bDragging, c.pressed);
        QImage window = NewScreenImage(240, 400);
        EXPECT_FALSE(menu.DrawEmulatorScreen(window, 1.0f, {0, 0}));
    }
}

TEST(Pallatix3MainMenuScreenTest, ZeroSizedScreensWriteNothingAndNeverDivideByZero)
{
    Pallatix3ProjectFixture f({240, 400});
    ASSERT_TRUE(f.IsLoaded());
    const std::pair<int, int> sizes[] = {{0, 400}, {240, 0}, {0, 0}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        f.Theme().Lcd.width.AssignNumber(width);
        f.Theme().Lcd.height.AssignNumber(height);
        CPallatix3MainMenuScreen menu;
        f.Bind(menu);
        EXPECT_TRUE(menu.RenderPreview().isNull());
        EXPECT_FALSE(menu.SavePreview());
        EXPECT_FALSE(menu.SaveExportImages());
        QImage canvas = Canvas(kUnitZoom);
        menu.Draw(canvas, {0, 0}, kUnitZoom);
        EXPECT_EQ(menu.HitTest(HitMode::Press, {5, 5}, kUnitZoom), 6);
        menu.m_ptPress = {10, 0};
        menu.FlipPage(1);
        menu.StartSwipe(-50, 0);
        menu.DrawEmulatorScreen(canvas, 1.0f, {0, 0});
    }
}

} // namespace
