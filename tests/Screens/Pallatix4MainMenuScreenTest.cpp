#include "Pallatix4ProjectFixture.h"
#include "ScreenTestSupport.h"
#include "Screens/Pallatix4MainMenuScreen.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

constexpr DataFolderNames::ScreenSize kClass3 {240, 400}; // 33 page icons, 4 dock entries
constexpr DataFolderNames::ScreenSize kClass4 {320, 480}; // 32 page icons, 5 dock entries
constexpr DataFolderNames::ScreenSize kClass5 {480, 800}; // 35 page icons, 5 dock entries

QImage Load(const fs::path& path)
{
    return QImage(QString::fromStdString(path.string()));
}

class Pallatix4MainMenuScreenTest : public ::testing::Test {
protected:
    void Open(DataFolderNames::ScreenSize lcd)
    {
        m_project = std::make_unique<Pallatix4ProjectFixture>(lcd);
        ASSERT_TRUE(m_project->IsLoaded());
        m_project->Bind(m_menu);
    }
    ThemeRect IconBox(int position) const
    {
        const PallatixMainmenuInfo& menu = m_project->Project().TargetInfo.MainmenuInfo;
        return {static_cast<int>(LeadingDecimal(menu.MenuIconPos[position].posx.Text())),
                static_cast<int>(LeadingDecimal(menu.MenuIconPos[position].posy.Text())),
                static_cast<int>(LeadingDecimal(menu.MenuIconSize.width.Text())),
                static_cast<int>(LeadingDecimal(menu.MenuIconSize.height.Text()))};
    }
    void NameOrmoFiles()
    {
        OrmoExportInfoRecord& ormo = m_project->Project().ORMOExportInfo;
        m_project->AddImage("AppIcon.png", FilledImage(20, 20, 0xFF00FF00));
        m_project->AddImage("Launch.png", FilledImage(20, 20, 0xFF0000FF));
        ormo.MainmenuIcon.src.Assign("AppIcon.png");
        ormo.LaunchImage.src.Assign("Launch.png");
    }

    std::unique_ptr<Pallatix4ProjectFixture> m_project;
    CPallatix4MainMenuScreen m_menu;
};

TEST_F(Pallatix4MainMenuScreenTest, ApplicationIconTakesTheFirstFreePositionOfTheLastPage)
{
    struct Case {
        DataFolderNames::ScreenSize lcd;
        int pages;
        int freePosition;
    };
    // Sixteen a page: 33 icons leave one on page 3, 32 fill page 2.
    for (const Case& c : {Case {kClass3, 3, 1}, Case {kClass4, 2, 0}}) {
        Open(c.lcd);
        m_project->Project().TargetInfo.MainmenuInfo.MainmenuNum.Assign("16");
        NameOrmoFiles();
        const MenuPages pages = m_menu.Layout();
        EXPECT_EQ(pages.pageCount, c.pages);
        EXPECT_EQ(pages.lastPageCount, c.freePosition);
        ASSERT_TRUE(m_menu.SavePreview());
        ASSERT_TRUE(m_menu.SaveMyApplicationPages());

        const ThemeRect box = IconBox(c.freePosition);
        const ThemePoint centre {box.x + box.width / 2, box.y + box.height / 2};
        EXPECT_TRUE(m_menu.HitTestMyApplication(centre));
        const ThemeRect other = IconBox(c.freePosition + 1);
        EXPECT_FALSE(m_menu.HitTestMyApplication({other.x + other.width / 2, other.y + other.height / 2}));
        const QImage page = Load(m_project->ThemeData() / "MyApplicationIconPage.png");
        EXPECT_EQ(page.pixel(centre.x, centre.y), 0xFF00FF00u);
        EXPECT_EQ(m_menu.GetEmulatorPageImageName(c.pages), "MyApplicationIconTransparentPage.png");
        EXPECT_EQ(m_menu.GetEmulatorPageImageName(1), "MainMenuTransparentPage01.png");
    }
}

TEST_F(Pallatix4MainMenuScreenTest, SelectionCountsTheDockFirst)
{
    Open(kClass3);
    m_project->Project().TargetInfo.MainmenuInfo.MainmenuNum.Assign("16");
    struct Case {
        int code;
        int item;
        int selectedIcon;
        int component;
        int page;
    };
    const Case cases[] = {
        {6, 4, 0, 4, 0},                      // the first page icon is the dock's four entries on
        {7, 4, 16, 4, 1},                     // the same position on page 2
        {8, 15, 32, 4, 2},                    // past the last icon: the last one
        {6, 1, -1, 1, 0},                     // a dock entry
        {6, 3, -1, 2, 0},                     // the last dock entry is drawn where the one before it would be
        {-1, 0, -1, 0, 0}, {12, 4, -1, 0, 0}, // not a main-menu code: nothing changes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_menu.SelectComponent(Choice(c.code, c.item)), c.component) << c.code << "/" << c.item;
        EXPECT_EQ(m_menu.GetSelectedIcon(), c.selectedIcon) << c.code << "/" << c.item;
        EXPECT_EQ(m_menu.GetCurrentPage(), c.page) << c.code << "/" << c.item;
    }
}

TEST_F(Pallatix4MainMenuScreenTest, FocusIsFramedAndNumberedOnTheCanvasOnly)
{
    Open(kClass3);
    ASSERT_TRUE(m_menu.SavePreview());
    const CanvasZoom zoom = kUnitZoom;
    QImage plain = Canvas(zoom, 700, 400);
    m_menu.Draw(plain, {kOrigin.x(), kOrigin.y()}, CanvasZoom(100));
    m_menu.SelectComponent(Choice(6, 4));
    QImage focused = Canvas(zoom, 700, 400);
    m_menu.Draw(focused, {kOrigin.x(), kOrigin.y()}, CanvasZoom(100));

    // The first page icon with four dock entries is number 5, in the title colour.
    const ThemeRect box = IconBox(0);
    const ThemeFont font =
        CThemeCommon::ParseProjectFont(m_project->Project().TargetInfo.MainmenuInfo.MainmenuTitleFont);
    const QImage expected = Reference(plain.size(), zoom, {}, [&](CPainter& painter) {
        painter.SetPen(font.color, 1.0f);
        painter.DrawThinRect(box.x, box.y, box.width, box.height);
        painter.SetFont("", 0, font.color, kFontStyleNormal);
        painter.DrawLabel("5", box.x, box.y - 12);
    });
    int framed = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const bool drawn = expected.pixel(x, y) != 0xFF000000u;
            if (drawn) {
                framed += focused.pixel(x, y) == expected.pixel(x, y);
            } else {
                ASSERT_EQ(focused.pixel(x, y), plain.pixel(x, y)) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(framed, 2 * (box.width + box.height));
}

TEST_F(Pallatix4MainMenuScreenTest, PreviewsAreTheSameAtEveryZoomAndSelection)
{
    Open(kClass4);
    ASSERT_TRUE(m_menu.SavePreview());
    const QImage first = Load(m_project->ThemeData() / "MainMenuPage01.png");
    for (const int percent : {50, 250}) {
        QImage canvas = Canvas(CanvasZoom(percent), 900, 500);
        m_menu.Draw(canvas, {kOrigin.x(), kOrigin.y()}, CanvasZoom(percent));
        m_menu.SelectComponent(Choice(6, 6));
        ASSERT_TRUE(m_menu.SavePreview());
        EXPECT_EQ(Load(m_project->ThemeData() / "MainMenuPage01.png"), first) << percent;
        EXPECT_EQ(m_menu.RenderPreview(), first) << percent;
    }
}

TEST_F(Pallatix4MainMenuScreenTest, FilesWrittenWithTheirSizes)
{
    struct Case {
        DataFolderNames::ScreenSize lcd;
        PixelSize exported;
        int thumbnail;
    };
    for (const Case& c :
         {Case {kClass3, {288, 480}, 40}, Case {kClass4, {194, 290}, 40}, Case {kClass5, {288, 480}, 80}}) {
        Open(c.lcd);
        ASSERT_TRUE(m_menu.SavePreview());
        const int pages = m_menu.Layout().pageCount;
        const fs::path data = m_project->ThemeData();
        for (int page = 1; page <= pages; ++page) {
            char name[40];
            std::snprintf(name, sizeof name, "MainMenuPage%02d.png", page);
            EXPECT_EQ(Load(data / name).size(), QSize(c.lcd.width, c.lcd.height)) << name;
            std::snprintf(name, sizeof name, "MainMenuTransparentPage%02d.png", page);
            const QImage transparent = Load(data / name);
            EXPECT_EQ(transparent.size(), QSize(c.lcd.width, c.lcd.height)) << name;
            // Beside the icons the page is the emulator's key colour, so the wallpaper shows through.
            EXPECT_EQ(transparent.pixel(0, c.lcd.height / 2), 0xFF000000u) << name;
        }
        EXPECT_EQ(Load(m_project->Resources() / "Preview" / "MainMenuPreview.png").size(),
                  QSize(c.lcd.width, c.lcd.height));
        EXPECT_EQ(Load(data / "MainMenuPreview.jpg").size(), QSize(312, 470));
        EXPECT_EQ(Load(data / "Preview_Image.png").size(), QSize(c.exported.width, c.exported.height));
        EXPECT_EQ(Load(data / "ThumbnailImage.png").size(), QSize(c.thumbnail, c.thumbnail));
        const Pallatix4ThemeRecord& theme = m_project->Theme();
        EXPECT_EQ(theme.PreviewImage.src.Str(), "Preview_Image.png");
        EXPECT_EQ(theme.PreviewImage.width.Str(), std::to_string(c.exported.width));
        EXPECT_EQ(theme.PreviewImage.height.Str(), std::to_string(c.exported.height));
        EXPECT_EQ(theme.ThumbnailImage.width.Str(), std::to_string(c.thumbnail));
        EXPECT_FALSE(fs::exists(data / "Preview_Image2.png"));
        EXPECT_FALSE(fs::exists(data / "MainMenuPreview2.jpg"));
        ASSERT_TRUE(m_menu.SaveShowcasePreview());
        EXPECT_EQ(Load(data / "ShowcasePreview.png").size(), QSize(c.lcd.width, c.lcd.height));
    }
}

TEST_F(Pallatix4MainMenuScreenTest, StripClickOnPressShowsThatPage)
{
    Open(kClass4); // 32 icons at 16 a page: two pages, the other one left of the current one
    m_project->Project().TargetInfo.MainmenuInfo.MainmenuNum.Assign("16");
    const MenuPages pages = m_menu.Layout();
    ASSERT_EQ(pages.pageCount, 2);
    const ThemePoint side {pages.stripSlots[1].x + 10, pages.stripSlots[1].y + 10};
    EXPECT_EQ(m_menu.HitTest(HitMode::Press, side, CanvasZoom(100)), 7);
    EXPECT_EQ(m_menu.SlotImageName(0), "MainMenuPage02.png");
    EXPECT_EQ(m_menu.SlotImageName(1), "MainMenuPage01.png");
    // The release at the same point leaves the page the press chose.
    EXPECT_EQ(m_menu.HitTest(HitMode::Release, side, CanvasZoom(100)), 7);

    const ThemeRect box = IconBox(2);
    EXPECT_EQ(m_menu.HitTest(HitMode::Press, {box.x * 2 + 2, box.y * 2 + 2}, CanvasZoom(200)), 7);
    EXPECT_EQ(m_menu.GetSelectedIcon(), 18);
    EXPECT_EQ(m_menu.GetSelectedComponent(), 5 + 2);
}

TEST_F(Pallatix4MainMenuScreenTest, ProjectsOutsideTheTablesNeitherCrashNorReadPastThem)
{
    struct Case {
        const char* perPage;
        bool withLayout;
    };
    for (const Case& c :
         {Case {"0", true}, Case {"17", true}, Case {"9999", true}, Case {"-5", true}, Case {"16", false}}) {
        Open(kClass4);
        m_project->Project().TargetInfo.MainmenuInfo.MainmenuNum.Assign(c.perPage);
        CFrameSharedValues noLayout;
        if (!c.withLayout)
            m_menu.SetFrameValues(&noLayout);
        const MenuPages pages = m_menu.Layout();
        EXPECT_LE(pages.pageCount, kMenuPageSlots) << c.perPage;
        EXPECT_GE(pages.iconsPerPage, 1) << c.perPage;
        EXPECT_LE(pages.iconsPerPage, kMaxIconsPerPage) << c.perPage;
        EXPECT_TRUE(m_menu.SavePreview()) << c.perPage;
        for (int code = 5; code <= 11; ++code)
            m_menu.SelectComponent(Choice(code, 40));
        QImage canvas = Canvas(kUnitZoom, 900, 500);
        m_menu.Draw(canvas, {kOrigin.x(), kOrigin.y()}, CanvasZoom(100));
        m_menu.HitTest(HitMode::Press, {100, 100}, CanvasZoom(100));
        QImage emulator(320, 480, QImage::Format_ARGB32);
        m_menu.FlipPage(0);
        m_menu.StartSwipe(10, 10);
        m_menu.DrawEmulatorScreen(emulator, 1.0f, {0, 0});
    }
    CPallatix4MainMenuScreen unbound;
    QImage canvas = Canvas(kUnitZoom);
    unbound.Draw(canvas, {0, 0}, CanvasZoom(100));
    EXPECT_FALSE(unbound.SavePreview());
    EXPECT_TRUE(unbound.RenderPreview().isNull());
}

TEST_F(Pallatix4MainMenuScreenTest, ExtentHoldsTheCurrentPageAndEveryStripPage)
{
    for (const DataFolderNames::ScreenSize lcd : {kClass3, kClass4}) { // three pages, two pages
        Open(lcd);
        m_project->Project().TargetInfo.MainmenuInfo.MainmenuNum.Assign("16");
        const MenuPages pages = m_menu.Layout();
        const ThemeBounds extent = m_menu.ContentExtent();
        EXPECT_LE(extent.left, 0);
        EXPECT_GE(extent.right, lcd.width);
        EXPECT_EQ(extent.bottom, lcd.height);
        for (int slot = 0; slot < pages.pageCount; ++slot) {
            EXPECT_LE(extent.left, pages.stripSlots[slot].x - pages.gap) << slot;
            EXPECT_GE(extent.right, pages.stripSlots[slot].x + pages.stripWidth + pages.gap) << slot;
        }
    }
}

TEST_F(Pallatix4MainMenuScreenTest, EmulatorPagesWrapAround)
{
    Open(kClass3);
    m_project->Project().TargetInfo.MainmenuInfo.MainmenuNum.Assign("16");
    ASSERT_EQ(m_menu.Layout().pageCount, 3);
    const int forward[] = {1, 2, 0, 1};
    for (const int page : forward) {
        m_menu.FlipPage(1);
        EXPECT_EQ(m_menu.GetEmulatorPage(), page);
    }
    m_menu.FlipPage(0);
    m_menu.FlipPage(0);
    EXPECT_EQ(m_menu.GetEmulatorPage(), 2);
    m_menu.PressEmulator({200, 0});
    m_menu.StartSwipe(100, 0);
    EXPECT_EQ(m_menu.GetSwipeOffsets(), MenuSwipeOffsets(MenuSwipe::Backward, -100, 240));
    QImage emulator(240, 400, QImage::Format_ARGB32);
    for (int frame = 6; frame > 0; --frame) {
        EXPECT_EQ(m_menu.GetSwipeFramesLeft(), frame);
        m_menu.DrawEmulatorScreen(emulator, 1.0f, {0, 0});
    }
    EXPECT_EQ(m_menu.GetSwipeFramesLeft(), 0);
}

} // namespace
