#include "Screens/NonTouchDialScreen.h"

#include <gtest/gtest.h>

#include "Screens/VirtualKeys.h"

#include "NonTouchProjectFixture.h"
#include "ScreenTestSupport.h"

namespace {

using F = NonTouchProjectFixture;

// The text area between the indicator bar and the soft-key bar.
const QRect kTextArea(10, F::kIndicatorHeight, F::kWidth - 20, F::kHeight - F::kIndicatorHeight - F::kSoftkeyHeight);

class NonTouchDialScreenTest : public testing::Test {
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

    // The dialled text as the painter lays it out in the text area.
    static QImage TextIn(const QImage& canvas, float zoom, std::string_view text)
    {
        QImage image(canvas.size(), QImage::Format_ARGB32);
        image.fill(F::kDialBackground);
        CPainter painter(&image, {}, kOrigin.x(), kOrigin.y());
        painter.m_fZoom = zoom;
        painter.SetFont(F::kFace, 18, F::kDialText, kFontStyleNormal);
        painter.DrawTextInRect(text, kTextArea.x(), kTextArea.y(), kTextArea.width(), kTextArea.height());
        return image;
    }

    F fixture;
    CNonTouchDialScreen screen;
};

} // namespace

TEST_F(NonTouchDialScreenTest, DrawsTheSampleNumberInTheTextArea)
{
    for (const float zoom : kZooms) {
        SCOPED_TRACE(zoom);
        const QImage canvas = DrawAt(zoom);
        ExpectSameRegion(canvas, TextIn(canvas, zoom, "0 1 2 3 4 5 6 7 8 9 * #"),
                         DeviceRect(kTextArea.adjusted(-5, 0, 5, 0), zoom));
        EXPECT_EQ(PixelAt(canvas, {120, 10}, zoom), F::kIndicatorBackground);
        EXPECT_EQ(PixelAt(canvas, {80, 291}, zoom), F::kSoftkeyBackground);
        EXPECT_EQ(screen.GetScreenRect(), (ThemeBounds {0, 0, F::kWidth, F::kHeight}));
    }
}

TEST_F(NonTouchDialScreenTest, HitTestAndFramesOfTheBackgroundAndTheText)
{
    struct Case {
        QPoint lcd;
        int kind;
        int selection;
    };
    const Case cases[] = {
        {{120, 150}, kDialText, kDialText},
        {{5, 150}, kDialBackground, kDialBackground},
        {{80, 291}, 67, -1},
        {{120, 10}, 70, -1},
        {{240, 150}, -1, -1},
    };
    for (const float zoom : kZooms) {
        DrawAt(zoom);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << zoom << " at " << c.lcd.x() << ", " << c.lcd.y());
            EXPECT_EQ(Click(c.lcd, zoom), c.kind);
            EXPECT_EQ(screen.GetSelection(), c.selection);
        }
    }

    // The background is framed white when clicked on the canvas, not when chosen in the tree.
    Click({5, 150}, 1.0f);
    EXPECT_EQ(PixelAt(DrawAt(1.0f), {0, 150}, 1.0f), 0xFFFFFFFFu);
    screen.SelectComponent({}, -1);
    screen.SelectComponent({}, kDialBackground);
    EXPECT_EQ(screen.GetSelection(), -1);
    EXPECT_EQ(PixelAt(DrawAt(1.0f), {0, 150}, 1.0f), F::kDialBackground);

    Click({120, 150}, 1.0f);
    EXPECT_EQ(PixelAt(DrawAt(1.0f), kTextArea.bottomLeft(), 1.0f), F::kDialText) << "the text area's frame";
}

TEST_F(NonTouchDialScreenTest, TypedDigitsFromTheSkinAndTheKeyboard)
{
    struct Step {
        bool fromSkin;
        int key;
        bool result;
        const char* text;
    };
    const Step steps[] = {
        {true, 8, true, "1 "},          {true, 17, true, "1 * "},    {true, 19, true, "1 * # "},
        {false, kKeyNumpad0 + 7, true, "1 * # 7 "},                  {true, 1, true, "1 * # "},
        {false, kKeyBackspace, true, "1 * "},                        {true, 5, true, "1 * "}, // not a digit key
        {true, 1, true, "1 "},          {true, 1, false, ""},        {true, 1, false, ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.fromSkin << " key " << s.key);
        EXPECT_EQ(screen.EnterDialKey(s.fromSkin, s.key), s.result);
        EXPECT_EQ(screen.GetDialText(), s.text);
    }
    for (int i = 0; i < 11; ++i)
        screen.EnterDialKey(true, 18);
    EXPECT_EQ(screen.GetDigitCount(), CNonTouchDialScreen::kMaxDigits);
    EXPECT_EQ(screen.GetDialText(), "0 0 0 0 0 0 0 0 0 0 ");

    QImage emulator = Canvas(1.0f);
    screen.DrawEmulatorScreen(emulator, 1.0f, kOrigin.x(), kOrigin.y());
    ExpectSameRegion(emulator, TextIn(emulator, 1.0f, screen.GetDialText()), DeviceRect(kTextArea, 1.0f));

    // The preview shows the sample whatever was typed.
    const QImage typed = screen.RenderPreview();
    screen.ClearDialText();
    EXPECT_EQ(screen.GetDialText(), "");
    EXPECT_EQ(screen.RenderPreview(), typed);
}
