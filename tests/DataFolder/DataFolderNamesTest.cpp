// Every name of Data/DataFolderNames.h is found in the generated data folder, in every family and
// screen size it belongs to, with the size the program relies on where it has one.

#include "Data/DataFolderNames.h"
#include "Data/DeviceThemeXml.h"
#include "Data/ProjectType.h"
#include "DataFolderFixture.h"
#include "Platform/AtomicFile.h"
#include "Platform/StringTable.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

namespace names = DataFolderNames;
namespace fs = std::filesystem;

struct Expected {
    fs::path path; // relative to the data folder
    bool folder = false;
    std::optional<names::ScreenSize> size;
};

std::string Text(std::string_view text)
{
    return std::string(text);
}

class ExpectedNames {
public:
    void File(const fs::path& path, std::optional<names::ScreenSize> size = std::nullopt)
    {
        m_items.push_back({path, false, size});
    }
    void Folder(const fs::path& path) { m_items.push_back({path, true, std::nullopt}); }
    const std::vector<Expected>& Items() const { return m_items; }

private:
    std::vector<Expected> m_items;
};

void AddTop(ExpectedNames& e)
{
    for (std::string_view folder :
         {names::kResources, names::kMyProjects, names::kShowcase, names::kTutorialMovie, names::kDataBase})
        e.Folder(Text(folder));
    e.File(Text(names::kHelpFile));
    e.File(Text(names::kQuickStartGuide));
    for (std::string_view table : names::kWorkbookTables)
        e.File(names::WorkbookFile(names::kDataBase, table));
}

void AddShowcases(ExpectedNames& e)
{
    for (const ShowcaseTemplate& t : ShowcaseTemplates()) {
        const fs::path folder = t.Folder().lexically_relative(GeneratedDataFolder());
        const fs::path themeData = folder / names::kThemeData;
        e.File(folder / (t.name + Text(names::kTemplateExtension)));
        e.File(themeData / names::kThemeFile);
        if (t.projectType == PROJECT_NONTOUCH)
            e.File(themeData / names::kMainMenuPreviewPng, t.lcd);
        const bool featureTouchSize = t.projectType != PROJECT_ORMO_2X && t.lcd.width == 240;
        if (t.projectType == PROJECT_FEATURE_TOUCH || (t.projectType == PROJECT_ORMO_1X && featureTouchSize))
            e.File(themeData / names::kThemeKel3File);
        if (featureTouchSize && t.lcd == names::ScreenSize {240, 400} && t.projectType != PROJECT_NONTOUCH)
            e.File(themeData / names::kThemeTambloFile);
    }
}

void AddHandsets(ExpectedNames& e)
{
    const fs::path handset = fs::path(names::kResources) / names::kHandset;
    for (std::string_view file : names::kNonTouchHandsetFiles)
        e.File(handset / names::kNonTouchFolder / file);
    for (const names::ScreenSize& lcd : names::kPallatix3Screens) {
        const fs::path folder = handset / names::kPallatix3Folder / names::ScreenFolderName(lcd);
        for (std::string_view file : names::kPallatix3HandsetFiles)
            e.File(folder / file);
        for (int skin = 0; skin < names::kSkinCount; ++skin)
            e.File(folder / names::kSkin / Text(ResourceString(names::kSkinFirstId + skin)) / names::kSkinColorFile);
    }
    for (const names::ScreenSize& lcd : names::kFeatureTouchScreens) {
        const fs::path folder = handset / names::kPallatix3Folder / names::ScreenFolderName(lcd) / names::kKel3Folder;
        for (const auto& files : {std::span<const std::string_view>(names::kPallatix3HandsetFiles),
                                  std::span<const std::string_view>(names::kKel3HandsetFiles)}) {
            for (std::string_view file : files)
                e.File(folder / file);
        }
    }
    for (const names::ScreenSize& lcd : names::kPallatix4Screens) {
        for (std::string_view file : names::kPallatix4HandsetFiles)
            e.File(handset / names::kPallatix4Folder / names::ScreenFolderName(lcd) / file);
    }
}

void AddResources(ExpectedNames& e)
{
    const fs::path resources(names::kResources);
    e.File(resources / names::kTransparentCanvas, names::kTransparentCanvasSize);
    e.File(resources / names::kCanvasLeftImage);
    e.File(resources / names::kCanvasRightImage);
    e.File(resources / names::kTutorialKnob, names::kTutorialKnobSize);
    e.Folder(resources / names::kPreview);
    e.File(resources / names::kRuler / names::kDatumRulerImage, names::kDatumRulerSize);
    for (int frame = 0; frame < names::kLoadingFrameCount; ++frame)
        e.File(resources / names::kLoading / names::LoadingFrameName(frame), names::kLoadingFrameSize);
    for (const names::TutorialPanelImage& part : names::kTutorialPanelImages)
        e.File(resources / names::kTutorial / part.name, part.size);
    for (const names::IntroPicture& picture : names::kIntroPictures)
        e.File(resources / names::kIntro / picture.name, picture.size);
    for (int skin = 0; skin < names::kSkinCount; ++skin)
        e.File(resources / names::kSkinSampleImage / (Text(ResourceString(names::kSkinFirstId + skin)) + ".png"),
               names::kSkinSampleSize);
    const fs::path emulator = resources / names::kEmulator;
    e.File(emulator / names::kEmulatorCommon / names::kLockKeyImage);
    e.File(emulator / names::kEmulatorCommon / names::kUnlockKeyImage);
    for (const names::ScreenSize& lcd : names::kPallatix4Screens)
        e.Folder(emulator / names::FallbackSkinModel(lcd));
    for (std::string_view movie : names::kTutorialMovies)
        e.File(fs::path(names::kTutorialMovie) / movie);
}

void AddApplications(ExpectedNames& e)
{
    for (const names::ApplicationTemplate& app : names::kApplicationTemplates) {
        for (const names::ScreenSize& lcd : names::FamilyScreens(app.projectType)) {
            const fs::path folder = fs::path(names::kResources) / names::kMyApplication / Text(app.platform) /
                                    names::ApplicationFolderName(lcd);
            for (std::string_view sub : names::kApplicationFolders)
                e.Folder(folder / sub);
            for (std::string_view file :
                 {names::kApplicationHelp, names::kApplicationDescription, names::kApplicationManifest})
                e.File(folder / file);
            for (const names::ApplicationNameList& list : names::kApplicationNameLists)
                e.File(folder / list.file);
            if (app.projectType == PROJECT_ORMO_1X) {
                e.File(folder / names::kApplicationExecutable);
                e.Folder(folder / names::kApplicationThemeFolder);
                e.Folder(folder / "Res" / names::ApplicationFolderName(lcd));
            } else {
                e.Folder(folder / names::kApplicationNormalScreenFolder);
            }
            if (app.platform == "KEL2")
                e.File(folder / names::kApplicationSignature);
        }
    }
}

void AddManifests(ExpectedNames& e)
{
    for (const names::ManifestTemplate& manifest : names::kManifestTemplates) {
        for (const names::ScreenSize& lcd : names::ManifestScreens(manifest.projectType))
            e.File(fs::path(names::kResources) / names::ManifestFolder(manifest.platform, lcd) / names::kManifestFile);
    }
}

ExpectedNames AllNames()
{
    ExpectedNames e;
    AddTop(e);
    AddShowcases(e);
    AddHandsets(e);
    AddResources(e);
    AddApplications(e);
    AddManifests(e);
    return e;
}

// The stage (in pixels) and frame count of an uncompressed Flash movie; nullopt when the header is
// not one.
struct MovieHeader {
    int width, height, frames;
};
std::optional<MovieHeader> ReadMovieHeader(const std::string& bytes)
{
    if (bytes.size() < 21 || bytes.compare(0, 3, "FWS") != 0)
        return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const std::uint32_t length = byte(4) | byte(5) << 8 | byte(6) << 16 | std::uint32_t(byte(7)) << 24;
    if (length != bytes.size())
        return std::nullopt;
    std::size_t bit = 8 * 8;
    const auto read = [&](int count) {
        std::uint32_t value = 0;
        for (int k = 0; k < count; ++k, ++bit)
            value = (value << 1) | ((byte(bit / 8) >> (7 - bit % 8)) & 1u);
        return value;
    };
    const int nbits = int(read(5));
    const int values[4] = {int(read(nbits)), int(read(nbits)), int(read(nbits)), int(read(nbits))};
    const std::size_t after = (bit + 7) / 8;
    const int frames = byte(after + 2) | byte(after + 3) << 8;
    return MovieHeader {(values[1] - values[0]) / 20, (values[3] - values[2]) / 20, frames};
}

} // namespace

TEST(DataFolderNamesTest, EveryNameIsInTheGeneratedFolder)
{
    const fs::path root = GeneratedDataFolder();
    ASSERT_TRUE(fs::is_directory(root)) << root;
    const ExpectedNames all = AllNames();
    for (const Expected& item : all.Items()) {
        const fs::path path = root / item.path;
        if (item.folder) {
            EXPECT_TRUE(fs::is_directory(path)) << item.path;
            continue;
        }
        EXPECT_TRUE(fs::is_regular_file(path)) << item.path;
        if (item.size) {
            const names::ScreenSize size = ImageFileSize(path);
            EXPECT_EQ(size.width, item.size->width) << item.path;
            EXPECT_EQ(size.height, item.size->height) << item.path;
        }
    }
}

TEST(DataFolderNamesTest, ScreenFolderNamesAndTables)
{
    EXPECT_EQ(names::ScreenFolderName({240, 400}), "240X400");
    EXPECT_EQ(names::ApplicationFolderName({480, 800}), "480x800");
    EXPECT_EQ(names::FallbackSkinModel({320, 480}), "320X480(Pallatix4.0)");
    EXPECT_EQ(names::LoadingFrameName(7), "loading07.png");
    EXPECT_EQ(names::IntroPictureName(334), "IntroBackground.png");
    EXPECT_EQ(names::IntroPictureName(335), "");
    EXPECT_EQ(std::size(names::kTutorialMovies), 49u);
    EXPECT_EQ(std::size(names::kTutorialPanelImages), 22u);
    // The showcase and skin names are the string table's.
    EXPECT_EQ(ResourceString(names::ShowcaseNameIds(PROJECT_NONTOUCH)[2]), "GreenCaterpillar");
    EXPECT_EQ(ResourceString(names::ShowcaseNameIds(PROJECT_ORMO_2X)[5]), "Waterdrop");
    EXPECT_EQ(ResourceString(names::kDefaultSkinId), "Default Blue");
    EXPECT_EQ(ResourceString(names::kSkinFirstId + names::kSkinCount - 1), "Default Orange");
    EXPECT_EQ(ResourceString(6039), names::kHelpFile);
    EXPECT_EQ(ResourceString(6040), names::kQuickStartGuide);
    EXPECT_EQ(ResourceString(3047), names::kCanvasLeftImage);
    EXPECT_EQ(ResourceString(4321), names::kMyApplication);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(ResourceString(4654 + k), names::kFlashResourceFolders[k]);
    EXPECT_TRUE(names::FamilyFolder(ProjectType {4}).empty());
    EXPECT_TRUE(names::FamilyScreens(ProjectType {-1}).empty());
}

TEST(DataFolderNamesTest, ManifestTemplatesNameTheirFamilysApiVersionAndTheThemeType)
{
    int read = 0;
    for (const names::ManifestTemplate& manifest : names::kManifestTemplates) {
        for (const names::ScreenSize& lcd : names::ManifestScreens(manifest.projectType)) {
            const fs::path folder =
                GeneratedDataFolder() / names::kResources / names::ManifestFolder(manifest.platform, lcd);
            SCOPED_TRACE(folder.string());
            CDeviceThemeXml reader;
            ASSERT_TRUE(reader.CreateManifest(manifest.projectType));
            ASSERT_TRUE(reader.LoadManifest(folder, names::kManifestFile));
            EXPECT_EQ(reader.Manifest()->APIVersion, manifest.apiVersion);
            if (manifest.projectType == PROJECT_ORMO_2X) {
                EXPECT_EQ(reader.Manifest()->AppType, names::kManifestAppType);
            }
            ++read;
        }
    }
    EXPECT_EQ(read, 7);
    // The chooser's folder of a handset without a template is the templates' own.
    EXPECT_EQ(names::ManifestFolder("KEL4", {320, 480}), fs::path("Manifest/KEL4/320x480"));
    EXPECT_EQ(names::ManifestFolder("KEL2", {320, 480}), fs::path("Manifest"));
    EXPECT_EQ(names::ManifestFolder("KEL3", {240, 400}), fs::path("Manifest"));
    EXPECT_EQ(names::ManifestFolder("", {480, 800}), fs::path("Manifest"));
}

TEST(DataFolderNamesTest, TutorialMoviesAreFlashMoviesOfThePlayersStage)
{
    for (std::string_view movie : names::kTutorialMovies) {
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(GeneratedDataFolder() / names::kTutorialMovie / movie, bytes)) << movie;
        const auto header = ReadMovieHeader(bytes);
        ASSERT_TRUE(header) << movie;
        EXPECT_EQ(header->width, names::kTutorialMovieStage.width) << movie;
        EXPECT_EQ(header->height, names::kTutorialMovieStage.height) << movie;
        EXPECT_GT(header->frames, 1) << movie;
        EXPECT_EQ(bytes.substr(bytes.size() - 2), std::string(2, '\0')) << movie; // the end tag
    }
}
