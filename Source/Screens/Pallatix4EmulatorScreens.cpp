#include "Screens/Pallatix4EmulatorScreens.h"

#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeFileWords.h"
#include "Platform/StoredPath.h"
#include "Screens/Pallatix4IdleScreen.h"
#include "Screens/Pallatix4MainMenuScreen.h"
#include "Screens/Pallatix4SubmenuScreen.h"

#include <QImage>

#include <algorithm>

CPallatix4EmulatorScreens::CPallatix4EmulatorScreens(CPallatix4IdleScreen& idle, CPallatix4MainMenuScreen& mainMenu,
                                                     CPallatix4SubmenuScreen& submenu)
    : m_Idle(idle), m_MainMenu(mainMenu), m_Submenu(submenu)
{
}

bool CPallatix4EmulatorScreens::IsBound() const
{
    return m_Idle.IsBound() && m_MainMenu.IsBound() && m_Submenu.IsBound();
}

PixelSize CPallatix4EmulatorScreens::Lcd() const
{
    return IsBound() ? CThemeCommon::ParseSize(m_Idle.m_pThemeRecord->Lcd) : PixelSize {};
}

std::string CPallatix4EmulatorScreens::ModelName() const
{
    return IsBound() ? m_Idle.m_pProjectRecord->TargetInfo.TargetName.Str() : std::string();
}

ThemeRect CPallatix4EmulatorScreens::IndicatorRect() const
{
    return IsBound() ? CThemeCommon::ParseRect(m_Idle.m_pProjectRecord->TargetInfo.IndicatorInfo) : ThemeRect {};
}

bool CPallatix4EmulatorScreens::HasFlashLockScreen() const
{
    return IsBound() && !EqualsNoCase(m_Idle.m_pProjectRecord->TargetInfo.LockScreenInfo.type.Text(), kWordImage);
}

std::string CPallatix4EmulatorScreens::LockScreenFlashName() const
{
    return IsBound() ? m_Idle.m_pProjectRecord->TargetInfo.LockScreenInfo.LockScreenFlash.src.Str() : std::string();
}

void CPallatix4EmulatorScreens::DrawIdle(QImage& target, float scale, ThemePoint origin)
{
    (void)m_Idle.DrawEmulatorScreen(target, scale, origin);
}

void CPallatix4EmulatorScreens::DrawMainMenu(QImage& target, float scale, ThemePoint origin)
{
    (void)m_MainMenu.DrawEmulatorScreen(target, scale, origin);
}

void CPallatix4EmulatorScreens::DrawList(QImage& target, float scale, ThemePoint origin, int)
{
    (void)m_Submenu.DrawEmulatorScreen(target, scale, origin);
}

void CPallatix4EmulatorScreens::DrawAppView(QImage& target, float scale, ThemePoint origin)
{
    m_Submenu.DrawAppEmulatorScreen(target, scale, origin);
}

void CPallatix4EmulatorScreens::DrawLockScreen(QImage& target, float scale, ThemePoint origin)
{
    m_Idle.DrawEmulatorLockScreen(target, scale, origin);
}

void CPallatix4EmulatorScreens::PressIdle(ThemePoint window)
{
    m_Idle.PressEmulator(window);
}

void CPallatix4EmulatorScreens::MoveIdle(ThemePoint window)
{
    m_Idle.MoveEmulator(window);
}

int CPallatix4EmulatorScreens::IdleSwipeFramesLeft() const
{
    return m_Idle.GetSwipeFramesLeft();
}

bool CPallatix4EmulatorScreens::PressMainMenu(float, ThemePoint window, ThemePoint)
{
    m_MainMenu.PressEmulator(window);
    return false;
}

void CPallatix4EmulatorScreens::MoveMainMenu(ThemePoint window)
{
    m_MainMenu.MoveEmulator(window);
}

int CPallatix4EmulatorScreens::MainMenuSwipeFramesLeft() const
{
    return m_MainMenu.GetSwipeFramesLeft();
}

int CPallatix4EmulatorScreens::MainMenuPageCount()
{
    return IsBound() ? m_MainMenu.Layout().pageCount : 1;
}

int CPallatix4EmulatorScreens::MainMenuPage() const
{
    return m_MainMenu.GetEmulatorPage();
}

void CPallatix4EmulatorScreens::SetMainMenuPage(int page)
{
    m_MainMenu.SetEmulatorPage(std::max(0, page));
}

bool CPallatix4EmulatorScreens::HitsMyApplication(ThemePoint relative)
{
    return m_MainMenu.HitTestMyApplication(relative);
}

void CPallatix4EmulatorScreens::StopSwipes()
{
    m_Idle.StopSwipe();
    m_MainMenu.StopSwipe();
}

void CPallatix4EmulatorScreens::FlipIdlePage(int direction)
{
    m_Idle.FlipPage(direction);
}

void CPallatix4EmulatorScreens::FlipMainMenuPage(int direction)
{
    m_MainMenu.FlipPage(direction);
}

void CPallatix4EmulatorScreens::StartSwipes(ThemePoint window)
{
    m_Idle.StartSwipe(window.x, window.y);
    m_MainMenu.StartSwipe(window.x, window.y);
}

void CPallatix4EmulatorScreens::ResetAppView()
{
    m_Submenu.ResetAppView();
}

void CPallatix4EmulatorScreens::StartAppLaunch()
{
    m_Submenu.StartAppLaunch();
}

int CPallatix4EmulatorScreens::StepAppLaunch()
{
    return m_Submenu.StepAppLaunch();
}

void CPallatix4EmulatorScreens::CloseAppView()
{
    m_Submenu.CloseAppView();
}

bool CPallatix4EmulatorScreens::AppMouseDown(float scale, ThemePoint relative)
{
    return m_Submenu.AppEmulatorMouseDown(scale, relative.x, relative.y);
}

bool CPallatix4EmulatorScreens::AppMouseMove(float scale, ThemePoint relative)
{
    return m_Submenu.AppEmulatorMouseMove(scale, relative.x, relative.y);
}

void CPallatix4EmulatorScreens::AppMouseUp()
{
    m_Submenu.AppEmulatorMouseUp();
}
