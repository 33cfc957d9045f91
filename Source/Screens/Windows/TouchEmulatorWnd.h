#pragma once

// The touch emulator window shared by both Pallatix families: the handset's skin around the phone
// screen, driven by the headless core (Screens/TouchEmulator.h). Modeless; presses, drags and
// releases of the left button and the Backspace and Enter keys go to the phone, a held key does
// not repeat; the X and Escape close it, which ends the phone (timers stopped, panel closed).

#include "Screens/TouchEmulator.h"
#include "Screens/Windows/EmulatorTimerSet.h"

#include <QDialog>
#include <QImage>

#include <memory>

class CPallatix3IdleScreen;
class CPallatix3MainMenuScreen;
class CPallatix3SubmenuScreen;
class CPallatix4IdleScreen;
class CPallatix4MainMenuScreen;
class CPallatix4SubmenuScreen;

class CTouchEmulatorWnd : public QDialog {
    Q_OBJECT
public:
    CTouchEmulatorWnd(std::unique_ptr<ITouchEmulatorScreens> screens, IEmulatorFlashScreen* flash,
                      QWidget* parent = nullptr);
    ~CTouchEmulatorWnd() override;

    CTouchEmulator& Core() { return m_Core; }
    CEmulatorTimerSet& Timers() { return m_Timers; }

    // Sizes the window to the skin the core loaded and shows it.
    void ShowEmulator();
    // A canvas edit or a new project: repaint while shown.
    void RefreshScreen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OnTimer(int id);

    std::unique_ptr<ITouchEmulatorScreens> m_pScreens;
    CEmulatorTimerSet m_Timers;
    CTouchEmulator m_Core;
    QImage m_imgScreen;
};

// The emulator of project types 1 and 2.
class CPallatix3EmulatorWnd final : public CTouchEmulatorWnd {
    Q_OBJECT
public:
    CPallatix3EmulatorWnd(CPallatix3IdleScreen& idle, CPallatix3MainMenuScreen& mainMenu,
                          CPallatix3SubmenuScreen& submenu, QWidget* parent = nullptr);
};

// The emulator of project type 3, with the lock screen; flash plays a Flash lock screen.
class CPallatix4EmulatorWnd final : public CTouchEmulatorWnd {
    Q_OBJECT
public:
    CPallatix4EmulatorWnd(CPallatix4IdleScreen& idle, CPallatix4MainMenuScreen& mainMenu,
                          CPallatix4SubmenuScreen& submenu, IEmulatorFlashScreen* flash, QWidget* parent = nullptr);
};
