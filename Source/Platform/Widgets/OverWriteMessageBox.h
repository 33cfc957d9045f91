#pragma once

// The four-way question asked before an imported file replaces one of the same name: "Yes all",
// "Yes", "No", "Cencel". Enter and Escape do nothing: the user must click a button. The caller
// reads m_nResult after the dialog ends.

#include <QDialog>

#include <string>

class QLabel;

class COverWriteMessageBox : public QDialog {
    Q_OBJECT
public:
    enum Result { kYesAll = 0, kYes = 1, kNo = 2, kCancel = 3 };

    explicit COverWriteMessageBox(QWidget* parent = nullptr);

    // Set before the dialog is shown.
    void SetMessageText(std::string text);

    // The button pressed; kCancel also when the dialog was closed without one.
    int m_nResult = kCancel;

    QLabel* MessageLabel() const { return m_message; }
    void OnButton(Result result);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_message = nullptr;
};
