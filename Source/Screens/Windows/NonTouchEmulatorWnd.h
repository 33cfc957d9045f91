#pragma once

// The feature-phone emulator window: the handset's skin around the phone screen, driven by the
// headless core (Screens/NonTouchEmulator.h). Modeless; Enter goes to the phone, not to the
// dialog; a held key does not repeat; the X and Escape close it, which ends the phone (timers
// stopped, animations and typed digits cleared).

#include "Screens/NonTouchEmulator.h"
#include "Screens/Windows/EmulatorTimerSet.h"

#include <QDialog>
#include <QImage>

class CNonTouchEmulatorWnd : public QDialog {
    Q_OBJECT
public:
    CNonTouchEmulatorWnd(CNonTouchEmulator::Screens screens, QWidget* parent = nullptr);

    CNonTouchEmulator& Core() { return m_Core; }
    CEmulatorTimerSet& Timers() { return m_Timers; }

    // Sizes the window to the skin the core loaded and shows it.
    void ShowEmulator();
    // A canvas edit or a new project: repaint while open.
    void RefreshScreen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OnTimer(int id);

    CEmulatorTimerSet m_Timers;
    CNonTouchEmulator m_Core;
    QImage m_imgScreen;
};
