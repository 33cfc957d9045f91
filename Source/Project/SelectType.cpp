#include "Project/SelectType.h"

#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

CSelectType::CSelectType(ProjectType preset, QWidget* owner) : QDialog(owner), m_nProjectType(preset)
{
    setWindowTitle(tr("Select Type"));
    auto* group = new QGroupBox(tr("Create New Theme for"), this);
    auto* buttons = new QVBoxLayout(group);
    for (const ProjectType type : kAllProjectTypes) {
        auto* button =
            new QRadioButton(QString::fromUtf8(ResourceString(kStringFirstFamily + ToInt(type)).data()), group);
        button->setChecked(type == preset);
        connect(button, &QRadioButton::toggled, this, [this, type](bool on) {
            if (on)
                m_nProjectType = type;
        });
        buttons->addWidget(button);
        m_apButtons[ToInt(type)] = button;
    }
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(box);
}
