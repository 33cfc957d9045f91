#include "Screens/NonTouchEmulator.h"

#include "Data/DataFolderNames.h"
#include "Data/NonTouchProjectRecord.h"
#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "Platform/FixedField.h"
#include "Screens/EmulatorTimers.h"
#include "Screens/NonTouchDialScreen.h"
#include "Screens/NonTouchIdleScreen.h"
#include "Screens/NonTouchListScreen.h"
#include "Screens/NonTouchMainMenuScreen.h"
#include "Screens/VirtualKeys.h"

#include <QImage>

#include <algorithm>

namespace {

constexpr int kOpeningFocus = 4;
// A theme may give an animation a duration of 0; the timers never run faster than this, so the
// window keeps answering.
constexpr int kShortestFrameMs = 10;
constexpr ArgbColor kWindowBackground = 0xFF000000;

struct GridRow {
    int gridType;
    int columns;
};
constexpr GridRow kGrids[] = {
    {1, 3},
    {2, 4},
};

int Number(const NumberField& field)
{
    return static_cast<int>(std::clamp<long>(LeadingDecimal(field.Text()), 0, 99999));
}

bool IsSkinDigit(int key)
{
    return key >= SKIN_KEY_NUM1 && key <= SKIN_KEY_NUM_SHARP;
}

} // namespace

std::vector<NavigationEntry> BuildNavigationTable(int itemCount, int gridType)
{
    const int n = std::max(itemCount, 0);
    std::vector<NavigationEntry> table(static_cast<std::size_t>(n));
    const auto grid = std::find_if(std::begin(kGrids), std::end(kGrids),
                                   [&](const GridRow& row) { return row.gridType == gridType; });
    if (grid == std::end(kGrids))
        return table;
    const int c = grid->columns;
    const auto inside = [&](int item, int self) { return item >= 0 && item < n ? item : self; };
    for (int i = 0; i < n; ++i) {
        int up = i - c;
        if (up < 0)
            up = i == 0 ? n - 1 : n + (i - c) - 1;
        int down = i + c;
        if (down >= n)
            down = i + c < n + c - 1 ? (i + c) - n + 1 : 0;
        const int left = i == 0 ? n - 1 : i - 1;
        const int right = i == n - 1 ? 0 : i + 1;
        table[static_cast<std::size_t>(i)] = {inside(up, i), inside(down, i), inside(left, i), inside(right, i)};
    }
    return table;
}

CNonTouchEmulator::CNonTouchEmulator(Screens screens, IEmulatorTimers& timers) : m_Screens(screens), m_Timers(timers)
{
}

void CNonTouchEmulator::SetEmulatorFolder(const std::filesystem::path& resourceFolder)
{
    m_strEmulatorFolder = resourceFolder / DataFolderNames::kEmulator;
}

EmulatorSkinProblem CNonTouchEmulator::InitEmulator(CEmulatorSkinDB& skinTable, const NonTouchProjectRecord& project,
                                                    int menuGridType)
{
    const NonTouchScreenInfo& screen = project.TargetInfo.ScreenInfo;
    const PixelSize lcd = {Number(screen.width), Number(screen.height)};
    m_aNavTable = BuildNavigationTable(m_Screens.pMainMenu->GetItemCount(), menuGridType);
    const CanvasZoom scale = EmulatorScreenScale(CThemeCommon::GetScreenClass(lcd.width, lcd.height), m_Skin.scale);
    return LoadEmulatorSkin(skinTable, m_strEmulatorFolder, project.TargetInfo.TargetName.Text(), {}, lcd, scale,
                            m_Skin);
}

void CNonTouchEmulator::Open()
{
    m_bOpen = true;
    m_nScreenState = EmulatorState::Idle;
    // The opening focus is item 4, held inside a menu of fewer items.
    m_nFocusItem =
        m_aNavTable.empty() ? kOpeningFocus : std::min(kOpeningFocus, static_cast<int>(m_aNavTable.size()) - 1);
    StopIdleAnimation();
    StopMenuAnimation();
    m_Screens.pDial->ClearDialText();
}

void CNonTouchEmulator::Close()
{
    StopIdleAnimation();
    StopMenuAnimation();
    m_Screens.pDial->ClearDialText();
    m_bOpen = false;
}

void CNonTouchEmulator::Deactivate()
{
    StopIdleAnimation();
    StopMenuAnimation();
}

void CNonTouchEmulator::StopIdleAnimation()
{
    m_Screens.pIdle->StopAnimation();
    m_Timers.StopTimer(TIMER_IDLE_ANIMATION);
}

void CNonTouchEmulator::StopMenuAnimation()
{
    m_Screens.pMainMenu->ClearEmulatorAnimation();
    m_Timers.StopTimer(TIMER_MENU_ANIMATION);
}

void CNonTouchEmulator::StartTimer(int id, int milliseconds)
{
    m_Timers.StartTimer(id, std::max(milliseconds, kShortestFrameMs));
}

// What a screen left behind stops when the handset shows another one.
void CNonTouchEmulator::ApplyLeavingEffects()
{
    if (m_nScreenState != EmulatorState::Idle)
        StopIdleAnimation();
    if (m_nScreenState != EmulatorState::MainMenu)
        StopMenuAnimation();
    if (m_nScreenState != EmulatorState::Dial)
        m_Screens.pDial->ClearDialText();
}

void CNonTouchEmulator::Paint(QImage& target)
{
    target.fill(kWindowBackground);
    ApplyLeavingEffects();
    const float scale = m_Skin.scale.Factor();
    const ThemePoint at = m_Skin.drawOffset;
    switch (m_nScreenState) {
    case EmulatorState::Idle:
        if (m_Screens.pIdle->DrawEmulatorScreen(target, scale, at))
            StartTimer(TIMER_IDLE_ANIMATION, m_Screens.pIdle->GetAnimationInterval());
        break;
    case EmulatorState::MainMenu:
        if (m_Screens.pMainMenu->GetEmulatorFocus() != m_nFocusItem) {
            m_Screens.pMainMenu->SetEmulatorFocus(m_nFocusItem);
            m_Timers.StopTimer(TIMER_MENU_ANIMATION);
        }
        m_Screens.pMainMenu->DrawEmulatorScreen(target, scale, at);
        if (m_Screens.pMainMenu->StartAnimation())
            StartTimer(TIMER_MENU_ANIMATION, m_Screens.pMainMenu->GetAnimationInterval());
        break;
    case EmulatorState::Dial:
        m_Screens.pDial->DrawEmulatorScreen(target, scale, at);
        break;
    case EmulatorState::Submenu:
        m_Screens.pList->DrawEmulatorScreen(target, scale, at);
        break;
    case EmulatorState::LockScreen: // a feature phone has no lock screen
        break;
    }
    CPainter painter(&target, {}, 0, 0);
    DrawEmulatorSkin(m_Skin, painter);
}

bool CNonTouchEmulator::OnTimer(int id)
{
    m_Timers.StopTimer(id);
    if (id == TIMER_IDLE_ANIMATION && m_Screens.pIdle->StepAnimation())
        StartTimer(id, m_Screens.pIdle->GetAnimationInterval());
    else if (id == TIMER_MENU_ANIMATION && m_Screens.pMainMenu->StepAnimation())
        StartTimer(id, m_Screens.pMainMenu->GetAnimationInterval());
    return id == TIMER_IDLE_ANIMATION || id == TIMER_MENU_ANIMATION;
}

bool CNonTouchEmulator::Click(ThemePoint point)
{
    const int key = EmulatorKeyAt(m_Skin, point);
    if (key < 0)
        return false;
    PressSkinKey(key);
    return true;
}

void CNonTouchEmulator::MoveFocus(int arrow)
{
    if (m_nFocusItem < 0 || m_nFocusItem >= static_cast<int>(m_aNavTable.size()))
        return;
    const NavigationEntry& moves = m_aNavTable[static_cast<std::size_t>(m_nFocusItem)];
    switch (arrow) {
    case kKeyUp:
        m_nFocusItem = moves.up;
        break;
    case kKeyDown:
        m_nFocusItem = moves.down;
        break;
    case kKeyLeft:
        m_nFocusItem = moves.left;
        break;
    case kKeyRight:
        m_nFocusItem = moves.right;
        break;
    default:
        break;
    }
}

// A digit or Back while dialling; an emptied number returns to the idle screen.
void CNonTouchEmulator::TypeDigit(bool fromSkin, int key)
{
    m_nScreenState = EmulatorState::Dial;
    if (!m_Screens.pDial->EnterDialKey(fromSkin, key))
        m_nScreenState = EmulatorState::Idle;
}

void CNonTouchEmulator::PressSkinKey(int key)
{
    static constexpr int kSkinArrows[] = {kKeyUp, kKeyDown, kKeyLeft, kKeyRight}; // NAVI_UP to NAVI_RIGHT
    if (key == SKIN_KEY_SEND || key == SKIN_KEY_END) {
        m_nScreenState = EmulatorState::Idle;
        return;
    }
    const bool arrow = key >= SKIN_KEY_NAVI_UP && key <= SKIN_KEY_NAVI_RIGHT;
    switch (m_nScreenState) {
    case EmulatorState::Idle:
        if (key == SKIN_KEY_SELECT)
            m_nScreenState = EmulatorState::MainMenu;
        else if (IsSkinDigit(key))
            TypeDigit(true, key);
        break;
    case EmulatorState::MainMenu:
        if (key == SKIN_KEY_SELECT)
            m_nScreenState = EmulatorState::Submenu;
        else if (key == SKIN_KEY_BACK)
            m_nScreenState = EmulatorState::Idle;
        else if (arrow)
            MoveFocus(kSkinArrows[key - SKIN_KEY_NAVI_UP]);
        break;
    case EmulatorState::Dial:
        if (key == SKIN_KEY_SELECT)
            m_nScreenState = EmulatorState::Submenu;
        else if (key == SKIN_KEY_BACK || IsSkinDigit(key))
            TypeDigit(true, key);
        break;
    case EmulatorState::Submenu:
        if (key == SKIN_KEY_BACK)
            m_nScreenState = EmulatorState::MainMenu;
        else if (key == SKIN_KEY_NAVI_UP)
            m_Screens.pList->FocusPreviousRow();
        else if (key == SKIN_KEY_NAVI_DOWN)
            m_Screens.pList->FocusNextRow();
        break;
    case EmulatorState::LockScreen: // a feature phone has no lock screen
        break;
    }
}

void CNonTouchEmulator::HandleKey(int key)
{
    const bool arrow = key >= kKeyLeft && key <= kKeyDown;
    switch (m_nScreenState) {
    case EmulatorState::Idle:
        if (key == kKeyEnter)
            m_nScreenState = EmulatorState::MainMenu;
        else if (IsNumpadDigit(key))
            TypeDigit(false, key);
        break;
    case EmulatorState::MainMenu:
        if (key == kKeyBackspace)
            m_nScreenState = EmulatorState::Idle;
        else if (key == kKeyEnter || IsNumpadDigit(key))
            m_nScreenState = EmulatorState::Submenu;
        else if (arrow)
            MoveFocus(key);
        break;
    case EmulatorState::Dial:
        if (key == kKeyBackspace || IsNumpadDigit(key))
            TypeDigit(false, key);
        break;
    case EmulatorState::Submenu:
        if (key == kKeyBackspace)
            m_nScreenState = EmulatorState::MainMenu;
        else if (key == kKeyUp)
            m_Screens.pList->FocusPreviousRow();
        else if (key == kKeyDown)
            m_Screens.pList->FocusNextRow();
        break;
    case EmulatorState::LockScreen: // a feature phone has no lock screen
        break;
    }
}
