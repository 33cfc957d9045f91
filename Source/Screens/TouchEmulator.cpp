#include "Screens/TouchEmulator.h"

#include "Data/DataFolderNames.h"
#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "Platform/StoredPath.h"
#include "Screens/EmulatorFlashScreen.h"
#include "Screens/EmulatorTimers.h"
#include "Screens/TouchEmulatorScreens.h"
#include "Screens/VirtualKeys.h"

#include <QImage>

#include <cstdlib>

namespace names = DataFolderNames;

namespace {

constexpr ThemePoint kNoPress = {-1, -1};
constexpr int kTapWindow = 300;
constexpr int kDragRepaint = 10;
constexpr int kStep = 100;
constexpr int kClockPeriod = 1000;
constexpr int kLastSlideStep = 3;

// The screen classes of the Pallatix 4.0 handsets and the skin rows their unknown models take.
struct FallbackRow {
    int screenClass;
    DataFolderNames::ScreenSize size;
};
constexpr FallbackRow kPallatix4Fallbacks[] = {{3, {240, 400}}, {4, {320, 480}}, {5, {480, 800}}};

bool Contains(const ThemeRect& r, ThemePoint p)
{
    return r.width > 0 && r.height > 0 && p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

} // namespace

PanelSlide PanelSlideOf(SlideDirection direction, bool panelOpen)
{
    switch (direction) {
    case SlideDirection::Positive:
        return panelOpen ? PanelSlide {{0, 42, 168, 380}, false} : PanelSlide {{380, 160, 69, 0}, true};
    case SlideDirection::Negative:
        return panelOpen ? PanelSlide {{0, -50, -200, -450}, false} : PanelSlide {{-450, -190, -82, 0}, true};
    case SlideDirection::None:
        break;
    }
    return {{0, 0, 0, 0}, panelOpen};
}

float TouchEmulatorScale(TouchFamily family, int screenClass)
{
    if (screenClass == 5)
        return 0.5f;
    if (screenClass == 4 && family == TouchFamily::Pallatix4)
        return 0.75f;
    return 1.0f;
}

std::string TouchFallbackModel(TouchFamily family, int screenClass)
{
    if (family != TouchFamily::Pallatix4)
        return {};
    for (const FallbackRow& row : kPallatix4Fallbacks) {
        if (row.screenClass == screenClass)
            return names::FallbackSkinModel(row.size);
    }
    return {};
}

PixelSize FlashLockScreenSize(int screenClass)
{
    return screenClass == 4 ? PixelSize {240, 360} : PixelSize {240, 400};
}

CTouchEmulator::CTouchEmulator(ITouchEmulatorScreens& screens, IEmulatorTimers& timers, IEmulatorFlashScreen* flash)
    : m_Screens(screens), m_Timers(timers), m_pFlash(flash)
{
}

void CTouchEmulator::SetEmulatorFolder(const std::filesystem::path& resourceFolder)
{
    m_strEmulatorFolder = resourceFolder / names::kEmulator;
}

bool CTouchEmulator::IsPallatix4() const
{
    return m_Screens.Family() == TouchFamily::Pallatix4;
}

EmulatorSkinProblem CTouchEmulator::InitEmulator(CEmulatorSkinDB& skinTable, bool applicationMode)
{
    m_Lcd = m_Screens.Lcd();
    m_nScreenClass = CThemeCommon::GetScreenClass(m_Lcd.width, m_Lcd.height);
    m_fScale = TouchEmulatorScale(m_Screens.Family(), m_nScreenClass);
    const EmulatorSkinProblem problem = LoadEmulatorSkin(skinTable, m_strEmulatorFolder, m_Screens.ModelName(),
                                                         TouchFallbackModel(m_Screens.Family(), m_nScreenClass), m_Lcd,
                                                         CanvasZoom::FromFactor(m_fScale), m_Skin);
    m_rcScreen = m_Skin.screen;
    BuildHitAreas();

    m_bPanelOpen = false;
    SetSlide(SlideDirection::None);
    m_anSlideOffset = PanelSlideOf(m_nSlideDirection, m_bPanelOpen).offsets;
    m_nSlideStep = 0;
    m_Screens.ResetAppView();
    if (applicationMode) {
        m_nScreenState = EmulatorState::Submenu;
        m_bAppView = true;
        m_Screens.StartAppLaunch();
        StopTimer(TIMER_CLOCK);
        m_Screens.SetMainMenuPage(m_Screens.MainMenuPageCount() - 1);
        StartTimer(TIMER_APP_FADE, kStep);
    } else {
        m_nScreenState = EmulatorState::Idle;
        m_nClockInterval = kClockPeriod;
        StartTimer(TIMER_CLOCK, kClockPeriod);
        m_bAppView = false;
    }
    if (IsPallatix4() && m_Screens.HasFlashLockScreen())
        LoadFlashLockScreen();
    return problem;
}

ThemeRect CTouchEmulator::Scaled(ThemeRect lcd) const
{
    const auto t = [this](int v) { return static_cast<int>(static_cast<float>(v) * m_fScale); };
    return {t(lcd.x) + m_Skin.drawOffset.x, t(lcd.y) + m_Skin.drawOffset.y, t(lcd.width), t(lcd.height)};
}

void CTouchEmulator::BuildHitAreas()
{
    const auto key = [this](SkinKey k) { return m_Skin.keys[static_cast<std::size_t>(k)]; };
    const ThemeRect indicator = Scaled(m_Screens.IndicatorRect());
    if (IsPallatix4()) {
        m_arcHit = {{TouchHitSlot::Back, key(SKIN_KEY_BACK)},    {TouchHitSlot::End, key(SKIN_KEY_END)},
                    {TouchHitSlot::Send, key(SKIN_KEY_SEND)},    {TouchHitSlot::HomeMenu, key(SKIN_KEY_HOME_MENU)},
                    {TouchHitSlot::Indicator, indicator},        {TouchHitSlot::Lock, key(SKIN_KEY_LOCK)},
                    {TouchHitSlot::UnLock, key(SKIN_KEY_UNLOCK)}};
        return;
    }
    m_arcHit = {{TouchHitSlot::Back, key(SKIN_KEY_BACK)},
                {TouchHitSlot::End, key(SKIN_KEY_END)},
                {TouchHitSlot::Send, key(SKIN_KEY_SEND)},
                {TouchHitSlot::Indicator, indicator},
                {TouchHitSlot::MorePanel, Scaled(m_Screens.MorePanelRect())},
                {TouchHitSlot::SoftKey, Scaled(m_Screens.SoftKeyRect())}};
}

TouchHitSlot CTouchEmulator::HitSlotAt(ThemePoint point) const
{
    for (const TouchHitArea& area : m_arcHit) {
        if (Contains(area.rect, point))
            return area.slot;
    }
    return TouchHitSlot::None;
}

bool CTouchEmulator::OnScreen(ThemePoint point) const
{
    return Contains(m_rcScreen, point);
}

ThemePoint CTouchEmulator::Relative(ThemePoint point) const
{
    return {point.x - m_Skin.drawOffset.x, point.y - m_Skin.drawOffset.y};
}

// ---- Pointer

void CTouchEmulator::Press(ThemePoint point)
{
    if (m_nScreenState != EmulatorState::Submenu) {
        m_ptPress = point;
        m_bTapWindow = true;
        StartTimer(TIMER_TAP, kTapWindow);
    } else {
        m_ptPress = kNoPress;
    }
    if (OnScreen(point)) {
        switch (m_nScreenState) {
        case EmulatorState::Idle:
            // The clock stands still while the idle screen is held.
            m_nClockInterval = kStep;
            StopTimer(TIMER_CLOCK);
            m_Screens.PressIdle(point);
            break;
        case EmulatorState::MainMenu:
            (void)m_Screens.PressMainMenu(m_fScale, point, Relative(point));
            break;
        case EmulatorState::Submenu:
            if (m_bAppView)
                (void)m_Screens.AppMouseDown(m_fScale, Relative(point));
            break;
        default:
            break;
        }
    }
    m_bButtonDown = true;
}

void CTouchEmulator::Move(ThemePoint point)
{
    StopTimer(TIMER_DRAG);
    if (!m_bButtonDown)
        return;
    // Leaving the screen ends the press as a release would.
    if (!OnScreen(point)) {
        Release(point);
        return;
    }
    if (m_nScreenState != EmulatorState::Submenu && m_ptPress != kNoPress) {
        const int d = m_ptPress.x - point.x;
        m_nDragDirection = d > 1 ? 1 : d < -1 ? 2 : 0;
        StartTimer(TIMER_DRAG, kDragRepaint);
    } else {
        m_ptPress = kNoPress;
        m_nDragDirection = 0;
    }
    switch (m_nScreenState) {
    case EmulatorState::Idle:
        m_Screens.MoveIdle(point);
        break;
    case EmulatorState::MainMenu:
        m_Screens.MoveMainMenu(point);
        break;
    case EmulatorState::Submenu:
        if (m_bAppView)
            (void)m_Screens.AppMouseMove(m_fScale, Relative(point));
        break;
    default:
        break;
    }
}

void CTouchEmulator::Release(ThemePoint point)
{
    // A press that its first move off the screen already ended (a skin key pressed with a
    // trembling hand) acts once, not again when the button comes up.
    if (!m_bButtonDown)
        return;
    StopTimer(TIMER_DRAG);
    StopTimer(TIMER_TAP);
    StopTimer(TIMER_MENU_SCROLL);
    m_Screens.StopSwipes();
    if (m_nScreenState != EmulatorState::Submenu && m_nDragDirection != 0) {
        const int half = static_cast<int>(static_cast<float>(m_Lcd.width / 2) * m_fScale);
        if (std::abs(point.x - m_ptPress.x) > half || m_bTapWindow) {
            const int direction = m_nDragDirection == 1 ? 1 : 0;
            if (m_nScreenState == EmulatorState::Idle)
                m_Screens.FlipIdlePage(direction);
            else if (m_nScreenState == EmulatorState::MainMenu)
                m_Screens.FlipMainMenuPage(direction);
        }
        m_Screens.StartSwipes(point);
    } else {
        Tap(HitSlotAt(point), point);
    }
    AfterRelease();
    m_nDragDirection = 0;
    m_bButtonDown = false;
    m_bTapWindow = false;
    m_ptPress = kNoPress;
}

void CTouchEmulator::AfterRelease()
{
    const bool flashLock = IsPallatix4() && m_pFlash && m_Screens.HasFlashLockScreen();
    if (m_nScreenState != EmulatorState::LockScreen && flashLock && m_nStateBeforeLock == EmulatorState::LockScreen &&
        m_pFlash->IsLoaded())
        m_pFlash->Close();
    switch (m_nScreenState) {
    case EmulatorState::Idle:
        StartTimer(TIMER_CLOCK, m_nClockInterval);
        StopTimer(TIMER_PANEL_SLIDE);
        break;
    case EmulatorState::MainMenu:
        StopTimer(TIMER_CLOCK);
        StopTimer(TIMER_PANEL_SLIDE);
        if (m_nDragDirection != 0)
            StartTimer(TIMER_MENU_SCROLL, kStep);
        break;
    case EmulatorState::Submenu:
        StopTimer(TIMER_CLOCK);
        break;
    case EmulatorState::LockScreen:
        StopTimer(TIMER_CLOCK);
        StopTimer(TIMER_PANEL_SLIDE);
        if (flashLock) {
            // The player goes with every unlock, so a second lock makes and loads it again.
            if (!m_pFlash->IsLoaded())
                LoadFlashLockScreen();
            m_pFlash->ShowAndPlay();
        }
        break;
    case EmulatorState::Dial:
        break;
    }
}

// ---- Taps

void CTouchEmulator::Tap(TouchHitSlot slot, ThemePoint point)
{
    switch (m_nScreenState) {
    case EmulatorState::Idle:
        if (slot == TouchHitSlot::Back || slot == TouchHitSlot::HomeMenu)
            m_nScreenState = EmulatorState::MainMenu;
        else if (slot == TouchHitSlot::Lock)
            Lock();
        StartTimer(TIMER_CLOCK, m_nClockInterval);
        break;
    case EmulatorState::MainMenu:
        if (slot == TouchHitSlot::Back || slot == TouchHitSlot::End || slot == TouchHitSlot::HomeMenu)
            m_nScreenState = EmulatorState::Idle;
        else if (slot == TouchHitSlot::Lock)
            Lock();
        else if (slot != TouchHitSlot::UnLock)
            OpenSubmenu(point);
        break;
    case EmulatorState::Submenu:
        TapSubmenu(slot);
        break;
    case EmulatorState::LockScreen:
        if (slot == TouchHitSlot::UnLock) {
            m_nScreenState = m_nStateBeforeLock;
            m_nStateBeforeLock = EmulatorState::LockScreen;
        }
        StartTimer(TIMER_CLOCK, m_nClockInterval);
        break;
    case EmulatorState::Dial:
        break;
    }
}

void CTouchEmulator::TapSubmenu(TouchHitSlot slot)
{
    if (m_bPanelOpen) {
        StartSlide();
        if (slot == TouchHitSlot::Back || slot == TouchHitSlot::End || slot == TouchHitSlot::Lock) {
            SetSlide(SlideDirection::None);
            if (slot == TouchHitSlot::Lock)
                Lock();
            else
                m_nScreenState = slot == TouchHitSlot::Back ? EmulatorState::MainMenu : EmulatorState::Idle;
        }
        return;
    }
    if (m_bAppView && slot != TouchHitSlot::Back && slot != TouchHitSlot::End) {
        m_Screens.AppMouseUp();
        return;
    }
    switch (slot) {
    case TouchHitSlot::Back:
        CloseAppView();
        m_nScreenState = EmulatorState::MainMenu;
        break;
    case TouchHitSlot::End:
        CloseAppView();
        m_nScreenState = EmulatorState::Idle;
        break;
    case TouchHitSlot::Indicator:
        SetSlide(SlideDirection::Negative);
        StartSlide();
        break;
    case TouchHitSlot::MorePanel:
        SetSlide(SlideDirection::Positive);
        StartSlide();
        break;
    case TouchHitSlot::SoftKey:
        m_nScreenState = EmulatorState::MainMenu;
        break;
    case TouchHitSlot::Lock:
        Lock();
        break;
    case TouchHitSlot::UnLock:
        break;
    case TouchHitSlot::None:
    case TouchHitSlot::Send:
    case TouchHitSlot::HomeMenu:
        SetSlide(SlideDirection::None);
        break;
    }
}

void CTouchEmulator::Lock()
{
    m_nStateBeforeLock = m_nScreenState;
    m_nScreenState = EmulatorState::LockScreen;
}

void CTouchEmulator::OpenSubmenu(ThemePoint point)
{
    m_nScreenState = EmulatorState::Submenu;
    const bool lastPage = m_Screens.MainMenuPage() + 1 == m_Screens.MainMenuPageCount();
    if (lastPage && m_Screens.HitsMyApplication(Relative(point)))
        LaunchAppView();
    else
        CloseAppView();
}

void CTouchEmulator::LaunchAppView()
{
    m_bAppView = true;
    m_Screens.StartAppLaunch();
    StartTimer(TIMER_APP_FADE, kStep);
}

void CTouchEmulator::CloseAppView()
{
    m_bAppView = false;
    StopTimer(TIMER_APP_FADE);
    m_Screens.CloseAppView();
}

// ---- Panel slide

void CTouchEmulator::SetSlide(SlideDirection direction)
{
    m_nSlideDirection = direction;
    static constexpr int kPanelState[] = {0, 1, 2}; // list, more panel, quick panel
    m_Screens.SetPanelState(kPanelState[static_cast<int>(direction)]);
}

void CTouchEmulator::StartSlide()
{
    const PanelSlide slide = PanelSlideOf(m_nSlideDirection, m_bPanelOpen);
    m_anSlideOffset = slide.offsets;
    m_bPanelOpen = slide.bOpenAfter;
    // Keyframe 1 is the first one drawn.
    m_nSlideStep = 1;
    StartTimer(TIMER_PANEL_SLIDE, kStep);
}

// ---- Keys, timers, activation

void CTouchEmulator::KeyUp(int key)
{
    if (m_nScreenState == EmulatorState::LockScreen)
        return;
    if (key == kKeyBackspace) {
        if (m_nScreenState == EmulatorState::MainMenu) {
            m_nScreenState = EmulatorState::Idle;
            StartTimer(TIMER_CLOCK, m_nClockInterval);
        } else if (m_nScreenState == EmulatorState::Submenu) {
            if (m_nSlideDirection == SlideDirection::None)
                m_nScreenState = EmulatorState::MainMenu;
            else
                StartSlide();
        }
    } else if (key == kKeyEnter) {
        if (m_nScreenState == EmulatorState::Idle) {
            m_nScreenState = EmulatorState::MainMenu;
            StopTimer(TIMER_CLOCK);
        } else if (m_nScreenState == EmulatorState::MainMenu) {
            m_nScreenState = EmulatorState::Submenu;
        } else if (m_nScreenState == EmulatorState::Submenu) {
            if (m_nSlideDirection != SlideDirection::Negative)
                SetSlide(SlideDirection::Positive);
            StartSlide();
        }
    }
}

void CTouchEmulator::OnTimer(int id)
{
    StopTimer(id);
    switch (id) {
    case TIMER_CLOCK: {
        const bool swiping = m_Screens.IdleSwipeFramesLeft() > 0;
        m_nClockInterval = swiping ? kStep : kClockPeriod;
        StartTimer(TIMER_CLOCK, m_nClockInterval);
        if (!swiping)
            m_Screens.StepIdleIcons();
        break;
    }
    case TIMER_PANEL_SLIDE:
        if (m_nSlideStep < kLastSlideStep) {
            ++m_nSlideStep;
            StartTimer(TIMER_PANEL_SLIDE, kStep);
        } else if (!m_bPanelOpen) {
            SetSlide(SlideDirection::None);
        }
        break;
    case TIMER_TAP:
        m_bTapWindow = false;
        break;
    case TIMER_MENU_SCROLL:
        if (m_Screens.MainMenuSwipeFramesLeft() > 0)
            StartTimer(TIMER_MENU_SCROLL, kStep);
        break;
    case TIMER_APP_FADE:
        if (m_Screens.StepAppLaunch() != 0)
            StartTimer(TIMER_APP_FADE, kStep);
        break;
    default: // TIMER_DRAG only repaints
        break;
    }
}

void CTouchEmulator::Activate(bool active)
{
    if (m_nScreenState != EmulatorState::Idle)
        return;
    if (active)
        StartTimer(TIMER_CLOCK, m_nClockInterval);
    else
        StopTimer(TIMER_CLOCK);
}

void CTouchEmulator::Close()
{
    for (int id = TIMER_CLOCK; id <= TIMER_APP_FADE; ++id)
        StopTimer(id);
    m_bPanelOpen = false;
    SetSlide(SlideDirection::None);
    m_Screens.StopSwipes();
    m_Screens.SetMainMenuPage(0);
    if (m_pFlash && m_pFlash->IsLoaded())
        m_pFlash->Close();
}

void CTouchEmulator::LoadFlashLockScreen()
{
    if (!m_pFlash)
        return;
    const PixelSize size = FlashLockScreenSize(m_nScreenClass);
    const std::optional<std::filesystem::path> movie =
        ResolveStoredName(m_strProjectFolder / names::kThemeData, m_Screens.LockScreenFlashName());
    // A name that would lead out of the project shows the player's own "no movie" picture.
    m_pFlash->Load(movie.value_or(std::filesystem::path()), {m_rcScreen.x, m_rcScreen.y, size.width, size.height});
}

// ---- Painting

void CTouchEmulator::Paint(QImage& target)
{
    target.fill(Qt::black);
    if (!m_Screens.IsBound())
        return;
    m_Screens.DrawBackground(target);
    const ThemePoint origin = m_Skin.drawOffset;
    switch (m_nScreenState) {
    case EmulatorState::Idle:
        m_Screens.DrawIdle(target, m_fScale, origin);
        break;
    case EmulatorState::MainMenu:
        m_Screens.DrawMainMenu(target, m_fScale, origin);
        break;
    case EmulatorState::Submenu:
        m_Screens.StopSwipes();
        if (m_bAppView)
            m_Screens.DrawAppView(target, m_fScale, origin);
        else
            m_Screens.DrawList(target, m_fScale, origin, SlideOffset());
        break;
    case EmulatorState::LockScreen:
        // A Flash lock screen is the player's to draw, over the screen.
        if (!m_Screens.HasFlashLockScreen())
            m_Screens.DrawLockScreen(target, m_fScale, origin);
        break;
    case EmulatorState::Dial:
        break;
    }
    CPainter painter(&target, m_strEmulatorFolder, 0, 0);
    DrawEmulatorSkin(m_Skin, painter);
    if (IsPallatix4()) {
        const auto& lock = m_Skin.keys[SKIN_KEY_LOCK];
        const auto& unlock = m_Skin.keys[SKIN_KEY_UNLOCK];
        const std::string common(names::kEmulatorCommon);
        painter.DrawImage(common + "/" + std::string(names::kLockKeyImage), lock.x, lock.y);
        painter.DrawImage(common + "/" + std::string(names::kUnlockKeyImage), unlock.x, unlock.y);
    }
}

void CTouchEmulator::StartTimer(int id, int milliseconds)
{
    m_Timers.StartTimer(id, milliseconds);
}

void CTouchEmulator::StopTimer(int id)
{
    m_Timers.StopTimer(id);
}
