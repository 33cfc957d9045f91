#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Export/ThemeExporter.h"
#include "Export/ThemePackage.h"
#include "ExportChecks.h"
#include "ExportFixture.h"
#include "Support/FileSizeLimit.h"
#include "Support/ZipContent.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

constexpr ExportTime kStart = 1700000000;

struct ExportRun {
    bool ok = false;
    CRecordingSink sink;
};

void RunExport(const ExportContext& context, ExportRun& run)
{
    CThemeExporter exporter(context, run.sink, run.sink);
    ExportTime now = kStart;
    exporter.SetClock([now]() mutable { return now++; });
    exporter.SetErrorLog([](std::string_view, int) {});
    run.ok = exporter.Run();
}

std::string PackageXml(ProjectType family)
{
    return family == PROJECT_NONTOUCH ? "theme.xml" : "ZorvaneThemePallatix3.xml";
}

// A file or a folder entry directly in the archive's root.
bool IsTopLevel(const std::string& name)
{
    const std::size_t slash = name.find('/');
    return slash == std::string::npos || slash + 1 == name.size();
}

// What an export may leave in the project folder: exactly what was there before.
std::vector<std::string> ProjectFiles(CShowcaseProject& project)
{
    return FolderListing(project.ProjectFolder());
}

TEST(ThemeExporterTest, EveryShowcaseExportsAConsistentThemeFile)
{
    const std::vector<std::string> showcases = AllShowcases();
    ASSERT_GE(showcases.size(), 40u);
    for (const std::string& showcase : showcases) {
        SCOPED_TRACE(showcase);
        CShowcaseProject project(showcase);
        ASSERT_TRUE(project.IsOpen());
        const std::vector<std::string> before = ProjectFiles(project);
        const std::string themeBefore = ReadFileBytes(project.ThemeData() / "theme.xml");
        const ExportContext context = project.Context();

        ExportRun run;
        RunExport(context, run);
        ASSERT_TRUE(run.ok) << (run.sink.lines.empty() ? "" : run.sink.lines.back());
        EXPECT_TRUE(run.sink.messages.empty());
        ASSERT_GE(run.sink.lines.size(), 3u);
        EXPECT_EQ(run.sink.lines.front(), "Start!!");
        EXPECT_EQ(run.sink.lines.back(), "Press OK button to leave this dialog.");
        EXPECT_EQ(run.sink.okEnabled, 1);

        const std::vector<ZipEntry> entries = ReadZipEntries(context.themeFilePath);
        ASSERT_GE(entries.size(), 3u);
        EXPECT_EQ(CheckThemeFileConsistency(entries, PackageXml(project.Family())), std::vector<std::string> {});
        // Top-level entries stored and sorted, then resource-folder entries, then the record.
        std::string previous;
        std::size_t i = 0;
        for (; i < entries.size() && IsTopLevel(entries[i].name) && entries[i].name != "EULA.txt"; ++i) {
            EXPECT_EQ(entries[i].method, 0) << entries[i].name;
            EXPECT_LT(previous, entries[i].name);
            previous = entries[i].name;
        }
        for (; i + 1 < entries.size(); ++i)
            EXPECT_FALSE(IsTopLevel(entries[i].name)) << entries[i].name;
        EXPECT_EQ(entries.back().name, "EULA.txt");
        EXPECT_EQ(entries.back().method, 8);
        EXPECT_EQ(entries.back().bytes, EulaText({kStart, kStart + 1, 1000, 2000, false}));

        EXPECT_EQ(ProjectFiles(project), before);
        EXPECT_EQ(ReadFileBytes(project.ThemeData() / "theme.xml"), themeBefore);
    }
}

// The parallel encode gives the same theme file as one thread.
TEST(ThemeExporterTest, ParallelEncodeGivesTheOneThreadArchive)
{
    CShowcaseProject project("Pallatix4.0/480X800/Default");
    ASSERT_TRUE(project.IsOpen());
    ExportContext one = project.Context("One");
    one.encodeThreads = 1;
    ExportContext many = project.Context("Many");
    many.encodeThreads = 8;
    ExportRun first, second;
    RunExport(one, first);
    RunExport(many, second);
    ASSERT_TRUE(first.ok);
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(first.sink.lines, second.sink.lines);
    const auto a = ReadZipEntries(one.themeFilePath);
    const auto b = ReadZipEntries(many.themeFilePath);
    ASSERT_EQ(ZipEntryNames(a), ZipEntryNames(b));
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].bytes, b[i].bytes) << a[i].name;
}

// Every QMG file in the package is the file the converter writes for its item's images.
TEST(ThemeExporterTest, PackedQmgFilesAreTheConvertersFiles)
{
    for (const char* showcase : {"NonTouch/240X400/Default", "Pallatix4.0/480X800/Default"}) {
        SCOPED_TRACE(showcase);
        CShowcaseProject project(showcase);
        ASSERT_TRUE(project.IsOpen());
        const ExportContext context = project.Context();
        ExportRun run;
        RunExport(context, run);
        ASSERT_TRUE(run.ok);
        std::map<std::string, std::string> packed;
        for (ZipEntry& entry : ReadZipEntries(context.themeFilePath))
            packed[entry.name] = std::move(entry.bytes);

        CThemeCommon converter;
        converter.SetQmgOptions(project.Family() == PROJECT_NONTOUCH ? 0 : 1, 0, 1, 0);
        const TempFolder scratch;
        std::map<std::string, std::string> expected;
        std::size_t items = 0;
        for (const ExportStep& step : PlanShowcaseExport(project, context))
            for (const Conversion& c : step.conversions) {
                const std::vector<std::string_view> names = SourceImageNames(c);
                if (names.empty())
                    continue;
                const std::filesystem::path target = scratch / (std::to_string(items++) + ".qmg");
                const QmgConversionResult converted =
                    c.kind == ConversionKind::Animation
                        ? converter.CompressAnimToQmg(*c.source, project.ThemeData(), target, c.pixelType)
                        : converter.CompressImageToQmg(project.ThemeData() / std::string(names.front()), target,
                                                       c.pixelType);
                ASSERT_TRUE(converted) << c.packagedName;
                expected[c.packagedName] = ReadFileBytes(target);
            }
        EXPECT_GE(items, 30u);
        for (const auto& [name, bytes] : expected)
            EXPECT_TRUE(packed[name] == bytes) << name;
    }
}

// Each way an export can fail ends in a "Fail!!" line, writes no theme file (an old one stays),
// and leaves the project folder as it was.
TEST(ThemeExporterTest, FailuresEndInFailAndLeaveNoOutput)
{
    struct Case {
        const char* what;
        const char* showcase;
        std::function<void(CShowcaseProject&, ExportContext&)> spoil;
        const char* failedLine;
    };
    // A folder of this test's own: other test processes run at the same time.
    const TempFolder outsideFolder;
    const std::string outside = (outsideFolder.Path() / "outside.png").string();
    const Case cases[] = {
        {"corrupt image", "Pallatix3.0/240X400/Default",
         [](CShowcaseProject& p, ExportContext&) {
             std::ofstream(p.ThemeData() / p.ThemeXml().Pallatix3Record()->IdleWallpaper.src.Str()) << "broken";
         },
         "Idle_Background.qmg Fail!!"},
        // The encodes start largest first, so a small icon fails while the large images still run.
        {"corrupt small image", "Pallatix3.0/480X800/Default",
         [](CShowcaseProject& p, ExportContext&) {
             std::ofstream(p.ThemeData() / p.ThemeXml().Pallatix3Record()->MainMenuIcon[0].src.Str()) << "broken";
         },
         "Keypad.qmg Fail!!"},
        {"link planted in ThemeData", "Pallatix4.0/480X800/Default",
         [outside](CShowcaseProject& p, ExportContext&) {
             const auto wallpaper = p.ThemeData() / p.ThemeXml().Pallatix4Record()->LockWallpaper.src.Str();
             std::filesystem::copy_file(wallpaper, outside, std::filesystem::copy_options::overwrite_existing);
             std::filesystem::remove(wallpaper);
             std::filesystem::create_symlink(outside, wallpaper);
         },
         "LockWallpaper.qmg Fail!!"},
        {"missing font", "NonTouch/128X160/Default",
         [](CShowcaseProject& p, ExportContext&) {
             p.ThemeXml().NonTouchRecord()->FontData.Assign("Missing.ttf");
             ASSERT_TRUE(p.SaveTheme());
         },
         "Missing.ttf Fail!!"},
        {"missing ringtone", "NonTouch/128X160/Default",
         [](CShowcaseProject& p, ExportContext&) {
             p.ThemeXml().NonTouchRecord()->Ringtone.Assign("Ring.mp3");
             ASSERT_TRUE(p.SaveTheme());
         },
         "Ring.mp3 Fail!!"},
        {"broken theme file", "Pallatix3.0/240X400/Default",
         [](CShowcaseProject& p, ExportContext&) { std::ofstream(p.ThemeData() / "theme.xml") << "<broken"; },
         "theme1.xml Fail!!"},
        {"theme file cannot be written", "Pallatix3.0/240X400/Default",
         [](CShowcaseProject&, ExportContext& c) { c.themeFilePath = c.themeFilePath.parent_path() / ""; }, " Fail!!"},
        {"archive cannot be written", "Pallatix3.0/240X400/Default",
         [](CShowcaseProject&, ExportContext& c) {
             // An old theme file that is read-only is not replaced: every image converts, the
             // packing fails, and no ormo step may follow.
             c.appMode = true;
             std::ofstream(c.themeFilePath) << "old theme file";
             std::filesystem::permissions(c.themeFilePath, std::filesystem::perms::owner_read);
         },
         "MyTheme.qhx Fail!!"},
        {"missing ormo template", "Pallatix3.0/240X400/Default",
         [](CShowcaseProject&, ExportContext& c) {
             c.appMode = true;
             c.resourcesPath = c.resourcesPath / "none";
         },
         "MyTheme.zip Fail!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CShowcaseProject project(c.showcase);
        ASSERT_TRUE(project.IsOpen());
        ExportContext context = project.Context();
        c.spoil(project, context);
        const std::vector<std::string> before = ProjectFiles(project);
        const std::string themeBefore = ReadFileBytes(project.ThemeData() / "theme.xml");
        const bool keepsOld = !context.themeFilePath.filename().empty();
        if (keepsOld)
            std::ofstream(context.themeFilePath) << "old theme file";

        ExportRun run;
        RunExport(context, run);
        EXPECT_FALSE(run.ok);
        ASSERT_TRUE(run.sink.EndsInFail());
        EXPECT_THAT(run.sink.lines.back(), HasSubstr(c.failedLine));
        EXPECT_FALSE(run.sink.messages.empty());
        EXPECT_EQ(run.sink.okEnabled, 0);
        if (keepsOld) {
            EXPECT_EQ(ReadFileBytes(context.themeFilePath), "old theme file");
        }
        EXPECT_FALSE(std::filesystem::exists(context.appFilePath));
        EXPECT_EQ(FolderListing(context.themeFilePath.parent_path()).size(), keepsOld ? 1u : 0u)
            << "nothing but the old theme file in the chosen folder";
        EXPECT_EQ(ProjectFiles(project), before);
        EXPECT_EQ(ReadFileBytes(project.ThemeData() / "theme.xml"), themeBefore);
    }
}

// Names that lead out of ThemeData are refused by the reader or by the export: whichever, the
// file outside never reaches the package.
TEST(ThemeExporterTest, NamesLeavingThemeDataNeverReachThePackage)
{
    struct Case {
        const char* showcase;
        std::function<void(CShowcaseProject&)> spoil;
    };
    const Case cases[] = {
        {"NonTouch/240X320/Default",
         [](CShowcaseProject& p) { p.ThemeXml().NonTouchRecord()->BaseImage.src.Assign("../Secret.png"); }},
        {"NonTouch/240X320/Default",
         [](CShowcaseProject& p) { p.ThemeXml().NonTouchRecord()->FontData.Assign("../Secret.png"); }},
        {"Pallatix3.0/240X400/Default",
         [](CShowcaseProject& p) { p.ThemeXml().Pallatix3Record()->IdleWallpaper.src.Assign("sub/../../Secret.png"); }},
        {"Pallatix4.0/480X800/Default",
         [](CShowcaseProject& p) {
             p.ThemeXml().Pallatix4Record()->PreviewImage.src.Assign("/etc/../" + p.ProjectFolder().string() +
                                                                     "/Secret.png");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showcase);
        CShowcaseProject project(c.showcase);
        ASSERT_TRUE(project.IsOpen());
        // An odd size that no theme image has, so a converted copy would show.
        QImage secret(7, 5, QImage::Format_ARGB32);
        secret.fill(Qt::red);
        const auto secretPath = project.ProjectFolder() / "Secret.png";
        ASSERT_TRUE(secret.save(QString::fromStdString(secretPath.string())));
        c.spoil(project);
        ASSERT_TRUE(project.SaveTheme());
        const ExportContext context = project.Context();
        ExportRun run;
        RunExport(context, run);
        for (const ZipEntry& entry : ReadZipEntries(context.themeFilePath)) {
            EXPECT_NE(entry.bytes, ReadFileBytes(secretPath)) << entry.name;
            EXPECT_THAT(entry.bytes, ::testing::Not(HasSubstr("Secret"))) << entry.name;
        }
    }
}

TEST(ThemeExporterTest, CorruptImageShowsTheConversionMessageThenPackagingFailed)
{
    CShowcaseProject project("NonTouch/240X320/Default");
    ASSERT_TRUE(project.IsOpen());
    std::ofstream(project.ThemeData() / project.ThemeXml().NonTouchRecord()->BaseImage.src.Str()) << "broken";
    ExportRun run;
    RunExport(project.Context(), run);
    EXPECT_EQ(run.sink.messages,
              (std::vector<std::string> {"Image can not compress because image is corrupted.", "Packaging fail."}));
    EXPECT_EQ(run.sink.lines.back(), "BaseImage.qmg Fail!!");
}

TEST(ThemeExporterTest, FullDiskFailsAndKeepsTheOldThemeFile)
{
    CShowcaseProject project("Pallatix3.0/480X800/Default");
    ASSERT_TRUE(project.IsOpen());
    const ExportContext context = project.Context();
    std::ofstream(context.themeFilePath) << "old theme file";
    ExportRun run;
    {
        CScopedFileSizeLimit limit(200 * 1024);
        ASSERT_TRUE(limit.Active());
        RunExport(context, run);
    }
    EXPECT_FALSE(run.ok);
    EXPECT_TRUE(run.sink.EndsInFail());
    EXPECT_EQ(ReadFileBytes(context.themeFilePath), "old theme file");
    EXPECT_FALSE(std::filesystem::exists(CThemeExporter::WorkFolder(project.ProjectFolder())));
}

TEST(ThemeExporterTest, LeftoverWorkFolderIsEmptiedFirst)
{
    CShowcaseProject project("NonTouch/176X220/Default");
    ASSERT_TRUE(project.IsOpen());
    const auto work = CThemeExporter::WorkFolder(project.ProjectFolder());
    std::filesystem::create_directories(work / "IdleRsrc");
    std::ofstream(work / "Stale.qmg") << "stale";
    std::ofstream(work / "IdleRsrc" / "stale.png") << "stale";
    const ExportContext context = project.Context();
    ExportRun run;
    RunExport(context, run);
    ASSERT_TRUE(run.ok);
    const auto names = ZipEntryNames(ReadZipEntries(context.themeFilePath));
    EXPECT_THAT(names, Contains("theme.xml"));
    EXPECT_THAT(names, ::testing::Not(Contains("Stale.qmg")));
    EXPECT_THAT(names, ::testing::Not(Contains("IdleRsrc/")));
    EXPECT_FALSE(std::filesystem::exists(work));
}

// A Flash lock screen goes in with its resource folder; links in that folder stay out.
TEST(ThemeExporterTest, FlashLockScreenPacksItsResourceFolder)
{
    CShowcaseProject project("Pallatix4.0/480X800/Default");
    ASSERT_TRUE(project.IsOpen());
    const auto data = project.ThemeData();
    std::ofstream(data / "Lock.swf") << "FWS movie";
    std::ofstream(data / "LockSet.swf") << "FWS setting";
    std::filesystem::create_directories(data / "LockRsrc");
    std::ofstream(data / "LockRsrc" / "clock.png") << "resource";
    std::filesystem::create_symlink(data / "theme.xml", data / "LockRsrc" / "link.xml");
    Pallatix4ThemeRecord& theme = *project.ThemeXml().Pallatix4Record();
    theme.LockScreen.src.Assign("Lock.swf");
    theme.LockScreen.subDir.Assign("anything");
    theme.LockScreenSetting.src.Assign("LockSet.swf");
    ASSERT_TRUE(project.SaveTheme());
    project.ProjectXml().Pallatix4Record()->TargetInfo.LockScreenInfo.type.Assign("FLASH");

    const ExportContext context = project.Context();
    ExportRun run;
    RunExport(context, run);
    ASSERT_TRUE(run.ok) << run.sink.lines.back();
    const auto entries = ReadZipEntries(context.themeFilePath);
    const auto names = ZipEntryNames(entries);
    EXPECT_THAT(names, Contains("LockScreen.swf"));
    EXPECT_THAT(names, Contains("LockScreenSetting.swf"));
    EXPECT_THAT(names, Contains("LockRsrc/"));
    EXPECT_THAT(names, Contains("LockRsrc/clock.png"));
    EXPECT_THAT(names, ::testing::Not(Contains("LockRsrc/link.xml")));
    EXPECT_THAT(names, ::testing::Not(Contains("LockSettingRsrc/")));
    for (const ZipEntry& entry : entries)
        if (entry.name == "ZorvaneThemePallatix3.xml") {
            EXPECT_THAT(entry.bytes, HasSubstr("LockRsrc"));
        }
}

} // namespace

namespace {

// A chosen folder that cannot hold the theme file fails before any image is compressed.
TEST(ThemeExporterTest, AnUnwritableTargetFailsBeforeAnyImageIsCompressed)
{
    CShowcaseProject project("Pallatix3.0/480X800/Default");
    ASSERT_TRUE(project.IsOpen());
    ExportContext context = project.Context();
    const std::filesystem::path notAFolder = context.themeFilePath.parent_path() / "plain-file";
    std::ofstream(notAFolder) << "x";
    context.themeFilePath = notAFolder / "MyTheme.kvtheme";
    ExportRun run;
    RunExport(context, run);
    EXPECT_FALSE(run.ok);
    EXPECT_TRUE(run.sink.EndsInFail());
    EXPECT_EQ(run.sink.messages, std::vector<std::string> {"Packaging fail."});
    for (const std::string& line : run.sink.lines)
        EXPECT_THAT(line, ::testing::Not(HasSubstr(".qmg"))) << "compressed before the target was checked";
}

// A theme file that cannot be written whole says why after "Packaging fail.".
TEST(ThemeExporterTest, APackageThatCannotBeWrittenSaysWhy)
{
    CShowcaseProject project("NonTouch/240X320/Default");
    ASSERT_TRUE(project.IsOpen());
    ThemePackageContent content;
    content.files["big.bin"] = std::string(300 * 1024, 'x');
    FileWriteError error = FileWriteError::None;
    {
        CScopedFileSizeLimit limit(64 * 1024);
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(ZipThemePackage(project.ProjectFolder() / "out.kvtheme", content, "terms", &error));
    }
    EXPECT_EQ(error, FileWriteError::TooLarge);
    EXPECT_EQ(MessageWithWriteFailure("Packaging fail.", error, "out.kvtheme"),
              "Packaging fail.\n\n\"out.kvtheme\": the file would be larger than the system allows.");
}

// Files reached through a ThemeData folder that is a link are never packed.
TEST(ThemeExporterTest, ALinkedThemeDataFolderIsNotPacked)
{
    CShowcaseProject project("Pallatix3.0/480X800/Default");
    ASSERT_TRUE(project.IsOpen());
    const std::filesystem::path victim = project.ProjectFolder().parent_path() / "victim";
    std::filesystem::remove_all(victim);
    std::filesystem::rename(project.ThemeData(), victim);
    std::filesystem::create_directory_symlink(victim, project.ThemeData());
    const std::vector<std::string> before = FolderListing(victim);
    ExportRun run;
    RunExport(project.Context(), run);
    EXPECT_FALSE(run.ok);
    EXPECT_TRUE(run.sink.EndsInFail());
    EXPECT_FALSE(std::filesystem::exists(project.Context().themeFilePath));
    EXPECT_EQ(FolderListing(victim), before);
    std::filesystem::remove(project.ThemeData());
    std::filesystem::rename(victim, project.ThemeData());
}

} // namespace
