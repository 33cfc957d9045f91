#include "Export/PackageNotice.h"

#include "Export/ExportDialogRules.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kAgreeText = "Yes, I have read and agreed to the terms of service.";

QGroupBox* TextGroup(const char* title, int textId, QCheckBox*& box, QWidget* parent)
{
    auto* group = new QGroupBox(QString::fromUtf8(title), parent);
    auto* layout = new QVBoxLayout(group);
    auto* text = new QLabel(QString::fromStdString(LoadResourceString(textId)), group);
    text->setWordWrap(true);
    layout->addWidget(text);
    box = new QCheckBox(QString::fromUtf8(kAgreeText), group);
    layout->addWidget(box);
    return group;
}

} // namespace

CPackageNotice::CPackageNotice(bool appMode, QWidget* parent) : QDialog(parent), m_bAppMode(appMode)
{
    setWindowTitle(QStringLiteral("Terms of Service"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TextGroup("WARNING", kStringTerms, m_terms, this));
    if (m_bAppMode)
        layout->addWidget(TextGroup("Zorvane Apps Registration", kStringStoreTerms, m_store, this));
    auto* buttons = new QDialogButtonBox(this);
    m_confirm = buttons->addButton(QStringLiteral("Confirm"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    m_confirm->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_terms, &QCheckBox::clicked, this, [this] { OnBnClickedAgreeTerms(); });
    if (m_store)
        connect(m_store, &QCheckBox::clicked, this, [this] { OnBnClickedAgreeStore(); });
    setMinimumWidth(520);
}

void CPackageNotice::OnBnClickedAgreeTerms()
{
    if (m_terms->isChecked())
        m_termsTime = SystemExportTime();
    UpdateConfirm();
}

void CPackageNotice::OnBnClickedAgreeStore()
{
    if (m_store->isChecked())
        m_storeTime = SystemExportTime();
    UpdateConfirm();
}

void CPackageNotice::UpdateConfirm()
{
    m_confirm->setEnabled(IsConfirmEnabled(m_bAppMode, m_terms->isChecked(), m_store && m_store->isChecked()));
}
