#include "SelectType.h"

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
    for (int type = PROJECT_NONTOUCH; type <= PROJECT_ORMO_2X; ++type) {
        auto* button = new QRadioButton(QString::fromUtf8(ResourceString(kStringFirstFamily + type).data()), group);
        button->setChecked(type == preset);
        connect(button, &QRadioButton::toggled, this, [this, type](bool on) {
            if (on)
                m_nProjectType = static_cast<ProjectType>(type);
        });
        buttons->addWidget(button);
        m_apButtons[type] = button;
    }
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(box);
}
