#include "BoundNonTouchScreens.h"
#include "Data/EmulatorSkinDB.h"
#include "Data/ThemeCommon.h"
#include "Screens/EmulatorTimers.h"
#include "Screens/NonTouchEmulator.h"
#include "Screens/VirtualKeys.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>

namespace names = DataFolderNames;

namespace {

std::filesystem::path GeneratedData()
{
    return VELUNOR_DATA_FOLDER;
}

class CRecordingTimers final : public IEmulatorTimers {
public:
    void StartTimer(int id, int milliseconds) override { running[id] = milliseconds; }
    void StopTimer(int id) override { running.erase(id); }
    bool IsRunning(int id) const { return running.count(id) != 0; }
    std::map<int, int> running;
};

// The Default feature-phone showcase bound to the four screens, as the view binds them, and an
// emulator core over them with the generated data folder's skins.
class NonTouchEmulatorTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.IsLoaded());
        emulator.SetEmulatorFolder(GeneratedData() / names::kResources);
        const EmulatorSkinProblem problem = emulator.InitEmulator(skins, fixture.Project(), 1);
        ASSERT_FALSE(problem.bFailed) << problem.strMessage;
        emulator.Open();
    }

    void PressAll(std::initializer_list<int> keys)
    {
        for (int key : keys)
            emulator.PressSkinKey(key);
    }

    BoundNonTouchScreens screens;
    NonTouchProjectFixture& fixture = screens.fixture;
    CNonTouchIdleScreen& idle = screens.idle;
    CNonTouchMainMenuScreen& menu = screens.menu;
    CNonTouchDialScreen& dial = screens.dial;
    CRecordingTimers timers;
    CEmulatorSkinDB skins {GeneratedData() / names::kDataBase};
    CNonTouchEmulator emulator {screens.Screens(), timers};
};

} // namespace

TEST(NavigationTableTest, MovesThroughTheGridAndJoinsItsEnds)
{
    struct Case {
        int items;
        int gridType;
        int from;
        NavigationEntry moves;
    };
    const Case cases[] = {
        {9, 1, 6, {3, 1, 5, 7}},  // down from the bottom row: the top of the next column
        {9, 1, 8, {5, 0, 7, 0}},  // the last item leads back to the first
        {9, 1, 0, {8, 3, 8, 1}},  // up from the first: the last
        {9, 1, 1, {6, 4, 0, 2}},  // up from the top row: the bottom of the previous column
        {12, 2, 8, {4, 1, 7, 9}}, // four columns
        {2, 1, 1, {1, 0, 0, 0}},  // fewer items than columns: no move leaves the items
        {2, 2, 0, {1, 0, 1, 1}},  {3, 2, 1, {1, 1, 0, 2}}, {9, 0, 4, {0, 0, 0, 0}}, // no grid: no moves
    };
    for (const Case& c : cases) {
        const std::vector<NavigationEntry> table = BuildNavigationTable(c.items, c.gridType);
        ASSERT_EQ(static_cast<int>(table.size()), c.items);
        EXPECT_EQ(table[static_cast<std::size_t>(c.from)], c.moves)
            << c.items << " items, grid " << c.gridType << ", from " << c.from;
    }
    for (int columns = 1; columns <= 2; ++columns)
        for (int items = 0; items <= 16; ++items)
            for (const NavigationEntry& e : BuildNavigationTable(items, columns))
                for (int to : {e.up, e.down, e.left, e.right})
                    EXPECT_TRUE(to >= 0 && to < items) << items << " items";
}

TEST(EmulatorSkinTest, ScreenScaleFollowsTheScreenClass)
{
    const CanvasZoom kept(75);
    EXPECT_EQ(EmulatorScreenScale(0, kept).Percent(), 200);
    for (int screenClass : {1, 2, 3})
        EXPECT_EQ(EmulatorScreenScale(screenClass, kept).Percent(), 100) << screenClass;
    EXPECT_EQ(EmulatorScreenScale(4, kept).Percent(), 75);
    EXPECT_EQ(EmulatorScreenScale(5, kept).Percent(), 50);
}

TEST(EmulatorSkinTest, AHandsetWithoutAModelOfItsOwnGetsASkinOfItsScreenSize)
{
    for (const std::string_view model : {std::string_view("TBD"), std::string_view("No Such Phone"),
                                         std::string_view("../Handset"), std::string_view("")}) {
        CEmulatorSkinDB table(GeneratedData() / names::kDataBase);
        EmulatorSkinLayout layout;
        const std::filesystem::path emulatorFolder = GeneratedData() / names::kResources / names::kEmulator;
        const EmulatorSkinProblem problem =
            LoadEmulatorSkin(table, emulatorFolder, model, {}, {240, 320}, kUnitZoom, layout);
        ASSERT_FALSE(problem.bFailed) << model << ": " << problem.strMessage;
        EXPECT_EQ(table.ScreenWidth, 240);
        EXPECT_EQ(table.ScreenHeight, 320);
        for (const EmulatorSkinImage& image : layout.images) {
            EXPECT_GT(image.size.width, 0) << model;
            const std::string file = image.file.lexically_normal().string();
            EXPECT_EQ(file.rfind(emulatorFolder.lexically_normal().string(), 0), 0u) << file;
        }
        // The screen lies between the skin images, and the window holds all of them.
        const EmulatorSkinImage& right = layout.images[SKIN_RIGHT];
        EXPECT_EQ(right.position.x, layout.images[SKIN_LEFT].size.width + 240) << model;
        EXPECT_EQ(layout.window.width, right.position.x + right.size.width) << model;
        EXPECT_GT(layout.keys[SKIN_KEY_SELECT].width, 0) << model;
    }
}

TEST(EmulatorSkinTest, AMissingWorkbookOrImageIsToldAndTheWindowStillHoldsTheScreen)
{
    TempFolder empty;
    CEmulatorSkinDB missing(empty.Path());
    EmulatorSkinLayout layout;
    EmulatorSkinProblem problem =
        LoadEmulatorSkin(missing, empty.Path(), "TBD", {}, {128, 160}, EmulatorScreenScale(0, kUnitZoom), layout);
    EXPECT_TRUE(problem.bFailed);
    EXPECT_NE(problem.strMessage.find("EmulatorSkinDB"), std::string::npos) << problem.strMessage;
    EXPECT_EQ(layout.scale.Percent(), 200);
    EXPECT_GE(layout.window.width, 256);
    EXPECT_GE(layout.window.height, 320);

    CEmulatorSkinDB table(GeneratedData() / names::kDataBase);
    problem = LoadEmulatorSkin(table, empty.Path(), "TBD", {}, {240, 320}, kUnitZoom, layout);
    EXPECT_TRUE(problem.bFailed) << "the skin images are not in that folder";
    EXPECT_NE(problem.strMessage.find(table.TopSkinImage), std::string::npos) << problem.strMessage;
    EXPECT_GE(layout.window.width, layout.drawOffset.x + 240);
    EXPECT_GE(layout.window.height, layout.drawOffset.y + 320);
}

TEST_F(NonTouchEmulatorTest, SkinKeysStepThroughTheScreens)
{
    struct Case {
        std::vector<int> keys;
        EmulatorState state;
    };
    const Case cases[] = {
        {{SKIN_KEY_SELECT}, EmulatorState::MainMenu},
        {{SKIN_KEY_SELECT, SKIN_KEY_SELECT}, EmulatorState::Submenu},
        {{SKIN_KEY_SELECT, SKIN_KEY_SELECT, SKIN_KEY_BACK}, EmulatorState::MainMenu},
        {{SKIN_KEY_SELECT, SKIN_KEY_BACK}, EmulatorState::Idle},
        {{SKIN_KEY_NUM5}, EmulatorState::Dial},
        {{SKIN_KEY_NUM5, SKIN_KEY_SELECT}, EmulatorState::Submenu},
        {{SKIN_KEY_NUM5, SKIN_KEY_BACK}, EmulatorState::Idle}, // the number became empty
        {{SKIN_KEY_NUM5, SKIN_KEY_NUM6, SKIN_KEY_BACK}, EmulatorState::Dial},
        {{SKIN_KEY_SELECT, SKIN_KEY_SELECT, SKIN_KEY_END}, EmulatorState::Idle},
        {{SKIN_KEY_NUM1, SKIN_KEY_SEND}, EmulatorState::Idle},
        {{SKIN_KEY_BACK}, EmulatorState::Idle},
        {{SKIN_KEY_NAVI_UP}, EmulatorState::Idle},
    };
    for (const Case& c : cases) {
        emulator.Open();
        for (int key : c.keys)
            emulator.PressSkinKey(key);
        EXPECT_EQ(emulator.State(), c.state) << "after " << c.keys.size() << " keys, first " << c.keys.front();
    }
}

TEST_F(NonTouchEmulatorTest, KeyboardKeysStepThroughTheScreens)
{
    struct Case {
        std::vector<int> keys;
        EmulatorState state;
    };
    const Case cases[] = {
        {{kKeyEnter}, EmulatorState::MainMenu},
        {{kKeyEnter, kKeyEnter}, EmulatorState::Submenu},
        {{kKeyEnter, kKeyNumpad0 + 3}, EmulatorState::Submenu},
        {{kKeyEnter, kKeyBackspace}, EmulatorState::Idle},
        {{kKeyEnter, kKeyEnter, kKeyBackspace}, EmulatorState::MainMenu},
        {{kKeyNumpad0 + 7}, EmulatorState::Dial},
        {{kKeyNumpad0 + 7, kKeyBackspace}, EmulatorState::Idle},
        {{kKeyBackspace}, EmulatorState::Idle},
        {{kKeyEscape}, EmulatorState::Idle},
    };
    for (const Case& c : cases) {
        emulator.Open();
        for (int key : c.keys)
            emulator.HandleKey(key);
        EXPECT_EQ(emulator.State(), c.state) << "first key " << c.keys.front();
    }
}

TEST_F(NonTouchEmulatorTest, EndWhileDiallingReturnsHomeAndTheNextNumberStartsEmpty)
{
    PressAll({SKIN_KEY_NUM1, SKIN_KEY_NUM2, SKIN_KEY_NUM3});
    EXPECT_EQ(dial.GetDigitCount(), 3);
    emulator.PressSkinKey(SKIN_KEY_END);
    QImage window(emulator.Skin().window.width, emulator.Skin().window.height, QImage::Format_ARGB32);
    emulator.Paint(window);
    EXPECT_EQ(emulator.State(), EmulatorState::Idle);
    emulator.PressSkinKey(SKIN_KEY_NUM9);
    EXPECT_EQ(dial.GetDigitCount(), 1);
}

TEST_F(NonTouchEmulatorTest, ArrowsMoveTheMenuFocusThroughTheGrid)
{
    ASSERT_GE(fixture.MenuItems(), 9);
    EXPECT_EQ(emulator.FocusItem(), 4);
    emulator.HandleKey(kKeyEnter);
    const std::vector<NavigationEntry>& table = emulator.NavigationTable();
    emulator.HandleKey(kKeyDown);
    EXPECT_EQ(emulator.FocusItem(), table[4].down);
    emulator.PressSkinKey(SKIN_KEY_NAVI_LEFT);
    EXPECT_EQ(emulator.FocusItem(), table[static_cast<std::size_t>(table[4].down)].left);
    QImage window(emulator.Skin().window.width, emulator.Skin().window.height, QImage::Format_ARGB32);
    emulator.Paint(window);
    EXPECT_EQ(menu.GetEmulatorFocus(), emulator.FocusItem()) << "the menu draws the focus the keys moved";
}

TEST_F(NonTouchEmulatorTest, LeavingAScreenOrTheWindowStopsItsTimers)
{
    QImage window(emulator.Skin().window.width, emulator.Skin().window.height, QImage::Format_ARGB32);
    timers.StartTimer(TIMER_IDLE_ANIMATION, 100);
    timers.StartTimer(TIMER_MENU_ANIMATION, 100);
    emulator.HandleKey(kKeyEnter);
    emulator.Paint(window);
    EXPECT_FALSE(timers.IsRunning(TIMER_IDLE_ANIMATION)) << "the idle animation stops in the main menu";
    emulator.HandleKey(kKeyBackspace);
    emulator.Paint(window);
    EXPECT_FALSE(timers.IsRunning(TIMER_MENU_ANIMATION)) << "the menu animation stops on the idle screen";

    timers.StartTimer(TIMER_IDLE_ANIMATION, 100);
    emulator.Deactivate();
    EXPECT_TRUE(timers.running.empty());
    timers.StartTimer(TIMER_MENU_ANIMATION, 100);
    emulator.Close();
    EXPECT_TRUE(timers.running.empty());
    EXPECT_FALSE(emulator.IsOpen());
}

TEST_F(NonTouchEmulatorTest, ClicksOnTheSkinPressItsKeys)
{
    const ThemeRect select = emulator.Skin().keys[SKIN_KEY_SELECT];
    EXPECT_TRUE(emulator.Click({select.x + select.width / 2, select.y + select.height / 2}));
    EXPECT_EQ(emulator.State(), EmulatorState::MainMenu);
    EXPECT_FALSE(emulator.Click({-5, -5}));
    EXPECT_EQ(emulator.State(), EmulatorState::MainMenu);
}

TEST_F(NonTouchEmulatorTest, PaintsTheScreenInsideTheSkin)
{
    const EmulatorSkinLayout& skin = emulator.Skin();
    QImage window(skin.window.width, skin.window.height, QImage::Format_ARGB32);
    emulator.Paint(window);
    QImage screen(fixture.Width(), fixture.Height(), QImage::Format_ARGB32);
    screen.fill(0xFF000000u);
    idle.DrawEmulatorScreen(screen, 1.0f, {0, 0});
    int same = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            same += window.pixel(skin.drawOffset.x + x, skin.drawOffset.y + y) == screen.pixel(x, y);
    EXPECT_GT(same, screen.width() * screen.height() * 9 / 10) << "the idle screen at the skin's offset";
    const EmulatorSkinImage& top = skin.images[SKIN_TOP];
    const QImage topImage(QString::fromStdString(top.file.string()));
    EXPECT_EQ(window.pixel(top.size.width / 2, top.size.height / 2),
              topImage.pixel(top.size.width / 2, top.size.height / 2));
}
