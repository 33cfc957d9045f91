#pragma once

// The zoom dialog: the canvas magnification as a whole percent from 30 to 400, typed, stepped
// with the arrows or picked from seven presets. The caller sets m_nZoomPercent before showing it
// and reads it after OK; Cancel leaves it as it was.

#include <QDialog>

#include <array>

class QLineEdit;
class QRadioButton;
class QToolButton;

class CZoomDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMinimum = 30;
    static constexpr int kMaximum = 400;

    explicit CZoomDlg(QWidget* parent = nullptr);

    int m_nZoomPercent = 100;

    // Fills the edit from m_nZoomPercent; runs when the dialog is shown.
    void OnInitDialog();
    // OK: takes the edit's value when it lies from 30 to 400; else says so and stays open.
    void accept() override;

    QLineEdit* PercentEdit() const { return m_edit; }
    // The preset radio of percent (400, 200, 150, 100, 75, 50 or 30), or null.
    QRadioButton* PresetButton(int percent) const;
    QToolButton* SpinUp() const { return m_up; }
    QToolButton* SpinDown() const { return m_down; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnZoomPreset(int percent);
    void OnChangeZoomEdit();
    void StepPercent(int delta);
    int EditValue() const;

    QLineEdit* m_edit = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    std::array<QRadioButton*, 7> m_presets {};
    bool m_initialised = false;
};
