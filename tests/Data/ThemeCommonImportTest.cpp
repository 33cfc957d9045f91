/*
 * Tests importing a chosen picture into a project's image folder: the file is copied, and the
 * image record receives its name, format and size. When the target exists, a callback decides
 * between replacing, keeping both and cancelling; the fixture answers it from a member and counts
 * the calls. Each outcome is checked on three sides: the result code, the record, which must stay
 * unchanged unless the import succeeded, and the bytes in the folder.
 */
#include "Data/ThemeCommon.h"
#include "ImageFixtures.h"
#include "Platform/Prompter.h"

#include <gtest/gtest.h>

namespace {

// A picture chosen elsewhere, to be imported into the project's image folder.
class ImportTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_chosen = WriteImage(m_elsewhere, "sky.png", SolidImage(24, 16, 0xFF3366FFu));
        m_old = EncodedImage(SolidImage(5, 5, 0xFF000000u), "gif");
        // The record starts with values that do not fit the chosen 24 x 16 picture, so any field
        // an import forgets to set, or sets after failing, is visible.
        m_image.src.Assign("old.png");
        m_image.type.Assign("PNG");
        m_image.width.Assign("1");
        m_image.height.Assign("2");
        m_before = m_image;
    }

    ImageImportResult Import(const std::filesystem::path& chosen, std::string_view name = "sky.png")
    {
        return ImportInto(m_project.Path(), chosen, name);
    }
    ImageImportResult ImportInto(const std::filesystem::path& folder, const std::filesystem::path& chosen,
                                 std::string_view name = "sky.png")
    {
        // The callback reads m_answer when it is called, so a test sets the answer before
        // importing.
        return CThemeCommon::ImportImageFile(name, chosen, m_image, folder, [this] {
            ++m_nClashes;
            return m_answer;
        });
    }

    // Comparing raw bytes shows that the picture is copied as it is and not encoded again.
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
    // The clash policy: its answer, and how often it was asked.
    ImageImportClash m_answer = ImageImportClash::Cancel;
    int m_nClashes = 0;
    // Nothing may reach a message box from here.
    CScriptedPrompter m_prompter;
    // Declared after the prompter it refers to: members are built in this order and destroyed in
    // reverse, so it is gone before the prompter is.
    CScopedPrompter m_use {m_prompter};
};

} // namespace

TEST_F(ImportTest, CopiesANewFileWithoutAsking)
{
    EXPECT_EQ(Import(m_chosen), ImageImportResult::Imported);
    ExpectStored("sky.png");
    EXPECT_EQ(m_nClashes, 0);
    EXPECT_TRUE(m_prompter.AskedPrompts().empty());
}

TEST_F(ImportTest, AnExistingTargetIsReplacedKeptOrLeftAlone)
{
    struct Case {
        ImageImportClash answer;
        ImageImportResult result;
        const char* name;
        bool targetReplaced;
    };
    const Case cases[] = {
        {ImageImportClash::Replace, ImageImportResult::Imported, "sky.png", true},
        {ImageImportClash::KeepBoth, ImageImportResult::Imported, "copy-sky.png", false},
        {ImageImportClash::Cancel, ImageImportResult::Cancelled, "", false},
    };
    for (const Case& c : cases) {
        TempFolder project;
        project.Write("sky.png", m_old);
        // With KeepBoth the name for the copy is taken as well; it is overwritten, and the count
        // of questions must still be 1.
        project.Write("copy-sky.png", "an older copy: replaced without asking");
        m_image = m_before;
        m_nClashes = 0;
        m_answer = c.answer;
        EXPECT_EQ(ImportInto(project.Path(), m_chosen), c.result);

        EXPECT_EQ(m_nClashes, 1) << "the policy decides the clash, once";
        EXPECT_TRUE(m_prompter.AskedPrompts().empty());
        // The old bytes are a GIF of another size, so they cannot equal the chosen picture by
        // chance.
        EXPECT_EQ(ReadFileBytes(project / "sky.png") == m_old, !c.targetReplaced);
        if (c.result == ImageImportResult::Imported) {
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
    m_answer = ImageImportClash::Replace;
    EXPECT_EQ(Import(m_chosen), ImageImportResult::Imported);
    EXPECT_EQ(m_nClashes, 1);
    // The existing file is looked up by its old spelling, which must now hold the new content.
    EXPECT_EQ(ReadFileBytes(m_project / "SKY.PNG"), ReadFileBytes(m_chosen));
}

TEST_F(ImportTest, AFileAlreadyInTheProjectIsOnlyMeasured)
{
    // The chosen path is already the target itself, so there is no clash to ask about; only the
    // record is filled in.
    const auto inside = m_project.Write("sky.png", ReadFileBytes(m_chosen));
    EXPECT_EQ(Import(inside), ImageImportResult::Imported);
    ExpectStored("sky.png");
    EXPECT_EQ(m_nClashes, 0);
}

TEST_F(ImportTest, AFailedCopyLeavesTheRecordAsItWas)
{
    // Told to replace, but the target cannot be replaced (it is a folder).
    std::filesystem::create_directory(m_project / "sky.png");
    m_answer = ImageImportClash::Replace;
    EXPECT_EQ(Import(m_chosen), ImageImportResult::Failed);
    EXPECT_EQ(m_image, m_before);

    // The target folder cannot be written at all: nothing to decide.
    m_nClashes = 0;
    // A regular file in place of the parent folder makes the target folder impossible to create.
    m_project.Write("blocker", "x");
    EXPECT_EQ(ImportInto(m_project / "blocker/ThemeData", m_chosen), ImageImportResult::Failed);
    EXPECT_EQ(m_image, m_before);
    EXPECT_EQ(m_nClashes, 0);

    // The chosen file is gone: the caller says so.
    EXPECT_EQ(Import(m_elsewhere / "gone.png", "gone.png"), ImageImportResult::ChosenFileMissing);
    EXPECT_EQ(m_image, m_before);
    EXPECT_TRUE(m_prompter.AskedPrompts().empty());
}

TEST_F(ImportTest, NamesThatWouldLeaveTheFolderAreRefused)
{
    // The backslash counts as a separator here too, and an empty name is refused like the others.
    for (const char* name : {"../sky.png", "sub/sky.png", "..\\sky.png", "/tmp/sky.png", ""}) {
        EXPECT_EQ(Import(m_chosen, name), ImageImportResult::Failed) << name;
        EXPECT_EQ(m_image, m_before);
    }
    // Refused names must leave no file behind, under any name.
    EXPECT_TRUE(std::filesystem::is_empty(m_project.Path()));
}

TEST_F(ImportTest, AFileThatIsNoImageIsStoredWithoutFormatAndSize)
{
    const auto text = m_elsewhere.Write("notes.png", "not an image");
    // The import still succeeds: the file is copied, the old type is emptied and the old size 1 x
    // 2 is replaced by zeros.
    EXPECT_EQ(Import(text, "notes.png"), ImageImportResult::Imported);
    EXPECT_EQ(m_image.src, "notes.png");
    EXPECT_EQ(m_image.type, "");
    EXPECT_EQ(m_image.width, "0");
    EXPECT_EQ(m_image.height, "0");
}
