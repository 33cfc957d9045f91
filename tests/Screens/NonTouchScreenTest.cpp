// What the four feature-phone screens share: previews of the LCD size at zoom 1.0 without any
// selection frame, written where the panes read them, and screens that are empty or unbound.
#include "Screens/NonTouchScreen.h"

#include <gtest/gtest.h>

#include "Data/ImageFile.h"
#include "Screens/NonTouchDialScreen.h"
#include "Screens/NonTouchIdleScreen.h"
#include "Screens/NonTouchListScreen.h"
#include "Screens/NonTouchMainMenuScreen.h"

#include "Data/ImageFixtures.h"
#include "NonTouchProjectFixture.h"
#include "ScreenTestSupport.h"

namespace {

using F = NonTouchProjectFixture;

// One screen bound to a fresh fixture, with what selects something on it and what clears that.
struct IdleScreen {
    CNonTouchIdleScreen screen;
    static constexpr std::string_view kFile = "IdlePreview.png";
    void Bind(const F& f) { f.Bind(screen); }
    void Select() { screen.HitTest(1, F::kDateX + 2, F::kDateY + 2); }
    void Clear() { screen.SelectComponent({}, -1); }
    int HitAnything() { return screen.HitTest(1, 5, 5); }
};

struct MainMenuScreen {
    CNonTouchMainMenuScreen screen;
    static constexpr std::string_view kFile = "MainMenuPreview.png";
    void Bind(const F& f)
    {
        f.Bind(screen);
        screen.SetMenuKeys(&f.MenuKeys());
        screen.SetItemCount(F::kMenuItems);
        screen.ResetItems();
    }
    void Select() { screen.SelectComponent("5", kMenuTitle); }
    void Clear() { screen.SelectComponent({}, -1); }
    int HitAnything() { return screen.HitTest(1, 5, 5); }
};

struct DialScreen {
    CNonTouchDialScreen screen;
    static constexpr std::string_view kFile = "DialPreview.png";
    void Bind(const F& f) { f.Bind(screen); }
    void Select() { screen.HitTest(120, 150); }
    void Clear() { screen.SelectComponent({}, -1); }
    int HitAnything() { return screen.HitTest(5, 5); }
};

struct ListScreen {
    CNonTouchListScreen screen;
    static constexpr std::string_view kFile = "ListPreview.png";
    void Bind(const F& f) { f.Bind(screen); }
    void Select() { screen.SelectComponent({}, kListFocus); }
    void Clear() { screen.SelectComponent({}, -1); }
    int HitAnything() { return screen.HitTest(5, 5); }
};

template <class Screen>
class NonTouchScreenTest : public testing::Test {
protected:
    QImage DrawAt(float zoom, QPoint origin)
    {
        s.screen.m_fZoom = zoom;
        QImage canvas(static_cast<int>(F::kWidth * zoom) + origin.x(), static_cast<int>(F::kHeight * zoom) + origin.y(),
                      QImage::Format_ARGB32);
        canvas.fill(0xFF000000u);
        s.screen.Draw(canvas, origin.x(), origin.y());
        return canvas;
    }

    CFixedClock clock {kTestTime};
    CScopedClock installed {clock};
    F fixture;
    Screen s;
};

using Screens = testing::Types<IdleScreen, MainMenuScreen, DialScreen, ListScreen>;
TYPED_TEST_SUITE(NonTouchScreenTest, Screens);

} // namespace

TYPED_TEST(NonTouchScreenTest, PreviewIsTheLcdAtZoomOneWhateverTheZoomAndSelection)
{
    ASSERT_TRUE(this->fixture.IsLoaded());
    this->s.Bind(this->fixture);
    this->DrawAt(1.0f, {});
    this->s.Clear();
    const NonTouchThemeRecord theme = this->fixture.Theme();
    const NonTouchProjectRecord project = this->fixture.Project();

    const QImage preview = this->s.screen.RenderPreview();
    ASSERT_EQ(preview.size(), QSize(F::kWidth, F::kHeight));
    EXPECT_EQ(this->DrawAt(1.0f, {}), preview) << "the canvas at zoom 1.0 without a selection";
    for (const float zoom : {0.5f, 2.5f, 4.0f}) {
        this->s.screen.m_fZoom = zoom;
        EXPECT_EQ(this->s.screen.RenderPreview(), preview) << zoom;
    }

    this->s.Select();
    const QImage framed = this->DrawAt(1.0f, {});
    EXPECT_NE(framed, preview) << "the canvas shows the selection";
    EXPECT_EQ(this->s.screen.RenderPreview(), preview) << "the preview does not";
    ASSERT_TRUE(this->s.screen.SavePreview());
    EXPECT_EQ(this->DrawAt(1.0f, {}), framed) << "and the canvas still does after a preview";

    const auto written = LoadImageFile(this->fixture.Resources() / "Preview" / TypeParam::kFile);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->image, preview);

    // Neither zoom nor preview changes a record (but the preview image the idle and main-menu
    // previews record).
    NonTouchThemeRecord after = this->fixture.Theme();
    after.PreviewImage = theme.PreviewImage;
    EXPECT_TRUE(after == theme);
    EXPECT_TRUE(this->fixture.Project() == project);
}

TYPED_TEST(NonTouchScreenTest, EmptyOrUnboundScreensDrawNothingAndWriteNoPreview)
{
    QImage canvas(20, 20, QImage::Format_ARGB32);
    canvas.fill(0u);
    this->s.screen.Draw(canvas, 0, 0);
    EXPECT_TRUE(this->s.screen.RenderPreview().isNull());
    EXPECT_FALSE(this->s.screen.SavePreview());
    EXPECT_EQ(this->s.HitAnything(), -1);
    EXPECT_EQ(PaintedBounds(canvas), QRect());

    ASSERT_TRUE(this->fixture.IsLoaded());
    this->s.screen.m_pThemeRecord = &this->fixture.Theme();
    this->s.screen.m_pProjectRecord = &this->fixture.Project();
    EXPECT_FALSE(this->s.screen.SavePreview()) << "no folders: nowhere to write";

    this->s.Bind(this->fixture);
    for (const auto& [width, height] : {std::pair {"0", "320"}, std::pair {"240", "0"}, std::pair {"-5", "-5"}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        this->fixture.Project().TargetInfo.ScreenInfo.width.Assign(width);
        this->fixture.Project().TargetInfo.ScreenInfo.height.Assign(height);
        for (const float zoom : kZooms)
            this->DrawAt(zoom, kOrigin);
        this->s.HitAnything();
        EXPECT_TRUE(this->s.screen.RenderPreview().isNull());
        EXPECT_FALSE(this->s.screen.SavePreview());
    }
}
