#include "Data/ThemeCommon.h"

#include <gtest/gtest.h>

#include "ImageFixtures.h"
#include "Platform/Prompter.h"

namespace {

constexpr const char* kOverwrite = "The target file name already exists. Overwrite?";

// A picture chosen elsewhere, to be imported into the project's image folder.
class ImportTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_chosen = WriteImage(m_elsewhere, "sky.png", SolidImage(24, 16, 0xFF3366FFu));
        m_old = EncodedImage(SolidImage(5, 5, 0xFF000000u), "gif");
        m_image.src.Assign("old.png");
        m_image.type.Assign("PNG");
        m_image.width.Assign("1");
        m_image.height.Assign("2");
        m_before = m_image;
    }

    bool Import() { return CThemeCommon::ImportImageFile("sky.png", m_chosen, m_image, m_project.Path()); }

    void ExpectStored(const char* name)
    {
        EXPECT_EQ(m_image.src, name);
        EXPECT_EQ(m_image.type, "PNG");
        EXPECT_EQ(m_image.width, "24");
        EXPECT_EQ(m_image.height, "16");
        EXPECT_EQ(ReadFileBytes(m_project / name), ReadFileBytes(m_chosen));
    }

    TempFolder m_elsewhere;
    TempFolder m_project;
    std::filesystem::path m_chosen;
    std::string m_old;
    NonTouchImageRecord m_image;
    NonTouchImageRecord m_before;
    CScriptedPrompter m_prompter;
    CScopedPrompter m_use {m_prompter};
};

} // namespace

TEST_F(ImportTest, CopiesANewFileWithoutAsking)
{
    EXPECT_TRUE(Import());
    ExpectStored("sky.png");
    EXPECT_TRUE(m_prompter.AskedPrompts().empty());
}

TEST_F(ImportTest, AnExistingTargetIsReplacedKeptOrLeftAlone)
{
    struct Case {
        PromptAnswer answer;
        bool stored;
        const char* name;
        bool targetReplaced;
    };
    const Case cases[] = {
        {PromptAnswer::Yes, true, "sky.png", true},
        {PromptAnswer::No, true, "copy-sky.png", false},
        {PromptAnswer::Cancel, false, "", false},
    };
    for (const Case& c : cases) {
        TempFolder project;
        project.Write("sky.png", m_old);
        project.Write("copy-sky.png", "an older copy: replaced without asking");
        m_image = m_before;
        m_prompter.Reset();
        m_prompter.Answer(c.answer);
        EXPECT_EQ(CThemeCommon::ImportImageFile("sky.png", m_chosen, m_image, project.Path()), c.stored);

        ASSERT_EQ(m_prompter.AskedPrompts().size(), 1u);
        EXPECT_EQ(m_prompter.AskedPrompts()[0].text, kOverwrite);
        EXPECT_EQ(m_prompter.AskedPrompts()[0].buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(m_prompter.AskedPrompts()[0].icon, PromptIcon::Question);
        EXPECT_EQ(ReadFileBytes(project / "sky.png") == m_old, !c.targetReplaced);
        if (c.stored) {
            EXPECT_EQ(m_image.src, c.name);
            EXPECT_EQ(m_image.width, "24");
            EXPECT_EQ(ReadFileBytes(project / c.name), ReadFileBytes(m_chosen));
        } else {
            EXPECT_EQ(m_image, m_before);
        }
    }
}

TEST_F(ImportTest, ATargetThatDiffersOnlyInCaseIsTheSameFile)
{
    m_project.Write("SKY.PNG", m_old);
    m_prompter.Answer(PromptAnswer::Yes);
    EXPECT_TRUE(Import());
    EXPECT_EQ(m_prompter.AskedPrompts().size(), 1u);
    EXPECT_EQ(ReadFileBytes(m_project / "SKY.PNG"), ReadFileBytes(m_chosen));
}

TEST_F(ImportTest, AFileAlreadyInTheProjectIsOnlyMeasured)
{
    const auto inside = m_project.Write("sky.png", ReadFileBytes(m_chosen));
    EXPECT_TRUE(CThemeCommon::ImportImageFile("sky.png", inside, m_image, m_project.Path()));
    ExpectStored("sky.png");
    EXPECT_TRUE(m_prompter.AskedPrompts().empty());
}

TEST_F(ImportTest, AFailedCopyLeavesTheRecordAsItWas)
{
    // Answered Yes, but the target cannot be replaced (it is a folder).
    std::filesystem::create_directory(m_project / "sky.png");
    m_prompter.Answer(PromptAnswer::Yes);
    EXPECT_FALSE(Import());
    EXPECT_EQ(m_image, m_before);

    // The target folder cannot be written at all: nothing to ask about.
    m_prompter.Reset();
    m_project.Write("blocker", "x");
    EXPECT_FALSE(CThemeCommon::ImportImageFile("sky.png", m_chosen, m_image, m_project / "blocker/ThemeData"));
    EXPECT_EQ(m_image, m_before);
    EXPECT_TRUE(m_prompter.AskedPrompts().empty());

    // The chosen file is gone.
    EXPECT_FALSE(CThemeCommon::ImportImageFile("gone.png", m_elsewhere / "gone.png", m_image, m_project.Path()));
    EXPECT_EQ(m_image, m_before);
    ASSERT_EQ(m_prompter.AskedPrompts().size(), 1u);
    EXPECT_EQ(m_prompter.Texts()[0], "Can not find the image file.\n\nImage File Name : " + (m_elsewhere / "gone.png").string());
}

TEST_F(ImportTest, NamesThatWouldLeaveTheFolderAreRefused)
{
    for (const char* name : {"../sky.png", "sub/sky.png", "..\\sky.png", "/tmp/sky.png", ""}) {
        EXPECT_FALSE(CThemeCommon::ImportImageFile(name, m_chosen, m_image, m_project.Path())) << name;
        EXPECT_EQ(m_image, m_before);
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_project.Path()));
}

TEST_F(ImportTest, AFileThatIsNoImageIsStoredWithoutFormatAndSize)
{
    const auto text = m_elsewhere.Write("notes.png", "not an image");
    EXPECT_TRUE(CThemeCommon::ImportImageFile("notes.png", text, m_image, m_project.Path()));
    EXPECT_EQ(m_image.src, "notes.png");
    EXPECT_EQ(m_image.type, "");
    EXPECT_EQ(m_image.width, "0");
    EXPECT_EQ(m_image.height, "0");
}
