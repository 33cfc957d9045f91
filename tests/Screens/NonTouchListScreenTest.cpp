#include "NonTouchScreenTestBase.h"
#include "Screens/NonTouchListScreen.h"
#include "Screens/VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

using F = NonTouchProjectFixture;

constexpr int kRowText = 5;    // entries 5 to 12: the row texts
constexpr int kRowNumber = 13; // 13 to 20: their numbers
constexpr int kRowLine = 21;   // 21 to 28: their lines
constexpr int kFocusEntry = 29;

class NonTouchListScreenTest : public NonTouchScreenTestBase<CNonTouchListScreen> {
protected:
    NonTouchKind Click(QPoint lcd, CanvasZoom zoom)
    {
        return KindOf(screen.HitTest(HitMode::Press, At(Hit(lcd, zoom)), zoom));
    }

    QRect Entry(int index) const
    {
        const ThemeRect& r = screen.GetHitEntries()[static_cast<std::size_t>(index)].rect;
        return QRect(r.x, r.y, r.width, r.height);
    }
    NonTouchKind EntryKind(int index) const { return screen.GetHitEntries()[static_cast<std::size_t>(index)].kind; }

    // The list starts one pixel below ListInfo and ends at the soft-key bar's height above the
    // LCD's bottom; the scroll track runs from one pixel below its top to one pixel below its
    // bottom, 5 pixels wide at the right edge.
    int ListTop() const { return fixture.ListArea().y() + 1; }
    int TrackHeight() const
    {
        const int listBottom = fixture.Height() - fixture.Softkey().height();
        return (listBottom + 1) - (ListTop() + 1);
    }
    int RowHeight() const { return fixture.ListArea().height() / screen.GetVisibleRows(); }
    QRect Track() const { return QRect(fixture.Width() - 5, ListTop(), 5, TrackHeight()); }
    ArgbColor ScrollBarColour() const { return CThemeCommon::ParseColorStyle(fixture.Theme().ScrollBar).color; }

    // A text in one of the theme's list fonts, its colour moved by the font's brightness.
    TextSample Text(const NonTouchFontItem& item, std::string text, QPoint at) const
    {
        const ThemeFont font = CThemeCommon::ParseThemeFont(item.style, item.font);
        return {font.face,       font.size, font.style, AdjustColorBrightness(font.color, font.brightness),
                std::move(text), at.x(),    at.y()};
    }

    // The base image under the theme's background overlay: the screen under its list.
    void DrawBase(CPainter& painter) const
    {
        painter.DrawImage(fixture.Theme().BaseImage.src.Text(), 0, 0);
        FillStyle(painter, fixture.Theme().BackgroundOverlay, QRect(0, 0, fixture.Width(), fixture.Height()));
    }
    QImage ReferenceOf(const QImage& canvas, CanvasZoom zoom, const std::function<void(CPainter&)>& draw) const
    {
        return Reference(canvas.size(), zoom, fixture.ThemeData(), draw);
    }
};

} // namespace

TEST_F(NonTouchListScreenTest, RowsLieInTheListAreaAndAreDrawnInTheirFonts)
{
    fixture.Project().TargetInfo.ListNumber.Assign("6"); // fewer rows than the list has
    for (const CanvasZoom zoom : kZooms) {
        SCOPED_TRACE(zoom);
        const QImage canvas = DrawAt(zoom);
        const int rowHeight = RowHeight();
        for (int row = 0; row < 6; ++row) {
            const int top = ListTop() + rowHeight * row + 1;
            EXPECT_EQ(Entry(kRowText + row).x(), 1 + 25) << row;
            EXPECT_EQ(Entry(kRowNumber + row).x(), 1 + 10) << row;
            EXPECT_EQ(Entry(kRowLine + row), QRect(1, top + rowHeight - 2, fixture.Width() - 2, 4)) << row;
            const QRect text = Entry(kRowText + row);
            EXPECT_EQ(text.y(), top + (rowHeight - text.height()) / 2) << "centred in the row";
        }
        EXPECT_EQ(Entry(kRowText + 6), QRect()) << "rows outside the window have no rectangle";
        EXPECT_EQ(Entry(kFocusEntry), QRect(1, ListTop() + 1, fixture.Width() - 2, rowHeight));
        EXPECT_EQ(EntryKind(kRowText), NonTouchKind::ListFocusedRowText);
        EXPECT_EQ(EntryKind(kRowText + 1), NonTouchKind::ListRowText);

        // The focused row's text on the focus fill, in the focus font; the next row's in the list
        // font on the base.
        const NonTouchThemeRecord& theme = fixture.Theme();
        const QRect focused = Entry(kRowText);
        const QImage focusText = ReferenceOf(canvas, zoom, [&](CPainter& p) {
            DrawBase(p);
            FillStyle(p, theme.ListFocus, Entry(kFocusEntry));
            FillStyle(p, theme.ListEffect, Entry(kFocusEntry));
            DrawSample(p, Text(theme.FocusListFont, "Create new messages", focused.topLeft()));
        });
        ExpectSameRegion(canvas, focusText, DeviceRect(focused.adjusted(-2, -2, 2, 2), zoom));
        const QRect second = Entry(kRowText + 1);
        const QImage rowText = ReferenceOf(canvas, zoom, [&](CPainter& p) {
            DrawBase(p);
            DrawSample(p, Text(theme.ListFont, "Inbox", second.topLeft()));
        });
        ExpectSameRegion(canvas, rowText, DeviceRect(second.adjusted(-2, -2, 2, 2), zoom));

        // The title bar left of its text.
        const QRect title = fixture.TitleBar();
        const QImage titleBar = ReferenceOf(canvas, zoom, [&](CPainter& p) {
            DrawBase(p);
            FillStyle(p, theme.TitleBackground, title);
            FillStyle(p, theme.TitleBackgroundEffect, title);
        });
        ExpectSameRegion(canvas, titleBar, DeviceRect(QRect(title.x(), title.y(), 20, title.height() - 1), zoom));
    }
}

TEST_F(NonTouchListScreenTest, ScrollBarShowsTheVisibleShareOfTheRows)
{
    struct Case {
        const char* listNumber;
        int visible;
        int thumb; // 0: no scroll bar
    };
    const int track = TrackHeight();
    const Case cases[] = {
        {"6", 6, track * 6 / 8}, {"8", 8, 0},        {"20", 8, 0},
        {"0", 1, track / 8},     {"", 1, track / 8}, {"-4", 1, track / 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listNumber);
        fixture.Project().TargetInfo.ListNumber.Assign(c.listNumber);
        const QImage canvas = DrawAt(kUnitZoom);
        EXPECT_EQ(screen.GetVisibleRows(), c.visible);
        const QRect bar = Track();
        if (c.thumb == 0) {
            EXPECT_EQ(CountOther(canvas, DeviceRect(bar, kUnitZoom), ScrollBarColour()), bar.width() * bar.height());
            continue;
        }
        EXPECT_EQ(CountOther(canvas, DeviceRect(QRect(bar.topLeft(), QSize(5, c.thumb)), kUnitZoom), ScrollBarColour()),
                  0);
        EXPECT_NE(PixelAt(canvas, bar.topLeft() + QPoint(2, c.thumb), kUnitZoom), ScrollBarColour());
    }
}

TEST_F(NonTouchListScreenTest, FocusMovesScrollsAndWrapsRound)
{
    fixture.Project().TargetInfo.ListNumber.Assign("6"); // a window over the eight rows
    DrawAt(kUnitZoom);
    for (int row = 1; row < 8; ++row)
        EXPECT_TRUE(screen.FocusNextRow());
    EXPECT_EQ(screen.GetFocusedRow(), 7);
    EXPECT_EQ(screen.GetFirstVisibleRow(), 2);
    EXPECT_FALSE(screen.FocusNextRow()) << "Down on \"Settings\" wraps";
    EXPECT_EQ(screen.GetFocusedRow(), 0);
    EXPECT_EQ(screen.GetFirstVisibleRow(), 0);

    EXPECT_FALSE(screen.FocusPreviousRow()) << "Up from the first row wraps to the last six";
    EXPECT_EQ(screen.GetFocusedRow(), 7);
    EXPECT_EQ(screen.GetFirstVisibleRow(), 2);
    const QImage canvas = DrawAt(kUnitZoom);
    EXPECT_EQ(EntryKind(kRowText + 7), NonTouchKind::ListFocusedRowText);
    EXPECT_EQ(Entry(kFocusEntry).y(), ListTop() + RowHeight() * 5 + 1) << "focused on the last visible line";
    EXPECT_EQ(Entry(kRowText + 1), QRect());
    const int thumbTop = TrackHeight() / 8 * 2 + ListTop();
    EXPECT_EQ(PixelAt(canvas, {fixture.Width() - 3, thumbTop}, kUnitZoom), ScrollBarColour());
    EXPECT_NE(PixelAt(canvas, {fixture.Width() - 3, thumbTop - 1}, kUnitZoom), ScrollBarColour());

    // Keys move the focus too, unless an animation sample keeps them.
    EXPECT_TRUE(screen.HandleKeyDown(kKeyUp, false));
    EXPECT_EQ(screen.GetFocusedRow(), 6);
    EXPECT_FALSE(screen.HandleKeyDown(kKeyLeft, false));
    screen.SelectComponent(Chosen({}, 85));
    EXPECT_FALSE(screen.HandleKeyDown(kKeyDown, false));
    EXPECT_EQ(screen.GetFocusedRow(), 6);

    // A project load puts the window back to the first rows.
    screen.ResetForLoad();
    DrawAt(kUnitZoom);
    EXPECT_EQ(screen.GetFocusedRow(), 0);
    EXPECT_EQ(screen.GetFirstVisibleRow(), 0);
}

TEST_F(NonTouchListScreenTest, HitTestTakesTheChromeThenTheFirstEntry)
{
    DrawAt(kUnitZoom);
    const QRect title = Entry(0);
    const QRect number = Entry(kRowNumber + 1);
    const QRect softkey = fixture.Softkey();
    struct Case {
        QPoint lcd;
        NonTouchKind kind;
    };
    const Case cases[] = {
        {title.center(), NonTouchKind::ListTitleText}, // over the title background too
        {{5, fixture.TitleBar().y() + 5}, NonTouchKind::ListTitleBackground},
        {{120, ListTop()}, NonTouchKind::ListLines},
        {Entry(kRowText).center(), NonTouchKind::ListFocusedRowText},
        {Entry(kRowText + 1).center(), NonTouchKind::ListRowText},
        {number.center(), NonTouchKind::ListRowNumber},
        {{200, Entry(kRowLine + 1).y() + 1}, NonTouchKind::ListRowLine},
        {{fixture.Width() - 15, Entry(kRowText).center().y()}, NonTouchKind::ListFocus},
        {{fixture.Width() - 15, Entry(kRowText + 1).center().y()}, NonTouchKind::None},
        {{120, fixture.Indicator().center().y()}, NonTouchKind::IndicatorBar},
        {softkey.center(), NonTouchKind::SoftkeyCentre}, // the list shows the centre soft-key image
    };
    for (const CanvasZoom zoom : kZooms) {
        DrawAt(zoom);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << zoom << " at " << c.lcd.x() << ", " << c.lcd.y());
            EXPECT_EQ(Click(c.lcd, zoom), c.kind);
            EXPECT_EQ(screen.GetSelection(), c.kind);
        }
    }
}

TEST_F(NonTouchListScreenTest, AnimationElementShowsItsSampleInsteadOfTheList)
{
    screen.SelectComponent(Chosen({}, 28));
    EXPECT_EQ(screen.GetSelection(), NonTouchKind::ListAnimationStyle);
    // The handset's picture at its own size on this screen size, tinted with the theme's style.
    const PixelSize image = CThemeCommon::GetImageSize(fixture.ThemeData() / "AnimationStyle.png");
    ASSERT_GT(image.width, 0) << "the handset's picture is in the project";
    const QRect placed((fixture.Width() - image.width) / 2, (fixture.Height() - image.height) / 4, image.width,
                       image.height);
    const NonTouchThemeRecord& theme = fixture.Theme();
    const TextSample text = Text(theme.ListFont, "Sending message", {});
    const PixelSize size = MeasureText(text);
    const TextSample sending = Text(theme.ListFont, "Sending message",
                                    {(fixture.Width() - size.width) / 2, 3 * ((fixture.Height() - size.height) / 4)});
    for (const CanvasZoom zoom : kZooms) {
        SCOPED_TRACE(zoom);
        const QImage canvas = DrawAt(zoom);
        const QImage sample = ReferenceOf(canvas, zoom, [&](CPainter& p) {
            DrawBase(p);
            CThemeCommon::DrawTintedImage(CThemeCommon::ParseColorStyle(theme.Animation), p, "AnimationStyle.png",
                                          placed.x(), placed.y(), placed.width(), placed.height());
            DrawSample(p, sending);
        });
        ExpectSameRegion(canvas, sample, DeviceRect(placed, zoom));
        ExpectSameRegion(canvas, sample, DeviceRect(fixture.TitleBar(), zoom)); // no title bar
        ExpectSameRegion(canvas, sample,
                         DeviceRect(QRect(sending.x - 2, sending.y - 2, size.width + 4, size.height + 4), zoom));
        EXPECT_EQ(Click({120, 150}, zoom), NonTouchKind::ListAnimationStyle) << "a click off the chrome keeps it";
    }
    EXPECT_EQ(Click({120, fixture.Indicator().center().y()}, kUnitZoom), NonTouchKind::IndicatorBar);
    EXPECT_EQ(screen.GetSelection(), NonTouchKind::IndicatorBar);
}
