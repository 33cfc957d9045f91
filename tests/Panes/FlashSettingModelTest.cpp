#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Panes/FlashSettingModel.h"
#include "Platform/Prompter.h"
#include "Support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const char* const kReplaceQuestion =
    "Selected folder will be copied to the default subdirectory folder.\nIf there is a previous one it will be "
    "deleted. Continue?";

// A 480 x 800 project whose four Flash slots name a movie and their resource folder.
class FlashSettingModelTest : public ::testing::Test {
protected:
    FlashSettingModelTest()
    {
        m_theme.Lcd.width.Assign("480");
        m_theme.Lcd.height.Assign("800");
        for (const FlashSettingKind kind : {FlashSettingKind::IdleWallpaper, FlashSettingKind::IdleWallpaperSetting,
                                            FlashSettingKind::LockScreen, FlashSettingKind::LockScreenSetting}) {
            ImageSlotRecord* slot = FlashSettingSlot(m_project, kind);
            slot->src.Assign("movie" + std::to_string(static_cast<int>(kind)) + ".swf");
            slot->subDir.Assign("Rsrc" + std::to_string(static_cast<int>(kind)));
        }
    }

    CFlashSettingModel Model(FlashSettingKind kind)
    {
        return CFlashSettingModel(kind, 5, m_project, m_theme, m_themeData.Path());
    }
    static QImage Snapshot()
    {
        QImage image(240, 400, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        return image;
    }
    bool Exists(const std::string& name) const { return fs::exists(m_themeData / name); }

    TempFolder m_themeData;
    Pallatix4ProjectRecord m_project;
    Pallatix4ThemeRecord m_theme;
    CScriptedPrompter m_prompter;
    CScopedPrompter m_scoped {m_prompter};
};

} // namespace

TEST_F(FlashSettingModelTest, PlayerPlaceAndHelpTextFollowKindAndScreen)
{
    struct Case {
        FlashSettingKind kind;
        int screenType;
        ThemeRect player;
        int helpId;
    };
    const Case cases[] = {
        {FlashSettingKind::IdleWallpaper, 3, {18, 30, 240, 400}, 7063},
        {FlashSettingKind::LockScreen, 4, {18, 40, 240, 360}, 7063},
        {FlashSettingKind::IdleWallpaperSetting, 4, {18, 80, 240, 275}, 7066},
        {FlashSettingKind::LockScreenSetting, 3, {18, 63, 240, 307}, 7065},
        {FlashSettingKind::LockScreenSetting, 5, {18, 63, 240, 307}, 7067},
        // A class without a layout of its own is laid out as 240 x 400.
        {FlashSettingKind::IdleWallpaperSetting, 2, {18, 63, 240, 307}, 7065},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " on " + std::to_string(c.screenType));
        const CFlashSettingModel model(c.kind, c.screenType, m_project, m_theme, m_themeData.Path());
        EXPECT_EQ(model.PlayerRect(), c.player);
        EXPECT_EQ(model.FileHelpTextId(), c.helpId);
    }
    const CFlashSettingModel lock = Model(FlashSettingKind::LockScreen);
    EXPECT_EQ(lock.InformationCaption().toStdString(), "Lock Screen Flash Information");
    EXPECT_EQ(lock.WindowTitle().toStdString(), "Flash Setting - movie2.swf");
    EXPECT_EQ(lock.FileBoxText().toStdString(), (m_themeData / "movie2.swf").string());
    EXPECT_EQ(lock.SubDirBoxText().toStdString(), (m_themeData / "Rsrc2").string());
    EXPECT_EQ(FlashSettingKindOfGroup(QStringLiteral("Idle Wallpaper Setting")),
              FlashSettingKind::IdleWallpaperSetting);
    EXPECT_EQ(FlashSettingKindOfGroup(QStringLiteral("Lock Screen")), FlashSettingKind::LockScreen);
    EXPECT_EQ(FlashSettingKindOfGroup(QStringLiteral("Mainmenu Page 1")), FlashSettingKind::None);
}

TEST_F(FlashSettingModelTest, ApplyWritesAndPublishesByKindAndChange)
{
    struct Case {
        FlashSettingKind kind;
        bool clear;
        bool written;            // the slot holds the dialog's names afterwards
        const char* preview;     // the still preview published, or nullptr
        const char* lockPreview; // LockScreenFlashPreview src afterwards, or nullptr when untouched
    };
    const Case cases[] = {
        {FlashSettingKind::IdleWallpaper, false, true, "flash_idle_image.png", nullptr},
        {FlashSettingKind::IdleWallpaper, true, true, "flash_idle_image.png", nullptr},
        {FlashSettingKind::IdleWallpaperSetting, false, false, nullptr, nullptr},
        {FlashSettingKind::IdleWallpaperSetting, true, true, nullptr, nullptr},
        {FlashSettingKind::LockScreen, false, true, "flash_lockscreen_image.png", "flash_lockscreen_image.png"},
        {FlashSettingKind::LockScreen, true, true, "flash_lockscreen_image.png", ""},
        {FlashSettingKind::LockScreenSetting, false, false, nullptr, nullptr},
        {FlashSettingKind::LockScreenSetting, true, true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + (c.clear ? " cleared" : " unchanged"));
        fs::remove(m_themeData / "flash_idle_image.png");
        fs::remove(m_themeData / "flash_lockscreen_image.png");
        ImageSlotRecord& flashPreview = m_project.TargetInfo.LockScreenInfo.LockScreenFlashPreview;
        flashPreview.src.Assign("untouched.png");
        CFlashSettingModel model = Model(c.kind);
        if (c.clear) {
            EXPECT_TRUE(model.Clear());
        }
        // A name the dialog did not show: it stays unless the dialog writes its own names.
        ImageSlotRecord& slot = *FlashSettingSlot(m_project, c.kind);
        const std::string shown = slot.src.Str();
        slot.src.Assign("edited-elsewhere.swf");

        ASSERT_TRUE(model.Apply(Snapshot()));
        EXPECT_EQ(slot.src.Str(), c.written ? (c.clear ? "" : shown) : "edited-elsewhere.swf");
        for (const char* name : {"flash_idle_image.png", "flash_lockscreen_image.png"}) {
            const bool published = c.preview != nullptr && std::string(c.preview) == name;
            EXPECT_EQ(Exists(name), published) << name;
            if (published) {
                EXPECT_EQ(CThemeCommon::GetImageSize(m_themeData / name), (PixelSize {480, 800}));
            }
        }
        EXPECT_FALSE(Exists("__flash_Setting_IdleWallpaper.png"));
        EXPECT_FALSE(Exists("__flash_Setting_Lock2.png"));
        EXPECT_EQ(flashPreview.src.Str(), c.lockPreview ? c.lockPreview : "untouched.png");
        if (c.lockPreview != nullptr) {
            const bool movie = std::string(c.lockPreview).size() > 0;
            EXPECT_EQ(flashPreview.width.Str(), movie ? "480" : "0");
            EXPECT_EQ(flashPreview.height.Str(), movie ? "800" : "0");
        }
    }
    EXPECT_TRUE(m_prompter.AskedPrompts().empty());
}

TEST_F(FlashSettingModelTest, ASnapshotThatCannotBeScaledIsPublishedAtPlayerSize)
{
    m_theme.Lcd.width.Clear();
    CFlashSettingModel model = Model(FlashSettingKind::IdleWallpaper);
    ASSERT_TRUE(model.Apply(Snapshot()));
    EXPECT_EQ(CThemeCommon::GetImageSize(m_themeData / "flash_idle_image.png"), (PixelSize {240, 400}));
}

TEST_F(FlashSettingModelTest, CancelAsksOnlyAfterAChangeAndDoesWhatTheAnswerSays)
{
    struct Case {
        bool change;
        PromptAnswer answer;
        FlashSettingEnd end;
        bool written;
    };
    const Case cases[] = {
        {false, PromptAnswer::Yes, FlashSettingEnd::Discarded, false},
        {true, PromptAnswer::Yes, FlashSettingEnd::Applied, true},
        {true, PromptAnswer::No, FlashSettingEnd::Discarded, false},
        {true, PromptAnswer::Cancel, FlashSettingEnd::StayOpen, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.change) + " " + std::to_string(static_cast<int>(c.answer)));
        m_prompter.Reset();
        ImageSlotRecord& slot = m_project.TargetInfo.LockScreenInfo.LockScreenSettingFlash;
        slot.src.Assign("movie3.swf");
        CFlashSettingModel model = Model(FlashSettingKind::LockScreenSetting);
        if (c.change) {
            EXPECT_TRUE(model.Clear());
        }
        m_prompter.Answer(c.answer);
        EXPECT_EQ(model.Cancel([] { return Snapshot(); }), c.end);
        EXPECT_EQ(slot.src.Str(), c.written ? "" : "movie3.swf");
        ASSERT_EQ(m_prompter.AskedPrompts().size(), c.change ? 1u : 0u);
        if (c.change) {
            EXPECT_EQ(m_prompter.Texts()[0], "Do you want to apply your changes?");
            EXPECT_EQ(m_prompter.AskedPrompts()[0].buttons, PromptButtons::YesNoCancel);
        }
    }
}

TEST_F(FlashSettingModelTest, AResourceFolderIsReplacedOnlyOnApplyAndReadBeforeTheOldOneGoes)
{
    m_themeData.Write("IdleRsrc/old.png", "old");
    m_themeData.Write("IdleRsrc/inner/new.png", "inner");
    m_themeData.Write("IdleRsrc/inner/deeper/skipped.png", "folders are not copied");
    TempFolder elsewhere;
    elsewhere.Write("other.png", "other");

    // No: nothing changes.
    CFlashSettingModel refused = Model(FlashSettingKind::IdleWallpaper);
    m_prompter.Answer(PromptAnswer::No);
    EXPECT_FALSE(refused.ChooseResourceFolder(elsewhere.Path()));
    EXPECT_FALSE(refused.IsChanged());
    EXPECT_EQ(refused.ResourceFolderName(), "Rsrc0");

    // Yes, then Cancel's No: the old folder is as it was.
    CFlashSettingModel discarded = Model(FlashSettingKind::IdleWallpaper);
    m_prompter.Answer(PromptAnswer::Yes);
    EXPECT_TRUE(discarded.ChooseResourceFolder(elsewhere.Path()));
    EXPECT_EQ(discarded.SubDirBoxText().toStdString(), (m_themeData / "IdleRsrc").string());
    m_prompter.Answer(PromptAnswer::No);
    EXPECT_EQ(discarded.Cancel([] { return Snapshot(); }), FlashSettingEnd::Discarded);
    EXPECT_TRUE(Exists("IdleRsrc/old.png"));
    EXPECT_FALSE(Exists("IdleRsrc/other.png"));

    // A folder inside the one it replaces is read before the old one is deleted.
    CFlashSettingModel inner = Model(FlashSettingKind::IdleWallpaper);
    m_prompter.Answer(PromptAnswer::Yes);
    EXPECT_TRUE(inner.ChooseResourceFolder(m_themeData / "IdleRsrc/inner"));
    ASSERT_TRUE(inner.Apply(Snapshot()));
    EXPECT_EQ(ReadFileBytes(m_themeData / "IdleRsrc/new.png"), "inner");
    EXPECT_FALSE(Exists("IdleRsrc/old.png"));
    EXPECT_FALSE(Exists("IdleRsrc/deeper"));
    EXPECT_EQ(m_project.TargetInfo.IdleWallpaperInfo.IdleWallpaperFlash.subDir.Str(), "IdleRsrc");

    // The kind's own folder: no question, nothing copied, the name is set.
    m_prompter.Reset();
    m_themeData.Write("LockRsrc/kept.png", "kept");
    CFlashSettingModel own = Model(FlashSettingKind::LockScreen);
    EXPECT_TRUE(own.ChooseResourceFolder(m_themeData / "LockRsrc/"));
    ASSERT_TRUE(own.Apply(Snapshot()));
    EXPECT_TRUE(m_prompter.AskedPrompts().empty());
    EXPECT_TRUE(Exists("LockRsrc/kept.png"));
    EXPECT_EQ(m_project.TargetInfo.LockScreenInfo.LockScreenFlash.subDir.Str(), "LockRsrc");
}

TEST_F(FlashSettingModelTest, AFolderThatCannotBeReadIsReportedAndNothingIsWritten)
{
    m_themeData.Write("IdleSettingRsrc/old.png", "old");
    CFlashSettingModel model = Model(FlashSettingKind::IdleWallpaperSetting);
    m_prompter.Answer(PromptAnswer::Yes);
    EXPECT_TRUE(model.ChooseResourceFolder(m_themeData / "gone"));
    EXPECT_FALSE(model.Apply(Snapshot()));
    ASSERT_EQ(m_prompter.AskedPrompts().size(), 2u);
    EXPECT_EQ(m_prompter.Texts()[0], kReplaceQuestion);
    EXPECT_EQ(m_prompter.Texts()[1], "Failed to copy file.");
    EXPECT_TRUE(Exists("IdleSettingRsrc/old.png"));
    EXPECT_EQ(m_project.TargetInfo.IdleWallpaperInfo.IdleWallpaperSettingFlash.subDir.Str(), "Rsrc1");
}

TEST_F(FlashSettingModelTest, AChosenMovieIsImportedAndTypingChangesNoName)
{
    TempFolder elsewhere;
    const fs::path chosen = elsewhere.Write("wave.swf", "FWS");
    m_themeData.Write("wave.swf", "older");
    CFlashSettingModel model = Model(FlashSettingKind::IdleWallpaper);
    m_prompter.Answer(PromptAnswer::No); // keep the older file, copy beside it
    EXPECT_TRUE(model.ChooseMovie(chosen));
    EXPECT_EQ(model.MovieName(), "copy-wave.swf");
    EXPECT_EQ(ReadFileBytes(m_themeData / "copy-wave.swf"), "FWS");
    EXPECT_EQ(model.MoviePath(), m_themeData / "copy-wave.swf");
    EXPECT_TRUE(model.IsChanged());

    m_prompter.Answer(PromptAnswer::Cancel);
    EXPECT_FALSE(model.ChooseMovie(chosen));
    EXPECT_EQ(model.MovieName(), "copy-wave.swf");
}
