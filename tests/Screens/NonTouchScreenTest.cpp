// What the four feature-phone screens share: previews of the LCD size at zoom 1.0 without any
// selection frame, written where the panes read them, every screen size of the showcases drawn
// with the handset's chrome, and screens that are empty or unbound.
#include "Data/ImageFile.h"
#include "Data/ImageFixtures.h"
#include "NonTouchProjectFixture.h"
#include "ScreenTestSupport.h"
#include "Screens/NonTouchDialScreen.h"
#include "Screens/NonTouchIdleScreen.h"
#include "Screens/NonTouchListScreen.h"
#include "Screens/NonTouchMainMenuScreen.h"
#include "Screens/NonTouchScreen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using F = NonTouchProjectFixture;

// One screen bound to a fresh fixture, with what selects something on it and what clears that.
struct IdleScreen {
    CNonTouchIdleScreen screen;
    static constexpr std::string_view kFile = "IdlePreview.png";
    void Bind(const F& f) { f.Bind(screen); }
    void Select(const F& f)
    {
        // Presses two pixels inside the corner of the date object, read from the loaded theme so
        // that the point follows the showcase.
        screen.HitTest(HitMode::Press,
                       {FieldNumber(f.Theme().DateObject.posx) + 2, FieldNumber(f.Theme().DateObject.posy) + 2},
                       kUnitZoom);
    }
    // An empty key with kind -1 stands for no selection; the other screens clear theirs the same
    // way.
    void Clear() { screen.SelectComponent(Chosen({}, -1)); }
    int HitAnything() { return screen.HitTest(HitMode::Press, {5, 5}, kUnitZoom); }
};

struct MainMenuScreen {
    CNonTouchMainMenuScreen screen;
    static constexpr std::string_view kFile = "MainMenuPreview.png";
    void Bind(const F& f)
    {
        f.Bind(screen);
        // The main menu needs more than records and folders. The keys are passed by address from
        // the fixture, and ResetItems runs last, once keys and count are in place.
        screen.SetMenuKeys(&f.MenuKeys());
        screen.SetItemCount(f.MenuItems());
        screen.ResetItems();
    }
    void Select(const F&) { screen.SelectComponent(Chosen("5", NonTouchKind::MenuTitle)); }
    void Clear() { screen.SelectComponent(Chosen({}, -1)); }
    int HitAnything() { return screen.HitTest(HitMode::Press, {5, 5}, kUnitZoom); }
};

struct DialScreen {
    CNonTouchDialScreen screen;
    static constexpr std::string_view kFile = "DialPreview.png";
    void Bind(const F& f) { f.Bind(screen); }
    // A fixed point inside the default 240 x 320 LCD, which is the size in use wherever Select is
    // called.
    void Select(const F&) { screen.HitTest(HitMode::Press, {120, 150}, kUnitZoom); }
    void Clear() { screen.SelectComponent(Chosen({}, -1)); }
    int HitAnything() { return screen.HitTest(HitMode::Press, {5, 5}, kUnitZoom); }
};

struct ListScreen {
    CNonTouchListScreen screen;
    static constexpr std::string_view kFile = "ListPreview.png";
    void Bind(const F& f) { f.Bind(screen); }
    void Select(const F&) { screen.SelectComponent(Chosen({}, NonTouchKind::ListFocus)); }
    void Clear() { screen.SelectComponent(Chosen({}, -1)); }
    int HitAnything() { return screen.HitTest(HitMode::Press, {5, 5}, kUnitZoom); }
};

template <class Screen>
class NonTouchScreenTest : public testing::Test {
protected:
    // The canvas is the zoomed LCD plus the origin offset, so the drawing ends at its right and
    // bottom edges. At zoom 1.0 with a zero origin it is exactly LCD-sized, which lets tests
    // compare it directly with a preview.
    QImage DrawAt(CanvasZoom zoom, QPoint origin)
    {
        QImage canvas(zoom.ToDevice(fixture.Width()) + origin.x(), zoom.ToDevice(fixture.Height()) + origin.y(),
                      QImage::Format_ARGB32);
        // A new QImage has uninitialised pixels; without the fill, two drawings could differ where
        // the screen paints nothing.
        canvas.fill(0xFF000000u);
        s.screen.Draw(canvas, At(origin), zoom);
        return canvas;
    }

    // Member order matters: the fixed clock is installed before the fixture and screen are built
    // and goes away after them, and the screen is destroyed before the fixture whose records it
    // points to.
    CFixedClock clock {kTestTime};
    CScopedClock installed {clock};
    F fixture;
    Screen s;
};

using Screens = testing::Types<IdleScreen, MainMenuScreen, DialScreen, ListScreen>;
// Each test below runs once per wrapper, with TypeParam naming the wrapper. The tests write this->
// because the base class depends on that type.
TYPED_TEST_SUITE(NonTouchScreenTest, Screens);

} // namespace

TYPED_TEST(NonTouchScreenTest, PreviewIsTheLcdAtZoomOneWhateverTheZoomAndSelection)
{
    ASSERT_TRUE(this->fixture.IsLoaded());
    this->s.Bind(this->fixture);
    this->DrawAt(kUnitZoom, {});
    this->s.Clear();
    // Copies, not references: a reference would compare the live record with itself at the end.
    const NonTouchThemeRecord theme = this->fixture.Theme();
    const NonTouchProjectRecord project = this->fixture.Project();

    const QImage preview = this->s.screen.RenderPreview();
    ASSERT_EQ(preview.size(), QSize(this->fixture.Width(), this->fixture.Height()));
    EXPECT_EQ(this->DrawAt(kUnitZoom, {}), preview) << "the canvas at zoom 1.0 without a selection";
    // Each canvas drawing uses another zoom and a shifted origin just before the preview is
    // rendered, so state left over from drawing would show up as a difference.
    for (const CanvasZoom zoom : {CanvasZoom(50), CanvasZoom(250), CanvasZoom(400)}) {
        this->DrawAt(zoom, kOrigin);
        EXPECT_EQ(this->s.screen.RenderPreview(), preview) << zoom;
    }

    this->s.Select(this->fixture);
    const QImage framed = this->DrawAt(kUnitZoom, {});
    EXPECT_NE(framed, preview) << "the canvas shows the selection";
    EXPECT_EQ(this->s.screen.RenderPreview(), preview) << "the preview does not";
    // Saved while the selection is still active, so the file read back below must lack the frame,
    // and the next drawing must still have it.
    ASSERT_TRUE(this->s.screen.SavePreview());
    EXPECT_EQ(this->DrawAt(kUnitZoom, {}), framed) << "and the canvas still does after a preview";

    const auto written = LoadImageFile(this->fixture.Resources() / "Preview" / TypeParam::kFile);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->image, preview);

    // Neither zoom nor preview changes a record (but the preview image the idle and main-menu
    // previews record).
    NonTouchThemeRecord after = this->fixture.Theme();
    // Putting the old value back in the one field allowed to change lets the comparison cover the
    // rest of the record.
    after.PreviewImage = theme.PreviewImage;
    EXPECT_TRUE(after == theme);
    EXPECT_TRUE(this->fixture.Project() == project);
}

TYPED_TEST(NonTouchScreenTest, TheStyleSamplesShowOnTheCanvasAndNeverInThePreview)
{
    ASSERT_TRUE(this->fixture.IsLoaded());
    this->s.Bind(this->fixture);
    this->s.Clear();
    const QImage plain = this->DrawAt(kUnitZoom, {});
    const QImage preview = this->s.screen.RenderPreview();
    // Set as the view sets it, through the interface of every screen.
    IScreenRenderer& renderer = this->s.screen;
    std::vector<QImage> sampled;
    // The preview is rendered while each sample mode is on and must match the one taken before any
    // was set. The loop order makes sampled[0] the popup and sampled[1] the list.
    for (const StyleSample sample : {StyleSample::Popup, StyleSample::List}) {
        renderer.SetStyleSampleMode(sample);
        sampled.push_back(this->DrawAt(kUnitZoom, {}));
        EXPECT_NE(sampled.back(), plain) << static_cast<int>(sample);
        EXPECT_EQ(this->s.screen.RenderPreview(), preview) << static_cast<int>(sample);
    }
    EXPECT_NE(sampled[0], sampled[1]) << "the popup and the list sample differ";
    // Switching back to None must restore the first drawing pixel for pixel, so no sample leaves a
    // trace.
    renderer.SetStyleSampleMode(StyleSample::None);
    EXPECT_EQ(this->DrawAt(kUnitZoom, {}), plain);
}

TYPED_TEST(NonTouchScreenTest, EveryScreenSizeOfTheShowcasesDrawsWithTheHandsetChrome)
{
    for (const DataFolderNames::ScreenSize& lcd : DataFolderNames::kNonTouchScreens) {
        SCOPED_TRACE(testing::Message() << lcd.width << "X" << lcd.height);
        // Each size gets its own project and a new screen, so removing files below cannot affect
        // the next size.
        const F project(lcd);
        ASSERT_TRUE(project.IsLoaded());
        TypeParam s;
        s.Bind(project);
        for (const CanvasZoom zoom : kZooms) {
            QImage canvas = Canvas(zoom, lcd.width, lcd.height);
            s.screen.Draw(canvas, At(kOrigin), zoom);
            const QRect screen = DeviceRect(QRect(0, 0, lcd.width, lcd.height), zoom);
            // More than half of the LCD area must differ from opaque black: for 240 x 320 at zoom
            // 1.0, more than 38400 of 76800 pixels.
            EXPECT_GT(CountOther(canvas, screen, 0xFF000000u), screen.width() * screen.height() / 2) << zoom;
        }
        const QImage preview = s.screen.RenderPreview();
        ASSERT_EQ(preview.size(), QSize(lcd.width, lcd.height));

        // The handset's pictures are drawn in the bars, and nowhere else.
        project.RemoveHandsetFiles();
        // The same screen renders again without a new Bind, so the two previews differ only
        // through the deleted files, and the renderer has to notice that they are gone.
        const QImage bare = s.screen.RenderPreview();
        const QRect indicator = project.Indicator();
        const QRect softkey = project.Softkey();
        int inIndicator = 0, elsewhere = 0;
        for (int y = 0; y < lcd.height; ++y) {
            for (int x = 0; x < lcd.width; ++x) {
                if (preview.pixel(x, y) == bare.pixel(x, y))
                    continue;
                // A contains() result adds 0 or 1. A changed pixel in the softkey bar alone adds
                // to neither sum, so changes there are allowed but not required.
                inIndicator += indicator.contains(x, y);
                elsewhere += !indicator.contains(x, y) && !softkey.contains(x, y);
            }
        }
        EXPECT_GT(inIndicator, 0) << "the signal, time and battery images";
        EXPECT_EQ(elsewhere, 0);
    }
}

TYPED_TEST(NonTouchScreenTest, EmptyOrUnboundScreensDrawNothingAndWriteNoPreview)
{
    // The first stage uses a screen with no records at all. The canvas starts fully transparent,
    // so a single painted pixel would give non-empty bounds.
    QImage canvas(20, 20, QImage::Format_ARGB32);
    canvas.fill(0u);
    this->s.screen.Draw(canvas, {}, kUnitZoom);
    EXPECT_TRUE(this->s.screen.RenderPreview().isNull());
    EXPECT_FALSE(this->s.screen.SavePreview());
    EXPECT_EQ(this->s.HitAnything(), -1);
    EXPECT_EQ(PaintedBounds(canvas), QRect());

    ASSERT_TRUE(this->fixture.IsLoaded());
    // Sets the record pointers directly because Bind would also set the folders, and this stage
    // needs records without them.
    this->s.screen.m_pThemeRecord = &this->fixture.Theme();
    this->s.screen.m_pProjectRecord = &this->fixture.Project();
    EXPECT_FALSE(this->s.screen.SavePreview()) << "no folders: nowhere to write";

    // With everything bound, the unusable size is the remaining reason for a preview to fail. One
    // zero dimension is enough, as in 0 x 320.
    this->s.Bind(this->fixture);
    for (const auto& [width, height] : {std::pair {"0", "320"}, std::pair {"240", "0"}, std::pair {"-5", "-5"}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        // The screen holds a pointer to this same record, so the edit reaches it without another
        // Bind.
        this->fixture.Project().TargetInfo.ScreenInfo.width.Assign(width);
        this->fixture.Project().TargetInfo.ScreenInfo.height.Assign(height);
        for (const CanvasZoom zoom : kZooms)
            this->DrawAt(zoom, kOrigin);
        // The result is ignored: with such a size the drawing and the hit test only have to
        // return, while the preview must be null and unsaved.
        this->s.HitAnything();
        EXPECT_TRUE(this->s.screen.RenderPreview().isNull());
        EXPECT_FALSE(this->s.screen.SavePreview());
    }
}
