#include "Frame/AboutDlg.h"

#include "Frame/ProgramVersion.h"
#include "Platform/ResourceText.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Velunor"));
    auto* icon = new QLabel;
    icon->setPixmap(windowIcon().pixmap(32, 32));
    m_version = new QLabel(ToQString(ProgramVersionWithBuild()));
    auto* notice = new QLabel(QStringLiteral("Copyright (C) Zorvane. All rights reserved."));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(new QLabel(QStringLiteral("Velunor, Version")), 0, 1);
    layout->addWidget(m_version, 0, 2);
    layout->addWidget(notice, 1, 1, 1, 2);
    layout->addWidget(buttons, 0, 3, 2, 1, Qt::AlignTop);
}

QString CAboutDlg::VersionText() const
{
    return m_version->text();
}
