#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "ImageFixtures.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb kIndicatorBackground = 0xFF000080u;
constexpr QRgb kSoftkeyBackground = 0xFF008000u;
constexpr QRgb kIndicatorIcon = 0xFF0AC81Eu;
constexpr QRgb kSoftkeyIcon = 0xFFC80A0Au;
constexpr QRgb kTimeAndBattery = 0xFFFF0000u;
constexpr QRgb kOutline = 0xFFFFFFFFu;
constexpr const char* kFace = "DejaVu Sans";

void SetStyle(NonTouchStyleItem& item, QRgb colour, int brightness = 0, int opacity = 100)
{
    item.red.AssignNumber(qRed(colour));
    item.green.AssignNumber(qGreen(colour));
    item.blue.AssignNumber(qBlue(colour));
    item.Brightness.AssignNumber(brightness);
    item.Opacity.AssignNumber(opacity);
}

void SetFont(NonTouchFontItem& item, QRgb colour, int size, int brightness = 0, int opacity = 100)
{
    SetStyle(item.style, colour, brightness, opacity);
    item.font.name.Assign(kFace);
    item.font.size.AssignNumber(size);
    item.font.style.Assign("normal");
}

void SetRect(RectRecord& rect, int x, int y, int width, int height)
{
    rect.posx.AssignNumber(x);
    rect.posy.AssignNumber(y);
    rect.width.AssignNumber(width);
    rect.height.AssignNumber(height);
}

// A feature-phone screen of width x height with its bars, styles and chrome images, and a
// chrome bound to it as a renderer binds it.
class ChromeFixture {
public:
    explicit ChromeFixture(int width = 240, int height = 320) : m_width(width), m_height(height)
    {
        auto& target = project.TargetInfo;
        target.ScreenInfo.width.AssignNumber(width);
        target.ScreenInfo.height.AssignNumber(height);
        target.Platform.Assign("TOV1");
        SetRect(target.IndicatorInfo, 0, 0, width, 20);
        SetRect(target.SoftkeyInfo, 0, height - 30, width, 30);

        SetStyle(theme.IndicatorBackground, kIndicatorBackground);
        SetStyle(theme.IndicatorBackgroundEffect, 0xFF808080u, 0, 0);
        SetStyle(theme.IndicatorIcon, kIndicatorIcon);
        theme.IndicatorIconOutlineColor.Assign("white");
        SetStyle(theme.SoftkeyBackground, kSoftkeyBackground);
        SetStyle(theme.SoftkeyBackgroundEffect, 0xFF808080u, 0, 0);
        SetStyle(theme.SoftkeyIcon, kSoftkeyIcon);
        SetFont(theme.SoftkeyFont, 0xFFFFFF00u, 14);
        SetStyle(theme.BackgroundOverlay, 0xFF112233u);

        SetStyle(theme.PopupBackground, 0xFF303030u);
        SetStyle(theme.PopupFocus, 0xFF404040u);
        SetFont(theme.PopupTitleFont, 0xFFE0E0E0u, 16);
        SetFont(theme.PopupListFont, 0xFFD0D0D0u, 12);
        SetFont(theme.PopupFocusListFont, 0xFFF0F0F0u, 13);
        SetStyle(theme.PopupListIcon, 0xFFA0A000u);
        SetStyle(theme.PopupFocusListIcon, 0xFFB0B000u);
        SetStyle(theme.PopupAnimation, 0xFF2060A0u, 5);
        SetFont(theme.PopupSoftkeyFont, 0xFFFFFFFFu, 14);
        SetStyle(theme.PopupListLine, 0xFF00FFFFu);
        SetStyle(theme.PopupScrollBar, 0xFFFF00FFu);
        SetStyle(theme.PopupSoftkeyIcon, 0xFF00FF00u);
        SetStyle(theme.PopupTitleBackground, 0xFF500000u);
        SetStyle(theme.PopupTitleBackgroundEffect, 0xFF000000u, 0, 0);
        SetStyle(theme.PopupSoftkeyBackground, 0xFF000050u);
        SetStyle(theme.PopupSoftkeyBackgroundEffect, 0xFF000000u, 0, 0);

        WriteImage(folder, "RSSIImage.png", SolidImage(24, 16, 0xFFFFFFFFu));
        WriteImage(folder, "RSSIWhiteOutline.png", TopRows(24, 16, kOutline));
        WriteImage(folder, "RSSIBlackOutline.png", TopRows(24, 16, 0xFF000000u));
        WriteImage(folder, "TimeAndBatteryImage.png", SolidImage(60, 16, kTimeAndBattery));
        WriteImage(folder, "CenterCheck.png", SolidImage(24, 24, 0xFFFFFFFFu));

        chrome.SetImageFolder(folder.Path());
        chrome.m_pNonTouchTheme = &theme;
        chrome.m_pNonTouchProject = &project;
        chrome.m_fChromeScale = static_cast<float>(width / 240.0);
        Reload();
    }

    void Reload()
    {
        chrome.LoadNonTouchIndicatorStyle();
        chrome.LoadNonTouchSoftkeyStyle();
        chrome.LoadNonTouchPopupStyle();
    }

    QImage Screen() const { return Target(m_width, m_height); }
    CPainter Painter(QImage& target) const { return CPainter(&target, folder.Path(), 0, 0); }
    // The size of a text in a theme font, as the painter measures it.
    PixelSize Measure(const NonTouchFontItem& font, std::string_view text) const
    {
        CPainter painter(nullptr, folder.Path(), 0, 0);
        painter.SetFont(font.font.name.Text(), static_cast<int>(LeadingDecimal(font.font.size.Text())), 0xFF000000u, 0);
        return painter.MeasureText(text);
    }

    TempFolder folder;
    NonTouchThemeRecord theme;
    NonTouchProjectRecord project;
    CThemeCommon chrome;

private:
    // Transparent but for its top four rows, which stay whole at half the size.
    static QImage TopRows(int width, int height, QRgb colour)
    {
        QImage image = SolidImage(width, height, 0);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, colour);
        return image;
    }

    int m_width;
    int m_height;
};

QRgb At(const QImage& image, int x, int y)
{
    return image.pixel(x, y);
}

} // namespace

TEST(ThemeCommonNonTouchChromeTest, IndicatorBarPlacesItsImagesByTheChromeScale)
{
    struct Case {
        int width;    // LCD width: the chrome scale is width / 240
        QRect signal; // the signal icon drawn and recorded
        QRect status; // the time-and-battery image
    };
    const Case cases[] = {
        {240, QRect(0, 2, 24, 16), QRect(240 - 60 - 2, 2, 60, 16)},
        {120, QRect(0, 6, 12, 8), QRect(120 - 30 - 2, 6, 30, 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        ChromeFixture f(c.width, 160);
        QImage screen = f.Screen();
        f.chrome.DrawNonTouchIndicatorBar(f.Painter(screen));

        const ThemeRect& recorded = f.chrome.m_IndicatorBar.signalIcon;
        EXPECT_EQ(QRect(recorded.x, recorded.y, recorded.width, recorded.height), c.signal);
        // Tinted with the icon style under the white outline's top row, then the bar's colour.
        EXPECT_EQ(At(screen, c.signal.left(), c.signal.top()), kOutline);
        EXPECT_EQ(At(screen, c.signal.center().x(), c.signal.center().y()), kIndicatorIcon);
        EXPECT_EQ(At(screen, c.signal.right(), c.signal.bottom()), kIndicatorIcon);
        EXPECT_EQ(At(screen, c.signal.right() + 1, c.signal.center().y()), kIndicatorBackground);
        EXPECT_EQ(At(screen, c.status.left(), c.status.top()), kTimeAndBattery);
        EXPECT_EQ(At(screen, c.status.right(), c.status.bottom()), kTimeAndBattery);
        EXPECT_EQ(At(screen, c.status.right() + 1, c.status.top()), kIndicatorBackground);
        EXPECT_EQ(At(screen, c.status.left(), 0), kIndicatorBackground);
        EXPECT_EQ(At(screen, 0, 20), 0u); // below the bar nothing is drawn
    }
}

TEST(ThemeCommonNonTouchChromeTest, OutlineImageFollowsTheOutlineColourText)
{
    const std::pair<const char*, QRgb> cases[] = {
        {"white", kOutline}, {"WHITE", kOutline}, {"", 0xFF000000u}, {"black", 0xFF000000u}, {"whitish", 0xFF000000u},
    };
    for (const auto& [text, top] : cases) {
        SCOPED_TRACE(text);
        ChromeFixture f;
        f.theme.IndicatorIconOutlineColor.Assign(text);
        f.Reload();
        QImage screen = f.Screen();
        f.chrome.DrawNonTouchIndicatorBar(f.Painter(screen));
        EXPECT_EQ(At(screen, 5, 2), top);
    }
}

TEST(ThemeCommonNonTouchChromeTest, SoftkeyBarRecordsItsItemsAndHidesOrClearsOnRequest)
{
    ChromeFixture f;
    const PixelSize left = f.Measure(f.theme.SoftkeyFont, "Select");
    const PixelSize right = f.Measure(f.theme.SoftkeyFont, "Back");
    const int ty = 290 + (30 - left.height) / 2;
    const QRect centre(108, 293, 24, 24);

    struct Case {
        bool noCentre;
        bool transparent;
        QRgb bar;    // a point of the bar away from every item
        QRgb centre; // the middle of the centre image
    };
    const Case cases[] = {
        {false, false, kSoftkeyBackground, kSoftkeyIcon},
        {true, false, kSoftkeyBackground, kSoftkeyBackground},
        {false, true, 0u, kSoftkeyIcon},
        {true, true, 0u, 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.noCentre << c.transparent);
        QImage screen = f.Screen();
        f.chrome.DrawNonTouchSoftkeyBar(c.noCentre, c.transparent, f.Painter(screen));

        const auto& items = f.chrome.m_SoftkeyBar.items;
        const auto rect = [](const ThemeRect& r) { return QRect(r.x, r.y, r.width, r.height); };
        EXPECT_EQ(rect(items[0].rect), QRect(10, ty, left.width, left.height));
        EXPECT_EQ(rect(items[2].rect), QRect(240 - right.width - 10, ty, right.width, right.height));
        EXPECT_EQ(rect(items[1].rect), centre); // recorded even when hidden
        EXPECT_EQ(At(screen, 100, 291), c.bar);
        EXPECT_EQ(At(screen, centre.center().x(), centre.center().y()), c.centre);
        EXPECT_NE(PaintedBounds(screen.copy(rect(items[0].rect))), QRect()) << "the left text is drawn";
        // The loaded style keeps its opacities for the next draw.
        EXPECT_EQ(f.chrome.m_SoftkeyBar.background.opacity, 100);
    }
}

TEST(ThemeCommonNonTouchChromeTest, HitTestFindsChromeComponentsAtAnyZoom)
{
    ChromeFixture f;
    QImage screen = f.Screen();
    f.chrome.DrawNonTouchChrome(false, false, f.Painter(screen));
    const ThemeRect& leftText = f.chrome.m_SoftkeyBar.items[0].rect;

    struct Case {
        int x, y; // screen pixels
        bool noCentre;
        NonTouchKind kind;
    };
    const Case cases[] = {
        {5, 5, false, NonTouchKind::SignalIcon},
        {100, 5, false, NonTouchKind::IndicatorBar},
        {120, 305, false, NonTouchKind::SoftkeyCentre},
        {120, 305, true, NonTouchKind::SoftkeyBar}, // hidden centre image: the bar
        {leftText.x + 1, leftText.y + 1, false, NonTouchKind::SoftkeyTexts},
        {60, 291, false, NonTouchKind::SoftkeyBar},
        {120, 100, false, NonTouchKind::None},
        {300, 5, false, NonTouchKind::None},
    };
    for (const CanvasZoom zoom : {CanvasZoom(50), kUnitZoom, CanvasZoom(250)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << zoom.Percent() << " % at " << c.x << ", " << c.y);
            const NonTouchKind kind =
                f.chrome.HitTestNonTouchChrome(zoom, c.noCentre, zoom.ToDevice(c.x), zoom.ToDevice(c.y));
            EXPECT_EQ(kind, c.kind);
            EXPECT_EQ(f.chrome.m_nNonTouchIndicatorSelection, NonTouchKind::None) << "the answer selects nothing";
            EXPECT_EQ(f.chrome.m_nNonTouchSoftkeySelection, NonTouchKind::None);
        }
    }

    // A point in both bars goes to the indicator bar, which is tested first.
    f.project.TargetInfo.IndicatorInfo.height.AssignNumber(300);
    f.Reload();
    EXPECT_EQ(f.chrome.HitTestNonTouchChrome(kUnitZoom, false, 60, 291), NonTouchKind::IndicatorBar);
    EXPECT_EQ(f.chrome.m_nNonTouchSoftkeySelection, NonTouchKind::None);
}

TEST(ThemeCommonNonTouchChromeTest, SelectionTakesOnlyChromeIdsAndFramesInTheStyleColour)
{
    ChromeFixture f;
    const ThemeColor softkeyFont = CThemeCommon::ParseColorStyle(f.theme.SoftkeyFont.style);
    struct Case {
        NonTouchKind id;
        NonTouchKind softkey, indicator; // the selections afterwards
        QPoint frame;                    // a pixel of the frame
        QRgb colour;
    };
    QImage first = f.Screen();
    f.chrome.DrawNonTouchChrome(false, false, f.Painter(first));
    const ThemeRect& left = f.chrome.m_SoftkeyBar.items[0].rect;
    constexpr NonTouchKind kNone = NonTouchKind::None;
    const Case cases[] = {
        {NonTouchKind::ListTitleBackgroundEffect, kNone, kNone, {}, 0},
        {NonTouchKind::SoftkeyTexts, NonTouchKind::SoftkeyTexts, kNone, {left.x, left.y}, softkeyFont.color},
        // just right of the image
        {NonTouchKind::SoftkeyCentre, NonTouchKind::SoftkeyCentre, kNone, {132, 305}, kSoftkeyIcon},
        {NonTouchKind::SoftkeyBarFirst, NonTouchKind::SoftkeyBarFirst, kNone, {120, 290}, kSoftkeyBackground},
        {NonTouchKind::SoftkeyBarLast, NonTouchKind::SoftkeyBarLast, kNone, {120, 290}, kSoftkeyBackground},
        {NonTouchKind::IndicatorBarFirst, kNone, NonTouchKind::IndicatorBarFirst, {120, 0}, kIndicatorBackground},
        {NonTouchKind::IndicatorEffect, kNone, NonTouchKind::IndicatorEffect, {120, 0}, 0xFF808080u},
        // just right of the icon
        {NonTouchKind::SignalIcon, kNone, NonTouchKind::SignalIcon, {24, 10}, kIndicatorIcon},
        {NonTouchKind::ListRowText, kNone, kNone, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToInt(c.id));
        f.chrome.SetNonTouchChromeSelection("ignored", c.id);
        EXPECT_EQ(f.chrome.m_nNonTouchSoftkeySelection, c.softkey);
        EXPECT_EQ(f.chrome.m_nNonTouchIndicatorSelection, c.indicator);
        QImage framed = f.Screen();
        f.chrome.DrawNonTouchChrome(false, false, f.Painter(framed));
        if (c.colour == 0) {
            EXPECT_EQ(framed, first);
            continue;
        }
        EXPECT_EQ(At(framed, c.frame.x(), c.frame.y()), c.colour);

        // Neither a preview nor the emulator shows a frame.
        f.chrome.m_bNoSelection = true;
        QImage hidden = f.Screen();
        f.chrome.DrawNonTouchChrome(false, false, f.Painter(hidden));
        EXPECT_EQ(hidden, first);
        f.chrome.m_bNoSelection = false;
    }
}

TEST(ThemeCommonNonTouchChromeTest, PopupSampleDrawsItsProgressBarAtTheChromeScale)
{
    ChromeFixture f;
    const PixelSize title = f.Measure(f.theme.PopupTitleFont, "Sending");
    const PixelSize file = f.Measure(f.theme.PopupListFont, "Photo001.jpg");
    const int t = 320 - (title.height + 2 * file.height + 24) - 30;
    const int x = 120 - 110;
    const int y = t + title.height + file.height + 14 + file.height / 2 - 4;
    QImage screen = f.Screen();
    f.chrome.DrawNonTouchStyleSample(StyleSample::Popup, f.Painter(screen));

    const ArgbColor outline = AdjustColorBrightness(0xFF2060A0u, 5);
    EXPECT_EQ(At(screen, x + 200, y), outline) << "the outline, beyond the filled part";
    EXPECT_EQ(At(screen, x + 220, y + 4), outline);
    EXPECT_EQ(At(screen, x + 152, y + 4), 0xFF2060A0u) << "153 pixels filled in the colour as stored";
    EXPECT_EQ(At(screen, x + 154, y + 4), 0xFF303030u) << "the rest shows the popup background";
    // The screen above the popup is dimmed: black one step brighter (12) at alpha 76; the
    // unpremultiplied target may round the channel by one.
    const QRgb dimmed = At(screen, 120, 40);
    EXPECT_EQ(qAlpha(dimmed), 76);
    EXPECT_NEAR(qRed(dimmed), 12, 1);
    // The sample's own soft-key bar with its line along the top.
    EXPECT_EQ(At(screen, 120, 290), 0xFF00FFFFu);
    EXPECT_EQ(At(screen, 60, 300), 0xFF000050u);
}

TEST(ThemeCommonNonTouchChromeTest, StyleSampleModesAndBackgroundModes)
{
    ChromeFixture f;
    const auto sample = [&](StyleSample mode) {
        QImage screen = f.Screen();
        f.chrome.DrawNonTouchStyleSample(mode, f.Painter(screen));
        return screen;
    };
    EXPECT_EQ(PaintedBounds(sample(StyleSample::None)), QRect()) << "mode 0 draws not even the dimming";
    EXPECT_EQ(sample(static_cast<StyleSample>(3)), sample(StyleSample::List)) << "any other mode is the list sample";
    EXPECT_NE(sample(StyleSample::Popup), sample(StyleSample::List));
    // The list sample's scroll bar and focus bar.
    const QImage list = sample(StyleSample::List);
    const int t = 320 -
                  (f.Measure(f.theme.PopupFocusListFont, "MENU_01").height +
                   4 * f.Measure(f.theme.PopupListFont, "MENU_02").height + 40) -
                  30;
    EXPECT_EQ(At(list, 237, t + 50), 0xFFFF00FFu);
    EXPECT_EQ(At(list, 0, t + 3), 0xFF404040u);

    struct Case {
        int mode;
        QRect painted;
    };
    const Case cases[] = {{1, QRect(0, 0, 240, 320)}, {0, QRect(0, 0, 240, 320)}, {2, QRect()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        QImage screen = f.Screen();
        f.chrome.FillNonTouchBackground(c.mode, f.Painter(screen));
        EXPECT_EQ(PaintedBounds(screen), c.painted);
        if (c.mode == 0) {
            EXPECT_EQ(At(screen, 10, 10), 0xFF112233u);
            EXPECT_EQ(At(screen, 10, 300), 0xFF112233u);
            EXPECT_EQ(At(screen, 10, 100), 0u) << "only the two bars";
        }
    }
}

TEST(ThemeCommonNonTouchChromeTest, NothingIsDrawnOrLoadedWithoutRecords)
{
    CThemeCommon chrome;
    chrome.LoadNonTouchSoftkeyStyle();
    chrome.LoadNonTouchIndicatorStyle();
    chrome.LoadNonTouchPopupStyle();
    QImage screen = Target(40, 40);
    CPainter painter(&screen, {}, 0, 0);
    chrome.DrawNonTouchChrome(false, false, painter);
    chrome.DrawNonTouchStyleSample(StyleSample::Popup, painter);
    chrome.FillNonTouchBackground(1, painter);
    chrome.SetNonTouchPreviewImage();
    EXPECT_EQ(PaintedBounds(screen), QRect());
    EXPECT_EQ(chrome.HitTestNonTouchChrome(kUnitZoom, false, 0, 0), NonTouchKind::None)
        << "nothing drawn: nothing to hit";
}

TEST(ThemeCommonNonTouchChromeTest, PreviewImageRecordNamesTheFileOfThePlatform)
{
    struct Case {
        const char* platform;
        const char* name;
        const char* width;
        const char* height;
    };
    const Case cases[] = {
        {"ZEB1", "IdlePreview.png", "12", "34"},
        {"UNKNOWN", "IdlePreview.png", "12", "34"}, // any other code counts as index 2
        {"TOV1", "MainMenuPreview.png", "0", "0"},  // a missing file measures 0 x 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        ChromeFixture f;
        WriteImage(f.folder, "IdlePreview.png", SolidImage(12, 34, 0xFF000000u));
        f.project.TargetInfo.Platform.Assign(c.platform);
        f.chrome.SetNonTouchPreviewImage();
        const NonTouchImageRecord& preview = f.theme.PreviewImage;
        EXPECT_EQ(preview.src.Text(), c.name);
        EXPECT_EQ(preview.type.Text(), "PNG");
        EXPECT_EQ(preview.width.Text(), c.width);
        EXPECT_EQ(preview.height.Text(), c.height);
    }
}
