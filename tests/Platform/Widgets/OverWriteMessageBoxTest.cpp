#include "Platform/Widgets/OverWriteMessageBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QPushButton* Button(COverWriteMessageBox& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

TEST(OverWriteMessageBoxTest, EachButtonReportsItsChoice)
{
    const std::pair<const char*, int> buttons[] = {{"Yes all", 0}, {"Yes", 1}, {"No", 2}, {"Cencel", 3}};
    for (const auto& [text, result] : buttons) {
        SCOPED_TRACE(text);
        COverWriteMessageBox dialog;
        dialog.SetMessageText("\"a.png\" exists");
        dialog.show();
        EXPECT_EQ(dialog.MessageLabel()->text(), "\"a.png\" exists");
        ASSERT_TRUE(Button(dialog, text));
        Button(dialog, text)->click();
        EXPECT_EQ(dialog.m_nResult, result);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(OverWriteMessageBoxTest, EnterAndEscapeDoNothingAndACloseIsCancel)
{
    COverWriteMessageBox dialog;
    dialog.show();
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &press);
        EXPECT_TRUE(dialog.isVisible()) << key;
    }
    dialog.m_nResult = COverWriteMessageBox::kCancel;
    dialog.close();
    EXPECT_EQ(dialog.m_nResult, COverWriteMessageBox::kCancel);
}

} // namespace
