#pragma once

// The Run Emulator commands: the emulator window of the open project's family over the view's
// renderers, placed left of where the centred screen begins. One window at a time; it is made
// anew for every run and goes when the project changes or the program ends. The ormo
// application mode runs the Pallatix 3.0 emulator on the exported theme application.

#include <memory>

class CEmulatorFlashLockScreen;
class CKivRenderers;
class CKivView;
class CMainFrame;
class CNonTouchEmulatorWnd;
class CNonTouchMainMenuScreen;
class CTouchEmulatorWnd;
class QDialog;

// The main menu's grid for the emulator's arrow keys: 1 for three columns of icons, 2 for four,
// 0 for any other layout.
int MenuGridType(const CNonTouchMainMenuScreen& menu);

class CEmulatorLauncher {
public:
    CEmulatorLauncher(CMainFrame& frame, CKivView& view, CKivRenderers& renderers);
    ~CEmulatorLauncher();

    bool CanRun() const;
    // applicationMode: the ormo theme application of a Pallatix 3.0 project.
    void RunEmulator(bool applicationMode = false);
    // The application mode's checks, then the emulator in that mode.
    void RunAppEmulator();
    // Before another project replaces the open one.
    void CloseEmulator();
    CNonTouchEmulatorWnd* Window() const { return m_pNonTouch.get(); }
    CTouchEmulatorWnd* TouchWindow() const { return m_pTouch.get(); }

private:
    bool IsRunning() const;
    void RunNonTouch();
    void RunTouch(bool applicationMode);
    // Shows the window left of the point where the centred screen of lcdWidth begins.
    void Place(QDialog& window, int lcdWidth) const;

    CMainFrame& m_frame;
    CKivView& m_view;
    CKivRenderers& m_renderers;
    std::unique_ptr<CNonTouchEmulatorWnd> m_pNonTouch;
    std::unique_ptr<CTouchEmulatorWnd> m_pTouch;
    // Outlives the window it plays in, as the window is made anew for every run.
    std::unique_ptr<CEmulatorFlashLockScreen> m_pFlash;
};
