#include "EmulatorLauncher.h"

#include "Data/DataFolder.h"
#include "Data/EmulatorSkinDB.h"
#include "Data/NonTouchProjectRecord.h"
#include "KivRenderers.h"
#include "KivView.h"
#include "MainFrm.h"
#include "Platform/CommandIds.h"
#include "Platform/FixedField.h"
#include "Platform/Profile.h"
#include "Platform/Prompter.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Screens/Windows/NonTouchEmulatorWnd.h"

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
    : m_frame(frame), m_view(view), m_renderers(renderers)
{
    const auto run = [this] { RunEmulator(); };
    const auto can = [this] { return CanRun(); };
    m_frame.Commands().Add(ID_RUN_EMULATOR, run, can);
    m_frame.Commands().Add(ID_RUN_NORMAL_EMULATOR, run, can);
}

CEmulatorLauncher::~CEmulatorLauncher() = default;

bool CEmulatorLauncher::CanRun() const
{
    return m_view.IsProjectOpen() && m_view.ProjectType() == PROJECT_NONTOUCH;
}

void CEmulatorLauncher::RunEmulator()
{
    if (m_pNonTouch && m_pNonTouch->isVisible())
        return;
    if (!m_view.IsProjectOpen()) {
        Prompt(ResourceString(kStringNoProject));
        return;
    }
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

    const QRect area(m_view.mapToGlobal(QPoint(0, 0)), m_view.size());
    const int lcdWidth = std::max(0, static_cast<int>(LeadingDecimal(project->TargetInfo.ScreenInfo.width.Text())));
    const int x = area.left() + area.width() / 2 - lcdWidth / 2;
    m_pNonTouch->ShowEmulator();
    m_pNonTouch->move(std::max(0, x - m_pNonTouch->width() - kGap), area.top());
}

void CEmulatorLauncher::CloseEmulator()
{
    if (m_pNonTouch)
        m_pNonTouch->close();
    m_pNonTouch.reset();
}
