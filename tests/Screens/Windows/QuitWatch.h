#pragma once

// Whether the program's event loop ends when a stand-in for the main window closes while the
// windows already shown stay open: what quitting the designer does with an emulator open.

#include <QApplication>
#include <QTimer>
#include <QWidget>

inline bool QuitsWhenTheMainWindowCloses()
{
    QWidget mainWindow;
    mainWindow.show();
    constexpr int kStillRunning = 2;
    QTimer::singleShot(0, &mainWindow, [&mainWindow] { mainWindow.close(); });
    QTimer::singleShot(2000, qApp, [] { QApplication::exit(kStillRunning); });
    return QApplication::exec() != kStillRunning;
}
