#include "Data/FrameSharedValues.h"
#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Model/ProjectModel.h"
#include "Panes/AnimationStripModel.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

// Records whose every slot names a file of its own, so that a cell tells which slot it shows.
struct StripRecords {
    std::unique_ptr<Pallatix3ThemeRecord> theme3 = std::make_unique<Pallatix3ThemeRecord>();
    std::unique_ptr<Pallatix3ProjectRecord> project3 = std::make_unique<Pallatix3ProjectRecord>();
    std::unique_ptr<Pallatix4ThemeRecord> theme4 = std::make_unique<Pallatix4ThemeRecord>();
    std::unique_ptr<Pallatix4ProjectRecord> project4 = std::make_unique<Pallatix4ProjectRecord>();
    std::unique_ptr<NonTouchThemeRecord> theme0 = std::make_unique<NonTouchThemeRecord>();
    std::unique_ptr<NonTouchProjectRecord> project0 = std::make_unique<NonTouchProjectRecord>();

    StripRecords()
    {
        for (int i = 0; i < kMainMenuIconCount; ++i) {
            theme3->MainMenuIcon[i].src.Assign("icon" + std::to_string(i));
            theme4->MainMenuIcon[i].src.Assign("icon" + std::to_string(i));
        }
        theme3->IdleWallpaper.src.Assign("wallpaper");
        ImageSlotRecord* rssi[] = {&theme3->RssiIcon1,
                                   &theme3->RssiIcon2,
                                   &theme3->RssiIcon3,
                                   &theme3->RssiIcon4,
                                   &theme3->RssiIcon5,
                                   &theme3->RssiIcon6_AirplaneMode,
                                   &theme3->RssiIcon7_NetworkSearch,
                                   &theme3->RssiIcon8_NosimMode,
                                   &theme3->RssiIcon9_Noservice};
        for (int i = 0; i < 9; ++i)
            rssi[i]->src.Assign("rssi" + std::to_string(i + 1));
        for (int i = 0; i < kBatteryIconCount; ++i)
            theme3->BatteryIcon[i].src.Assign("battery" + std::to_string(i + 1));
        theme3->ThumbnailImage.src.Assign("thumbnail");
        theme3->PreviewImage.src.Assign("preview");
        project3->ORMOExportInfo.MainmenuIcon.src.Assign("ormo-icon");
        project3->ORMOExportInfo.LaunchImage.src.Assign("ormo-launch");
        project3->TargetInfo.MainmenuInfo.MainmenuNum.Assign("9");
        project3->TargetInfo.Platform.Assign("KEL1");
        theme4->LockWallpaper.src.Assign("lock-wallpaper");
        theme4->LockScreen.src.Assign("lock.swf");
        theme4->IdleWallpaper.src.Assign("idle-wallpaper");
        project4->TargetInfo.MainmenuInfo.MainmenuNum.Assign("12");
        project4->TargetInfo.LockScreenInfo.type.Assign("Image");
        project4->TargetInfo.IdleWallpaperInfo.type.Assign("image");
        project4->ORMOExportInfo.MainmenuIcon.src.Assign("ormo4-icon");
        project4->ORMOExportInfo.LaunchImage.src.Assign("ormo4-launch");
    }

    // The open project of the family over these records.
    const CProjectModel* Of(ProjectType type)
    {
        OpenProjectRecords records;
        records.type = type;
        if (type == PROJECT_NONTOUCH) {
            records.pNonTouchTheme = theme0.get();
            records.pNonTouchProject = project0.get();
        } else if (type == PROJECT_ORMO_2X) {
            records.pPallatix4Theme = theme4.get();
            records.pPallatix4Project = project4.get();
        } else {
            records.pPallatix3Theme = theme3.get();
            records.pPallatix3Project = project3.get();
        }
        CProjectModel& project = projects[static_cast<std::size_t>(ToInt(type))];
        (void)project.Bind(records, {});
        return &project;
    }

    std::array<CProjectModel, kProjectTypeCount> projects;
};

// The main-frame values of a 240-wide Pallatix 4.0 handset.
SStripFrameValues Pallatix4FrameValues()
{
    CFrameSharedValues frame;
    frame.SetMainMenuLayout(3);
    return {frame.GetLastMainMenuItem(), frame.GetDockEntries(), frame.GetPageEntries()};
}

SStripFrameValues Pallatix3FrameValues()
{
    return {33, {}, {}};
}

std::string CellSource(const CAnimationStripModel& model, int cell)
{
    const ImageSlotRecord* slot = model.GetCellSlot(cell);
    return slot ? slot->src.Str() : "(none)";
}

} // namespace

TEST(AnimationStripModelTest, EachCellShowsTheSlotOfItsFamilyCodeAndHandset)
{
    StripRecords records;
    const std::vector<int> pages = Pallatix4FrameValues().pageEntries;
    ASSERT_GT(pages.size(), 24u);
    struct Case {
        ProjectType type;
        bool kel3;
        int code;
        int cellCount;
        int cell;
        std::string source;
    };
    const Case cases[] = {
        {PROJECT_FEATURE_TOUCH, false, 1, 16, 0, "wallpaper"},
        {PROJECT_FEATURE_TOUCH, false, 3, 16, 1, "rssi1"},
        {PROJECT_FEATURE_TOUCH, false, 4, 16, 9, "rssi9"},
        {PROJECT_FEATURE_TOUCH, false, 2, 16, 10, "battery1"},
        {PROJECT_FEATURE_TOUCH, false, 2, 16, 15, "battery6"},
        {PROJECT_FEATURE_TOUCH, false, 2, 16, 16, "(none)"},
        // Pages of 9 for 30 page items: 9, 9, 9, 3; the shortcuts first on other handsets.
        {PROJECT_FEATURE_TOUCH, false, 5, 12, 2, "icon2"},
        {PROJECT_FEATURE_TOUCH, false, 6, 12, 3, "icon3"},
        {PROJECT_FEATURE_TOUCH, false, 7, 12, 3, "icon12"},
        {PROJECT_FEATURE_TOUCH, false, 7, 12, 1, "icon1"},
        {PROJECT_FEATURE_TOUCH, false, 9, 6, 5, "icon32"},
        {PROJECT_FEATURE_TOUCH, false, 10, 3, 0, "icon0"},
        {PROJECT_FEATURE_TOUCH, true, 5, 9, 0, "icon3"},
        {PROJECT_FEATURE_TOUCH, true, 7, 9, 0, "icon12"},
        {PROJECT_FEATURE_TOUCH, true, 9, 3, 2, "icon32"},
        {PROJECT_ORMO_1X, false, 18, 2, 1, "preview"},
        {PROJECT_ORMO_1X, false, 21, 2, 0, "ormo-icon"},
        {PROJECT_ORMO_1X, false, 23, 2, 1, "ormo-launch"},
        {PROJECT_ORMO_1X, false, 12, 0, 0, "(none)"},
        {PROJECT_ORMO_1X, false, 13, 0, 0, "(none)"},
        // Four dock cells (slots 0, 1, 44, 45), then pages of 12 of the 33 page entries.
        {PROJECT_ORMO_2X, false, 5, 16, 0, "icon0"},
        {PROJECT_ORMO_2X, false, 6, 16, 3, "icon45"},
        {PROJECT_ORMO_2X, false, 6, 16, 4, "icon" + std::to_string(pages[0])},
        {PROJECT_ORMO_2X, false, 7, 16, 5, "icon" + std::to_string(pages[13])},
        {PROJECT_ORMO_2X, false, 8, 13, 12, "icon" + std::to_string(pages[32])},
        {PROJECT_ORMO_2X, false, 9, 4, 3, "icon45"},
        {PROJECT_ORMO_2X, false, 2, 1, 0, "lock-wallpaper"},
        {PROJECT_ORMO_2X, false, 4, 1, 0, "idle-wallpaper"},
        {PROJECT_ORMO_2X, false, 16, 2, 1, "ormo4-launch"},
        {PROJECT_ORMO_2X, false, 18, 0, 0, "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("family " + std::to_string(ToInt(c.type)) + " code " + std::to_string(c.code) + " cell " +
                     std::to_string(c.cell) + (c.kel3 ? " KEL3" : ""));
        records.project3->TargetInfo.Platform.Assign(c.kel3 ? "KEL3" : "KEL1");
        CAnimationStripModel model;
        model.Bind(records.Of(c.type), c.type == PROJECT_ORMO_2X ? Pallatix4FrameValues() : Pallatix3FrameValues());
        if (c.type == PROJECT_ORMO_2X)
            model.ShowPallatix4Element(c.code);
        else
            model.ShowPallatix3Element(c.code);
        EXPECT_EQ(model.CellCount(), c.cellCount);
        EXPECT_EQ(CellSource(model, c.cell), c.source);
        EXPECT_EQ(model.ItemOfCell(c.cell), c.kel3 && c.code >= 5 ? c.cell + 3 : c.cell);
    }
}

TEST(AnimationStripModelTest, GroupsAreLabelledAndSeparated)
{
    StripRecords records;
    CAnimationStripModel model;
    model.Bind(records.Of(PROJECT_FEATURE_TOUCH), Pallatix3FrameValues());
    model.ShowPallatix3Element(1);
    EXPECT_EQ(model.Separators(), (std::vector<int> {1, 10}));
    const std::vector<SStripCell> cells = model.Cells();
    EXPECT_EQ(cells[0].labelId, 4551);
    EXPECT_EQ(cells[1].labelId, 4510);
    EXPECT_EQ(cells[2].labelId, 0);
    EXPECT_EQ(cells[10].labelId, 4503);

    model.ShowPallatix3Element(8);
    EXPECT_EQ(model.Separators(), (std::vector<int> {3}));
    EXPECT_EQ(model.Cells()[3].labelId, 4566); // "Mainmenu Page 3"
}

TEST(AnimationStripModelTest, AFlashWallpaperShowsItsStillUnderTheMovieName)
{
    StripRecords records;
    CAnimationStripModel model;
    model.Bind(records.Of(PROJECT_ORMO_2X), Pallatix4FrameValues());
    records.project4->TargetInfo.LockScreenInfo.type.Assign("flash");
    model.ShowPallatix4Element(1);
    ASSERT_EQ(model.CellCount(), 1);
    EXPECT_EQ(model.Cells()[0].image, "flash_lockscreen_image.png");
    EXPECT_EQ(model.Cells()[0].name, "lock.swf");
    EXPECT_TRUE(model.Separators().empty());

    records.theme4->LockScreen.src.Clear();
    EXPECT_EQ(model.Cells()[0].image, "");
    EXPECT_EQ(model.Separators(), (std::vector<int> {1}));
}

TEST(AnimationStripModelTest, PagingRefusesAnEmptyPageSizeAndTheLastPageHoldsTheRest)
{
    struct Case {
        int pageSize;
        int items;
        std::vector<int> itemsOnPages; // pages 0 to 5
    };
    const Case cases[] = {
        {0, 30, {0, 0, 0, 0, 0, 0}},     {-4, 30, {0, 0, 0, 0, 0, 0}},   {9, 30, {9, 9, 9, 3, 0, 0}},
        {10, 30, {10, 10, 10, 0, 0, 0}}, {20, 33, {20, 13, 0, 0, 0, 0}}, {12, 0, {0, 0, 0, 0, 0, 0}},
        {5, 99, {5, 5, 5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("page size " + std::to_string(c.pageSize) + ", items " + std::to_string(c.items));
        const SMainMenuPaging paging = SMainMenuPaging::Make(c.pageSize, c.items);
        std::vector<int> items;
        for (int page = 0; page < SMainMenuPaging::kMaxPages; ++page)
            items.push_back(paging.ItemsOnPage(page));
        EXPECT_EQ(items, c.itemsOnPages);
    }

    // A page size larger than the layout's page entries shows no cell past them.
    StripRecords records;
    records.project4->TargetInfo.MainmenuInfo.MainmenuNum.Assign("20");
    CAnimationStripModel model;
    model.Bind(records.Of(PROJECT_ORMO_2X), Pallatix4FrameValues());
    model.ShowPallatix4Element(7);
    EXPECT_EQ(model.CellCount(), 4 + 13);
    records.project3->TargetInfo.MainmenuInfo.MainmenuNum.Assign("0");
    model.Bind(records.Of(PROJECT_FEATURE_TOUCH), Pallatix3FrameValues());
    model.ShowPallatix3Element(6);
    EXPECT_EQ(model.CellCount(), 3);
}

TEST(AnimationStripModelTest, TheTargetSlotIsTheEmptySlotAddImageFills)
{
    StripRecords records;
    records.theme3->RssiIcon3.src.Clear();
    records.theme3->MainMenuIcon[1].src.Clear();
    records.theme3->MainMenuIcon[3].src.Clear();
    records.theme3->MainMenuIcon[12].src.Clear();
    for (int i = 0; i < 6; ++i)
        records.theme4->MainMenuIcon[i].src.Clear();
    records.theme4->MainMenuIcon[0].src.Assign("kept");
    records.theme4->LockScreen.src.Clear();
    struct Case {
        std::string name;
        ProjectType type;
        bool kel3;
        const char* lockType;
        int code;
        int item; // as the canvas selects it; -1: the element's first cell
        const ImageSlotRecord* target;
    };
    const Case cases[] = {
        {"RSSI 3 chosen on the canvas", PROJECT_FEATURE_TOUCH, false, "image", 3, 2, &records.theme3->RssiIcon3},
        {"a filled RSSI icon", PROJECT_FEATURE_TOUCH, false, "image", 3, 1, nullptr},
        {"a shortcut of page 1", PROJECT_FEATURE_TOUCH, false, "image", 6, 1, &records.theme3->MainMenuIcon[1]},
        {"the first icon of page 2", PROJECT_FEATURE_TOUCH, false, "image", 7, 3, &records.theme3->MainMenuIcon[12]},
        {"KEL3: the first page's first cell", PROJECT_FEATURE_TOUCH, true, "image", 5, 3,
         &records.theme3->MainMenuIcon[3]},
        {"KEL3: page 2's first cell", PROJECT_FEATURE_TOUCH, true, "image", 7, 3, &records.theme3->MainMenuIcon[12]},
        {"Submenu", PROJECT_FEATURE_TOUCH, false, "image", 12, -1, nullptr},
        {"Etc.", PROJECT_ORMO_1X, false, "image", 18, 0, nullptr},
        {"family 3 page 1 takes the first empty icon", PROJECT_ORMO_2X, false, "image", 5, -1,
         &records.theme4->MainMenuIcon[1]},
        {"a Flash lock screen takes the movie's slot", PROJECT_ORMO_2X, false, "FLASH", 2, -1,
         &records.theme4->LockScreen},
        {"an image lock screen its wallpaper", PROJECT_ORMO_2X, false, "image", 2, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        records.project3->TargetInfo.Platform.Assign(c.kel3 ? "KEL3" : "KEL1");
        records.project4->TargetInfo.LockScreenInfo.type.Assign(c.lockType);
        CAnimationStripModel model;
        if (c.type == PROJECT_ORMO_2X) {
            model.Bind(records.Of(c.type), Pallatix4FrameValues());
            model.ShowPallatix4Element(c.code);
            if (c.item >= 0)
                model.SelectSlotPallatix4(c.item, c.code);
        } else {
            model.Bind(records.Of(c.type), Pallatix3FrameValues());
            model.ShowPallatix3Element(c.code);
            if (c.item >= 0)
                model.SelectSlotPallatix3(c.item, c.code);
        }
        EXPECT_EQ(model.FindEmptySlot(), c.target);
    }
}

TEST(AnimationStripModelTest, OnlyAFlashWallpaperOrLockScreenIsAFlashBackground)
{
    StripRecords records;
    records.project4->TargetInfo.LockScreenInfo.type.Assign("Flash");
    records.project4->TargetInfo.IdleWallpaperInfo.type.Assign("image");
    CAnimationStripModel model;
    model.Bind(records.Of(PROJECT_ORMO_2X), Pallatix4FrameValues());
    const std::pair<int, bool> cases[] = {{1, true}, {2, true}, {3, false}, {4, false}, {5, false}, {16, false}};
    for (const auto& [code, flash] : cases) {
        model.ShowPallatix4Element(code);
        EXPECT_EQ(model.IsFlashBackground(), flash) << "code " << code;
    }
}

TEST(AnimationStripModelTest, ControlTogglesACellAndTheSelectionStaysSorted)
{
    StripRecords records;
    CAnimationStripModel model;
    model.Bind(records.Of(PROJECT_FEATURE_TOUCH), Pallatix3FrameValues());
    model.ShowPallatix3Element(1);
    EXPECT_EQ(model.Selection(), (std::vector<int> {0}));
    for (int cell : {7, 3, 12}) {
        model.SetCurrent(cell);
        model.SelectCurrentItem(false, true);
    }
    EXPECT_EQ(model.Selection(), (std::vector<int> {0, 3, 7, 12}));
    model.SetCurrent(3);
    model.SelectCurrentItem(false, true);
    EXPECT_EQ(model.Selection(), (std::vector<int> {0, 7, 12}));
    model.SelectCurrentItem(false, false);
    EXPECT_EQ(model.Selection(), (std::vector<int> {3}));
    model.SetAnchor(5);
    model.SelectRange(2);
    EXPECT_EQ(model.Selection(), (std::vector<int> {2, 3, 4, 5}));

    // A rubber band from cell 1's middle to cell 2's touches both; one in the label row none.
    model.SetCurrent(9);
    model.SelectInRectangle(160, 60, 215, 80);
    EXPECT_EQ(model.Selection(), (std::vector<int> {1, 2}));
    EXPECT_EQ(model.Current(), 2);
    model.SelectInRectangle(10, 2, 300, 12);
    EXPECT_EQ(model.Selection(), (std::vector<int> {2}));
}

TEST(AnimationStripModelTest, AFeaturePhoneElementBindsItsAnimationOrNothing)
{
    StripRecords records;
    NonTouchAnimObjectInfo& animations = records.project0->AnimObjectInfo;
    animations.IdleBgAnimObj.frames.resize(3);
    animations.IdleBgAnimObj.frame.Assign("3");
    animations.MenuIconAnimObj.FocusMenuAnimObj[1].anim.frames.resize(2);
    animations.MenuIconAnimObj.FocusMenuAnimObj[1].anim.frame.Assign("9"); // more than the array holds
    animations.MenuIconAnimObj.MainMenuNum.Assign("12");
    records.theme0->MainMenuBgType.Assign("image");
    struct Case {
        int code;
        int item;
        std::string idleType;
        bool editable;
        bool notAnimated;
        int frames;
    };
    const Case cases[] = {
        {4, 0, "animated", true, false, 3}, {4, 0, "Animated", false, true, 0},  {8, 0, "animated", false, true, 0},
        {14, 0, "", true, false, 0},        {15, 2, "", true, false, 2},         {15, 0, "", false, false, 0},
        {16, 48, "", false, false, 0},      {3, 1, "animated", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " item " + std::to_string(c.item));
        records.theme0->IdleBgType.Assign(c.idleType);
        CAnimationStripModel model;
        model.Bind(records.Of(PROJECT_NONTOUCH), {});
        model.ShowNonTouchElement(c.item, c.code);
        EXPECT_EQ(model.IsEditable(), c.editable);
        EXPECT_EQ(model.IsNotAnimated(), c.notAnimated);
        EXPECT_EQ(model.AcceptsDrops(), c.editable || c.notAnimated);
        EXPECT_EQ(model.FrameCount(), c.frames);
        EXPECT_EQ(model.CellCount(), c.frames);
    }
}

// Ordered by position, the files keep the animations of the items in use only; ordered by
// application, all of them. An item the files do not keep is not bound, so no edit of it is lost.
TEST(AnimationStripModelTest, AMainMenuAnimationIsBoundOnlyWhereTheFilesKeepIt)
{
    StripRecords records;
    records.project0->AnimObjectInfo.MenuIconAnimObj.MainMenuNum.Assign("12");
    struct Case {
        const char* ordering;
        int code;
        int item;
        bool editable;
    };
    const Case cases[] = {
        {"position", 15, 12, true},    {"position", 15, 13, false},   {"position", 16, 30, false},
        {"application", 15, 30, true}, {"application", 16, 47, true}, {"application", 16, 48, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ordering) + " code " + std::to_string(c.code) + " item " + std::to_string(c.item));
        records.theme0->MainMenuOrderingType.Assign(c.ordering);
        CAnimationStripModel model;
        model.Bind(records.Of(PROJECT_NONTOUCH), {});
        model.ShowNonTouchElement(c.item, c.code);
        EXPECT_EQ(model.IsEditable(), c.editable);
    }
}

TEST(AnimationStripModelTest, FramesHaveAGapBeforeEachAndOneAfterTheLast)
{
    StripRecords records;
    AnimObjectHeader& anim = records.project0->AnimObjectInfo.MenuIconAnimObj.FocusBgAnimObj;
    anim.frames.resize(255);
    anim.frame.Assign("255");
    CAnimationStripModel model;
    model.Bind(records.Of(PROJECT_NONTOUCH), {});
    model.ShowNonTouchElement(0, 14);
    model.SetClientWidth(500);
    model.SetScrollPos(1000000);
    EXPECT_EQ(model.ScrollPos(), 10 + 100 * 255 - 500);
    const int scroll = model.ScrollPos();
    EXPECT_EQ(model.GapAt(10 + 100 * 255 - 5 - scroll, 50), 255);
    EXPECT_EQ(model.CellAt(10 + 100 * 254 + 45 - scroll, 50), 254);
    EXPECT_EQ(model.CellAt(10 + 100 * 255 + 45 - scroll, 50), -1);
    EXPECT_EQ(model.GapAt(10 + 100 * 256 - 5 - scroll, 50), -1);
}

TEST(AnimationStripModelTest, ImagesFitTheCellBox)
{
    struct Case {
        int width;
        int height;
        SStripImagePlace place;
    };
    const Case cases[] = {
        {89, 119, {0, 20, 89, 119}}, {40, 60, {25, 50, 40, 60}},   {90, 100, {5, 35, 80, 100 * 80.0 / 90}},
        {150, 150, {5, 40, 80, 80}}, {50, 200, {32, 30, 25, 100}}, {300, 600, {20, 30, 50, 100}},
        {0, 10, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const SStripImagePlace place = FitImageInCell(c.width, c.height);
        EXPECT_DOUBLE_EQ(place.x, c.place.x);
        EXPECT_DOUBLE_EQ(place.y, c.place.y);
        EXPECT_DOUBLE_EQ(place.width, c.place.width);
        EXPECT_DOUBLE_EQ(place.height, c.place.height);
    }
}

TEST(AnimationStripModelTest, ACanvasSelectionScrollsItsCellIntoView)
{
    StripRecords records;
    CAnimationStripModel model;
    model.Bind(records.Of(PROJECT_FEATURE_TOUCH), Pallatix3FrameValues());
    model.SetClientWidth(2000);
    model.ShowPallatix3Element(4);
    EXPECT_EQ(model.ScrollExtent(), 0); // 16 cells fit
    model.SetClientWidth(500);
    const int extent = 10 + 1600 - 500;
    EXPECT_EQ(model.ScrollExtent(), extent);
    model.SelectSlotPallatix3(2, 4); // battery 3: cell 12
    EXPECT_EQ(model.Current(), 12);
    EXPECT_EQ(model.SubItem(), 2);
    EXPECT_EQ(model.ScrollPos(), extent);
    model.SelectSlotPallatix3(0, 3); // cell 1 lies left of the window
    EXPECT_EQ(model.ScrollPos(), 100);
    model.SelectSlotPallatix3(3, 3); // cell 4 is in view: no scroll
    EXPECT_EQ(model.ScrollPos(), 100);
}
