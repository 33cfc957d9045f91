#include "Frame/ZoomDlg.h"

#include "Platform/FixedField.h"
#include "Platform/Prompter.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// The presets in the order of their radios: left column 400 to 100, right column 75 to 30.
constexpr int kPresets[] = {400, 200, 150, 100, 75, 50, 30};

} // namespace

CZoomDlg::CZoomDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Zoom In / Zoom Out"));

    auto* group = new QGroupBox(QStringLiteral("Magnification "));
    auto* grid = new QGridLayout(group);
    for (std::size_t i = 0; i < std::size(kPresets); ++i) {
        const int percent = kPresets[i];
        auto* radio = new QRadioButton(QStringLiteral("%1%").arg(percent));
        const int row = static_cast<int>(i % 4);
        const int column = i < 4 ? 0 : 1;
        grid->addWidget(radio, row, column);
        connect(radio, &QRadioButton::clicked, this, [this, percent] { OnZoomPreset(percent); });
        m_presets[i] = radio;
    }

    m_edit = new QLineEdit;
    m_edit->setAlignment(Qt::AlignCenter);
    m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), m_edit));
    m_edit->setFixedWidth(m_edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8);
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, this, &CZoomDlg::OnChangeZoomEdit);
    m_up = new QToolButton;
    m_up->setArrowType(Qt::UpArrow);
    m_up->setAutoRepeat(true);
    m_down = new QToolButton;
    m_down->setArrowType(Qt::DownArrow);
    m_down->setAutoRepeat(true);
    connect(m_up, &QToolButton::clicked, this, [this] { StepPercent(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { StepPercent(-1); });
    auto* spin = new QVBoxLayout;
    spin->setSpacing(0);
    spin->addWidget(m_up);
    spin->addWidget(m_down);
    auto* percentRow = new QHBoxLayout;
    percentRow->setSpacing(0);
    percentRow->addWidget(m_edit);
    percentRow->addLayout(spin);
    percentRow->addWidget(new QLabel(QStringLiteral(" %")));
    auto* percentColumn = new QVBoxLayout;
    percentColumn->addStretch(1);
    percentColumn->addWidget(new QLabel(QStringLiteral("Magnification :")));
    percentColumn->addLayout(percentRow);
    percentColumn->addStretch(1);
    grid->addLayout(percentColumn, 0, 2, 4, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Ok"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CZoomDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CZoomDlg::reject);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons, 0, Qt::AlignTop);
}

QRadioButton* CZoomDlg::PresetButton(int percent) const
{
    for (std::size_t i = 0; i < std::size(kPresets); ++i) {
        if (kPresets[i] == percent)
            return m_presets[i];
    }
    return nullptr;
}

void CZoomDlg::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CZoomDlg::OnInitDialog()
{
    m_edit->setText(QString::number(m_nZoomPercent));
    m_edit->setFocus();
    m_edit->selectAll();
}

void CZoomDlg::OnZoomPreset(int percent)
{
    m_nZoomPercent = percent;
    m_edit->setText(QString::number(percent));
}

void CZoomDlg::OnChangeZoomEdit()
{
    // The radio that matches the shown percent is the one marked, whatever changed the text.
    const int value = EditValue();
    QRadioButton* match = PresetButton(value);
    for (QRadioButton* radio : m_presets) {
        radio->setAutoExclusive(false);
        radio->setChecked(radio == match);
        radio->setAutoExclusive(true);
    }
}

void CZoomDlg::StepPercent(int delta)
{
    m_edit->setText(QString::number(std::clamp(EditValue() + delta, kMinimum, kMaximum)));
}

int CZoomDlg::EditValue() const
{
    return LeadingInt(m_edit->text().toStdString());
}

bool CZoomDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            StepPercent(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CZoomDlg::accept()
{
    const QString text = m_edit->text();
    const int value = EditValue();
    if (text.isEmpty() || value < kMinimum || value > kMaximum) {
        Prompt(text.isEmpty() ? "Please enter an integer." : "Please enter an integer between 30 and 400.",
               PromptButtons::Ok, PromptIcon::Warning);
        m_edit->setFocus();
        m_edit->selectAll();
        return;
    }
    m_nZoomPercent = value;
    QDialog::accept();
}
