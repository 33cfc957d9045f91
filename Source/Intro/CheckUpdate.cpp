#include "Intro/CheckUpdate.h"

#include "Platform/ShellOpener.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CCheckUpdate::CCheckUpdate(const UpdateReport& report, QWidget* owner) : QDialog(owner)
{
    setWindowTitle("Velunor");
    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().isNull()
                        ? style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32)
                        : QApplication::windowIcon().pixmap(32, 32));
    auto* checking = new QLabel(tr("Checking if a newer version of Velunor is available..."), this);
    m_pYourVersion = new QLabel(FromUtf8(report.strYourVersion), this);
    m_pCurrentVersion = new QLabel(FromUtf8(report.strCurrentVersion), this);
    m_pMessage = new QLabel(FromUtf8(report.strMessage), this);
    m_pMessage->setWordWrap(true);
    m_pLink = new QPushButton(tr("Click here to go to the website."), this);
    m_pLink->setFlat(true);
    m_pLink->setCursor(Qt::PointingHandCursor);
    m_pLink->setStyleSheet("QPushButton { color: palette(link); text-decoration: underline; border: none; }");
    m_pLink->setVisible(report.bNewVersion);
    m_pLink->setEnabled(report.bNewVersion);
    connect(m_pLink, &QPushButton::clicked, this, &CCheckUpdate::OnClickLink);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(checking, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Your version is :"), this), 1, 1);
    grid->addWidget(m_pYourVersion, 1, 2);
    grid->addWidget(new QLabel(tr("Current version is :"), this), 2, 1);
    grid->addWidget(m_pCurrentVersion, 2, 2);
    grid->addWidget(m_pMessage, 3, 1, 1, 2);
    grid->addWidget(m_pLink, 4, 1, 1, 2, Qt::AlignHCenter);
    grid->addWidget(buttons, 5, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    setMinimumWidth(360);
}

void CCheckUpdate::OnClickLink()
{
    CurrentShellOpener().Open(ResourceString(kStringHomePage));
}
