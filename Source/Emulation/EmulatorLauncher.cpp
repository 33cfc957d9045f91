#include "Emulation/EmulatorLauncher.h"

#include "Canvas/KivRenderers.h"
#include "Canvas/KivView.h"
#include "Data/DataFolder.h"
#include "Data/EmulatorSkinDB.h"
#include "Data/NonTouchProjectRecord.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Emulation/EmulatorFlashLockScreen.h"
#include "Frame/MainFrm.h"
#include "Platform/CommandIds.h"
#include "Platform/FixedField.h"
#include "Platform/Profile.h"
#include "Platform/Prompter.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Screens/Windows/NonTouchEmulatorWnd.h"
#include "Screens/Windows/TouchEmulatorWnd.h"

#include <algorithm>
#include <set>

namespace {

constexpr int kGridThreeColumns = 1;
constexpr int kGridFourColumns = 2;
// The window stands this far left of the centred screen.
constexpr int kGap = 6;

} // namespace

int MenuGridType(const CNonTouchMainMenuScreen& menu)
{
    std::set<int> columns;
    for (int slot = 0; slot < menu.GetItemCount(); ++slot)
        columns.insert(menu.GetItem(slot).icon.x);
    if (columns.size() == 3)
        return kGridThreeColumns;
    if (columns.size() == 4)
        return kGridFourColumns;
    return 0;
}

CEmulatorLauncher::CEmulatorLauncher(CMainFrame& frame, CKivView& view, CKivRenderers& renderers)
    : m_frame(frame), m_view(view), m_renderers(renderers), m_pFlash(std::make_unique<CEmulatorFlashLockScreen>())
{
    const auto run = [this] { RunEmulator(); };
    const auto can = [this] { return CanRun(); };
    m_frame.Commands().Add(ID_RUN_EMULATOR, run, can);
    m_frame.Commands().Add(ID_RUN_NORMAL_EMULATOR, run, can);
    m_frame.Commands().Add(
        ID_RUN_APP_EMULATOR, [this] { RunAppEmulator(); }, can);
}

CEmulatorLauncher::~CEmulatorLauncher() = default;

bool CEmulatorLauncher::CanRun() const
{
    return m_view.IsProjectOpen();
}

bool CEmulatorLauncher::IsRunning() const
{
    return (m_pNonTouch && m_pNonTouch->isVisible()) || (m_pTouch && m_pTouch->isVisible());
}

void CEmulatorLauncher::RunEmulator(bool applicationMode)
{
    if (IsRunning())
        return;
    if (!m_view.IsProjectOpen()) {
        Prompt(ResourceString(kStringNoProject));
        return;
    }
    CloseEmulator();
    if (m_view.ProjectType() == PROJECT_NONTOUCH)
        RunNonTouch();
    else
        RunTouch(applicationMode);
}

void CEmulatorLauncher::RunAppEmulator()
{
    const OpenProjectRecords& project = m_view.BoundProject();
    const Pallatix3ThemeRecord* theme = project.pPallatix3Theme;
    const Pallatix3ProjectRecord* record = project.pPallatix3Project;
    const bool pallatix3 = IsPallatix3Family(project.type);
    if (!m_view.IsProjectOpen() || !pallatix3 || !theme || !record) {
        Prompt(ResourceString(kStringOrmoResolution), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    const PixelSize lcd = CThemeCommon::ParseSize(theme->Lcd);
    const int screenClass = CThemeCommon::GetScreenClass(lcd.width, lcd.height);
    if ((screenClass != 3 && screenClass != 5) ||
        CThemeCommon::GetPallatixPlatformIndex(record->TargetInfo.Platform.Text()) == 2) {
        Prompt(ResourceString(kStringOrmoResolution), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    if (record->ORMOExportInfo.MainmenuIcon.src.Empty() || record->ORMOExportInfo.LaunchImage.src.Empty()) {
        Prompt(ResourceString(kStringOrmoAppImages), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    RunEmulator(true);
}

void CEmulatorLauncher::RunNonTouch()
{
    const NonTouchProjectRecord* project = m_renderers.m_NonTouchIdle.m_pProjectRecord;
    if (!project)
        return;
    m_pNonTouch = std::make_unique<CNonTouchEmulatorWnd>(
        CNonTouchEmulator::Screens {&m_renderers.m_NonTouchIdle, &m_renderers.m_NonTouchMainMenu,
                                    &m_renderers.m_NonTouchDial, &m_renderers.m_NonTouchList});
    CNonTouchEmulator& core = m_pNonTouch->Core();
    core.SetEmulatorFolder(m_frame.SharedValues().GetResourcesPath());
    const CProfile profile;
    CEmulatorSkinDB skins(EffectiveDataBasePath(profile.DataBasePath(), m_frame.SharedValues().GetProgramPath()));
    const EmulatorSkinProblem problem =
        core.InitEmulator(skins, *project, MenuGridType(m_renderers.m_NonTouchMainMenu));
    if (problem.bFailed)
        Prompt(problem.strMessage);
    m_pNonTouch->ShowEmulator();
    Place(*m_pNonTouch, std::max(0, LeadingInt(project->TargetInfo.ScreenInfo.width.Text())));
}

void CEmulatorLauncher::RunTouch(bool applicationMode)
{
    CKivRenderers& r = m_renderers;
    PixelSize lcd;
    if (m_view.ProjectType() == PROJECT_ORMO_2X) {
        if (!r.m_Pallatix4Idle.IsBound())
            return;
        lcd = CThemeCommon::ParseSize(r.m_Pallatix4Idle.m_pThemeRecord->Lcd);
        m_pTouch = std::make_unique<CPallatix4EmulatorWnd>(r.m_Pallatix4Idle, r.m_Pallatix4MainMenu,
                                                           r.m_Pallatix4Submenu, m_pFlash.get());
        m_pFlash->SetWindow(m_pTouch.get());
        // Only the Pallatix 3.0 theme application has an application mode.
        applicationMode = false;
    } else {
        if (!r.m_Pallatix3Idle.IsBound())
            return;
        lcd = CThemeCommon::ParseSize(r.m_Pallatix3Idle.m_pThemeRecord->Lcd);
        m_pTouch =
            std::make_unique<CPallatix3EmulatorWnd>(r.m_Pallatix3Idle, r.m_Pallatix3MainMenu, r.m_Pallatix3Submenu);
    }
    CTouchEmulator& core = m_pTouch->Core();
    core.SetEmulatorFolder(m_frame.SharedValues().GetResourcesPath());
    core.SetProjectFolder(m_view.BoundProject().projectFile.parent_path());
    const CProfile profile;
    CEmulatorSkinDB skins(EffectiveDataBasePath(profile.DataBasePath(), m_frame.SharedValues().GetProgramPath()));
    const EmulatorSkinProblem problem = core.InitEmulator(skins, applicationMode);
    if (problem.bFailed)
        Prompt(problem.strMessage);
    m_pTouch->ShowEmulator();
    Place(*m_pTouch, lcd.width);
}

void CEmulatorLauncher::Place(QDialog& window, int lcdWidth) const
{
    const QRect area(m_view.mapToGlobal(QPoint(0, 0)), m_view.size());
    const int x = area.left() + area.width() / 2 - lcdWidth / 2;
    window.move(std::max(0, x - window.width() - kGap), area.top());
}

void CEmulatorLauncher::CloseEmulator()
{
    if (m_pNonTouch)
        m_pNonTouch->close();
    m_pNonTouch.reset();
    if (m_pTouch)
        m_pTouch->close();
    m_pTouch.reset();
}
