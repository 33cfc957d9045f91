#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Model/ProjectModel.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

// A Pallatix 4.0 project of default records with a ThemeData folder holding two pictures.
struct ModelFixture : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<Pallatix4ThemeRecord> theme = std::make_unique<Pallatix4ThemeRecord>();
    std::unique_ptr<Pallatix4ProjectRecord> project = std::make_unique<Pallatix4ProjectRecord>();
    CProjectModel model;
    std::vector<ModelChange> notices;

    void SetUp() override
    {
        folder.Write("ThemeData/lock.png", "lock-1");
        folder.Write("ThemeData/skin/icon.png", "icon-1");
        theme->Name.Assign("loaded");
        OpenProjectRecords records;
        records.type = PROJECT_ORMO_2X;
        records.imageFolder = folder / "ThemeData";
        records.pPallatix4Theme = theme.get();
        records.pPallatix4Project = project.get();
        model.Listen([this](const ModelChange& change) { notices.push_back(change); });
        ASSERT_TRUE(model.Bind(records, ModelSelection {.nScene = 5}));
        notices.clear();
    }
    std::string Read(const std::string& name) const { return ReadFileBytes(folder / ("ThemeData/" + name)); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder / ("ThemeData/" + name)); }
};

TEST_F(ModelFixture, AnEditTakesItsFilesAndUndoAndRedoPutRecordsAndFilesBackTogether)
{
    ASSERT_TRUE(model.Edit("Change Image", [&](CProjectModel::EditScope& scope) {
        theme->Name.Assign("edited");
        folder.Write("ThemeData/lock.png", "lock-2-longer");
        folder.Write("ThemeData/skin/new.png", "new");
        std::filesystem::remove(folder / "ThemeData/skin/icon.png");
        scope.Touches(2);
        return true;
    }));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].stepName, "Change Image");
    EXPECT_EQ(notices[0].elements, std::vector<int> {2});
    EXPECT_EQ(notices[0].files, (std::vector<std::string> {"lock.png", "skin/icon.png", "skin/new.png"}));
    EXPECT_TRUE(notices[0].modified);
    EXPECT_TRUE(model.IsModified());

    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(theme->Name.Str(), "loaded");
    EXPECT_EQ(Read("lock.png"), "lock-1");
    EXPECT_EQ(Read("skin/icon.png"), "icon-1");
    EXPECT_FALSE(Exists("skin/new.png"));
    EXPECT_FALSE(model.CanUndo());

    ASSERT_TRUE(model.Redo());
    EXPECT_EQ(theme->Name.Str(), "edited");
    EXPECT_EQ(Read("lock.png"), "lock-2-longer");
    EXPECT_EQ(Read("skin/new.png"), "new");
    EXPECT_FALSE(Exists("skin/icon.png"));
    EXPECT_TRUE(model.RecordsMatchCurrentStep());
}

TEST_F(ModelFixture, AFileRewrittenAtOnceWithBytesOfTheSameSizeIsStillSeen)
{
    // Two writes within one clock tick of the file system carry the same time.
    for (const char* bytes : {"lock-A", "lock-B", "lock-C"})
        ASSERT_TRUE(model.Edit("Change Image", [&](auto&) { return folder.Write("ThemeData/lock.png", bytes), true; }));
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(Read("lock.png"), "lock-B");
    ASSERT_TRUE(model.Undo());
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(Read("lock.png"), "lock-1");
}

// A file renamed over another with as many bytes and the same modification time is another file
// (another inode, a new change time): the mirror reads it, and undo puts the old bytes back.
TEST_F(ModelFixture, AFileReplacedByOneOfTheSameSizeAndModificationTimeIsStillSeen)
{
    const std::filesystem::path lock = folder / "ThemeData/lock.png";
    const auto longAgo = std::filesystem::last_write_time(lock) - std::chrono::hours(1);
    // Last changed an hour ago, as the mirror reads it.
    ASSERT_TRUE(model.Edit("Touch", [&](auto&) { return std::filesystem::last_write_time(lock, longAgo), true; }));

    ASSERT_TRUE(model.Edit("Change Image", [&](auto&) {
        folder.Write("ThemeData/lock.new", "lock-9");
        std::filesystem::last_write_time(folder / "ThemeData/lock.new", longAgo);
        std::filesystem::rename(folder / "ThemeData/lock.new", lock);
        return true;
    }));
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().files, std::vector<std::string> {"lock.png"});
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(Read("lock.png"), "lock-1");
    ASSERT_TRUE(model.Redo());
    EXPECT_EQ(Read("lock.png"), "lock-9");
}

TEST_F(ModelFixture, AChangeThatFailsHalfWayPutsRecordsAndFilesBackAndPushesNothing)
{
    const auto failing = [&](auto&) {
        theme->Name.Assign("half");
        folder.Write("ThemeData/lock.png", "half");
        folder.Write("ThemeData/added.png", "added");
        return false;
    };
    const auto throwing = [&](auto&) -> bool {
        folder.Write("ThemeData/skin/icon.png", "thrown");
        throw std::runtime_error("no room");
    };
    EXPECT_FALSE(model.Edit("Change Image", failing));
    EXPECT_FALSE(model.Edit("Change Image", throwing));
    // An empty change is no edit: a step records only what its change does.
    EXPECT_FALSE(model.Edit("Change Image", {}));
    EXPECT_EQ(theme->Name.Str(), "loaded");
    EXPECT_EQ(Read("lock.png"), "lock-1");
    EXPECT_EQ(Read("skin/icon.png"), "icon-1");
    EXPECT_FALSE(Exists("added.png"));
    EXPECT_EQ(model.StepCount(), 1u);
    EXPECT_FALSE(model.IsModified());
    EXPECT_TRUE(notices.empty());
}

TEST_F(ModelFixture, TheHistoryKeepsAHundredStepsAndANewEditDropsTheRedoSide)
{
    for (int i = 0; i < 120; ++i)
        ASSERT_TRUE(model.Edit("Change Property", [&](auto&) { return theme->Name.AssignNumber(i), true; }));
    EXPECT_EQ(model.StepCount(), CProjectModel::kMaxSteps);
    int undone = 0;
    while (model.Undo())
        ++undone;
    EXPECT_EQ(undone, 99);
    EXPECT_EQ(theme->Name.Str(), "20");
    ASSERT_TRUE(model.Redo());
    ASSERT_TRUE(model.Edit("Change Property", [&](auto&) { return theme->Name.Assign("branch"), true; }));
    EXPECT_FALSE(model.CanRedo());
    EXPECT_EQ(model.StepCount(), 3u);
    EXPECT_EQ(model.StepName(0), "Change Property");
}

TEST_F(ModelFixture, UndoLandsOnTheSelectionOfItsStepAndTheSceneLastShownThere)
{
    ASSERT_TRUE(model.Edit("Change Property", [&](CProjectModel::EditScope& scope) {
        theme->Name.Assign("x");
        scope.Select(ModelSelection {5, 7, 2, 1, {1, 3}});
        return true;
    }));
    EXPECT_EQ(model.Selection(), (ModelSelection {5, 7, 2, 1, {1, 3}}));
    model.Select(ModelSelection {8, 7, 2, 1, {1, 3}});
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Selection(), (ModelSelection {.nScene = 5}));
    ASSERT_TRUE(model.Redo());
    EXPECT_EQ(model.Selection(), (ModelSelection {8, 7, 2, 1, {1, 3}}));
}

} // namespace

// A scene's preview may complete the records from what it drew (the lock screen's preview entry
// names the picture of the kind shown). After an edit that completion belongs to the edit's step,
// as undo and redo draw the preview again; drawn in the middle of an edit it is the edit's.
TEST_F(ModelFixture, WhatDrawingAPreviewCompletesInTheRecordsBelongsToTheStepItWasDrawnFor)
{
    const auto drawPreview = [&](const char* entry) {
        return model.WriteDerivedFiles([&] {
            folder.Write("ThemeData/LockPreview.png", entry);
            theme->PreviewLock.src.Assign(entry);
        });
    };
    ASSERT_TRUE(model.Edit("Change Property", [&](CProjectModel::EditScope&) {
        theme->Name.Assign("edited");
        return true;
    }));
    ASSERT_TRUE(drawPreview("after-edit.png"));
    EXPECT_TRUE(model.RecordsMatchCurrentStep());

    // Drawn while an edit is under way, the completion goes into that edit's step.
    ASSERT_TRUE(model.Edit("Change Property", [&](CProjectModel::EditScope&) {
        theme->Name.Assign("edited again");
        return drawPreview("during-edit.png");
    }));
    EXPECT_TRUE(model.RecordsMatchCurrentStep());
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(theme->Name.Str(), "edited");
    EXPECT_EQ(theme->PreviewLock.src.Str(), "after-edit.png");
    ASSERT_TRUE(model.Redo());
    EXPECT_EQ(theme->PreviewLock.src.Str(), "during-edit.png");
}
