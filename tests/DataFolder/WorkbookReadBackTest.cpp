// The generated handset workbooks, read through the program's tables: a visible model for every
// family and screen size the showcases serve, the special model, a picture per model, and an
// emulator skin per model whose images and keys fit its layout.

#include "Data/DataFolderNames.h"
#include "Data/EmulatorSkinDB.h"
#include "Data/ProjectType.h"
#include "Data/ZorvaneNonTouchModelDB.h"
#include "Data/ZorvanePallatix3ModelDB.h"
#include "Data/ZorvanePallatix4ModelDB.h"
#include "DataFolderFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

namespace names = DataFolderNames;
namespace fs = std::filesystem;

struct Model {
    ProjectType projectType;
    names::ScreenSize lcd;
    std::string platform;
};

fs::path DataBase()
{
    return GeneratedDataFolder() / names::kDataBase;
}

// Every row of a model table, by display name; every row must be offered.
template <typename Table>
void ReadModels(Table& table, const std::function<ProjectType(const Table&)>& typeOf,
                std::map<std::string, Model>& models)
{
    ASSERT_TRUE(table.Open()) << table.LastError();
    for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
        EXPECT_TRUE(table.IsOffered()) << table.m_strDisplayName;
        EXPECT_FALSE(table.Description.empty()) << table.m_strDisplayName;
        const bool added = models
                               .emplace(table.m_strDisplayName,
                                        Model {typeOf(table), {table.ScreenWidth, table.ScreenHeight}, table.Platform})
                               .second;
        EXPECT_TRUE(added) << "two rows of " << table.m_strDisplayName;
    }
    table.Close();
}

std::map<std::string, Model> AllModels()
{
    std::map<std::string, Model> models;
    CZorvaneNonTouchModelDB nonTouch(DataBase());
    ReadModels<CZorvaneNonTouchModelDB>(
        nonTouch, [](const auto&) { return PROJECT_NONTOUCH; }, models);
    CZorvanePallatix3ModelDB pallatix3(DataBase());
    ReadModels<CZorvanePallatix3ModelDB>(
        pallatix3, [](const auto& t) { return t.Platform == "KEL3" ? PROJECT_FEATURE_TOUCH : PROJECT_ORMO_1X; },
        models);
    CZorvanePallatix4ModelDB pallatix4(DataBase());
    ReadModels<CZorvanePallatix4ModelDB>(
        pallatix4, [](const auto&) { return PROJECT_ORMO_2X; }, models);
    return models;
}

// The scale at which the emulator windows draw a screen.
double EmulatorScale(ProjectType projectType, names::ScreenSize lcd)
{
    if (projectType == PROJECT_NONTOUCH)
        return lcd.width == 128 ? 2.0 : lcd.width == 480 ? 0.5 : 1.0;
    if (projectType == PROJECT_ORMO_2X && lcd.width == 320)
        return 0.75;
    return lcd.width == 480 ? 0.5 : 1.0;
}

// The keys an emulator window of a family uses.
std::vector<int> KeysOf(ProjectType projectType)
{
    if (projectType == PROJECT_NONTOUCH) {
        std::vector<int> keys;
        for (int k = SKIN_KEY_SELECT; k <= SKIN_KEY_NUM_SHARP; ++k)
            keys.push_back(k);
        return keys;
    }
    if (projectType == PROJECT_ORMO_2X)
        return {SKIN_KEY_BACK, SKIN_KEY_END, SKIN_KEY_SEND, SKIN_KEY_HOME_MENU, SKIN_KEY_LOCK, SKIN_KEY_UNLOCK};
    return {SKIN_KEY_BACK, SKIN_KEY_END, SKIN_KEY_SEND};
}

void ExpectSkinFits(CEmulatorSkinDB& skins, const std::string& model, ProjectType projectType, names::ScreenSize lcd)
{
    ASSERT_EQ(skins.FindModel(model), WorkbookScan::Found) << model;
    const double scale = EmulatorScale(projectType, lcd);
    EXPECT_EQ(skins.ScreenWidth, int(lcd.width * scale)) << model;
    EXPECT_EQ(skins.ScreenHeight, int(lcd.height * scale)) << model;
    const fs::path folder = GeneratedDataFolder() / names::kResources / names::kEmulator / model;
    const names::ScreenSize top = ImageFileSize(folder / skins.TopSkinImage);
    const names::ScreenSize left = ImageFileSize(folder / skins.LeftSkinImage);
    const names::ScreenSize right = ImageFileSize(folder / skins.RightSkinImage);
    const names::ScreenSize bottom = ImageFileSize(folder / skins.BottomSkinImage);
    // The four images frame the screen where the row puts it.
    EXPECT_EQ(left.width, skins.DrowOffsetX) << model;
    EXPECT_EQ(top.height, skins.DrowOffsetY) << model;
    EXPECT_EQ(left.height, skins.ScreenHeight) << model;
    EXPECT_EQ(right.height, skins.ScreenHeight) << model;
    EXPECT_EQ(top.width, left.width + skins.ScreenWidth + right.width) << model;
    EXPECT_EQ(bottom.width, top.width) << model;
    const int windowHeight = top.height + skins.ScreenHeight + bottom.height;
    for (int key : KeysOf(projectType)) {
        const SkinKeyColumns& k = skins.Keys[key];
        EXPECT_GT(k.Width, 0) << model << " " << kSkinKeyNames[key];
        EXPECT_GT(k.Height, 0) << model << " " << kSkinKeyNames[key];
        EXPECT_GE(k.X, 0) << model;
        EXPECT_GE(k.Y, 0) << model;
        EXPECT_LE(k.X + k.Width, top.width) << model << " " << kSkinKeyNames[key];
        EXPECT_LE(k.Y + k.Height, windowHeight) << model << " " << kSkinKeyNames[key];
        const bool onScreen = k.X < skins.DrowOffsetX + skins.ScreenWidth && k.X + k.Width > skins.DrowOffsetX &&
                              k.Y < skins.DrowOffsetY + skins.ScreenHeight && k.Y + k.Height > skins.DrowOffsetY;
        EXPECT_FALSE(onScreen) << model << " " << kSkinKeyNames[key];
    }
}

} // namespace

TEST(WorkbookReadBackTest, EveryShowcaseSizeHasAVisibleModelWithAPicture)
{
    const auto models = AllModels();
    for (ProjectType type : {PROJECT_NONTOUCH, PROJECT_FEATURE_TOUCH, PROJECT_ORMO_1X, PROJECT_ORMO_2X}) {
        for (const names::ScreenSize& lcd : names::FamilyScreens(type)) {
            const bool served = std::any_of(models.begin(), models.end(), [&](const auto& model) {
                return model.second.projectType == type && model.second.lcd == lcd;
            });
            EXPECT_TRUE(served) << "family " << ToInt(type) << " " << names::ScreenFolderName(lcd);
        }
    }
    const auto tamblo = models.find(std::string(names::kTambloModel));
    ASSERT_NE(tamblo, models.end());
    EXPECT_EQ(tamblo->second.projectType, PROJECT_FEATURE_TOUCH);
    EXPECT_EQ(tamblo->second.lcd, (names::ScreenSize {240, 400}));
    for (const auto& [name, model] : models) {
        const names::ScreenSize picture =
            ImageFileSize(DataBase() / (name + std::string(names::kModelPictureExtension)));
        EXPECT_EQ(picture, names::kModelPictureSize) << name;
    }
}

TEST(WorkbookReadBackTest, EveryModelAndEveryDefaultHasASkinThatFitsItsImages)
{
    CEmulatorSkinDB skins(DataBase());
    for (const auto& [name, model] : AllModels())
        ExpectSkinFits(skins, name, model.projectType, model.lcd);
    for (const names::ScreenSize& lcd : names::kPallatix4Screens)
        ExpectSkinFits(skins, names::FallbackSkinModel(lcd), PROJECT_ORMO_2X, lcd);
    ASSERT_TRUE(skins.Open()) << skins.LastError();
    int rows = 0;
    for (skins.MoveFirst(); !skins.IsEOF(); skins.MoveNext())
        ++rows;
    EXPECT_EQ(rows, int(AllModels().size() + std::size(names::kPallatix4Screens)));
}
