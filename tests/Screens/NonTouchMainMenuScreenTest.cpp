#include "Data/ImageFile.h"
#include "NonTouchScreenTestBase.h"
#include "Screens/NonTouchMainMenuScreen.h"
#include "Screens/VirtualKeys.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using F = NonTouchProjectFixture;
using Screen = CNonTouchMainMenuScreen;

constexpr ArgbColor kBackgroundFrame = 0xFF4AFFFF;

class NonTouchMainMenuScreenTest : public NonTouchScreenTestBase<CNonTouchMainMenuScreen> {
protected:
    void BindScreen() override { Bind(fixture, screen); }

    static void Bind(const F& project, Screen& menu)
    {
        project.Bind(menu);
        menu.SetMenuKeys(&project.MenuKeys());
        menu.SetItemCount(project.MenuItems());
        menu.ResetItems();
    }

    NonTouchKind Click(QPoint lcd, CanvasZoom zoom, HitMode mode = HitMode::Press)
    {
        return KindOf(screen.HitTest(mode, At(Hit(lcd, zoom)), zoom));
    }

    // The project's animations of a position: the focused and the unfocused look.
    const MenuAnimRecord& Focused(int slot) const
    {
        return fixture.Project().AnimObjectInfo.MenuIconAnimObj.FocusMenuAnimObj[slot];
    }
    const MenuAnimRecord& Unfocused(int slot) const
    {
        return fixture.Project().AnimObjectInfo.MenuIconAnimObj.UnfocusMenuAnimObj[slot];
    }
    static std::string FrameImage(const AnimObjectHeader& animation, int frame)
    {
        const auto& frames = animation.frames;
        return static_cast<std::size_t>(frame) < frames.size() ? frames[static_cast<std::size_t>(frame)].image.src.Str()
                                                               : std::string();
    }
    static QSize FrameSize(const AnimObjectHeader& animation)
    {
        if (animation.frames.empty())
            return {};
        const NonTouchImageRecord& image = animation.frames.front().image;
        return {FieldNumber(image.width), FieldNumber(image.height)};
    }

    // Where an item's parts lie: the records' positions, the icon as large as its focused look,
    // the title box, the focus background as large as its animation's frame.
    QPoint IconPosition(int slot) const { return PointOf(fixture.Theme().MenuPosIconPos[slot]); }
    QRect IconRect(int slot) const { return {IconPosition(slot), FrameSize(Focused(slot).anim)}; }
    QPoint TitlePosition(int slot) const
    {
        const NonTouchMenuTextPosition& text = fixture.Theme().MenuTextPos[slot];
        return {FieldNumber(text.posx), FieldNumber(text.posy)};
    }
    QRect TitleBox(int slot) const
    {
        const NonTouchMenuTextPosition& text = fixture.Theme().MenuTextPos[slot];
        return {TitlePosition(slot), QSize(FieldNumber(text.width), FieldNumber(text.height))};
    }
    QPoint FocusBackgroundPosition(int slot) const { return PointOf(fixture.Theme().MenuFocusBgPos[slot]); }
    QRect FocusBackgroundRect(int slot) const
    {
        const AnimObjectHeader& focusBackground = fixture.Project().AnimObjectInfo.MenuIconAnimObj.FocusBgAnimObj;
        return {FocusBackgroundPosition(slot), FrameSize(focusBackground)};
    }
    QRect Content() const
    {
        const QRect indicator = fixture.Indicator();
        return QRect(0, indicator.bottom() + 1, fixture.Width(), fixture.Softkey().top() - indicator.bottom() - 1);
    }

    // An item's title drawn in a main-menu font: the project's face, size and style, the theme
    // style's colour moved by its brightness and the title rule's further step.
    TextSample Title(int slot, bool focused, QPoint at) const
    {
        const NonTouchMainmenuInfo& fonts = fixture.Project().TargetInfo.MainmenuInfo;
        const ThemeFont font =
            focused ? CThemeCommon::ParseThemeFont(fixture.Theme().FocusMainMenuIcon, fonts.FocusIconFont.font)
                    : CThemeCommon::ParseThemeFont(fixture.Theme().UnfocusMainMenuIcon, fonts.UnfocusIconFont.font);
        const int b = font.brightness;
        const int step = static_cast<int>(std::trunc((20 - std::abs(b)) * 0.1));
        return {font.face,
                font.size,
                font.style,
                AdjustColorBrightness(font.color, b >= 0 ? b + step : b - step),
                CThemeCommon::GetMainMenuAppName(fixture.MenuKeys()[static_cast<std::size_t>(slot)]),
                at.x(),
                at.y()};
    }
    // A title as the showcase aligns it: centred in its box, at the top.
    TextSample CentredTitle(int slot, bool focused) const
    {
        const PixelSize size = MeasureText(Title(slot, focused, {}));
        return Title(slot, focused, TitlePosition(slot) + QPoint((TitleBox(slot).width() - size.width) / 2, 0));
    }

    // What the main menu shows: the background with the bars' overlay, the focus background
    // behind one item, the items' looks drawn in order (the top item last), each with the title
    // given for it.
    struct Look {
        int focus; // the item shown focused in the normal view, with the focus background
        int top;   // drawn last
        Screen::DisplayMode view = Screen::DisplayMode::Normal;
        int frame = 0; // the frame the focused item shows (the top item's in the other views)
        std::function<std::optional<TextSample>(int slot)> title = [](int) { return std::nullopt; };
    };
    void DrawMenu(CPainter& painter, const Look& look) const
    {
        const NonTouchThemeRecord& theme = fixture.Theme();
        painter.DrawImage(theme.MainMenuBgImage.src.Text(), 0, 0);
        FillStyle(painter, theme.BackgroundOverlay, fixture.Softkey());
        FillStyle(painter, theme.BackgroundOverlay, fixture.Indicator());
        const QPoint focus = FocusBackgroundPosition(look.focus);
        painter.DrawImage(FrameImage(fixture.Project().AnimObjectInfo.MenuIconAnimObj.FocusBgAnimObj, 0), focus.x(),
                          focus.y());
        std::vector<int> order;
        for (int slot = 0; slot < fixture.MenuItems(); ++slot) {
            if (slot != look.top)
                order.push_back(slot);
        }
        order.push_back(look.top);
        for (const int slot : order) {
            const bool normal = look.view == Screen::DisplayMode::Normal;
            const bool focused = look.view == Screen::DisplayMode::Focused || (normal && slot == look.focus);
            const int frame = (normal ? slot == look.focus : slot == look.top) ? look.frame : 0;
            const QPoint at = IconPosition(slot);
            painter.DrawImage(FrameImage((focused ? Focused(slot) : Unfocused(slot)).anim, frame), at.x(), at.y());
            if (const auto title = look.title(slot))
                DrawSample(painter, *title);
        }
    }
    QImage MenuReference(QSize size, CanvasZoom zoom, const Look& look, QPoint origin = kOrigin) const
    {
        return Reference(
            size, zoom, fixture.ThemeData(), [&](CPainter& p) { DrawMenu(p, look); }, origin);
    }
    // The normal view with the focused item's title.
    Look Normal(int focus, int frame = 0) const
    {
        return {focus, focus, Screen::DisplayMode::Normal, frame, [this, focus](int slot) {
                    return slot == focus ? std::optional(CentredTitle(slot, true)) : std::nullopt;
                }};
    }

    struct Selected {
        int position, item;
        NonTouchKind kind;
        friend bool operator==(const Selected&, const Selected&) = default;
    };
    static constexpr Selected kNoneSelected {-1, -1, NonTouchKind::None};
    Selected GetSelected() const
    {
        Selected s {};
        screen.GetSelectedItem(s.position, s.item, s.kind);
        return s;
    }
};

} // namespace

TEST_F(NonTouchMainMenuScreenTest, ShowsItemFiveFocusedWithItsTitleAndTheOthersUnfocused)
{
    DrawAt(kUnitZoom); // the first draw selects item 5
    for (const CanvasZoom zoom : kZooms) {
        SCOPED_TRACE(zoom);
        screen.SelectComponent(Chosen({}, -1));
        const QImage canvas = DrawAt(zoom);
        ExpectSameRegion(canvas, MenuReference(canvas.size(), zoom, Normal(4)), DeviceRect(Content(), zoom));
    }
}

TEST_F(NonTouchMainMenuScreenTest, SelectedPartIsFramedWithItsPositionNumber)
{
    DrawAt(kUnitZoom);
    ASSERT_EQ(Click(IconRect(2).center(), kUnitZoom), NonTouchKind::MenuIcon);
    const ArgbColor focusedFont = CThemeCommon::ParseColorStyle(fixture.Theme().FocusMainMenuIcon).color;
    for (const CanvasZoom zoom : kZooms) {
        SCOPED_TRACE(zoom);
        const QImage canvas = DrawAt(zoom);
        const QImage reference = MenuReference(canvas.size(), zoom, Normal(2));
        const QRect icon = IconRect(2);
        for (const QPoint corner : {icon.topLeft(), icon.topLeft() + QPoint(icon.width(), icon.height())}) {
            EXPECT_EQ(PixelAt(canvas, corner, zoom), focusedFont) << "framed in the focused font's colour";
            EXPECT_NE(PixelAt(reference, corner, zoom), focusedFont);
        }
        // The selected item is focused, with its position number above.
        ExpectSameRegion(canvas, reference, DeviceRect(icon, zoom).adjusted(1, 1, 0, 0));
        const QRect label(icon.topLeft() - QPoint(0, 12), QSize(12, 11));
        EXPECT_GT(CountDifferent(canvas, reference, DeviceRect(label, zoom)), 0);
        ExpectSameRegion(canvas, reference, DeviceRect(IconRect(4), zoom));
    }
}

TEST_F(NonTouchMainMenuScreenTest, HitTestGivesPartsBackgroundChromeAndNothing)
{
    struct Case {
        QPoint lcd;
        NonTouchKind kind;
        Selected selected;
    };
    const int last = fixture.MenuItems() - 1;
    const Case cases[] = {
        {IconRect(0).center(), NonTouchKind::MenuIcon, {1, 1, NonTouchKind::MenuIcon}},
        {TitleBox(0).center(), NonTouchKind::MenuTitle, {1, 1, NonTouchKind::MenuTitle}},
        {FocusBackgroundRect(0).topLeft() + QPoint(2, 2),
         NonTouchKind::MenuFocusBackground,
         {1, 1, NonTouchKind::MenuFocusBackground}},
        {IconRect(last).bottomRight() - QPoint(3, 3),
         NonTouchKind::MenuIcon,
         {last + 1, last + 1, NonTouchKind::MenuIcon}},
        {{230, 150}, NonTouchKind::MenuBackground, kNoneSelected},
        {{120, fixture.Indicator().center().y()}, NonTouchKind::IndicatorBar, kNoneSelected},
        {{80, fixture.Softkey().top() + 2}, NonTouchKind::SoftkeyBar, kNoneSelected},
        {{fixture.Width() + 5, 100}, NonTouchKind::None, kNoneSelected},
    };
    for (const CanvasZoom zoom : kZooms) {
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
    const QPoint third = IconPosition(2);
    fixture.Theme().MenuPosIconPos[6].posx.AssignNumber(third.x() + 10);
    fixture.Theme().MenuPosIconPos[6].posy.AssignNumber(third.y() + 10);
    DrawAt(kUnitZoom);
    screen.SelectComponent(Chosen({}, -1));
    EXPECT_EQ(Click(third + QPoint(20, 20), kUnitZoom), NonTouchKind::MenuIcon);
    EXPECT_EQ(GetSelected().item, 3);
    // Once selected, its part is tested first.
    EXPECT_EQ(Click(third + QPoint(20, 20), kUnitZoom), NonTouchKind::MenuIcon);
    EXPECT_EQ(GetSelected().item, 3);
}

TEST_F(NonTouchMainMenuScreenTest, DragMovesThePartAndAnIconTakesItsTitleAndFocusBackground)
{
    struct Case {
        QPoint press;
        NonTouchKind kind;
        bool icon, title, focus; // the lists that move
    };
    const int slot = 1;
    const Case cases[] = {
        {IconRect(slot).center(), NonTouchKind::MenuIcon, true, true, true},
        {TitleBox(slot).center(), NonTouchKind::MenuTitle, false, true, false},
        {FocusBackgroundRect(slot).topLeft() + QPoint(2, 2), NonTouchKind::MenuFocusBackground, false, false, true},
    };
    for (const CanvasZoom zoom : kZooms) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << zoom << " kind " << c.kind);
            F project;
            ASSERT_TRUE(project.IsLoaded());
            Screen menu;
            Bind(project, menu);
            QImage canvas = Canvas(zoom, project.Width(), project.Height());
            menu.Draw(canvas, At(kOrigin), zoom);
            const QPoint press = Hit(c.press, zoom);
            const ScreenHit pressed = menu.QueryPoint(HitMode::Press, At(press), zoom);
            ASSERT_EQ(KindOf(menu.Choose(pressed)), c.kind);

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
            EXPECT_TRUE(menu.MoveElement(pressed, 10, -4));
            EXPECT_TRUE(project.Theme() == expected);
            menu.Draw(canvas, At(kOrigin), zoom);
            EXPECT_EQ(KindOf(menu.EndDrag(menu.QueryPoint(HitMode::Release, At(to), zoom))), c.kind)
                << "the part is still under the pointer";
        }
    }
}

TEST_F(NonTouchMainMenuScreenTest, ArrowKeysMoveOnlyAPartSelectedOnTheCanvas)
{
    DrawAt(kUnitZoom);
    screen.SelectComponent(Chosen("2", NonTouchKind::MenuTitle));
    const NonTouchThemeRecord before = fixture.Theme();
    EXPECT_FALSE(screen.HandleKeyDown(kKeyRight, false)) << "a part chosen in the panes is not movable";
    EXPECT_TRUE(fixture.Theme() == before);

    ASSERT_EQ(Click(TitleBox(1).center(), kUnitZoom), NonTouchKind::MenuTitle);
    NonTouchThemeRecord expected = before;
    expected.MenuTextPos[1].posx.AssignNumber(TitlePosition(1).x() + 1);
    EXPECT_TRUE(screen.HandleKeyDown(kKeyRight, true));
    EXPECT_TRUE(fixture.Theme() == expected);
    EXPECT_FALSE(screen.HandleKeyDown(0x41, false));
}

TEST_F(NonTouchMainMenuScreenTest, AnimationViewsShowEveryItemInOneLook)
{
    DrawAt(kUnitZoom); // the first draw selects item 5
    for (const Screen::DisplayMode view : {Screen::DisplayMode::Unfocused, Screen::DisplayMode::Focused}) {
        SCOPED_TRACE(static_cast<int>(view));
        const bool focusedLook = view == Screen::DisplayMode::Focused;
        screen.SetDisplayMode(view);
        screen.SelectComponent(Chosen({}, -1));
        const QImage canvas = DrawAt(kUnitZoom);
        const Look every {4, 4, view, 0, [&](int slot) { return std::optional(CentredTitle(slot, focusedLook)); }};
        ExpectSameRegion(canvas, MenuReference(canvas.size(), kUnitZoom, every), DeviceRect(Content(), kUnitZoom));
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
    DrawAt(kUnitZoom);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignH);
        NonTouchMenuTextPosition& text = fixture.Theme().MenuTextPos[0];
        text.align_h.Assign(c.alignH);
        text.align_v.Assign(c.alignV);
        text.width.AssignNumber(c.boxWidth);
        text.height.Assign("20");
        screen.SelectComponent(Chosen("1", NonTouchKind::MenuIcon));
        const QImage canvas = DrawAt(kUnitZoom);

        const PixelSize size = MeasureText(Title(0, true, {}));
        const int dx = std::string_view(c.alignH) == "right"  ? c.boxWidth - size.width
                       : std::string_view(c.alignH) == "left" ? 0
                                                              : (c.boxWidth - size.width) / 2;
        const int dy = std::string_view(c.alignV) == "bottom" ? 20 - size.height
                       : std::string_view(c.alignV) == "top"  ? 0
                                                              : (20 - size.height) / 2;
        const Look aligned {0, 0, Screen::DisplayMode::Normal, 0, [&](int slot) {
                                return slot == 0 ? std::optional(Title(0, true, TitlePosition(0) + QPoint(dx, dy)))
                                                 : std::nullopt;
                            }};
        ExpectSameRegion(canvas, MenuReference(canvas.size(), kUnitZoom, aligned),
                         DeviceRect(QRect(TitlePosition(0), QSize(c.boxWidth, 20)), kUnitZoom));
    }
}

TEST_F(NonTouchMainMenuScreenTest, SelectionFromThePanes)
{
    struct Case {
        NonTouchKind kind;
        std::string name;
        Selected selected;
        bool background; // the background is framed
    };
    const int items = fixture.MenuItems();
    const Case cases[] = {
        {NonTouchKind::MenuIcon, "3", {3, 3, NonTouchKind::MenuIcon}, false},
        {NonTouchKind::MenuTitle, "2", {2, 2, NonTouchKind::MenuTitle}, false},
        {NonTouchKind::MenuFocusBackground, "9", {9, 9, NonTouchKind::MenuFocusBackground}, false},
        {NonTouchKind::MenuFocusedLook, "4", {4, 4, NonTouchKind::MenuIcon}, false},
        {NonTouchKind::MenuBackgroundFirst, "1", kNoneSelected, true},
        {NonTouchKind::MenuType, "1", kNoneSelected, false},
        {NonTouchKind::MenuFocusAnimationFirst, "1", kNoneSelected, false},
        {NonTouchKind::MenuIcon, "0", kNoneSelected, false}, // a number that names no item
        {NonTouchKind::MenuIcon,
         std::to_string(items + 1),
         {1, 1, NonTouchKind::MenuIcon},
         false}, // beyond the items: ignored
        {NonTouchKind::MenuIcon, "-1", {1, 1, NonTouchKind::MenuIcon}, false},
        {NonTouchKind::MenuIcon, "", {1, 1, NonTouchKind::MenuIcon}, false},
        {NonTouchKind::None, "", kNoneSelected, false},
    };
    DrawAt(kUnitZoom);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " \"" << c.name << '"');
        screen.SelectComponent(Chosen("1", NonTouchKind::MenuIcon));
        screen.SelectComponent(Chosen(c.name, c.kind));
        EXPECT_EQ(GetSelected(), c.selected);
        const QImage canvas = DrawAt(kUnitZoom);
        EXPECT_EQ(PixelAt(canvas, {0, 100}, kUnitZoom) == kBackgroundFrame, c.background);
    }
    // A kind outside the main menu's leaves the item as it was.
    screen.SelectComponent(Chosen("3", NonTouchKind::MenuIcon));
    screen.SelectComponent(Chosen("1", 20));
    EXPECT_EQ(GetSelected().item, 3);
}

TEST_F(NonTouchMainMenuScreenTest, ApplicationOrderingMatchesItemsToTheirAnimations)
{
    fixture.Theme().MainMenuOrderingType.Assign("application");
    auto& animations = fixture.Project().AnimObjectInfo.MenuIconAnimObj;
    std::swap(animations.FocusMenuAnimObj[0].menuid, animations.FocusMenuAnimObj[1].menuid);
    DrawAt(kUnitZoom);
    screen.SelectComponent(Chosen({}, -1));
    const QImage canvas = DrawAt(kUnitZoom);
    // Position 1's application now names entry 2: position 1 shows entry 2's animations.
    const QImage second = Reference(canvas.size(), kUnitZoom, fixture.ThemeData(), [&](CPainter& p) {
        p.DrawImage(fixture.Theme().MainMenuBgImage.src.Text(), 0, 0);
        p.DrawImage(FrameImage(Unfocused(1).anim, 0), IconPosition(0).x(), IconPosition(0).y());
    });
    ExpectSameRegion(canvas, second, DeviceRect(IconRect(0), kUnitZoom));
    EXPECT_EQ(screen.GetItem(0).positionNumber, "2");
    EXPECT_EQ(screen.GetItemPosition(2), 1);
    EXPECT_EQ(screen.GetItemPosition(1), 2);
    const int items = fixture.MenuItems();
    EXPECT_EQ(screen.GetItemPosition(items), items) << "the last item is found too";
    EXPECT_EQ(screen.GetItemPosition(items + 1), 5) << "none: item 5";

    // The focused look's entry 1 now names position 2's application: the item at position 2.
    screen.SelectComponent(Chosen("1", NonTouchKind::MenuFocusedLookFirst));
    EXPECT_EQ(GetSelected().item, 2);
    screen.SelectComponent(Chosen(std::to_string(items), NonTouchKind::MenuUnfocusedLookFirst));
    EXPECT_EQ(GetSelected().item, items) << "the last draw-order pair is searched too";
}

TEST_F(NonTouchMainMenuScreenTest, AnimationFramesFollowThePaneAndStayInsideTheAnimation)
{
    DrawAt(kUnitZoom);
    ASSERT_EQ(Click(IconRect(3).center(), kUnitZoom), NonTouchKind::MenuIcon);
    ASSERT_EQ(Focused(3).anim.frames.size(), 2u);
    for (const auto& [frame, shown] : {std::pair {1, 1}, std::pair {7, 1}, std::pair {0, 0}}) {
        SCOPED_TRACE(frame);
        screen.SetAnimationFrame(frame);
        const QImage canvas = DrawAt(kUnitZoom);
        ExpectSameRegion(canvas, MenuReference(canvas.size(), kUnitZoom, Normal(3, shown)),
                         DeviceRect(IconRect(3), kUnitZoom).adjusted(1, 1, 0, 0));
    }
}

TEST_F(NonTouchMainMenuScreenTest, ItemCountsAreHeldToTheSixteenSlots)
{
    for (const char* ordering : {"position", "application"}) {
        SCOPED_TRACE(ordering);
        F project;
        ASSERT_TRUE(project.IsLoaded());
        Screen menu;
        Bind(project, menu);
        const int items = project.MenuItems();
        project.Theme().MainMenuOrderingType.Assign(ordering);
        project.Theme().MainMenuNum.Assign("40");
        EXPECT_EQ(menu.SetItemCount(40), Screen::kItemSlots - items);
        EXPECT_EQ(menu.GetItemCount(), Screen::kItemSlots);
        QImage first = Canvas(kUnitZoom, project.Width(), project.Height());
        menu.Draw(first, At(kOrigin), kUnitZoom); // selects item 5
        for (const CanvasZoom zoom : kZooms) {
            SCOPED_TRACE(zoom);
            menu.SelectComponent(Chosen({}, -1));
            QImage canvas = Canvas(zoom, project.Width(), project.Height());
            menu.Draw(canvas, At(kOrigin), zoom);
            // The positions beyond the showcase's have no animations: they show nothing, and
            // the others show as before (the test's own copy of the showcase draws the same).
            ExpectSameRegion(canvas, MenuReference(canvas.size(), zoom, Normal(4)), DeviceRect(Content(), zoom));
            const QPoint p = Hit({230, 150}, zoom);
            menu.HitTest(HitMode::Press, At(p), zoom);
            menu.SelectComponent(Chosen("16", NonTouchKind::MenuTitle));
            menu.SetAnimationFrame(3);
            EXPECT_FALSE(menu.RenderPreview().isNull());
        }
        auto& animations = project.Project().AnimObjectInfo.MenuIconAnimObj;
        for (int slot = items; slot < Screen::kItemSlots; ++slot) {
            animations.FocusMenuAnimObj[slot] = animations.FocusMenuAnimObj[slot - items];
            animations.FocusMenuAnimObj[slot].menupos.AssignNumber(slot + 1);
        }
        QImage canvas = Canvas(kUnitZoom, project.Width(), project.Height());
        menu.SelectComponent(Chosen({}, -1)); // item 16's focus background would lie at (0, 0)
        menu.Draw(canvas, At(kOrigin), kUnitZoom);
        if (std::string_view(ordering) == "position") {
            const QImage item = Reference(canvas.size(), kUnitZoom, project.ThemeData(), [&](CPainter& painter) {
                painter.DrawImage(project.Theme().MainMenuBgImage.src.Text(), 0, 0);
                painter.DrawImage(FrameImage(Unfocused(0).anim, 0), IconPosition(0).x(), IconPosition(0).y());
            });
            ExpectSameRegion(canvas, item, DeviceRect(IconRect(0), kUnitZoom));
        }

        EXPECT_EQ(menu.SetItemCount(-3), -Screen::kItemSlots);
        EXPECT_EQ(menu.GetItemCount(), 0);
        menu.Draw(canvas, At(kOrigin), kUnitZoom);
        EXPECT_EQ(KindOf(menu.HitTest(HitMode::Press, {50, 50}, kUnitZoom)), NonTouchKind::MenuBackground);
    }
}

TEST_F(NonTouchMainMenuScreenTest, APositionWithoutAnimationLeavesTheOthersShownAndSelected)
{
    // The last position has lost its animation entry (a project whose lists are shorter than its
    // item count): it shows nothing and is not hit.
    const int last = fixture.MenuItems() - 1;
    auto& animations = fixture.Project().AnimObjectInfo.MenuIconAnimObj;
    animations.FocusMenuAnimObj[last] = {};
    animations.UnfocusMenuAnimObj[last] = {};
    DrawAt(kUnitZoom); // selects item 5
    for (const CanvasZoom zoom : kZooms) {
        SCOPED_TRACE(zoom);
        screen.SelectComponent(Chosen({}, -1));
        const QImage canvas = DrawAt(zoom);
        ExpectSameRegion(canvas, MenuReference(canvas.size(), zoom, Normal(4)), DeviceRect(Content(), zoom));
    }
    EXPECT_EQ(Click(IconPosition(last) + QPoint(20, 20), kUnitZoom), NonTouchKind::MenuBackground);

    // An item selected on the canvas stays selected across the repaints of a drag: the drag
    // moves that item, not item 5.
    const QPoint press = Hit(IconRect(0).center(), kUnitZoom);
    const ScreenHit pressed = screen.QueryPoint(HitMode::Press, At(press), kUnitZoom);
    ASSERT_EQ(KindOf(screen.Choose(pressed)), NonTouchKind::MenuIcon);
    DrawAt(kUnitZoom);
    EXPECT_EQ(GetSelected(), (Selected {1, 1, NonTouchKind::MenuIcon}));
    NonTouchThemeRecord expected = fixture.Theme();
    expected.MenuPosIconPos[0].posx.AssignNumber(IconPosition(0).x() + 10);
    expected.MenuTextPos[0].posx.AssignNumber(TitlePosition(0).x() + 10);
    expected.MenuFocusBgPos[0].posx.AssignNumber(FocusBackgroundPosition(0).x() + 10);
    EXPECT_TRUE(screen.MoveElement(pressed, 10, 0));
    EXPECT_TRUE(fixture.Theme() == expected);
}

TEST_F(NonTouchMainMenuScreenTest, PreviewCopyInTheImageFolderHasNoTitlesAndNoIndicatorBar)
{
    DrawAt(kUnitZoom);
    ASSERT_TRUE(screen.SavePreview());
    const auto preview = LoadImageFile(fixture.Resources() / "Preview" / "MainMenuPreview.png");
    const auto copy = LoadImageFile(fixture.ThemeData() / "MainMenuPreview.png");
    ASSERT_TRUE(preview && copy);
    EXPECT_EQ(preview->image, screen.RenderPreview());

    const QSize lcd(fixture.Width(), fixture.Height());
    const QRect indicator = fixture.Indicator();
    const QRect softkey = fixture.Softkey();
    const auto menuWith = [&](const Look& look, bool indicatorBar) {
        return Reference(
            lcd, kUnitZoom, fixture.ThemeData(),
            [&](CPainter& p) {
                DrawMenu(p, look);
                if (indicatorBar) {
                    FillStyle(p, fixture.Theme().IndicatorBackground, indicator);
                    FillStyle(p, fixture.Theme().IndicatorBackgroundEffect, indicator);
                }
                FillStyle(p, fixture.Theme().SoftkeyBackground, softkey);
                FillStyle(p, fixture.Theme().SoftkeyBackgroundEffect, softkey);
            },
            QPoint());
    };
    const QImage withTitle = menuWith(Normal(4), true);
    const QImage plain = menuWith({4, 4}, false);
    const QRect betweenTheIcons(80, indicator.y(), 80, indicator.height());
    ExpectSameRegion(preview->image, withTitle, betweenTheIcons);
    ExpectSameRegion(copy->image, plain, betweenTheIcons);
    ExpectSameRegion(preview->image, withTitle, TitleBox(4));
    EXPECT_GT(CountDifferent(preview->image, plain, TitleBox(4)), 0);
    ExpectSameRegion(copy->image, plain, TitleBox(4));
    ExpectSameRegion(copy->image, plain, QRect(80, softkey.y(), 80, softkey.height()));
    EXPECT_EQ(fixture.Theme().PreviewImage.src.Text(), "MainMenuPreview.png");
    EXPECT_EQ(fixture.Theme().PreviewImage.width.Text(), std::to_string(fixture.Width()));
}

TEST_F(NonTouchMainMenuScreenTest, EmulatorAnimatesTheFocusedItem)
{
    MenuAnimRecord& first = fixture.Project().AnimObjectInfo.MenuIconAnimObj.FocusMenuAnimObj[0];
    ASSERT_EQ(first.anim.frames.size(), 2u);
    first.anim.repeat.Assign("1");
    const auto expectShown = [&](int frame) {
        QImage emulator = Canvas(kUnitZoom, fixture.Width(), fixture.Height());
        screen.DrawEmulatorScreen(emulator, 1.0f, At(kOrigin));
        ExpectSameRegion(emulator,
                         MenuReference(emulator.size(), kUnitZoom, {0, 4, Screen::DisplayMode::Normal, frame}),
                         DeviceRect(IconRect(0), kUnitZoom));
    };
    screen.SetEmulatorFocus(0);
    EXPECT_EQ(screen.GetPreviousFocus(), 4);
    expectShown(0);
    EXPECT_TRUE(screen.StartAnimation()) << "item 1's focused look has two frames";
    EXPECT_EQ(screen.GetAnimationInterval(), FieldNumber(first.anim.duration));
    EXPECT_TRUE(screen.StepAnimation());
    expectShown(1);
    EXPECT_TRUE(screen.StepAnimation()) << "repeat 1 wraps";
    expectShown(0);

    first.anim.repeat.Assign("0");
    screen.ClearEmulatorAnimation();
    ASSERT_TRUE(screen.StartAnimation());
    EXPECT_TRUE(screen.StepAnimation());
    EXPECT_FALSE(screen.StepAnimation()) << "without repeat it stays on the last frame";
    expectShown(1);
    EXPECT_EQ(screen.GetAnimationInterval(), 0);

    screen.SetEmulatorFocus(0);
    EXPECT_EQ(screen.GetPreviousFocus(), 4) << "the same focus changes nothing";
}
