#include "Platform/Widgets/OverWriteMessageBox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct ButtonRow {
    const char* text;
    COverWriteMessageBox::Result result;
};
constexpr ButtonRow kButtons[] = {
    {"Yes all", COverWriteMessageBox::kYesAll},
    {"Yes", COverWriteMessageBox::kYes},
    {"No", COverWriteMessageBox::kNo},
    {"Cencel", COverWriteMessageBox::kCancel},
};

} // namespace

COverWriteMessageBox::COverWriteMessageBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Velunor"));
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    m_message = new QLabel;
    m_message->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    auto* row = new QHBoxLayout;
    for (const ButtonRow& button : kButtons) {
        auto* widget = new QPushButton(QString::fromLatin1(button.text));
        // No default button: Enter must not answer for the user.
        widget->setAutoDefault(false);
        const Result result = button.result;
        connect(widget, &QPushButton::clicked, this, [this, result] { OnButton(result); });
        row->addWidget(widget);
    }
    layout->addLayout(row);
}

void COverWriteMessageBox::SetMessageText(std::string text)
{
    m_message->setText(QString::fromStdString(text));
}

void COverWriteMessageBox::OnButton(Result result)
{
    m_nResult = result;
    accept();
}

void COverWriteMessageBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
