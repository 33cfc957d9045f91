#pragma once

// The dialog that shows the result of the check for a newer release (Intro/NewReleaseCheck.h):
// this program's version, the one the maker's page names, the message, and for a newer release a
// link to the maker's developer page.

#include "Intro/NewReleaseCheck.h"

#include <QDialog>

class QLabel;
class QPushButton;

class CCheckUpdate : public QDialog {
    Q_OBJECT
public:
    CCheckUpdate(const UpdateReport& report, QWidget* owner = nullptr);

    QLabel* YourVersion() const { return m_pYourVersion; }
    QLabel* CurrentVersion() const { return m_pCurrentVersion; }
    QLabel* Message() const { return m_pMessage; }
    QPushButton* Link() const { return m_pLink; }

    // Opens the developer page with the desktop's browser; a failure is not reported.
    void OnClickLink();

private:
    QLabel* m_pYourVersion = nullptr;
    QLabel* m_pCurrentVersion = nullptr;
    QLabel* m_pMessage = nullptr;
    QPushButton* m_pLink = nullptr;
};
