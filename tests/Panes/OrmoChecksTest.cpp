#include "Data/ThemeCommon.h"
#include "Panes/OrmoChecks.h"
#include "Support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string ManifestText(const std::string& apiVersion, const std::string& appType)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Manifest>\n\t<AppType>" + appType +
           "</AppType>\n\t<DeviceProfile>\n\t\t<APIVersion>" + apiVersion +
           "</APIVersion>\n\t</DeviceProfile>\n</Manifest>\n";
}

// A PNG of the size, opaque inside a fully transparent boundary; opaqueBorder paints one
// boundary pixel opaque.
std::filesystem::path WriteImage(const TempFolder& folder, const std::string& name, int width, int height,
                                 bool opaqueBorder = false)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x)
            image.setPixel(x, y, 0xff336699);
    }
    if (opaqueBorder)
        image.setPixel(width / 2, height - 1, 0xff000000);
    const std::filesystem::path path = folder / name;
    EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    return path;
}

} // namespace

TEST(OrmoChecksTest, ManifestsAreCheckedByFamilyScreenVersionAndType)
{
    struct Case {
        ProjectType family;
        int lcdWidth, lcdHeight;
        const char* apiVersion;
        const char* appType;
        OrmoManifestCheck expected;
        int message;
    };
    const Case cases[] = {
        {PROJECT_ORMO_1X, 480, 800, "1.2", "", OrmoManifestCheck::Accepted, 0},
        {PROJECT_ORMO_1X, 240, 400, "1.0", "Widget", OrmoManifestCheck::Accepted, 0},
        {PROJECT_ORMO_1X, 240, 400, "1.1", "", OrmoManifestCheck::Accepted, 0},
        {PROJECT_ORMO_1X, 480, 800, "2.0", "Theme", OrmoManifestCheck::ApiVersionRefused, 4937},
        {PROJECT_ORMO_1X, 480, 800, "1.3", "", OrmoManifestCheck::ApiVersionRefused, 4937},
        {PROJECT_ORMO_1X, 240, 320, "1.2", "", OrmoManifestCheck::ScreenRefused, 4317},
        {PROJECT_ORMO_1X, 320, 480, "1.2", "", OrmoManifestCheck::ScreenRefused, 4317},
        {PROJECT_ORMO_2X, 320, 480, "2.0", "Theme", OrmoManifestCheck::Accepted, 0},
        {PROJECT_ORMO_2X, 240, 400, "2.0", "Theme", OrmoManifestCheck::Accepted, 0},
        {PROJECT_ORMO_2X, 480, 800, "2.0", "Theme", OrmoManifestCheck::Accepted, 0},
        {PROJECT_ORMO_2X, 480, 800, "2.0", "Widget", OrmoManifestCheck::AppTypeRefused, 4936},
        {PROJECT_ORMO_2X, 480, 800, "2.0", "", OrmoManifestCheck::AppTypeRefused, 4936},
        {PROJECT_ORMO_2X, 480, 800, "2.0", "theme", OrmoManifestCheck::AppTypeRefused, 4936},
        {PROJECT_ORMO_2X, 480, 800, "1.2", "Theme", OrmoManifestCheck::ApiVersionRefused, 4937},
        {PROJECT_ORMO_2X, 320, 480, "1.2", "Widget", OrmoManifestCheck::ApiVersionRefused, 4937},
        {PROJECT_ORMO_2X, 240, 320, "2.0", "Theme", OrmoManifestCheck::ScreenRefused, 4317},
        {PROJECT_ORMO_2X, 176, 220, "2.0", "Theme", OrmoManifestCheck::ScreenRefused, 4317},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(ToInt(c.family)) + " " + std::to_string(c.lcdWidth) + "x" +
                     std::to_string(c.lcdHeight) + " " + c.apiVersion + " " + c.appType);
        folder.Write("manifest.xml", ManifestText(c.apiVersion, c.appType));
        const int screenClass = CThemeCommon::GetScreenClass(c.lcdWidth, c.lcdHeight);
        const OrmoManifestFileCheck result =
            CheckOrmoManifestFile(c.family, screenClass, folder.Path(), "manifest.xml");
        EXPECT_EQ(result.check, c.expected);
        EXPECT_EQ(OrmoManifestMessageId(result.check), c.message);
    }
}

TEST(OrmoChecksTest, AManifestThatCannotBeReadIsUnreadableWithItsParseError)
{
    TempFolder folder;
    folder.Write("broken.xml", "<Manifest><DeviceProfile><APIVersion>2.0</APIVersion>\n</Manifest>");
    const OrmoManifestFileCheck broken = CheckOrmoManifestFile(PROJECT_ORMO_2X, 5, folder.Path(), "broken.xml");
    EXPECT_EQ(broken.check, OrmoManifestCheck::Unreadable);
    EXPECT_FALSE(broken.load.Ok());
    EXPECT_EQ(OrmoManifestMessageId(broken.check), 0);

    const OrmoManifestFileCheck missing = CheckOrmoManifestFile(PROJECT_ORMO_2X, 5, folder.Path(), "absent.xml");
    EXPECT_EQ(missing.check, OrmoManifestCheck::Unreadable);
}

TEST(OrmoChecksTest, ADocumentTypeDeclarationNeverSuppliesAValue)
{
    TempFolder folder;
    // Were the declaration processed, each of these would read as an accepted "2.0" / "Theme".
    folder.Write("secret.txt", "2.0");
    const std::string declarations[] = {
        "<!DOCTYPE Manifest [<!ENTITY api \"2.0\"><!ENTITY type \"Theme\">]>",
        "<!DOCTYPE Manifest [<!ENTITY api SYSTEM \"secret.txt\"><!ENTITY type \"Theme\">]>",
        "<!DOCTYPE Manifest SYSTEM \"manifest.dtd\" [<!ENTITY api SYSTEM \"file://" + (folder / "secret.txt").string() +
            "\"><!ENTITY type \"Theme\">]>",
    };
    folder.Write("manifest.dtd", "<!ENTITY api \"2.0\">");
    for (const std::string& declaration : declarations) {
        SCOPED_TRACE(declaration);
        folder.Write("manifest.xml", "<?xml version=\"1.0\"?>\n" + declaration +
                                         "\n<Manifest><AppType>&type;</AppType><DeviceProfile>"
                                         "<APIVersion>&api;</APIVersion></DeviceProfile></Manifest>");
        const OrmoManifestFileCheck result = CheckOrmoManifestFile(PROJECT_ORMO_2X, 5, folder.Path(), "manifest.xml");
        EXPECT_NE(result.check, OrmoManifestCheck::Accepted);
    }
}

TEST(OrmoChecksTest, Ormo1ImagesMustHaveTheSizesOfTheScreen)
{
    TempFolder folder;
    const auto icon100 = WriteImage(folder, "icon100.png", 100, 96);
    const auto icon100Opaque = WriteImage(folder, "icon100opaque.png", 100, 96, true);
    const auto icon50 = WriteImage(folder, "icon50.png", 50, 47);
    const auto launch480 = WriteImage(folder, "launch480.png", 480, 800);
    const auto launch479 = WriteImage(folder, "launch480x799.png", 480, 799);
    const auto launch240 = WriteImage(folder, "launch240.png", 240, 400);
    const auto text = folder.Write("notes.png", "not an image");

    struct Case {
        OrmoExportImage image;
        int screenClass;
        std::filesystem::path file;
        int refusal;
    };
    const Case cases[] = {
        {OrmoExportImage::MainmenuIcon, 5, icon100, 0},
        {OrmoExportImage::MainmenuIcon, 5, icon100Opaque, 4316},
        {OrmoExportImage::MainmenuIcon, 5, icon50, 4316},
        {OrmoExportImage::MainmenuIcon, 5, text, 4316},
        {OrmoExportImage::MainmenuIcon, 3, icon50, 0},
        {OrmoExportImage::MainmenuIcon, 3, icon100, 4327},
        {OrmoExportImage::LaunchImage, 5, launch480, 0},
        {OrmoExportImage::LaunchImage, 5, launch479, 4323},
        {OrmoExportImage::LaunchImage, 3, launch240, 0},
        {OrmoExportImage::LaunchImage, 3, launch480, 4328},
        {OrmoExportImage::MainmenuIcon, 2, icon50, 4317},
        {OrmoExportImage::LaunchImage, 2, launch240, 4317},
        // No size rule: anything is kept.
        {OrmoExportImage::MainmenuIcon, 4, icon100Opaque, 0},
        {OrmoExportImage::LaunchImage, 4, launch479, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.filename().string() + " on class " + std::to_string(c.screenClass));
        EXPECT_EQ(OrmoExportImageRefusal(c.image, c.screenClass, c.file), c.refusal);
    }
}
