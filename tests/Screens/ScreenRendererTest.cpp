// The four feature-phone screens as the view sees them: a table of scenes to IScreenRenderer,
// and nothing but the interface's operations after the binding.
#include "NonTouchProjectFixture.h"
#include "ScreenTestSupport.h"
#include "Screens/NonTouchDialScreen.h"
#include "Screens/NonTouchIdleScreen.h"
#include "Screens/NonTouchListScreen.h"
#include "Screens/NonTouchMainMenuScreen.h"
#include "Screens/Scene.h"
#include "Screens/ScreenRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string_view>

namespace {

struct SceneRow {
    Scene scene;
    std::string_view previewFile;
};

constexpr SceneRow kScenes[] = {
    {Scene::Idle, "IdlePreview.png"},
    {Scene::MainMenu, "MainMenuPreview.png"},
    {Scene::Dial, "DialPreview.png"},
    {Scene::Submenu, "ListPreview.png"},
};

class ScreenRendererTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fixture.IsLoaded()); }

    // What the view does after a feature-phone project was loaded.
    void BindAll()
    {
        fixture.Bind(idle);
        fixture.Bind(menu);
        menu.SetMenuKeys(&fixture.MenuKeys());
        menu.SetItemCount(fixture.MenuItems());
        menu.ResetItems();
        fixture.Bind(dial);
        fixture.Bind(list);
    }

    IScreenRenderer& RendererOf(Scene scene) { return *renderers[static_cast<std::size_t>(scene)]; }

    CFixedClock clock {kTestTime};
    CScopedClock installed {clock};
    NonTouchProjectFixture fixture;
    CNonTouchIdleScreen idle;
    CNonTouchMainMenuScreen menu;
    CNonTouchDialScreen dial;
    CNonTouchListScreen list;
    // The family's table, as the view holds it; the feature phones have no lock screen.
    std::array<IScreenRenderer*, kSceneCount> renderers {&idle, &menu, &dial, &list, nullptr};
};

} // namespace

TEST_F(ScreenRendererTest, UnboundScreensDoNothing)
{
    for (const SceneRow& row : kScenes) {
        SCOPED_TRACE(row.previewFile);
        IScreenRenderer& screen = RendererOf(row.scene);
        EXPECT_FALSE(screen.IsBound());
        QImage canvas = Canvas(kUnitZoom);
        const QImage before = canvas;
        screen.Draw(canvas, At(kOrigin), kUnitZoom);
        EXPECT_EQ(canvas, before);
        EXPECT_FALSE(screen.DrawEmulatorScreen(canvas, 1.0f, At(kOrigin)));
        EXPECT_EQ(canvas, before);
        EXPECT_EQ(screen.HitTest(HitMode::Press, {5, 5}, kUnitZoom), -1);
        EXPECT_EQ(screen.GetSelectedComponent(), -1);
        EXPECT_TRUE(screen.RenderPreview().isNull());
        EXPECT_FALSE(screen.SavePreview());
    }
}

TEST_F(ScreenRendererTest, TheNumberAHitTestGivesIsTheSelection)
{
    BindAll();
    const int width = fixture.Width();
    const int height = fixture.Height();
    for (const SceneRow& row : kScenes) {
        IScreenRenderer& screen = RendererOf(row.scene);
        ASSERT_TRUE(screen.IsBound());
        for (const CanvasZoom zoom : kZooms) {
            SCOPED_TRACE(testing::Message() << row.previewFile << " at " << zoom);
            QImage canvas = Canvas(zoom, width, height);
            screen.Draw(canvas, At(kOrigin), zoom);
            int hits = 0;
            for (int y = 2; y < height; y += 23) {
                for (int x = 2; x < width; x += 17) {
                    const int hit = screen.HitTest(HitMode::Release, At(Hit({x, y}, zoom)), zoom);
                    ASSERT_EQ(screen.GetSelectedComponent(), hit) << x << ", " << y;
                    hits += hit != -1;
                }
            }
            EXPECT_GT(hits, 0) << "the screen has something to hit";
            EXPECT_EQ(screen.SelectComponent(Chosen({}, -1)), -1);
            EXPECT_EQ(screen.GetSelectedComponent(), -1);
        }
    }
}

TEST_F(ScreenRendererTest, EveryScreenDrawsReportsItsExtentAndWritesItsPreview)
{
    BindAll();
    const int width = fixture.Width();
    const int height = fixture.Height();
    for (const SceneRow& row : kScenes) {
        SCOPED_TRACE(row.previewFile);
        IScreenRenderer& screen = RendererOf(row.scene);
        QImage canvas = Canvas(CanvasZoom(200), width, height);
        screen.Draw(canvas, At(kOrigin), CanvasZoom(200));
        const QRect lcd = DeviceRect(QRect(0, 0, width, height), CanvasZoom(200));
        EXPECT_GT(CountOther(canvas, lcd, 0xFF000000u), lcd.width() * lcd.height() / 2);

        const ThemeBounds extent = screen.ContentExtent();
        EXPECT_TRUE(extent.left <= 0 && extent.top <= 0 && extent.right >= width && extent.bottom >= height);

        QImage emulator = Canvas(kUnitZoom, width, height);
        screen.DrawEmulatorScreen(emulator, 1.0f, At(kOrigin));
        const QRect unit = DeviceRect(QRect(0, 0, width, height), kUnitZoom);
        EXPECT_GT(CountOther(emulator, unit, 0xFF000000u), unit.width() * unit.height() / 2);

        const std::filesystem::path file = fixture.Resources() / "Preview" / row.previewFile;
        std::filesystem::remove(file);
        ASSERT_TRUE(screen.SavePreview());
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(screen.RenderPreview().size(), QSize(width, height));
    }
}
