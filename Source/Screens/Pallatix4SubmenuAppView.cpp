// The Pallatix 4.0 submenu in the emulator: the Contacts screen, and the view of the exported ormo
// theme application, which fades its launch image in, then shows one of the theme's previews
// chosen by three buttons.

#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Screens/Pallatix4SubmenuScreen.h"

#include <QImage>

#include <algorithm>

namespace {

constexpr std::string_view kHeader = "ContactsHeaderBG.png";
constexpr std::string_view kProjectExtension = ".kvproj";
constexpr std::string_view kHowToButton = "00_button_gray_bg.9.png";
constexpr int kHowToFontSize = 22;
constexpr int kLaunchSteps = 9;
// The launch image's opacity in percent at counter 1 to 9; then held.
constexpr int kLaunchOpacity[kLaunchSteps] = {20, 40, 60, 80, 100, 100, 100, 100, 100};

// The application view of a 320 x 480 screen; the other screens take it scaled to their size.
constexpr int kLayoutWidth = 320;
constexpr int kLayoutHeight = 480;
constexpr ThemeRect kPreviewRect {15, 78, 199, 301};
constexpr ThemePoint kButtonPlaces[3] = {{228, 112}, {228, 202}, {228, 292}};
constexpr int kButtonSide = 80;
constexpr ThemeRect kHowToRect {25, 410, 275, 60};

struct ViewImages {
    std::string_view preview;
    std::string_view normal;
    std::string_view pressed;
};
constexpr ViewImages kViews[3] = {
    {"LockPreview.jpg", "Idle_Normal.png", "Idle_Pressed.png"},
    {"MainMenuPreview.jpg", "Menu_Normal.png", "Menu_Pressed.png"},
    {"ListPreview.jpg", "List_Normal.png", "List_Pressed.png"},
};

// The buttons' hit size by screen class 3, 4 and 5.
constexpr int kButtonHitSide[3] = {56, 76, 112};

} // namespace

ThemeRect CPallatix4SubmenuScreen::AppButtonRect(int button) const
{
    const PixelSize lcd = LcdSize();
    const ThemePoint at = kButtonPlaces[button];
    const int screenClass = ScreenClass();
    const int side = screenClass >= 3 && screenClass <= 5 ? kButtonHitSide[screenClass - 3] : kButtonHitSide[1];
    return {at.x * lcd.width / kLayoutWidth, at.y * lcd.height / kLayoutHeight, side, side};
}

void CPallatix4SubmenuScreen::DrawAppView(CPainter& painter)
{
    const PixelSize lcd = m_settings.lcd;
    BindChrome(m_Chrome, PallatixStatusScreen::Application);
    m_Chrome.DrawPallatix4StatusBar(painter);
    const ThemeRect header = DrawTinted(painter, kHeader, 1, 0, m_settings.statusHeight, ListElement::HeaderBackground);
    std::string title = m_strProjectFileName;
    if (title.size() >= kProjectExtension.size() && title.ends_with(kProjectExtension))
        title.resize(title.size() - kProjectExtension.size());
    DrawCentredText(painter, title, m_settings.header, 3, header, ListElement::HeaderTitle);

    // The 320 x 480 layout, scaled to the screen's size on the other classes.
    const double fx = static_cast<double>(lcd.width) / kLayoutWidth;
    const double fy = static_cast<double>(lcd.height) / kLayoutHeight;
    const auto sx = [&](int v) { return v * fx; };
    const auto sy = [&](int v) { return v * fy; };
    const int shown = static_cast<int>(m_eShownView);
    painter.DrawImageStretched(kViews[shown].preview, sx(kPreviewRect.x), sy(kPreviewRect.y), sx(kPreviewRect.width),
                               sy(kPreviewRect.height));
    for (int button = 0; button < 3; ++button) {
        const ViewImages& images = kViews[button];
        const bool pressed = static_cast<int>(m_ePressed) == button;
        painter.DrawImageStretched(pressed ? images.pressed : images.normal, sx(kButtonPlaces[button].x),
                                   sy(kButtonPlaces[button].y), sx(kButtonSide), sx(kButtonSide));
    }
    const ThemeRect howTo {static_cast<int>(sx(kHowToRect.x)), static_cast<int>(sy(kHowToRect.y)),
                           static_cast<int>(sx(kHowToRect.width)), static_cast<int>(sy(kHowToRect.height))};
    painter.DrawNinePatch(kHowToButton, howTo.x, howTo.y, howTo.width, howTo.height);
    painter.SetFont(m_settings.header.face, static_cast<int>(kHowToFontSize * fx), 0xFF000000, kFontStyleNormal);
    painter.DrawTextAligned(ResourceString(kStringHowToSetTheme), TextAlign::Centre, howTo.x, howTo.y, howTo.width,
                            howTo.height);
}

void CPallatix4SubmenuScreen::DrawAppEmulatorScreen(QImage& target, float scale, ThemePoint origin)
{
    if (!IsBound())
        return;
    CHiddenSelection hidden(*this);
    LoadListStyles();
    CPainter painter = MakeScaledPainter(target, origin.x, origin.y, scale);
    if (m_nLaunchCounter != 0) {
        ColorMatrix fade = painter.GetColorMatrix();
        fade[3][3] = kLaunchOpacity[std::clamp(m_nLaunchCounter, 1, kLaunchSteps) - 1] / 100.0f;
        painter.SetColorMatrix(fade);
        painter.DrawImage(CThemeCommon::GetImageRecordName(m_pProjectRecord->ORMOExportInfo.LaunchImage), 0, 0);
        return;
    }
    DrawAppView(painter);
}

int CPallatix4SubmenuScreen::StepAppLaunch()
{
    m_nLaunchCounter = m_nLaunchCounter >= kLaunchSteps ? 0 : m_nLaunchCounter + 1;
    return m_nLaunchCounter;
}

void CPallatix4SubmenuScreen::ResetAppView()
{
    m_eShownView = AppView::LockPreview;
    m_ePressed = AppView::None;
}

void CPallatix4SubmenuScreen::StartAppLaunch()
{
    m_nLaunchCounter = (m_nLaunchCounter + 1) % (kLaunchSteps + 1);
}

void CPallatix4SubmenuScreen::CloseAppView()
{
    ResetAppView();
    m_nLaunchCounter = 0;
}

bool CPallatix4SubmenuScreen::AppEmulatorMouseDown(float scale, int x, int y)
{
    m_ePressed = AppView::None;
    for (int button = 0; button < 3; ++button) {
        const ThemeRect r = AppButtonRect(button);
        if (CThemeCommon::HitTestRect(CanvasZoom::FromFactor(scale), x, y, r.x, r.y, r.width, r.height)) {
            m_ePressed = static_cast<AppView>(button);
            return true;
        }
    }
    return false;
}

bool CPallatix4SubmenuScreen::AppEmulatorMouseMove(float scale, int x, int y)
{
    if (m_ePressed == AppView::None)
        return false;
    const ThemeRect r = AppButtonRect(static_cast<int>(m_ePressed));
    if (CThemeCommon::HitTestRect(CanvasZoom::FromFactor(scale), x, y, r.x, r.y, r.width, r.height))
        return false;
    m_ePressed = AppView::None;
    return true;
}

void CPallatix4SubmenuScreen::AppEmulatorMouseUp()
{
    if (m_ePressed != AppView::None)
        m_eShownView = m_ePressed;
    m_ePressed = AppView::None;
}
