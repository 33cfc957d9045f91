#include "Screens/NonTouchMainMenuScreen.h"

#include <gtest/gtest.h>

#include "Data/ImageFile.h"
#include "Screens/VirtualKeys.h"

#include "NonTouchProjectFixture.h"
#include "ScreenTestSupport.h"

namespace {

using F = NonTouchProjectFixture;

constexpr ArgbColor kBackgroundFrame = 0xFF4AFFFF;

QRect IconRect(int slot)
{
    return QRect(F::IconPosition(slot), QSize(F::kIconSize, F::kIconSize));
}

QRect TitleBox(int slot)
{
    return QRect(F::TitlePosition(slot), QSize(F::kTitleBoxWidth, F::kTitleBoxHeight));
}

QRect FocusBackgroundRect(int slot)
{
    return QRect(F::FocusBackgroundPosition(slot), QSize(F::kFocusBackgroundSize, F::kFocusBackgroundSize));
}

class NonTouchMainMenuScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.IsLoaded());
        Bind(fixture, screen);
    }

    static void Bind(const F& project, CNonTouchMainMenuScreen& menu)
    {
        project.Bind(menu);
        menu.SetMenuKeys(&project.MenuKeys());
        menu.SetItemCount(static_cast<int>(LeadingDecimal(project.Theme().MainMenuNum.Text())));
        menu.ResetItems();
    }

    QImage DrawAt(float zoom)
    {
        screen.m_fZoom = zoom;
        QImage canvas = Canvas(zoom);
        screen.Draw(canvas, kOrigin.x(), kOrigin.y());
        return canvas;
    }

    int Click(QPoint lcd, float zoom, int mode = 1)
    {
        screen.m_fZoom = zoom;
        const QPoint p = Hit(lcd, zoom);
        return screen.HitTest(mode, p.x(), p.y());
    }

    // The item a title belongs to, drawn as the painter draws it in a main-menu font.
    TextSample Title(int slot, bool focused, QPoint at) const
    {
        return {F::kFace, focused ? F::kFocusedTitleSize : F::kUnfocusedTitleSize,
                focused ? kFontStyleBold : kFontStyleNormal,
                focused ? F::kFocusedTitle : F::kUnfocusedTitle, CThemeCommon::GetMainMenuAppName(F::MenuKey(slot)),
                at.x(), at.y()};
    }

    // A title as the fixture aligns it: centred in its box, at the top.
    TextSample CentredTitle(int slot, bool focused) const
    {
        const TextSample sample = Title(slot, focused, {});
        const PixelSize size = MeasureText(sample);
        return Title(slot, focused, TitleBox(slot).topLeft() + QPoint((F::kTitleBoxWidth - size.width) / 2, 0));
    }

    struct Selected {
        int position, item, kind;
        friend bool operator==(const Selected&, const Selected&) = default;
    };
    Selected GetSelected() const
    {
        Selected s {};
        screen.GetSelectedItem(s.position, s.item, s.kind);
        return s;
    }

    F fixture;
    CNonTouchMainMenuScreen screen;
};

} // namespace

TEST_F(NonTouchMainMenuScreenTest, ShowsItemFiveFocusedWithItsTitleAndTheOthersUnfocused)
{
    DrawAt(1.0f); // the first draw selects item 5
    for (const float zoom : kZooms) {
        SCOPED_TRACE(zoom);
        screen.SelectComponent({}, -1);
        const QImage canvas = DrawAt(zoom);
        for (int slot = 0; slot < F::kMenuItems; ++slot) {
            const QRgb icon = slot == 4 ? F::FocusedIconColour(4, 0) : F::UnfocusedIconColour(slot);
            EXPECT_EQ(CountOther(canvas, DeviceRect(IconRect(slot), zoom), icon), 0) << "item " << slot + 1;
            if (slot != 4) {
                EXPECT_EQ(CountOther(canvas, DeviceRect(TitleBox(slot), zoom), F::kMenuBackground), 0) << slot + 1;
            }
        }
        const QRect focus = FocusBackgroundRect(4);
        EXPECT_EQ(PixelAt(canvas, focus.topLeft(), zoom), F::kFocusBackground);
        EXPECT_EQ(PixelAt(canvas, focus.bottomRight() - QPoint(1, 1), zoom), F::kFocusBackground);
        EXPECT_EQ(PixelAt(canvas, FocusBackgroundRect(0).topLeft(), zoom), F::kMenuBackground);
        const QImage title = TextReference(canvas.size(), F::kMenuBackground, zoom, CentredTitle(4, true));
        ExpectSameRegion(canvas, title, DeviceRect(TitleBox(4), zoom));
    }
}

TEST_F(NonTouchMainMenuScreenTest, SelectedPartIsFramedWithItsPositionNumber)
{
    DrawAt(1.0f);
    ASSERT_EQ(Click(IconRect(2).center(), 1.0f), kMenuIcon);
    for (const float zoom : kZooms) {
        SCOPED_TRACE(zoom);
        const QImage canvas = DrawAt(zoom);
        const QRect icon = IconRect(2);
        EXPECT_EQ(PixelAt(canvas, icon.topLeft(), zoom), F::kFocusedTitle) << "framed in the focused font's colour";
        EXPECT_EQ(PixelAt(canvas, icon.topLeft() + QPoint(F::kIconSize, F::kIconSize), zoom), F::kFocusedTitle);
        EXPECT_EQ(PixelAt(canvas, icon.center(), zoom), F::FocusedIconColour(2, 0)) << "the selected item is focused";
        EXPECT_GT(CountOther(canvas, DeviceRect(QRect(icon.topLeft() - QPoint(0, 12), QSize(12, 11)), zoom),
                             F::kFocusBackground),
                  0)
            << "its position number above";
        EXPECT_EQ(CountOther(canvas, DeviceRect(IconRect(4), zoom), F::UnfocusedIconColour(4)), 0);
    }
}

TEST_F(NonTouchMainMenuScreenTest, HitTestGivesPartsBackgroundChromeAndNothing)
{
    struct Case {
        QPoint lcd;
        int kind;
        Selected selected;
    };
    const Case cases[] = {
        {IconRect(0).center(), kMenuIcon, {1, 1, kMenuIcon}},
        {TitleBox(0).center() + QPoint(0, 5), kMenuTitle, {1, 1, kMenuTitle}},
        {FocusBackgroundRect(0).topLeft() + QPoint(2, 2), kMenuFocusBackground, {1, 1, kMenuFocusBackground}},
        {IconRect(8).bottomRight(), kMenuIcon, {9, 9, kMenuIcon}},
        {{230, 150}, kMenuBackground, {-1, -1, -1}},
        {{120, 10}, 70, {-1, -1, -1}},
        {{80, 291}, 67, {-1, -1, -1}},
        {{245, 100}, -1, {-1, -1, -1}},
    };
    for (const float zoom : kZooms) {
        DrawAt(zoom);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << zoom << " at " << c.lcd.x() << ", " << c.lcd.y());
            EXPECT_EQ(Click(c.lcd, zoom), c.kind);
            EXPECT_EQ(GetSelected(), c.selected);
        }
    }
}

TEST_F(NonTouchMainMenuScreenTest, OverlappingItemsGoToTheLowerItem)
{
    const QPoint third = F::IconPosition(2);
    fixture.Theme().MenuPosIconPos[6].posx.AssignNumber(third.x() + 10);
    fixture.Theme().MenuPosIconPos[6].posy.AssignNumber(third.y() + 10);
    DrawAt(1.0f);
    screen.SelectComponent({}, -1);
    EXPECT_EQ(Click(third + QPoint(20, 20), 1.0f), kMenuIcon);
    EXPECT_EQ(GetSelected().item, 3);
    // Once selected, its part is tested first.
    EXPECT_EQ(Click(third + QPoint(20, 20), 1.0f), kMenuIcon);
    EXPECT_EQ(GetSelected().item, 3);
}

TEST_F(NonTouchMainMenuScreenTest, DragMovesThePartAndAnIconTakesItsTitleAndFocusBackground)
{
    struct Case {
        QPoint press;
        int kind;
        bool icon, title, focus; // the lists that move
    };
    const int slot = 1;
    const Case cases[] = {
        {IconRect(slot).center(), kMenuIcon, true, true, true},
        {TitleBox(slot).center() + QPoint(0, 5), kMenuTitle, false, true, false},
        {FocusBackgroundRect(slot).topLeft() + QPoint(2, 2), kMenuFocusBackground, false, false, true},
    };
    for (const float zoom : kZooms) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << zoom << " kind " << c.kind);
            F project;
            ASSERT_TRUE(project.IsLoaded());
            CNonTouchMainMenuScreen menu;
            Bind(project, menu);
            menu.m_fZoom = zoom;
            QImage canvas = Canvas(zoom);
            menu.Draw(canvas, kOrigin.x(), kOrigin.y());
            const QPoint press = Hit(c.press, zoom);
            ASSERT_EQ(menu.HitTest(1, press.x(), press.y()), c.kind);

            NonTouchThemeRecord expected = project.Theme();
            const auto moved = [](NumberField& x, NumberField& y) {
                x.AssignNumber(LeadingDecimal(x.Text()) + 10);
                y.AssignNumber(LeadingDecimal(y.Text()) - 4);
            };
            if (c.icon)
                moved(expected.MenuPosIconPos[slot].posx, expected.MenuPosIconPos[slot].posy);
            if (c.title)
                moved(expected.MenuTextPos[slot].posx, expected.MenuTextPos[slot].posy);
            if (c.focus)
                moved(expected.MenuFocusBgPos[slot].posx, expected.MenuFocusBgPos[slot].posy);
            const QPoint to = press + Hit({10, -4}, zoom);
            EXPECT_TRUE(menu.MoveSelection(to.x(), to.y()));
            EXPECT_TRUE(project.Theme() == expected);
            EXPECT_EQ(menu.EndDrag(to.x(), to.y()), c.kind) << "the part is still under the pointer";
        }
    }
}

TEST_F(NonTouchMainMenuScreenTest, ArrowKeysMoveOnlyAPartSelectedOnTheCanvas)
{
    DrawAt(1.0f);
    screen.SelectComponent("2", kMenuTitle);
    const NonTouchThemeRecord before = fixture.Theme();
    EXPECT_FALSE(screen.HandleKeyDown(kKeyRight, false)) << "a part chosen in the panes is not movable";
    EXPECT_TRUE(fixture.Theme() == before);

    ASSERT_EQ(Click(TitleBox(1).center() + QPoint(0, 5), 1.0f), kMenuTitle);
    NonTouchThemeRecord expected = before;
    expected.MenuTextPos[1].posx.AssignNumber(F::TitlePosition(1).x() + 1);
    EXPECT_TRUE(screen.HandleKeyDown(kKeyRight, true));
    EXPECT_TRUE(fixture.Theme() == expected);
    EXPECT_FALSE(screen.HandleKeyDown(0x41, false));
}

TEST_F(NonTouchMainMenuScreenTest, AnimationViewsShowEveryItemInOneLook)
{
    struct Case {
        int mode;
        bool focusedLook;
    };
    DrawAt(1.0f); // the first draw selects item 5
    for (const Case& c : {Case {CNonTouchMainMenuScreen::kUnfocusedView, false},
                          Case {CNonTouchMainMenuScreen::kFocusedView, true}}) {
        SCOPED_TRACE(c.mode);
        screen.SetDisplayMode(c.mode);
        screen.SelectComponent({}, -1);
        const QImage canvas = DrawAt(1.0f);
        for (int slot = 0; slot < F::kMenuItems; ++slot) {
            const QRgb icon = c.focusedLook ? F::FocusedIconColour(slot, 0) : F::UnfocusedIconColour(slot);
            EXPECT_EQ(CountOther(canvas, DeviceRect(IconRect(slot), 1.0f), icon), 0) << slot + 1;
            const QImage title = TextReference(canvas.size(), F::kMenuBackground, 1.0f, CentredTitle(slot, c.focusedLook));
            ExpectSameRegion(canvas, title, DeviceRect(TitleBox(slot).adjusted(0, 0, 0, -1), 1.0f));
        }
    }
}

TEST_F(NonTouchMainMenuScreenTest, TitlesAlignInsideTheirBox)
{
    struct Case {
        const char* alignH;
        const char* alignV;
        int boxWidth;
    };
    const Case cases[] = {{"right", "top", 100}, {"left", "bottom", 90}, {"center", "middle", 100}};
    DrawAt(1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignH);
        NonTouchMenuTextPosition& text = fixture.Theme().MenuTextPos[0];
        text.align_h.Assign(c.alignH);
        text.align_v.Assign(c.alignV);
        text.width.AssignNumber(c.boxWidth);
        text.height.Assign("20");
        screen.SelectComponent("1", kMenuIcon);
        const QImage canvas = DrawAt(1.0f);

        const PixelSize size = MeasureText(Title(0, true, {}));
        const int dx = std::string_view(c.alignH) == "right"  ? c.boxWidth - size.width
                       : std::string_view(c.alignH) == "left" ? 0
                                                              : (c.boxWidth - size.width) / 2;
        const int dy = std::string_view(c.alignV) == "bottom" ? 20 - size.height
                       : std::string_view(c.alignV) == "top"  ? 0
                                                              : (20 - size.height) / 2;
        const QImage reference =
            TextReference(canvas.size(), F::kMenuBackground, 1.0f, Title(0, true, F::TitlePosition(0) + QPoint(dx, dy)));
        ExpectSameRegion(canvas, reference, DeviceRect(QRect(F::TitlePosition(0), QSize(c.boxWidth, 20)), 1.0f));
    }
}

TEST_F(NonTouchMainMenuScreenTest, SelectionFromThePanes)
{
    struct Case {
        int kind;
        const char* name;
        Selected selected;
        bool background; // the background is framed
    };
    const Case cases[] = {
        {kMenuIcon, "3", {3, 3, kMenuIcon}, false},
        {kMenuTitle, "2", {2, 2, kMenuTitle}, false},
        {kMenuFocusBackground, "9", {9, 9, kMenuFocusBackground}, false},
        {kMenuFocusedLookFirst + 1, "4", {4, 4, kMenuIcon}, false},
        {kMenuBackgroundFirst, "1", {-1, -1, -1}, true},
        {kMenuType, "1", {-1, -1, -1}, false},
        {kMenuFocusAnimationFirst, "1", {-1, -1, -1}, false},
        {kMenuIcon, "0", {-1, -1, -1}, false},  // a number that names no item
        {kMenuIcon, "10", {1, 1, kMenuIcon}, false}, // beyond the nine items: ignored
        {kMenuIcon, "-1", {1, 1, kMenuIcon}, false},
        {kMenuIcon, "", {1, 1, kMenuIcon}, false},
        {-1, "", {-1, -1, -1}, false},
    };
    DrawAt(1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " \"" << c.name << '"');
        screen.SelectComponent("1", kMenuIcon);
        screen.SelectComponent(c.name, c.kind);
        EXPECT_EQ(GetSelected(), c.selected);
        const QImage canvas = DrawAt(1.0f);
        EXPECT_EQ(PixelAt(canvas, {0, 100}, 1.0f) == kBackgroundFrame, c.background);
    }
    // A kind outside the main menu's leaves the item as it was.
    screen.SelectComponent("3", kMenuIcon);
    screen.SelectComponent("1", 20);
    EXPECT_EQ(GetSelected().item, 3);
}

TEST_F(NonTouchMainMenuScreenTest, ApplicationOrderingMatchesItemsToTheirAnimations)
{
    fixture.Theme().MainMenuOrderingType.Assign("application");
    auto& animations = fixture.Project().AnimObjectInfo.MenuIconAnimObj;
    std::swap(animations.FocusMenuAnimObj[0].menuid, animations.FocusMenuAnimObj[1].menuid);
    DrawAt(1.0f);
    screen.SelectComponent({}, -1);
    const QImage canvas = DrawAt(1.0f);
    // Position 1 ("logs") shows the animations of entry 2, which now names it.
    EXPECT_EQ(PixelAt(canvas, IconRect(0).center(), 1.0f), F::UnfocusedIconColour(1));
    EXPECT_EQ(screen.GetItem(0).positionNumber, "2");
    EXPECT_EQ(screen.GetItemPosition(2), 1);
    EXPECT_EQ(screen.GetItemPosition(1), 2);
    EXPECT_EQ(screen.GetItemPosition(9), 9) << "the last item is found too";
    EXPECT_EQ(screen.GetItemPosition(12), 5) << "none: item 5";

    // The focused look's entry 1 is "phonebook": the item at position 2.
    screen.SelectComponent("1", kMenuFocusedLookFirst);
    EXPECT_EQ(GetSelected().item, 2);
    screen.SelectComponent("9", kMenuUnfocusedLookFirst);
    EXPECT_EQ(GetSelected().item, 9) << "the last draw-order pair is searched too";
}

TEST_F(NonTouchMainMenuScreenTest, AnimationFramesFollowThePaneAndStayInsideTheAnimation)
{
    DrawAt(1.0f);
    ASSERT_EQ(Click(IconRect(3).center(), 1.0f), kMenuIcon);
    for (const auto& [frame, shown] : {std::pair {1, 1}, std::pair {7, 1}, std::pair {0, 0}}) {
        screen.SetAnimationFrame(frame);
        EXPECT_EQ(PixelAt(DrawAt(1.0f), IconRect(3).center(), 1.0f), F::FocusedIconColour(3, shown)) << frame;
    }
}

TEST_F(NonTouchMainMenuScreenTest, ItemCountsAreHeldToTheSixteenSlots)
{
    for (const char* ordering : {"position", "application"}) {
        SCOPED_TRACE(ordering);
        F project;
        ASSERT_TRUE(project.IsLoaded());
        CNonTouchMainMenuScreen menu;
        Bind(project, menu);
        project.Theme().MainMenuOrderingType.Assign(ordering);
        project.Theme().MainMenuNum.Assign("40");
        EXPECT_EQ(menu.SetItemCount(40), CNonTouchMainMenuScreen::kItemSlots - F::kMenuItems);
        EXPECT_EQ(menu.GetItemCount(), CNonTouchMainMenuScreen::kItemSlots);
        for (const float zoom : kZooms) {
            menu.m_fZoom = zoom;
            QImage canvas = Canvas(zoom);
            menu.Draw(canvas, kOrigin.x(), kOrigin.y());
            // Until positions 10 to 16 have their animations no item is drawn.
            EXPECT_EQ(PixelAt(canvas, IconRect(0).center(), zoom), F::kMenuBackground);
            const QPoint p = Hit({230, 150}, zoom);
            menu.HitTest(1, p.x(), p.y());
            menu.SelectComponent("16", kMenuTitle);
            menu.SetAnimationFrame(3);
            EXPECT_FALSE(menu.RenderPreview().isNull());
        }
        auto& animations = project.Project().AnimObjectInfo.MenuIconAnimObj;
        for (int slot = F::kMenuItems; slot < CNonTouchMainMenuScreen::kItemSlots; ++slot) {
            animations.FocusMenuAnimObj[slot] = animations.FocusMenuAnimObj[slot - F::kMenuItems];
            animations.FocusMenuAnimObj[slot].menupos.AssignNumber(slot + 1);
        }
        QImage canvas = Canvas(1.0f);
        menu.m_fZoom = 1.0f;
        menu.Draw(canvas, kOrigin.x(), kOrigin.y());
        if (std::string_view(ordering) == "position") {
            EXPECT_EQ(PixelAt(canvas, IconRect(0).center(), 1.0f), F::UnfocusedIconColour(0));
        }

        EXPECT_EQ(menu.SetItemCount(-3), -CNonTouchMainMenuScreen::kItemSlots);
        EXPECT_EQ(menu.GetItemCount(), 0);
        menu.Draw(canvas, kOrigin.x(), kOrigin.y());
        EXPECT_EQ(menu.HitTest(1, 50, 50), kMenuBackground);
    }
}

TEST_F(NonTouchMainMenuScreenTest, PreviewCopyInTheImageFolderHasNoTitlesAndNoIndicatorBar)
{
    DrawAt(1.0f);
    ASSERT_TRUE(screen.SavePreview());
    const auto preview = LoadImageFile(fixture.Resources() / "Preview" / "MainMenuPreview.png");
    const auto copy = LoadImageFile(fixture.ThemeData() / "MainMenuPreview.png");
    ASSERT_TRUE(preview && copy);
    EXPECT_EQ(preview->image, screen.RenderPreview());
    EXPECT_EQ(preview->image.pixel(120, 10), F::kIndicatorBackground);
    EXPECT_EQ(copy->image.pixel(120, 10), F::kMenuBackground);
    EXPECT_GT(CountOther(preview->image, TitleBox(4), F::kMenuBackground), 0);
    EXPECT_EQ(CountOther(copy->image, TitleBox(4), F::kMenuBackground), 0);
    EXPECT_EQ(copy->image.pixel(80, 291), F::kSoftkeyBackground);
    EXPECT_EQ(fixture.Theme().PreviewImage.src.Text(), "MainMenuPreview.png");
    EXPECT_EQ(fixture.Theme().PreviewImage.width.Text(), "240");
}

TEST_F(NonTouchMainMenuScreenTest, EmulatorAnimatesTheFocusedItem)
{
    const auto shown = [&] {
        QImage emulator = Canvas(1.0f);
        screen.DrawEmulatorScreen(emulator, 1.0f, kOrigin.x(), kOrigin.y());
        return PixelAt(emulator, IconRect(0).center(), 1.0f);
    };
    screen.SetEmulatorFocus(0);
    EXPECT_EQ(screen.GetPreviousFocus(), 4);
    EXPECT_EQ(shown(), F::FocusedIconColour(0, 0));
    EXPECT_TRUE(screen.StartAnimation()) << "item 1's focused look has two frames";
    EXPECT_EQ(screen.GetAnimationInterval(), F::kFocusedFrameDuration);
    EXPECT_TRUE(screen.StepAnimation());
    EXPECT_EQ(shown(), F::FocusedIconColour(0, 1));
    EXPECT_TRUE(screen.StepAnimation()) << "repeat 1 wraps";
    EXPECT_EQ(shown(), F::FocusedIconColour(0, 0));

    fixture.Project().AnimObjectInfo.MenuIconAnimObj.FocusMenuAnimObj[0].anim.repeat.Assign("0");
    screen.ClearEmulatorAnimation();
    ASSERT_TRUE(screen.StartAnimation());
    EXPECT_TRUE(screen.StepAnimation());
    EXPECT_FALSE(screen.StepAnimation()) << "without repeat it stays on the last frame";
    EXPECT_EQ(shown(), F::FocusedIconColour(0, 1));
    EXPECT_EQ(screen.GetAnimationInterval(), 0);

    screen.SetEmulatorFocus(0);
    EXPECT_EQ(screen.GetPreviousFocus(), 4) << "the same focus changes nothing";
}
