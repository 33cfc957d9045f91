#include "Data/ThemeProjectXml.h"
#include "Platform/Prompter.h"
#include "Platform/StringTable.h"
#include "Project/ProjectMigration.h"
#include "Project/ProjectWorkflow.h"
#include "Support/TempFolder.h"
#include "WorkflowFakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

// The cases are named by the family's number; found through the type, so outside the namespace.
static void PrintTo(ProjectType type, std::ostream* out)
{
    *out << ToInt(type);
}

namespace {

std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    const std::size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// A project saved by an older version: no version, and the target handset named as given.
class ProjectMigrationTest : public ::testing::TestWithParam<ProjectType> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(creator.CreateProject(GetParam(), 240, 400, temp.Path(), "Old"));
        prompter.Reset();
    }
    // The handset's display name as New wrote it.
    std::string TargetName() const
    {
        const OpenProjectRecords records = creator.canvas.bound;
        return records.pNonTouchProject ? records.pNonTouchProject->TargetInfo.TargetName.Str()
                                        : records.pPallatix3Project->TargetInfo.TargetName.Str();
    }
    void MakeOld(std::string_view target)
    {
        std::string text = ReadFileBytes(file);
        text = Replaced(text, "<Version>1.0</Version>", "<Version></Version>");
        text = Replaced(text, "<TargetName>" + TargetName() + "</TargetName>",
                        "<TargetName>" + std::string(target) + "</TargetName>");
        // An element the current template has and the old file lacks.
        text = Replaced(text, "<AutoCreate>AutoCreate</AutoCreate>", "");
        temp.Write("Old/Old.kvproj", text);
    }

    TempFolder temp;
    CScriptedPrompter prompter;
    CScopedPrompter scoped {prompter};
    WorkflowBench creator;
    WorkflowBench bench;
    fs::path file = temp.Path() / "Old" / "Old.kvproj";
};

TEST_P(ProjectMigrationTest, ProjectOfAKnownHandsetIsMovedOntoTheTemplate)
{
    // The table is searched for a display name that contains the target.
    const std::string target = TargetName().substr(0, TargetName().find('('));
    MakeOld(target);
    // A second name of the project file sees the migrated text too.
    const fs::path otherName = temp.Path() / "Other name.kvproj";
    fs::create_hard_link(file, otherName);
    ASSERT_TRUE(bench.workflow.OpenProject(file)) << testing::PrintToString(prompter.Texts());
    EXPECT_EQ(fs::hard_link_count(file), 2u);
    EXPECT_EQ(ReadFileBytes(otherName), ReadFileBytes(file));

    CThemeProjectXml written;
    written.SetBaseFolder(temp.Path() / "Old" / "");
    ASSERT_TRUE(written.Create(GetParam()) && written.Load("Old.kvproj"));
    const auto check = [&](const auto& record) {
        EXPECT_EQ(record.Version, "1.0");
        EXPECT_EQ(record.ProjectInfo.AutoCreate, "AutoCreate");
        EXPECT_EQ(record.TargetInfo.TargetName, TargetName());
    };
    if (GetParam() == PROJECT_NONTOUCH)
        check(*written.NonTouchRecord());
    else
        check(*written.Pallatix3Record());
    EXPECT_FALSE(fs::exists(temp.Path() / "Old" / "Old.kvproj.bak"));
    // The canvas holds the records the workflow kept, not those released by the reload.
    EXPECT_EQ(bench.canvas.bound.pNonTouchProject, bench.workflow.Records().pNonTouchProject);
    EXPECT_EQ(bench.canvas.bound.pPallatix3Project, bench.workflow.Records().pPallatix3Project);
    EXPECT_EQ(bench.canvas.binds, 1);
    // The theme file still holds what the old version wrote: closing asks to save both.
    EXPECT_TRUE(bench.canvas.modified);
}

TEST_P(ProjectMigrationTest, ProjectThatCannotBeMigratedIsRefusedAndLeftAsItWas)
{
    struct Refusal {
        const char* what;
        std::string target;
        bool blockBackup;
    };
    const Refusal cases[] = {
        {"no handset", "TBD", false},
        {"no target", "", false},
        {"unknown handset", "QZ-NOPE", false},
        {"backup cannot be written", "", true},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        MakeOld(c.blockBackup ? TargetName() : c.target);
        const fs::path block = temp.Path() / "Old" / "Old.kvproj.bak.part" / "in the way";
        if (c.blockBackup)
            fs::create_directories(block);
        const std::string before = ReadFileBytes(file);
        const fs::path otherName = temp.Path() / "Other name.kvproj";
        fs::create_hard_link(file, otherName);
        prompter.Reset();

        EXPECT_FALSE(bench.workflow.OpenProject(file));
        EXPECT_THAT(prompter.Texts(), testing::Contains(std::string(ResourceString(4334))));
        EXPECT_EQ(ReadFileBytes(file), before);
        EXPECT_FALSE(fs::exists(temp.Path() / "Old" / "Old.kvproj.bak"));
        EXPECT_FALSE(bench.workflow.IsProjectOpen());
        EXPECT_EQ(ReadFileBytes(otherName), before);
        fs::remove(otherName);
        fs::remove_all(block.parent_path());
    }
}

TEST_P(ProjectMigrationTest, CurrentProjectIsNotWritten)
{
    const std::string before = ReadFileBytes(file);
    const auto time = fs::last_write_time(file);
    ASSERT_TRUE(bench.workflow.OpenProject(file));
    EXPECT_EQ(ReadFileBytes(file), before);
    EXPECT_EQ(fs::last_write_time(file), time);
    EXPECT_FALSE(bench.canvas.modified);
}

INSTANTIATE_TEST_SUITE_P(MigratedFamilies, ProjectMigrationTest,
                         testing::Values(PROJECT_NONTOUCH, PROJECT_FEATURE_TOUCH, PROJECT_ORMO_1X));

} // namespace
