#include "Platform/Widgets/MessageBoxPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

TEST(MessageBoxPrompterTest, AnswersWithTheButtonThatWasPressed)
{
    struct Case {
        PromptButtons buttons;
        QMessageBox::StandardButton pressed;
        PromptAnswer answer;
    };
    const Case cases[] = {
        {PromptButtons::Ok, QMessageBox::Ok, PromptAnswer::Ok},
        {PromptButtons::YesNoCancel, QMessageBox::Yes, PromptAnswer::Yes},
        {PromptButtons::YesNoCancel, QMessageBox::No, PromptAnswer::No},
        {PromptButtons::YesNoCancel, QMessageBox::Cancel, PromptAnswer::Cancel},
        {PromptButtons::RetryCancel, QMessageBox::Retry, PromptAnswer::Retry},
        {PromptButtons::OkCancel, QMessageBox::Cancel, PromptAnswer::Cancel},
    };
    CMessageBoxPrompter prompter;
    for (const auto& c : cases) {
        QString shownText;
        int buttonCount = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shownText = box->text();
            buttonCount = static_cast<int>(box->buttons().size());
            box->button(c.pressed)->click();
        });
        EXPECT_EQ(prompter.Show("Do you want to save current project?", c.buttons, PromptIcon::Question), c.answer);
        EXPECT_EQ(shownText, "Do you want to save current project?");
        EXPECT_EQ(buttonCount, c.buttons == PromptButtons::Ok ? 1 : c.buttons == PromptButtons::YesNoCancel ? 3 : 2);
    }
}

TEST(MessageBoxPrompterTest, TheBoxCarriesTheScopedCaptionAndThenTheProgramsNameAgain)
{
    QApplication::setApplicationDisplayName(QStringLiteral("Velunor"));
    CMessageBoxPrompter prompter;
    const auto shownTitle = [&prompter] {
        QString title;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        (void)prompter.Show("Export for the ormo application supports only 480x800 and 240x400 resolution.",
                            PromptButtons::Ok, PromptIcon::Warning);
        return title;
    };
    {
        CScopedPromptCaption caption("Theme Export");
        EXPECT_EQ(shownTitle(), "Theme Export");
        {
            CScopedPromptCaption inner("Terms of Service");
            EXPECT_EQ(shownTitle(), "Terms of Service");
        }
        EXPECT_EQ(shownTitle(), "Theme Export");
    }
    EXPECT_EQ(shownTitle(), "Velunor");
}
