#include "Screens/Pallatix3EmulatorScreens.h"

#include "Data/Painter.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Screens/Pallatix3IdleScreen.h"
#include "Screens/Pallatix3MainMenuScreen.h"
#include "Screens/Pallatix3SubmenuScreen.h"

#include <QImage>

CPallatix3EmulatorScreens::CPallatix3EmulatorScreens(CPallatix3IdleScreen& idle, CPallatix3MainMenuScreen& mainMenu,
                                                     CPallatix3SubmenuScreen& submenu)
    : m_Idle(idle), m_MainMenu(mainMenu), m_Submenu(submenu)
{
}

bool CPallatix3EmulatorScreens::IsBound() const
{
    return m_Idle.IsBound() && m_MainMenu.IsBound() && m_Submenu.IsBound();
}

PixelSize CPallatix3EmulatorScreens::Lcd() const
{
    return IsBound() ? CThemeCommon::ParseSize(m_Idle.m_pThemeRecord->Lcd) : PixelSize {};
}

std::string CPallatix3EmulatorScreens::ModelName() const
{
    return IsBound() ? m_Idle.m_pProjectRecord->TargetInfo.TargetName.Str() : std::string();
}

ThemeRect CPallatix3EmulatorScreens::IndicatorRect() const
{
    return IsBound() ? CThemeCommon::ParseRect(m_Idle.m_pProjectRecord->TargetInfo.IndicatorInfo) : ThemeRect {};
}

ThemeRect CPallatix3EmulatorScreens::MorePanelRect() const
{
    return m_Submenu.GetClosedMorePanelRect();
}

ThemeRect CPallatix3EmulatorScreens::SoftKeyRect() const
{
    return m_Submenu.GetRightSoftkeyRect();
}

void CPallatix3EmulatorScreens::DrawBackground(QImage& target)
{
    if (!IsBound())
        return;
    const ThemeColor style =
        CThemeCommon::ParseColorStyleRecord(m_Idle.m_pProjectRecord->TargetInfo.BackgroundColorInfo);
    const ArgbColor alpha = style.opacity == 100 ? 0xFFFFFFFFu : OpacityToAlphaMask(style.opacity);
    CPainter painter(&target, {}, 0, 0);
    painter.SetPen((style.color & 0x00FFFFFFu) | (alpha & 0xFF000000u), 1.0f);
    painter.FillRect(0, 0, target.width(), target.height());
}

void CPallatix3EmulatorScreens::DrawIdle(QImage& target, float scale, ThemePoint origin)
{
    (void)m_Idle.DrawEmulatorScreen(target, scale, origin);
}

void CPallatix3EmulatorScreens::DrawMainMenu(QImage& target, float scale, ThemePoint origin)
{
    (void)m_MainMenu.DrawEmulatorScreen(target, scale, origin);
}

void CPallatix3EmulatorScreens::DrawList(QImage& target, float scale, ThemePoint origin, int panelOffset)
{
    m_Submenu.m_nPanelOffset = panelOffset;
    (void)m_Submenu.DrawEmulatorScreen(target, scale, origin);
}

void CPallatix3EmulatorScreens::DrawAppView(QImage& target, float scale, ThemePoint origin)
{
    m_Submenu.DrawAppEmulatorScreen(target, scale, origin);
}

void CPallatix3EmulatorScreens::PressIdle(ThemePoint window)
{
    m_Idle.m_ptPress = m_Idle.m_ptCurrent = window;
    m_Idle.m_bDragging = true;
}

void CPallatix3EmulatorScreens::MoveIdle(ThemePoint window)
{
    m_Idle.m_ptCurrent = window;
}

int CPallatix3EmulatorScreens::IdleSwipeFramesLeft() const
{
    return m_Idle.GetSwipeFramesLeft();
}

void CPallatix3EmulatorScreens::StepIdleIcons()
{
    m_Idle.StepIcons();
}

bool CPallatix3EmulatorScreens::PressMainMenu(float scale, ThemePoint window, ThemePoint relative)
{
    if (!m_MainMenu.IsKel3Menu()) {
        (void)m_MainMenu.EmulatorMouseDown(scale, window.x, window.y);
        m_bMenuHeld = true;
        return false;
    }
    // The press finds its icon in screen pixels; the drag that follows is measured in the
    // window's, as every move and the release are. A press beside every icon and shortcut item
    // holds nothing, so the page neither follows nor flips with the drag that starts there.
    const bool pressed = m_MainMenu.EmulatorMouseDown(scale, relative.x, relative.y);
    m_bMenuHeld = pressed;
    if (pressed) {
        m_MainMenu.m_ptPress = m_MainMenu.m_ptCurrent = window;
        m_MainMenu.m_bDragging = true;
    }
    return pressed;
}

void CPallatix3EmulatorScreens::MoveMainMenu(ThemePoint window)
{
    m_MainMenu.m_ptCurrent = window;
    m_MainMenu.ReleasePressedItem();
}

int CPallatix3EmulatorScreens::MainMenuSwipeFramesLeft() const
{
    return m_MainMenu.GetSwipeFramesLeft();
}

int CPallatix3EmulatorScreens::MainMenuPageCount()
{
    return m_MainMenu.GetPageCount();
}

int CPallatix3EmulatorScreens::MainMenuPage() const
{
    return m_MainMenu.GetEmulatorPage();
}

void CPallatix3EmulatorScreens::SetMainMenuPage(int page)
{
    m_MainMenu.SetEmulatorPage(std::max(0, page));
    m_MainMenu.ReleasePressedItem();
}

bool CPallatix3EmulatorScreens::HitsMyApplication(ThemePoint relative)
{
    return m_MainMenu.HitTestMyApplication(relative);
}

void CPallatix3EmulatorScreens::StopSwipes()
{
    m_Idle.StopSwipe();
    m_MainMenu.StopSwipe();
    m_MainMenu.ReleasePressedItem();
}

void CPallatix3EmulatorScreens::FlipIdlePage(int direction)
{
    m_Idle.FlipPage(direction);
}

void CPallatix3EmulatorScreens::FlipMainMenuPage(int direction)
{
    if (m_bMenuHeld)
        m_MainMenu.FlipPage(direction);
}

void CPallatix3EmulatorScreens::StartSwipes(ThemePoint window)
{
    m_Idle.StartSwipe(window.x, window.y);
    if (m_bMenuHeld)
        m_MainMenu.StartSwipe(window.x, window.y);
}

void CPallatix3EmulatorScreens::SetPanelState(int state)
{
    m_Submenu.m_eEmulatorState = static_cast<SubmenuEmulatorState>(state);
}

void CPallatix3EmulatorScreens::ResetAppView()
{
    m_Submenu.ResetAppView();
}

void CPallatix3EmulatorScreens::StartAppLaunch()
{
    m_Submenu.StartAppLaunch();
}

int CPallatix3EmulatorScreens::StepAppLaunch()
{
    return m_Submenu.StepAppLaunch();
}

void CPallatix3EmulatorScreens::CloseAppView()
{
    m_Submenu.CloseAppView();
}

bool CPallatix3EmulatorScreens::AppMouseDown(float scale, ThemePoint relative)
{
    return m_Submenu.AppEmulatorMouseDown(scale, relative.x, relative.y);
}

bool CPallatix3EmulatorScreens::AppMouseMove(float scale, ThemePoint relative)
{
    return m_Submenu.AppEmulatorMouseMove(scale, relative.x, relative.y);
}

void CPallatix3EmulatorScreens::AppMouseUp()
{
    m_Submenu.AppEmulatorMouseUp();
}
