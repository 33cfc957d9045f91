#pragma once

// The about box: the program's icon, "Velunor, Version" with the version and build number, a
// legal notice and OK.

#include <QDialog>

class QLabel;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    QString VersionText() const;

private:
    QLabel* m_version = nullptr;
};
