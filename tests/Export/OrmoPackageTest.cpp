#include "Data/PallatixProjectRecords.h"
#include "Export/OrmoPackage.h"
#include "Export/ThemeExporter.h"
#include "ExportFixture.h"
#include "Support/TempFolder.h"
#include "Support/ZipContent.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(OrmoPackageTest, ReplaceXmlElementTextReplacesTheFirstWordOfTheElement)
{
    struct Case {
        const char* file;
        const char* path;
        const char* value;
        bool found;
        const char* expected;
    };
    const Case cases[] = {
        {"<A><B>old</B></A>", "/A/B", "new", true, "<A><B>new</B></A>"},
        {"<A>\n\t<B>\n\t\told words</B></A>", "/A/B", "new", true, "<A>\n\t<B>\n\t\tnew words</B></A>"},
        {"<A><N><E>x</E><G>y</G></N></A>", "/A/N/G", "z", true, "<A><N><E>x</E><G>z</G></N></A>"},
        // Nested: the text before the child element is the element's own.
        {"<M>a.png<T>b.png</T></M>", "/M", "c.png", true, "<M>c.png<T>b.png</T></M>"},
        {"<M>a.png<T>b.png</T></M>", "/M/T", "c.png", true, "<M>a.png<T>c.png</T></M>"},
        // A tag that only begins with the name is another element.
        {"<A><Bx>1</Bx><B>2</B></A>", "/A/B", "9", true, "<A><Bx>1</Bx><B>9</B></A>"},
        {"<A><B/></A><B>q</B>", "/A/B", "9", true, "<A><B/>9</A><B>q</B>"},
        {"<A><B>old</B></A>", "/A/C", "new", false, "<A><B>old</B></A>"},
        {"<A><B>old</B></A>", "", "new", false, "<A><B>old</B></A>"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.path);
        const auto file = folder.Write("a.xml", c.file);
        EXPECT_EQ(ReplaceXmlElementText(file, c.path, c.value), c.found);
        EXPECT_EQ(ReadFileBytes(file), c.expected);
    }
    EXPECT_FALSE(ReplaceXmlElementText(folder / "missing.xml", "/A", "x"));
}

TEST(OrmoPackageTest, ApplicationNamesAreCheckedAndEscaped)
{
    struct Case {
        std::string name;
        bool valid;
    };
    const Case cases[] = {
        {"My Theme App", true},
        {"Theme-2.0", true},
        {"Thème", true},
        {"", false},
        {"a/b", false},
        {"a\\b", false},
        {"..", false},
        {"A&B", false},
        {"<App>", false},
        {"x\ty", false},
        {" lead", false},
        {std::string(127, 'a'), true},
        {std::string(128, 'a'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidOrmoApplicationName(c.name), c.valid) << c.name;
    EXPECT_EQ(EscapeXmlText("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&apos;");
}

// Writes what an ormo application takes from the project into its ThemeData folder.
void AddOrmoResources(CShowcaseProject& project, OrmoExportInfoRecord& ormo, bool jpegSplash)
{
    const auto data = project.ThemeData();
    std::ofstream(data / "manifest.xml") << "<Manifest><AppType>Theme</AppType></Manifest>";
    QImage image(24, 16, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30, 128));
    ASSERT_TRUE(image.save(QString::fromStdString((data / "Icon.png").string())));
    ASSERT_TRUE(image.save(QString::fromStdString((data / (jpegSplash ? "Launch.jpg" : "Launch.png")).string()),
                           jpegSplash ? "JPEG" : "PNG"));
    for (const char* preview : {"IdlePreview.jpg", "MainMenuPreview.jpg", "ListPreview.jpg"})
        ASSERT_TRUE(image.save(QString::fromStdString((data / preview).string()), "JPEG"));
    ormo.manifest.Assign("manifest.xml");
    ormo.MainmenuIcon.src.Assign("Icon.png");
    ormo.LaunchImage.src.Assign(jpegSplash ? "Launch.jpg" : "Launch.png");
}

std::map<std::string, std::string> ByName(const std::vector<ZipEntry>& entries)
{
    std::map<std::string, std::string> byName;
    for (const ZipEntry& entry : entries)
        byName[entry.name] = entry.bytes;
    return byName;
}

TEST(OrmoPackageTest, PackagesOfEveryOrmoFamilyHoldTheCustomisedTemplate)
{
    struct Case {
        const char* showcase;
        const char* platform; // for the Pallatix 3.0 families
        bool jpegSplash;
        std::vector<std::string> present;
        std::vector<std::string> absent;
        std::vector<std::pair<std::string, std::string>> contains; // entry, text
    };
    const Case cases[] = {
        {"Pallatix3.0/240X400/Default",
         "KEL2",
         false,
         {"signature.xml", "Bin/MyThemeApp.exe", "Info/MyThemeApp.htb", "Res/MyThemeApp_WQVGA.png",
          "Res/Splash_WQVGA.jpg", "Res/Theme/MyThemeApp.qhx", "Res/IdlePreview.jpg", "Res/240x400/Background.png"},
         {"Bin/MyApplication.ex_", "Info/MyApplication.htb"},
         {{"Info/application.xml", "<Entry>MyThemeApp</Entry>"},
          {"Info/application.xml", "<English>My Theme App</English>"},
          {"Info/application.xml", "<eng-GB>My Theme App</eng-GB>"},
          {"Info/application.xml", "<MainMenu>MyThemeApp_WQVGA.png<Type2>MyThemeApp_WQVGA.png</Type2>"},
          {"signature.xml", "<File>/Bin/MyThemeApp.exe</File>"},
          {"Info/external.xml", "<appname>MyThemeApp</appname>"},
          {"Info/vulnerable_string.xml", ">MyThemeApp<"},
          {"Info/manifest.xml", "<AppType>Theme</AppType>"},
          {"Res/Theme/ThemeFileName.txt", "MyThemeApp.qhx"}}},
        {"Pallatix3.0/480X800/Default",
         "KEL2",
         true,
         {"Bin/MyThemeApp.exe", "Res/MyThemeApp.png", "Res/Splash.jpg", "Res/Theme/MyThemeApp.qhx"},
         {"Res/MyThemeApp_WQVGA.png", "Res/Splash_WQVGA.jpg"},
         {{"Info/application.xml", "<MainMenu>MyThemeApp.png</MainMenu>"}}},
        {"Pallatix3.0/240X320/Default",
         "KEL1",
         false,
         {"Bin/MyThemeApp.exe", "Res/MyThemeApp.png", "Res/Splash.jpg"},
         {"signature.xml"},
         {}},
        {"Pallatix4.0/480X800/Default",
         nullptr,
         false,
         {"Info/MyThemeApp.htb", "Res/MyThemeApp.qhx", "Res/ScreenSize-Normal/",
          "Res/ScreenSize-Normal/Background.png"},
         {"Res/Splash.jpg", "Res/IdlePreview.jpg", "Res/Theme/MyThemeApp.qhx"},
         {{"Info/application.xml", "<English>My Theme App</English>"},
          {"Info/non-open.xml", "<appname>MyThemeApp</appname>"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showcase);
        CShowcaseProject project(c.showcase);
        ASSERT_TRUE(project.IsOpen());
        if (auto* p3 = project.ProjectXml().Pallatix3Record()) {
            p3->TargetInfo.Platform.Assign(c.platform);
            AddOrmoResources(project, p3->ORMOExportInfo, c.jpegSplash);
        } else {
            AddOrmoResources(project, project.ProjectXml().Pallatix4Record()->ORMOExportInfo, c.jpegSplash);
        }
        ExportContext context = project.Context("My Theme App");
        context.appMode = true;
        CRecordingSink sink;
        CThemeExporter exporter(context, sink, sink);
        exporter.SetErrorLog([](std::string_view, int) {});
        ASSERT_TRUE(exporter.Run()) << sink.lines.back();
        EXPECT_EQ(sink.lines.back(), "Press OK button to leave this dialog.");
        // The packaging row ends with its own "Done!!" and the export's last one.
        ASSERT_GE(sink.lines.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(sink.lines.end() - 4, sink.lines.end()),
                  (std::vector<std::string> {"ormo App. packaging : Compressing...", "Done!!", "Done!!",
                                             "Press OK button to leave this dialog."}));

        const auto entries = ReadZipEntries(context.appFilePath);
        ASSERT_FALSE(entries.empty());
        const auto byName = ByName(entries);
        for (const std::string& name : c.present)
            EXPECT_TRUE(byName.count(name)) << name;
        for (const std::string& name : c.absent)
            EXPECT_FALSE(byName.count(name)) << name;
        for (const auto& [name, text] : c.contains) {
            ASSERT_TRUE(byName.count(name)) << name;
            EXPECT_THAT(byName.at(name), HasSubstr(text)) << name;
        }
        // The application carries the theme file just written, whose record has the store line.
        const std::string qhx = ReadFileBytes(context.themeFilePath);
        const std::string inner =
            byName.count("Res/Theme/MyThemeApp.qhx") ? "Res/Theme/MyThemeApp.qhx" : "Res/MyThemeApp.qhx";
        EXPECT_EQ(byName.at(inner), qhx);
        EXPECT_THAT(ByName(ReadZipEntries(context.themeFilePath)).at("EULA.txt"),
                    HasSubstr("Zorvane Apps Registration agreement time : "));
        for (const auto& [name, bytes] : byName)
            if (name.rfind("Res/Splash", 0) == 0) {
                EXPECT_EQ(bytes.substr(0, 2), "\xFF\xD8") << name;
            }
        // The chosen folder holds the two packages and nothing else.
        EXPECT_EQ(FolderListing(project.OutputFolder()),
                  (std::vector<std::string> {"My Theme App.qhx", "My Theme App.zip"}));
    }
}

TEST(OrmoPackageTest, AFolderNamedLikeTheBuildFolderInTheChosenPlaceIsLeftAlone)
{
    CShowcaseProject project("Pallatix4.0/480X800/Default");
    ASSERT_TRUE(project.IsOpen());
    AddOrmoResources(project, project.ProjectXml().Pallatix4Record()->ORMOExportInfo, false);
    const auto mine = project.OutputFolder() / "ORMO_KEL" / "mine.txt";
    std::filesystem::create_directories(mine.parent_path());
    std::ofstream(mine) << "the author's file";
    ExportContext context = project.Context("App");
    context.appMode = true;
    CRecordingSink sink;
    CThemeExporter exporter(context, sink, sink);
    exporter.SetErrorLog([](std::string_view, int) {});
    ASSERT_TRUE(exporter.Run());
    EXPECT_EQ(ReadFileBytes(mine), "the author's file");
}

} // namespace
