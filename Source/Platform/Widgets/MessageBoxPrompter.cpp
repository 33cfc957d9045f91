#include "Platform/Widgets/MessageBoxPrompter.h"

#include "Platform/Widgets/OverWriteMessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::StandardButtons ButtonsOf(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok:
        return QMessageBox::Ok;
    case PromptButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case PromptButtons::YesAllYesNoCancel:
        break; // a box of its own
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::None:
        break;
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Error:
        return QMessageBox::Critical;
    case PromptIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

PromptAnswer AnswerOf(int button, PromptButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok:
        return PromptAnswer::Ok;
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    case QMessageBox::Retry:
        return PromptAnswer::Retry;
    case QMessageBox::Cancel:
        return PromptAnswer::Cancel;
    default:
        return SafeAnswer(buttons); // the box was closed some other way
    }
}

PromptAnswer OverwriteAnswerOf(int result)
{
    switch (result) {
    case COverWriteMessageBox::kYesAll:
        return PromptAnswer::YesAll;
    case COverWriteMessageBox::kYes:
        return PromptAnswer::Yes;
    case COverWriteMessageBox::kNo:
        return PromptAnswer::No;
    default:
        return PromptAnswer::Cancel;
    }
}

} // namespace

PromptAnswer CMessageBoxPrompter::Show(std::string_view text, PromptButtons buttons, PromptIcon icon)
{
    if (buttons == PromptButtons::YesAllYesNoCancel) {
        COverWriteMessageBox box(QApplication::activeWindow());
        box.SetMessageText(std::string(text));
        box.exec();
        return OverwriteAnswerOf(box.m_nResult);
    }
    const std::string& caption = CurrentPromptCaption();
    QMessageBox box(IconOf(icon),
                    caption.empty() ? QApplication::applicationDisplayName() : QString::fromStdString(caption),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), ButtonsOf(buttons),
                    QApplication::activeWindow());
    return AnswerOf(box.exec(), buttons);
}
