#pragma once

// The Run Emulator commands: the emulator window of the open project's family over the view's
// renderers, placed left of where the centred screen begins. One window at a time; it is made
// anew for every run and goes when the project changes or the program ends. The touch families'
// emulators are not in this build, so their command stays disabled.

#include <memory>

class CKivRenderers;
class CKivView;
class CMainFrame;
class CNonTouchEmulatorWnd;
class CNonTouchMainMenuScreen;

// The main menu's grid for the emulator's arrow keys: 1 for three columns of icons, 2 for four,
// 0 for any other layout.
int MenuGridType(const CNonTouchMainMenuScreen& menu);

class CEmulatorLauncher {
public:
    CEmulatorLauncher(CMainFrame& frame, CKivView& view, CKivRenderers& renderers);
    ~CEmulatorLauncher();

    bool CanRun() const;
    void RunEmulator();
    // Before another project replaces the open one.
    void CloseEmulator();
    CNonTouchEmulatorWnd* Window() const { return m_pNonTouch.get(); }

private:
    CMainFrame& m_frame;
    CKivView& m_view;
    CKivRenderers& m_renderers;
    std::unique_ptr<CNonTouchEmulatorWnd> m_pNonTouch;
};
