#include "Project/SaveAsProj.h"

#include "Data/ThemeCommon.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

std::optional<std::string> ChooseFolderWithDialog(const std::string& start)
{
    const QString folder = QFileDialog::getExistingDirectory(
        nullptr, QString::fromUtf8(ResourceString(kStringSelectLocation)), QString::fromStdString(start));
    if (folder.isEmpty())
        return std::nullopt;
    return folder.toStdString();
}

} // namespace

CSaveAsProj::CSaveAsProj(QWidget* parent, FolderChooser chooseFolder)
    : QDialog(parent), m_chooseFolder(chooseFolder ? std::move(chooseFolder) : ChooseFolderWithDialog)
{
    setWindowTitle(QStringLiteral("Save As Project"));
    m_nameEdit = new QLineEdit;
    m_locationEdit = new QLineEdit;
    auto* search = new QPushButton(QStringLiteral("Search..."));
    m_okButton = new QPushButton(QStringLiteral("OK"));
    m_okButton->setDefault(true);
    m_okButton->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Name :")), 0, 0);
    grid->addWidget(m_nameEdit, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Location :")), 1, 0);
    grid->addWidget(m_locationEdit, 1, 1);
    grid->addWidget(search, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 2, 0, 1, 3);

    connect(m_nameEdit, &QLineEdit::textChanged, this, &CSaveAsProj::OnChangeName);
    connect(m_locationEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_strLocation = text.toStdString(); });
    connect(search, &QPushButton::clicked, this, &CSaveAsProj::OnSearch);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CSaveAsProj::SetLocation(std::string location)
{
    m_strLocation = std::move(location);
    const QSignalBlocker blocker(m_locationEdit);
    m_locationEdit->setText(QString::fromStdString(m_strLocation));
}

std::string CSaveAsProj::GetLocation() const
{
    if (!m_strLocation.empty() && m_strLocation.back() != '/')
        return m_strLocation + "/";
    return m_strLocation;
}

void CSaveAsProj::OnChangeName()
{
    m_strName = m_nameEdit->text().toStdString();
    if (!CThemeCommon::IsFileNameValid(m_strName)) {
        // Putting the mended name back changes the text once more; the mended name passes.
        m_nameEdit->setText(QString::fromStdString(m_strName));
        m_nameEdit->setCursorPosition(static_cast<int>(m_nameEdit->text().size()));
    }
    m_okButton->setEnabled(!m_strName.empty());
}

void CSaveAsProj::OnSearch()
{
    const std::optional<std::string> folder = m_chooseFolder(m_strLocation);
    if (!folder)
        return;
    SetLocation(*folder + "/");
}
