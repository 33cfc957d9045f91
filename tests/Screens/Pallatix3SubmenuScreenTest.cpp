#include "Pallatix3ProjectFixture.h"
#include "ScreenTestSupport.h"
#include "Screens/Pallatix3SubmenuScreen.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using DataFolderNames::ScreenSize;

QImage Load(const fs::path& path)
{
    return QImage(QString::fromStdString(path.string()));
}

TEST(Pallatix3SubmenuScreenTest, StripCentresTheFourSideImages)
{
    struct Case {
        ScreenSize lcd;
        std::array<int, 4> xs;
        int y;
        ThemeBounds extent;
    };
    const Case cases[] = {
        {{240, 400}, {-318, -74, 170, 414}, 80, {-318, 0, 558, 400}},
        {{480, 800}, {-486, -98, 290, 678}, 160, {-486, 0, 966, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lcd.width);
        Pallatix3ProjectFixture f(c.lcd);
        ASSERT_TRUE(f.IsLoaded());
        CPallatix3SubmenuScreen submenu;
        f.Bind(submenu);
        EXPECT_EQ(submenu.ContentExtent(), c.extent);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(submenu.GetSlots()[i].position, (ThemePoint {c.xs[i], c.y}));
        EXPECT_EQ(submenu.GetSlots()[4].image, "Submenu-List.png");
    }
}

TEST(Pallatix3SubmenuScreenTest, PanesChooseTheFrontScreenAndItsPart)
{
    struct Case {
        int code;
        int item;
        int result;
        const char* front;
        int quickPart;
        int listPart;
    };
    const Case cases[] = {
        {14, 2, 14, "Submenu-Quickpanel.png", 1, -1},  {14, 1, 14, "Submenu-Quickpanel.png", 0, -1},
        {14, 9, 14, "Submenu-Quickpanel.png", -1, -1}, {15, 4, 15, "Submenu-List.png", -1, 3},
        {13, 0, 13, "Submenu-Tab.png", -1, -1},        {17, 0, 17, "Submenu-Input.png", -1, -1},
        {12, 3, 12, "Submenu-Input.png", -1, -1}, // the submenu as a whole changes nothing
        {99, 0, 15, "Submenu-List.png", -1, -1},
    };
    CPallatix3SubmenuScreen submenu;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.item));
        EXPECT_EQ(submenu.SelectComponent({c.code, c.item, {}, -1}), c.result);
        EXPECT_EQ(submenu.GetSlots()[4].image, c.front);
        EXPECT_EQ(submenu.GetQuickPanelPart(), c.quickPart);
        EXPECT_EQ(submenu.GetListPart(), c.listPart);
        for (int i = 0; i < 4; ++i)
            EXPECT_NE(submenu.GetSlots()[i].image, submenu.GetSlots()[4].image);
    }
    EXPECT_FALSE(submenu.IsDirty());
}

TEST(Pallatix3SubmenuScreenTest, WritesEveryScreenAndTheListPreviewWithItsThumbnail)
{
    struct Case {
        ScreenSize lcd;
        const char* showcase;
        QSize jpeg;
    };
    const Case cases[] = {
        {{240, 400}, "Default", {156, 260}},
        {{480, 800}, "Default", {312, 520}},
        {{240, 320}, "Default_KEL3", {156, 208}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.showcase) + " " + std::to_string(c.lcd.width));
        Pallatix3ProjectFixture f(c.lcd, c.showcase);
        ASSERT_TRUE(f.IsLoaded());
        CPallatix3SubmenuScreen submenu;
        f.Bind(submenu);
        ASSERT_TRUE(submenu.SavePreview());
        for (const SubScreen s :
             {SubScreen::Tab, SubScreen::QuickPanel, SubScreen::List, SubScreen::MorePanel, SubScreen::Input})
            EXPECT_EQ(Load(f.ThemeData() / CPallatix3SubmenuScreen::SubScreenImage(s)).size(),
                      QSize(c.lcd.width, c.lcd.height));
        const QImage list = Load(f.Resources() / "Preview" / "ListPreview.png");
        EXPECT_EQ(list, Load(f.ThemeData() / "Submenu-List.png"));
        EXPECT_EQ(Load(f.ThemeData() / "ListPreview.jpg").size(), c.jpeg);

        // The preview is the List, the same at every zoom and whatever is selected.
        EXPECT_EQ(submenu.RenderPreview(), list);
        for (const CanvasZoom zoom : kZooms) {
            submenu.SelectComponent({15, 3, {}, -1});
            QImage canvas = Canvas(zoom, c.lcd.width * 5, c.lcd.height);
            submenu.Draw(canvas, {zoom.ToDevice(2 * c.lcd.width), 0}, zoom);
            EXPECT_EQ(submenu.RenderPreview(), list);
        }
    }
}

TEST(Pallatix3SubmenuScreenTest, ASideClickRewritesTheFilesOnceAndAnUnchangedDrawWritesNothing)
{
    Pallatix3ProjectFixture f({240, 400});
    ASSERT_TRUE(f.IsLoaded());
    CPallatix3SubmenuScreen submenu;
    f.Bind(submenu);
    ASSERT_TRUE(submenu.SavePreview());
    const fs::path tab = f.ThemeData() / "Submenu-Tab.png";
    QImage canvas = Canvas(kUnitZoom, 240 * 5, 400);

    fs::remove(tab);
    submenu.Draw(canvas, {480, 0}, kUnitZoom);
    EXPECT_FALSE(fs::exists(tab)); // nothing changed: nothing written

    // Slot 0 (x -318 to -174) holds the Tab.
    EXPECT_EQ(submenu.HitTest(HitMode::Press, {-300, 200}, kUnitZoom), 13);
    EXPECT_TRUE(submenu.IsDirty());
    EXPECT_EQ(submenu.GetSlots()[4].image, "Submenu-Tab.png");
    submenu.Draw(canvas, {480, 0}, kUnitZoom);
    EXPECT_TRUE(fs::exists(tab));
    EXPECT_FALSE(submenu.IsDirty());
}

TEST(Pallatix3SubmenuScreenTest, ClicksOnTheListSelectItsSoftkeyTextsAndKeepThePartElsewhere)
{
    for (const CanvasZoom zoom : kZooms) {
        SCOPED_TRACE(zoom.Percent());
        Pallatix3ProjectFixture f({240, 400});
        ASSERT_TRUE(f.IsLoaded());
        CPallatix3SubmenuScreen submenu;
        f.Bind(submenu);
        ASSERT_TRUE(submenu.SavePreview());
        const auto click = [&](int x, int y) {
            const QPoint p = Hit(QPoint(x, y), zoom);
            return submenu.HitTest(HitMode::Press, {p.x(), p.y()}, zoom);
        };
        const ThemeRect back = submenu.GetRightSoftkeyRect();
        EXPECT_EQ(click(back.x + back.width / 2, back.y + back.height / 2), 15);
        EXPECT_EQ(submenu.GetListPart(), 2);
        EXPECT_EQ(click(120, 150), 15);
        EXPECT_EQ(submenu.GetListPart(), 2);
    }
}

TEST(Pallatix3SubmenuScreenTest, ZeroSizedScreensWriteNothing)
{
    Pallatix3ProjectFixture f({240, 400});
    ASSERT_TRUE(f.IsLoaded());
    f.Theme().Lcd.width.AssignNumber(0);
    CPallatix3SubmenuScreen submenu;
    f.Bind(submenu);
    EXPECT_FALSE(submenu.SavePreview());
    EXPECT_TRUE(submenu.RenderPreview().isNull());
    QImage canvas = Canvas(kUnitZoom);
    submenu.Draw(canvas, {0, 0}, kUnitZoom);
    submenu.m_eEmulatorState = SubmenuEmulatorState::MorePanel;
    submenu.DrawEmulatorScreen(canvas, 1.0f, {0, 0});
}

} // namespace
