#include "Panes/ImageImportPrompts.h"
#include "Platform/Prompter.h"

#include <gtest/gtest.h>

TEST(ImageImportPromptsTest, TheClashQuestionMapsEachAnswer)
{
    struct Case {
        PromptAnswer answer;
        ImageImportClash clash;
    };
    const Case cases[] = {
        {PromptAnswer::Yes, ImageImportClash::Replace},
        {PromptAnswer::No, ImageImportClash::KeepBoth},
        {PromptAnswer::Cancel, ImageImportClash::Cancel},
    };
    for (const Case& c : cases) {
        CScriptedPrompter prompter;
        CScopedPrompter scoped(prompter);
        prompter.Answer(c.answer);
        EXPECT_EQ(AskImageImportClash(), c.clash);
        ASSERT_EQ(prompter.AskedPrompts().size(), 1u);
        EXPECT_EQ(prompter.AskedPrompts()[0].text, "The target file name already exists. Overwrite?");
        EXPECT_EQ(prompter.AskedPrompts()[0].buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(prompter.AskedPrompts()[0].icon, PromptIcon::Question);
    }
}

TEST(ImageImportPromptsTest, OnlyAMissingFileIsReported)
{
    const std::filesystem::path chosen = "/pictures/gone.png";
    struct Case {
        ImageImportResult result;
        bool told;
    };
    const Case cases[] = {
        {ImageImportResult::Imported, false},
        {ImageImportResult::Cancelled, false},
        {ImageImportResult::Failed, false},
        {ImageImportResult::ChosenFileMissing, true},
    };
    for (const Case& c : cases) {
        CScriptedPrompter prompter;
        CScopedPrompter scoped(prompter);
        TellImageImportResult(c.result, chosen);
        ASSERT_EQ(prompter.AskedPrompts().size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(prompter.Texts()[0], "Can not find the image file.\n\nImage File Name : " + chosen.string());
            EXPECT_EQ(prompter.AskedPrompts()[0].icon, PromptIcon::Error);
        }
    }
}
