#pragma once

// The intro screen in the running designer: made on the first start-up that shows it, its items
// run as the frame's commands (recent files, New for a family, Open, the guide, tutorial, help and
// update check), hidden once a project is open; and the start-up's silent update check when the
// profile asks for one. UI thread only.

#include "Data/ProjectType.h"

#include <functional>
#include <memory>

class CIntroDlg;
class CKivView;
class CMainFrame;
class IShellLog;
class IUpdateCheck;

class CIntroCommands {
public:
    // newProject runs New preset to a family; updateCheck may be null.
    CIntroCommands(CMainFrame& frame, CKivView& view, IUpdateCheck* updateCheck,
                   std::function<void(ProjectType)> newProject, IShellLog* log);
    ~CIntroCommands();

    // The start-up's intro; its first paint asks for the silent update check.
    void ShowIntro();
    CIntroDlg* Intro() const { return m_pIntro.get(); }

private:
    void RunItem(int item);
    void CheckVersionSilently();

    CMainFrame& m_frame;
    CKivView& m_view;
    IUpdateCheck* m_pUpdateCheck;
    std::function<void(ProjectType)> m_newProject;
    IShellLog* m_pLog;
    std::unique_ptr<CIntroDlg> m_pIntro;
};
