#include "Screens/NonTouchListScreen.h"

#include <gtest/gtest.h>

#include "Screens/VirtualKeys.h"

#include "NonTouchProjectFixture.h"
#include "ScreenTestSupport.h"

namespace {

using F = NonTouchProjectFixture;

// The list starts one pixel below ListInfo; the scroll track runs from one pixel below that to
// one pixel below the soft-key bar's top, 5 pixels wide at the right edge.
constexpr int kListTop = F::kListY + 1;
constexpr int kTrackHeight = (F::kSoftkeyY + 1) - (kListTop + 1);

class NonTouchListScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.IsLoaded());
        fixture.Bind(screen);
    }

    QImage DrawAt(float zoom)
    {
        screen.m_fZoom = zoom;
        QImage canvas = Canvas(zoom);
        screen.Draw(canvas, kOrigin.x(), kOrigin.y());
        return canvas;
    }

    int Click(QPoint lcd, float zoom)
    {
        screen.m_fZoom = zoom;
        const QPoint p = Hit(lcd, zoom);
        return screen.HitTest(p.x(), p.y());
    }

    QRect Entry(int index) const
    {
        const ThemeRect& r = screen.GetHitEntries()[static_cast<std::size_t>(index)].rect;
        return QRect(r.x, r.y, r.width, r.height);
    }
    int EntryKind(int index) const { return screen.GetHitEntries()[static_cast<std::size_t>(index)].kind; }

    F fixture;
    CNonTouchListScreen screen;
};

constexpr int kRowText = 5;    // entries 5 to 12: the row texts
constexpr int kRowNumber = 13; // 13 to 20: their numbers
constexpr int kRowLine = 21;   // 21 to 28: their lines
constexpr int kFocusEntry = 29;

} // namespace

TEST_F(NonTouchListScreenTest, RowsLieInTheListAreaAndAreDrawnInTheirFonts)
{
    for (const float zoom : kZooms) {
        SCOPED_TRACE(zoom);
        const QImage canvas = DrawAt(zoom);
        const int rowHeight = F::kListHeight / F::kListNumber;
        for (int row = 0; row < F::kListNumber; ++row) {
            const int top = kListTop + rowHeight * row + 1;
            EXPECT_EQ(Entry(kRowText + row).x(), 1 + 25) << row;
            EXPECT_EQ(Entry(kRowNumber + row).x(), 1 + 10) << row;
            EXPECT_EQ(Entry(kRowLine + row), QRect(1, top + rowHeight - 2, F::kWidth - 2, 4)) << row;
            const QRect text = Entry(kRowText + row);
            EXPECT_EQ(text.y(), top + (rowHeight - text.height()) / 2) << "centred in the row";
        }
        EXPECT_EQ(Entry(kRowText + 6), QRect()) << "rows outside the window have no rectangle";
        EXPECT_EQ(Entry(kFocusEntry), QRect(1, kListTop + 1, F::kWidth - 2, rowHeight));
        EXPECT_EQ(EntryKind(kRowText), kListFocusedRowText);
        EXPECT_EQ(EntryKind(kRowText + 1), kListRowText);

        // The focused row's text on the focus fill, in the bold focus font.
        const QRect focused = Entry(kRowText);
        const QImage focusText = TextReference(canvas.size(), F::kListFocus, zoom,
                                               {F::kFace, 14, kFontStyleBold, 0xFFFFFFFFu, "Create new messages",
                                                focused.x(), focused.y()});
        ExpectSameRegion(canvas, focusText, DeviceRect(focused.adjusted(-2, -2, 2, 2), zoom));
        const QRect second = Entry(kRowText + 1);
        const QImage rowText = TextReference(canvas.size(), F::kBaseImage, zoom,
                                             {F::kFace, 14, kFontStyleNormal, 0xFFE0E0E0u, "Inbox", second.x(), second.y()});
        ExpectSameRegion(canvas, rowText, DeviceRect(second.adjusted(-2, -2, 2, 2), zoom));
        EXPECT_EQ(PixelAt(canvas, {120, F::kTitleY + 2}, zoom), F::kTitleBackground);
    }
}

TEST_F(NonTouchListScreenTest, ScrollBarShowsTheVisibleShareOfTheRows)
{
    struct Case {
        const char* listNumber;
        int visible;
        int thumb; // 0: no scroll bar
    };
    const Case cases[] = {
        {"6", 6, kTrackHeight * 6 / 8}, {"8", 8, 0}, {"20", 8, 0}, {"0", 1, kTrackHeight / 8}, {"", 1, kTrackHeight / 8},
        {"-4", 1, kTrackHeight / 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listNumber);
        fixture.Project().TargetInfo.ListNumber.Assign(c.listNumber);
        const QImage canvas = DrawAt(1.0f);
        EXPECT_EQ(screen.GetVisibleRows(), c.visible);
        const QRect track(F::kWidth - 5, kListTop, 5, kTrackHeight);
        if (c.thumb == 0) {
            EXPECT_EQ(CountOther(canvas, DeviceRect(track, 1.0f), F::kScrollBar), track.width() * track.height());
            continue;
        }
        EXPECT_EQ(CountOther(canvas, DeviceRect(QRect(track.topLeft(), QSize(5, c.thumb)), 1.0f), F::kScrollBar), 0);
        EXPECT_NE(PixelAt(canvas, track.topLeft() + QPoint(2, c.thumb), 1.0f), F::kScrollBar);
    }
}

TEST_F(NonTouchListScreenTest, FocusMovesScrollsAndWrapsRound)
{
    DrawAt(1.0f);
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
    const QImage canvas = DrawAt(1.0f);
    EXPECT_EQ(EntryKind(kRowText + 7), kListFocusedRowText);
    EXPECT_EQ(Entry(kFocusEntry).y(), kListTop + 40 * 5 + 1) << "focused on the last visible line";
    EXPECT_EQ(Entry(kRowText + 1), QRect());
    const int thumbTop = kTrackHeight / 8 * 2 + kListTop;
    EXPECT_EQ(PixelAt(canvas, {F::kWidth - 3, thumbTop}, 1.0f), F::kScrollBar);
    EXPECT_NE(PixelAt(canvas, {F::kWidth - 3, thumbTop - 1}, 1.0f), F::kScrollBar);

    // Keys move the focus too, unless an animation sample keeps them.
    EXPECT_TRUE(screen.HandleKeyDown(kKeyUp));
    EXPECT_EQ(screen.GetFocusedRow(), 6);
    EXPECT_FALSE(screen.HandleKeyDown(kKeyLeft));
    screen.SelectComponent({}, 85);
    EXPECT_FALSE(screen.HandleKeyDown(kKeyDown));
    EXPECT_EQ(screen.GetFocusedRow(), 6);

    // A project load puts the window back to the first rows.
    screen.ResetForLoad();
    DrawAt(1.0f);
    EXPECT_EQ(screen.GetFocusedRow(), 0);
    EXPECT_EQ(screen.GetFirstVisibleRow(), 0);
}

TEST_F(NonTouchListScreenTest, HitTestTakesTheChromeThenTheFirstEntry)
{
    DrawAt(1.0f);
    const QRect title = Entry(0);
    const QRect number = Entry(kRowNumber + 1);
    struct Case {
        QPoint lcd;
        int kind;
    };
    const Case cases[] = {
        {title.center(), kListTitleText}, // over the title background too
        {{5, F::kTitleY + 5}, kListTitleBackground},
        {{120, kListTop}, kListLines},
        {Entry(kRowText).center(), kListFocusedRowText},
        {Entry(kRowText + 1).center(), kListRowText},
        {number.center(), kListRowNumber},
        {{200, kListTop + 80 - 1}, kListRowLine},
        {{200, kListTop + 20}, kListFocus},
        {{200, kListTop + 60}, -1},
        {{120, 10}, 70},
        {{120, 305}, 65}, // the list shows the centre soft-key image
    };
    for (const float zoom : kZooms) {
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
    screen.SelectComponent({}, 28);
    EXPECT_EQ(screen.GetSelection(), kListAnimationStyle);
    for (const float zoom : kZooms) {
        SCOPED_TRACE(zoom);
        const QImage canvas = DrawAt(zoom);
        const QRect image((F::kWidth - 100) / 2, (F::kHeight - 60) / 4, 100, 60);
        // At y 65 the image starts between two device pixels at zooms 0.5 and 2.5.
        EXPECT_EQ(CountOther(canvas, DeviceRect(image, zoom).adjusted(0, 1, 0, -1), F::kAnimationStyleTint), 0);
        EXPECT_EQ(PixelAt(canvas, {120, F::kTitleY + 2}, zoom), F::kBaseImage) << "no title bar";
        const TextSample text {F::kFace, 14, kFontStyleNormal, 0xFFE0E0E0u, "Sending message", 0, 0};
        const PixelSize size = MeasureText(text);
        TextSample placed = text;
        placed.x = (F::kWidth - size.width) / 2;
        placed.y = 3 * ((F::kHeight - size.height) / 4);
        ExpectSameRegion(canvas, TextReference(canvas.size(), F::kBaseImage, zoom, placed),
                         DeviceRect(QRect(placed.x - 2, placed.y - 2, size.width + 4, size.height + 4), zoom));
        EXPECT_EQ(Click({120, 150}, zoom), kListAnimationStyle) << "a click off the chrome keeps it";
    }
    EXPECT_EQ(Click({120, 10}, 1.0f), 70);
    EXPECT_EQ(screen.GetSelection(), 70);
}
