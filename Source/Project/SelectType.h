#pragma once

// The first new-theme dialog: which family the new theme is for.

#include "Data/ProjectType.h"

#include <QDialog>

class QRadioButton;

class CSelectType : public QDialog {
    Q_OBJECT
public:
    CSelectType(ProjectType preset, QWidget* owner = nullptr);

    ProjectType Type() const { return m_nProjectType; }
    QRadioButton* Button(ProjectType type) const { return m_apButtons[ToInt(type)]; }

private:
    ProjectType m_nProjectType;
    QRadioButton* m_apButtons[kProjectTypeCount] = {};
};
