#include "NonTouchScreenTestBase.h"
#include "Screens/NonTouchDialScreen.h"
#include "Screens/VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

using F = NonTouchProjectFixture;

class NonTouchDialScreenTest : public NonTouchScreenTestBase<CNonTouchDialScreen> {
protected:
    NonTouchKind Click(QPoint lcd, CanvasZoom zoom)
    {
        return KindOf(screen.HitTest(HitMode::Press, At(Hit(lcd, zoom)), zoom));
    }

    // The text area between the indicator bar and the soft-key bar.
    QRect TextArea() const
    {
        const int indicator = fixture.Indicator().height();
        return QRect(10, indicator, fixture.Width() - 20, fixture.Height() - indicator - fixture.Softkey().height());
    }

    // The dialling background, the bars' overlay, and the text as the painter lays it out in the
    // text area in the project's dialling font and the theme's dialling colour; the bars' own
    // fills when asked for.
    QImage DialReference(const QImage& canvas, CanvasZoom zoom, std::string_view text, bool bars = false) const
    {
        const NonTouchThemeRecord& theme = fixture.Theme();
        return Reference(canvas.size(), zoom, fixture.ThemeData(), [&](CPainter& p) {
            p.DrawImage(theme.DialingImage.src.Text(), 0, 0);
            FillStyle(p, theme.BackgroundOverlay, fixture.Softkey());
            FillStyle(p, theme.BackgroundOverlay, fixture.Indicator());
            const ThemeFontFace font = CThemeCommon::ParseFontFace(fixture.Project().TargetInfo.DialingInfo.font);
            const ThemeColor colour = CThemeCommon::ParseColorStyle(theme.DialingFont);
            p.SetFont(font.face, font.size, AdjustColorBrightness(colour.color, colour.brightness), font.style);
            const QRect area = TextArea();
            p.DrawTextInRect(text, area.x(), area.y(), area.width(), area.height());
            if (bars) {
                FillStyle(p, theme.IndicatorBackground, fixture.Indicator());
                FillStyle(p, theme.IndicatorBackgroundEffect, fixture.Indicator());
                FillStyle(p, theme.SoftkeyBackground, fixture.Softkey());
                FillStyle(p, theme.SoftkeyBackgroundEffect, fixture.Softkey());
            }
        });
    }
};

} // namespace

TEST_F(NonTouchDialScreenTest, DrawsTheSampleNumberInTheTextArea)
{
    const QRect indicator = fixture.Indicator();
    const QRect softkey = fixture.Softkey();
    for (const CanvasZoom zoom : kZooms) {
        SCOPED_TRACE(zoom);
        const QImage canvas = DrawAt(zoom);
        ExpectSameRegion(canvas, DialReference(canvas, zoom, "0 1 2 3 4 5 6 7 8 9 * #"),
                         DeviceRect(TextArea().adjusted(-5, 0, 5, 0), zoom));
        const QImage bars = DialReference(canvas, zoom, "0 1 2 3 4 5 6 7 8 9 * #", true);
        ExpectSameRegion(canvas, bars, DeviceRect(QRect(80, indicator.y(), 80, indicator.height()), zoom));
        ExpectSameRegion(canvas, bars, DeviceRect(QRect(80, softkey.y(), 80, softkey.height()), zoom));
        EXPECT_EQ(screen.GetScreenRect(), (ThemeBounds {0, 0, fixture.Width(), fixture.Height()}));
    }
}

TEST_F(NonTouchDialScreenTest, HitTestAndFramesOfTheBackgroundAndTheText)
{
    struct Case {
        QPoint lcd;
        NonTouchKind kind;
        NonTouchKind selection;
    };
    constexpr NonTouchKind kNone = NonTouchKind::None;
    const Case cases[] = {
        {{120, 150}, NonTouchKind::DialText, NonTouchKind::DialText},
        {{5, 150}, NonTouchKind::DialBackground, NonTouchKind::DialBackground},
        {{80, fixture.Softkey().top() + 2}, NonTouchKind::SoftkeyBar, kNone},
        {{120, fixture.Indicator().center().y()}, NonTouchKind::IndicatorBar, kNone},
        {{fixture.Width(), 150}, kNone, kNone},
    };
    for (const CanvasZoom zoom : kZooms) {
        DrawAt(zoom);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << zoom << " at " << c.lcd.x() << ", " << c.lcd.y());
            EXPECT_EQ(Click(c.lcd, zoom), c.kind);
            EXPECT_EQ(screen.GetSelection(), c.selection);
        }
    }

    // The background is framed white when clicked on the canvas, not when chosen in the tree.
    Click({5, 150}, kUnitZoom);
    EXPECT_EQ(PixelAt(DrawAt(kUnitZoom), {0, 150}, kUnitZoom), 0xFFFFFFFFu);
    screen.SelectComponent(Chosen({}, -1));
    screen.SelectComponent(Chosen({}, NonTouchKind::DialBackground));
    EXPECT_EQ(screen.GetSelection(), NonTouchKind::None);
    const QImage unframed = DrawAt(kUnitZoom);
    EXPECT_EQ(PixelAt(unframed, {0, 150}, kUnitZoom),
              PixelAt(DialReference(unframed, kUnitZoom, ""), {0, 150}, kUnitZoom));

    Click({120, 150}, kUnitZoom);
    const ArgbColor textColour = CThemeCommon::ParseColorStyle(fixture.Theme().DialingFont).color;
    EXPECT_EQ(PixelAt(DrawAt(kUnitZoom), TextArea().bottomLeft(), kUnitZoom), textColour) << "the text area's frame";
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
        {true, 8, true, "1 "},      {true, 17, true, "1 * "},
        {true, 19, true, "1 * # "}, {false, kKeyNumpad0 + 7, true, "1 * # 7 "},
        {true, 1, true, "1 * # "},  {false, kKeyBackspace, true, "1 * "},
        {true, 5, true, "1 * "}, // not a digit key
        {true, 1, true, "1 "},      {true, 1, false, ""},
        {true, 1, false, ""},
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

    QImage emulator = Canvas(kUnitZoom, fixture.Width(), fixture.Height());
    screen.DrawEmulatorScreen(emulator, 1.0f, At(kOrigin));
    ExpectSameRegion(emulator, DialReference(emulator, kUnitZoom, screen.GetDialText()),
                     DeviceRect(TextArea(), kUnitZoom));

    // The preview shows the sample whatever was typed.
    const QImage typed = screen.RenderPreview();
    screen.ClearDialText();
    EXPECT_EQ(screen.GetDialText(), "");
    EXPECT_EQ(screen.RenderPreview(), typed);
}
