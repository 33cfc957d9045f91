#include "Data/ThemeElementCode.h"
#include "Pallatix4ProjectFixture.h"
#include "ScreenTestSupport.h"
#include "Screens/Pallatix4IdleScreen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr QRgb kStill = 0xFF20C040;

QImage Load(const fs::path& path)
{
    return QImage(QString::fromStdString(path.string()));
}

class Pallatix4IdleScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_project.IsLoaded());
        m_project.Bind(m_idle);
    }
    // The idle wallpaper as the theme's image of the given width, 480 high.
    void SetWallpaperWidth(int width)
    {
        m_project.Project().TargetInfo.IdleWallpaperInfo.type.Assign("image");
        m_project.Theme().IdleWallpaper.width.AssignNumber(width);
    }
    // Flips and releases without travel from the last press.
    void FlipAndRelease(int direction)
    {
        m_idle.FlipPage(direction);
        m_idle.StartSwipe(0, 0);
    }

    Pallatix4ProjectFixture m_project; // 320 x 480
    CPallatix4IdleScreen m_idle;
};

TEST_F(Pallatix4IdleScreenTest, ElementCodesChooseTheFrontScreen)
{
    EXPECT_EQ(m_idle.GetSelectedComponent(), Pallatix4Code::LockScreen);
    struct Case {
        int code;
        int front;
    };
    const Case cases[] = {{3, 4}, {1, 2}, {4, 4}, {-1, 4}, {7, 4}, {2, 2}, {13, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(m_idle.SelectComponent(Choice(c.code, 0)), c.front) << c.code;
    EXPECT_EQ(m_idle.HitTest(HitMode::Press, {10, 10}, CanvasZoom(100)), Pallatix4Code::LockScreen);
}

TEST_F(Pallatix4IdleScreenTest, LockExportEntryFollowsTheLockScreenKind)
{
    struct Case {
        const char* type;
        const char* flashPreview;
        std::string src;
        std::string width;
        std::string height;
    };
    const Case cases[] = {
        {"IMAGE", "", "Preview_Lock.png", "194", "290"},
        {"flash", "preview.png", "Preview_Lock.png", "194", "290"},
        {"flash", "", "", "0", "0"},
    };
    for (const Case& c : cases) {
        Pallatix4LockScreenInfo& lock = m_project.Project().TargetInfo.LockScreenInfo;
        lock.type.Assign(c.type);
        lock.LockScreenFlashPreview.src.Assign(c.flashPreview);
        ASSERT_TRUE(m_idle.SavePreview()) << c.type;
        const ImageSlotRecord& entry = m_project.Theme().PreviewLock;
        EXPECT_EQ(entry.src.Str(), c.src) << c.type << " " << c.flashPreview;
        EXPECT_EQ(entry.width.Str(), c.width) << c.type << " " << c.flashPreview;
        EXPECT_EQ(entry.height.Str(), c.height) << c.type << " " << c.flashPreview;

        const fs::path data = m_project.ThemeData();
        const fs::path preview = m_project.Resources() / "Preview";
        EXPECT_EQ(Load(data / "Preview_Lock.png").size(), QSize(194, 290));
        EXPECT_EQ(Load(data / "LockPreview.jpg").size(), QSize(312, 470));
        for (const fs::path& screen :
             {data / "LockScreenPreview.png", data / "Idle-LockScreen.png", preview / "LockScreenPreview.png",
              data / "IdlePreview.png", preview / "IdlePreview.png"})
            EXPECT_EQ(Load(screen).size(), QSize(320, 480)) << screen;
        // The wide idle image is as wide as the 480-pixel wallpaper.
        EXPECT_EQ(Load(data / "Idle-Wallpaper.png").size(), QSize(480, 480));
        EXPECT_FALSE(fs::exists(data / "Preview_Lock2.png"));
        EXPECT_FALSE(fs::exists(data / "LockPreview2.jpg"));
    }
}

TEST_F(Pallatix4IdleScreenTest, AFileThatCannotBeWrittenFailsTheSaveAndOnlyWhatFollowsFromIt)
{
    struct Case {
        const char* blocked;           // a folder with content stands where this file goes
        const char* notCopied;         // the copy of the blocked file that is not made, below ThemeData
        const char* previewNotCopied;  // the same below the resources' "Preview"
        std::vector<const char*> kept; // files written all the same, below ThemeData
    };
    const Case cases[] = {
        {"LockScreenPreview.png",
         "Idle-LockScreen.png",
         "LockScreenPreview.png",
         {"IdlePreview.png", "Idle-Wallpaper.png", "LockPreview.jpg"}},
        {"IdlePreview.png", nullptr, "IdlePreview.png", {"Idle-Wallpaper.png", "LockScreenPreview.png"}},
        {"Idle-Wallpaper.png", nullptr, nullptr, {"IdlePreview.png", "LockScreenPreview.png", "Preview_Lock.png"}},
    };
    const fs::path data = m_project.ThemeData();
    const fs::path preview = m_project.Resources() / "Preview";
    for (const Case& c : cases) {
        for (const char* written : {"IdlePreview.png", "Idle-Wallpaper.png", "LockScreenPreview.png",
                                    "Idle-LockScreen.png", "Preview_Lock.png", "LockPreview.jpg"})
            fs::remove(data / written);
        fs::remove_all(preview);
        fs::create_directories(data / c.blocked / "inside");

        EXPECT_FALSE(m_idle.SavePreview()) << c.blocked;
        if (c.notCopied) {
            EXPECT_FALSE(fs::exists(data / c.notCopied)) << c.blocked;
        }
        if (c.previewNotCopied) {
            EXPECT_FALSE(fs::exists(preview / c.previewNotCopied)) << c.blocked;
        }
        for (const char* kept : c.kept)
            EXPECT_FALSE(Load(data / kept).isNull()) << c.blocked << ": " << kept;
        fs::remove_all(data / c.blocked);
    }
    EXPECT_TRUE(m_idle.SavePreview());
}

TEST_F(Pallatix4IdleScreenTest, FlashStillsStandInForTheMovies)
{
    m_project.AddImage("flash_idle_image.png", FilledImage(320, 480, kStill));
    m_project.AddImage("flash_lockscreen_image.png", FilledImage(320, 480, kStill));
    Pallatix4TargetInfo& target = m_project.Project().TargetInfo;
    target.IdleWallpaperInfo.type.Assign("flash");
    target.LockScreenInfo.type.Assign("flash");
    const QPoint middle(160, 240);
    struct Case {
        const char* movie;
        bool still;
    };
    for (const Case& c : {Case {"movie.swf", true}, Case {"", false}}) {
        target.IdleWallpaperInfo.IdleWallpaperFlash.src.Assign(c.movie);
        m_project.Theme().LockScreen.src.Assign(c.movie);
        for (const int code : {Pallatix4Code::IdleWallpaper, Pallatix4Code::LockScreen}) {
            m_idle.SelectComponent(Choice(code, 0));
            const QImage preview = m_idle.RenderPreview();
            ASSERT_EQ(preview.size(), QSize(320, 480));
            EXPECT_EQ(preview.pixel(middle) == kStill, c.still) << c.movie << " " << code;
        }
    }
}

TEST_F(Pallatix4IdleScreenTest, PreviewIsTheSameAtEveryZoom)
{
    for (const int code : {Pallatix4Code::IdleWallpaper, Pallatix4Code::LockScreen}) {
        m_idle.SelectComponent(Choice(code, 0));
        const QImage first = m_idle.RenderPreview();
        for (const int percent : {50, 250}) {
            QImage canvas = Canvas(CanvasZoom(percent), 480, 480);
            m_idle.Draw(canvas, {kOrigin.x(), kOrigin.y()}, CanvasZoom(percent));
            EXPECT_EQ(m_idle.RenderPreview(), first) << code << " at " << percent;
        }
    }
}

TEST(Pallatix4IdleSwipeTest, FramesRunFromStartToTarget)
{
    struct Case {
        int start;
        int target;
        std::array<int, kPallatix4SwipeFrames> frames;
    };
    const Case cases[] = {
        {-35, -70, {-42, -49, -56, -63, -76, -66}}, // left: past the target, then short of it
        {-70, -35, {-63, -56, -49, -42, -29, -39}},
        {-289, -280, {-288, -287, -286, -285, -279, -280}}, // a step of 1 is its own overshoot
        {-70, -70, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IdleSwipeFrames(c.start, c.target), c.frames) << c.start << " to " << c.target;
}

TEST_F(Pallatix4IdleScreenTest, WideWallpaperSlidesANinthOfItsOverhangPerPage)
{
    SetWallpaperWidth(640); // (640 - 320) / 9 = 35 a page
    m_idle.PressEmulator({0, 0});
    FlipAndRelease(1);
    EXPECT_EQ(m_idle.GetEmulatorPage(), 1);
    EXPECT_EQ(m_idle.GetSwipeFrames(), IdleSwipeFrames(-35, -70));
    EXPECT_EQ(m_idle.GetSwipeFramesLeft(), kPallatix4SwipeFrames);

    for (int i = 0; i < 10; ++i)
        FlipAndRelease(1);
    EXPECT_EQ(m_idle.GetEmulatorPage(), 7); // page 7 lies at -8 x 35, inside the clamp
    EXPECT_EQ(m_idle.GetSwipeFrames(), (std::array<int, kPallatix4SwipeFrames> {})); // no travel: nothing moves

    // A drag of 90 pixels to the left on the last page carries the wallpaper 9 further; the
    // swipe brings it back.
    m_idle.PressEmulator({100, 0});
    m_idle.FlipPage(1);
    m_idle.StartSwipe(10, 0);
    EXPECT_EQ(m_idle.GetSwipeFrames(), IdleSwipeFrames(-289, -280));

    for (int i = 0; i < 10; ++i)
        FlipAndRelease(0);
    EXPECT_EQ(m_idle.GetEmulatorPage(), 0);
}

TEST_F(Pallatix4IdleScreenTest, WallpaperOfTheScreensWidthDoesNotSlide)
{
    SetWallpaperWidth(320);
    m_idle.PressEmulator({200, 0});
    m_idle.FlipPage(1);
    m_idle.StartSwipe(20, 0);
    EXPECT_EQ(m_idle.GetSwipeFrames(), (std::array<int, kPallatix4SwipeFrames> {}));
}

TEST_F(Pallatix4IdleScreenTest, EmptyScreenSizeDrawsNothingAndDividesByNothing)
{
    SetWallpaperWidth(640);
    m_project.Theme().Lcd.width.Assign("0");
    QImage emulator(320, 480, QImage::Format_ARGB32);
    m_idle.PressEmulator({200, 0});
    m_idle.MoveEmulator({100, 0});
    m_idle.DrawEmulatorScreen(emulator, 1.0f, {0, 0});
    m_idle.FlipPage(1);
    m_idle.StartSwipe(20, 0);
    EXPECT_FALSE(m_idle.SavePreview());
    EXPECT_TRUE(m_idle.RenderPreview().isNull());
}

} // namespace
