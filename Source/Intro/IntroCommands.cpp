#include "Intro/IntroCommands.h"

#include "Canvas/KivView.h"
#include "Frame/DocumentParts.h"
#include "Frame/MainFrm.h"
#include "Intro/IntroDlg.h"
#include "Platform/CommandIds.h"
#include "Platform/Profile.h"

namespace {

struct ItemCommand {
    int item;
    int command;
};

// The intro's items that are the frame's commands.
constexpr ItemCommand kItemCommands[] = {
    {kIntroGuideFirst + 0, ID_HELP_USER_GUIDE},
    {kIntroGuideFirst + 1, ID_HELP_TUTORIAL},
    {kIntroGuideFirst + 2, ID_HELP_CONTENTS},
    {kIntroGuideFirst + 3, ID_CHECK_UPDATE},
    {kIntroOpen, ID_THEME_OPEN},
};

} // namespace

CIntroCommands::CIntroCommands(CMainFrame& frame, CKivView& view, IUpdateCheck* updateCheck,
                               std::function<void(ProjectType)> newProject, IShellLog* log)
    : m_frame(frame), m_view(view), m_pUpdateCheck(updateCheck), m_newProject(std::move(newProject)), m_pLog(log)
{
    m_view.Messages().Bind(WM_INTRO_COMMAND, [this](MessageParam item, MessageParam) {
        RunItem(static_cast<int>(item));
        return 0;
    });
    m_view.Messages().Bind(WM_AUTO_CHECK_VERSION, [this](MessageParam, MessageParam) {
        CheckVersionSilently();
        return 0;
    });
}

CIntroCommands::~CIntroCommands() = default;

void CIntroCommands::ShowIntro()
{
    if (!m_pIntro) {
        m_pIntro = std::make_unique<CIntroDlg>(
            m_frame.SharedValues().GetResourcesPath(), m_frame.Profile(), m_view.Messages(), m_pLog,
            [] { return false; }, &m_frame);
    }
    m_pIntro->ShowIntro();
}

void CIntroCommands::RunItem(int item)
{
    if (item >= kIntroRecentFirst && item < kIntroRecentFirst + kIntroRecentRows)
        (void)m_frame.Commands().Execute(ID_FILE_MRU_FILE1 + item - kIntroRecentFirst);
    else if (item >= kIntroNewFirst && item < kIntroNewFirst + kIntroNewRows && m_newProject) {
        if (const std::optional<ProjectType> family = ProjectTypeFromInt(item - kIntroNewFirst))
            m_newProject(*family);
    }
    for (const ItemCommand& row : kItemCommands) {
        if (row.item == item)
            (void)m_frame.Commands().Execute(row.command);
    }
    // The intro has done its work once a project is open.
    if (m_pIntro && m_view.IsProjectOpen())
        m_pIntro->hide();
}

void CIntroCommands::CheckVersionSilently()
{
    if (m_pUpdateCheck && m_frame.Profile().AutoCheckUpdate() != 0)
        m_pUpdateCheck->CheckNewVersion(true);
}
