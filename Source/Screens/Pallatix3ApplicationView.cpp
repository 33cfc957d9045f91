// The emulator's view of the ormo theme application of a Pallatix 3.0 project: the launch image
// fading in, then a title bar with the project's name, the preview of one screen and the buttons
// that choose it.
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Screens/Pallatix3SubmenuScreen.h"

#include <QImage>

#include <algorithm>
#include <string>

namespace {

constexpr int kLaunchSteps = 10;
constexpr int kLaunchOpacity[kLaunchSteps] = {0, 20, 40, 60, 80, 100, 100, 100, 100, 100};

struct ButtonImages {
    const char* normal;
    const char* pressed;
    const char* preview;
};

constexpr ButtonImages kButtons[3] = {
    {"Idle_Normal.png", "Idle_Pressed.png", "IdlePreview.jpg"},
    {"Menu_Normal.png", "Menu_Pressed.png", "MainMenuPreview.jpg"},
    {"List_Normal.png", "List_Pressed.png", "ListPreview.jpg"},
};

} // namespace

namespace {

constexpr int kCaptionMargin = 2;
constexpr int kSmallestCaptionSize = 8;

} // namespace

struct CPallatix3SubmenuScreen::AppLayout {
    int screenClass;
    ThemePoint buttons[3];
    int hitSize;
    ThemeRect preview;
    ThemeRect install;
    ThemeRect howTo;
    int captionSize;
};

namespace {

constexpr CPallatix3SubmenuScreen::AppLayout kAppLayouts[] = {
    {3, {{177, 100}, {177, 166}, {177, 232}}, 56, {11, 58, 156, 260}, {3, 340, 115, 45}, {121, 340, 115, 45}, 18},
    {5, {{354, 200}, {354, 332}, {354, 465}}, 112, {22, 117, 312, 520}, {6, 680, 231, 90}, {243, 680, 231, 90}, 34},
};

} // namespace

// The ormo export admits only the two sizes of the table; any other screen is laid out as the
// smaller one.
const CPallatix3SubmenuScreen::AppLayout& CPallatix3SubmenuScreen::AppLayoutOfScreen() const
{
    const int screenClass = CThemeCommon::GetScreenClass(m_lcd.width, m_lcd.height);
    for (const AppLayout& layout : kAppLayouts) {
        if (layout.screenClass == screenClass)
            return layout;
    }
    return kAppLayouts[0];
}

void CPallatix3SubmenuScreen::StartAppLaunch()
{
    ResetAppView();
    m_nLaunchCounter = (m_nLaunchCounter + 1) % kLaunchSteps;
}

void CPallatix3SubmenuScreen::ResetAppView()
{
    m_eShownView = AppView::Idle;
    m_nPressedButton = kNoButton;
}

void CPallatix3SubmenuScreen::CloseAppView()
{
    ResetAppView();
    m_nLaunchCounter = 0;
}

int CPallatix3SubmenuScreen::StepAppLaunch()
{
    m_nLaunchCounter = (m_nLaunchCounter + 1) % kLaunchSteps;
    return m_nLaunchCounter;
}

void CPallatix3SubmenuScreen::DrawAppEmulatorScreen(QImage& target, float scale, ThemePoint origin)
{
    if (!IsBound())
        return;
    LoadListStyles();
    CPainter painter(&target, m_strImageFolder, origin.x, origin.y);
    painter.SetScale(scale);
    if (m_nLaunchCounter != 0) {
        const std::string launch = CThemeCommon::GetImageRecordName(m_pProjectRecord->ORMOExportInfo.LaunchImage);
        DrawImageThroughColor(painter, launch, 0, 0, 0xFFFFFFFFu, kLaunchOpacity[m_nLaunchCounter]);
        return;
    }
    DrawAppView(painter);
}

void CPallatix3SubmenuScreen::DrawAppView(CPainter& painter)
{
    const int W = m_lcd.width;
    const int indH = m_Metrics.indicatorHeight;
    const int titleH = m_Metrics.pageTitleHeight;
    MakeChrome().DrawPallatix3StatusBar(painter, true);
    painter.DrawNinePatch("StatusBarBGTitlePage.9.png", 0, indH, W, titleH);

    std::string title = m_strProjectFileName;
    constexpr std::string_view kExtension = ".kvproj";
    for (auto at = title.find(kExtension); at != std::string::npos; at = title.find(kExtension))
        title.erase(at, kExtension.size());
    ThemeFont font = m_Fonts.pageTitle;
    font.opacity = 100;
    const PixelSize text = Measure(painter, font, title);
    DrawText(painter, font, -1, title, (W - text.width) / 2, indH + (titleH - text.height) / 2);

    const AppLayout& layout = AppLayoutOfScreen();
    const ThemeRect& p = layout.preview;
    painter.DrawImageStretched(kButtons[static_cast<int>(m_eShownView)].preview, p.x, p.y, p.width, p.height);
    for (int i = 0; i < 3; ++i)
        painter.DrawImage(i == m_nPressedButton ? kButtons[i].pressed : kButtons[i].normal, layout.buttons[i].x,
                          layout.buttons[i].y);

    const auto box = [&](const char* image, const ThemeRect& r, int string) {
        painter.DrawNinePatch(image, r.x, r.y, r.width, r.height);
        const std::string_view words = ResourceString(string);
        // A caption that would wrap would run out of its box: the size steps down until it is
        // one line inside the box.
        ThemeFont caption {0, 100, 0xFF000000u, m_Fonts.pageTitle.face, layout.captionSize, kFontStyleNormal};
        PixelSize size = Measure(painter, caption, words);
        while (size.width > r.width - kCaptionMargin * 2 && caption.size > kSmallestCaptionSize) {
            --caption.size;
            size = Measure(painter, caption, words);
        }
        CThemeCommon::SetThemeTextFont(painter, caption);
        painter.DrawTextAligned(words, TextAlign::Centre, r.x, r.y + (r.height - size.height) / 2, r.width, r.height);
    };
    box("00_button_normal_bg.9.png", layout.install, kStringInstallTheme);
    box("00_button_gray_bg.9.png", layout.howTo, kStringHowToSetTheme);
}

bool CPallatix3SubmenuScreen::AppEmulatorMouseDown(float scale, int x, int y)
{
    const AppLayout& layout = AppLayoutOfScreen();
    const CanvasZoom zoom = CanvasZoom::FromFactor(scale);
    m_nPressedButton = kNoButton;
    for (int i = 0; i < 3 && m_nPressedButton == kNoButton; ++i) {
        if (CThemeCommon::HitTestRect(zoom, x, y, layout.buttons[i].x, layout.buttons[i].y, layout.hitSize,
                                      layout.hitSize))
            m_nPressedButton = i;
    }
    return m_nPressedButton != kNoButton;
}

bool CPallatix3SubmenuScreen::AppEmulatorMouseMove(float scale, int x, int y)
{
    if (m_nPressedButton == kNoButton)
        return false;
    const AppLayout& layout = AppLayoutOfScreen();
    const ThemePoint b = layout.buttons[m_nPressedButton];
    if (!CThemeCommon::HitTestRect(CanvasZoom::FromFactor(scale), x, y, b.x, b.y, layout.hitSize, layout.hitSize))
        m_nPressedButton = kNoButton;
    return true;
}

void CPallatix3SubmenuScreen::AppEmulatorMouseUp()
{
    if (m_nPressedButton != kNoButton)
        m_eShownView = static_cast<AppView>(m_nPressedButton);
    m_nPressedButton = kNoButton;
}
