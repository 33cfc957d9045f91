#include "Screens/NonTouchIdleScreen.h"

#include <gtest/gtest.h>

#include "Data/ImageFile.h"
#include "Screens/VirtualKeys.h"

#include "Data/ImageFixtures.h"
#include "NonTouchProjectFixture.h"
#include "ScreenTestSupport.h"

namespace {

using F = NonTouchProjectFixture;

class NonTouchIdleScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.IsLoaded());
        fixture.Bind(screen);
    }

    QImage DrawAt(float zoom)
    {
        screen.m_fZoom = zoom;
        QImage canvas = Canvas(zoom);
        screen.Draw(canvas, kOrigin.x(), kOrigin.y());
        return canvas;
    }

    int Click(QPoint lcd, float zoom, int mode = 1)
    {
        screen.m_fZoom = zoom;
        const QPoint p = Hit(lcd, zoom);
        return screen.HitTest(mode, p.x(), p.y());
    }

    void UseClockImages() { fixture.Theme().TimeInfoType.Assign("image"); }

    CFixedClock clock {kTestTime};
    CScopedClock installed {clock};
    F fixture;
    CNonTouchIdleScreen screen;
};

} // namespace

TEST_F(NonTouchIdleScreenTest, DrawsBackgroundObjectsAndChromeWhereTheRecordsPlaceThem)
{
    const std::string date = CThemeCommon::FormatIdleDate(kTestTime);
    const TextSample objects[] = {
        {F::kFace, F::kPlmnSize, kFontStyleNormal, F::kPlmnColour, "PLMN", F::kPlmnX, F::kPlmnY},
        {F::kFace, F::kDateSize, kFontStyleNormal, F::kDateColour, date, F::kDateX, F::kDateY},
        {F::kFace, F::kTimeSize, kFontStyleBold, F::kTimeColour, "14:03", F::kTimeX, F::kTimeY},
    };
    for (const float zoom : kZooms) {
        SCOPED_TRACE(zoom);
        const QImage canvas = DrawAt(zoom);
        EXPECT_EQ(PixelAt(canvas, {200, 250}, zoom), F::kIdleBackground);
        EXPECT_EQ(PixelAt(canvas, {120, 10}, zoom), F::kIndicatorBackground);
        EXPECT_EQ(PixelAt(canvas, {80, 291}, zoom), F::kSoftkeyBackground);
        // Nothing outside the LCD.
        EXPECT_EQ(CountOther(canvas, QRect(0, 0, kOrigin.x(), canvas.height()), 0xFF000000u), 0);
        EXPECT_EQ(CountOther(canvas, QRect(Device({240, 0}, zoom), canvas.rect().bottomRight()), 0xFF000000u), 0);

        for (const TextSample& object : objects) {
            SCOPED_TRACE(object.text);
            const PixelSize size = MeasureText(object);
            const QImage reference = TextReference(canvas.size(), F::kIdleBackground, zoom, object);
            const QRect around(object.x - 4, object.y - 4, size.width + 8, size.height + 8);
            ExpectSameRegion(canvas, reference, DeviceRect(around, zoom));
        }
    }
    // The network name's rectangle is its measured text; date and clock take the record's areas.
    const PixelSize plmn = MeasureText(objects[0]);
    const auto& data = screen.GetData();
    EXPECT_EQ(data.objects[0].rect, (ThemeRect {F::kPlmnX, F::kPlmnY, plmn.width, plmn.height}));
    EXPECT_EQ(data.objects[1].rect, (ThemeRect {F::kDateX, F::kDateY, F::kDateWidth, F::kDateHeight}));
    EXPECT_EQ(data.objects[2].rect, (ThemeRect {F::kTimeX, F::kTimeY, F::kTimeWidth, F::kTimeHeight}));
}

TEST_F(NonTouchIdleScreenTest, ClockImagesShowTheTimeAndFrameOnlyTheDigitClicked)
{
    UseClockImages();
    // 14:03: Hour1 "1", Hour2 "4", Minute1 "0", Minute2 "3", then the delimiter.
    const QRgb shown[] = {F::DigitColour(1), F::DigitColour(4), F::DigitColour(0), F::DigitColour(3), F::kDelimiter};
    for (const float zoom : kZooms) {
        SCOPED_TRACE(zoom);
        screen.SelectComponent({}, -1);
        QImage canvas = DrawAt(zoom);
        for (int j = 0; j < 5; ++j) {
            const int width = j == 4 ? F::kDelimiterWidth : F::kDigitWidth;
            const QRect digit(F::kDigitX[j], F::kDigitY, width, F::kDigitHeight);
            EXPECT_EQ(CountOther(canvas, DeviceRect(digit, zoom), shown[j]), 0) << "digit " << j;
        }
        EXPECT_EQ(PixelAt(canvas, {F::kTimeX + 5, F::kTimeY + 10}, zoom), F::kIdleBackground) << "no clock text";

        EXPECT_EQ(Click({F::kDigitX[2] + 5, F::kDigitY + 5}, zoom), 18);
        canvas = DrawAt(zoom);
        const QRect frame = DeviceRect(QRect(F::kDigitX[2], F::kDigitY, F::kDigitWidth, F::kDigitHeight), zoom);
        EXPECT_EQ(canvas.pixel(frame.topLeft()), F::kTimeColour);
        EXPECT_EQ(canvas.pixel(Device({F::kDigitX[2] + F::kDigitWidth, F::kDigitY + F::kDigitHeight}, zoom)),
                  F::kTimeColour);
        const QRect minuteUnits = DeviceRect(QRect(F::kDigitX[3], F::kDigitY, F::kDigitWidth, F::kDigitHeight), zoom);
        EXPECT_EQ(CountOther(canvas, minuteUnits.adjusted(1, 1, 0, 0), shown[3]), 0) << "no frame on the next digit";
    }
}

TEST_F(NonTouchIdleScreenTest, HitTestGivesTheKindUnderThePoint)
{
    struct Case {
        QPoint lcd;
        int kind;
    };
    const Case cases[] = {
        {{F::kPlmnX + 2, F::kPlmnY + 2}, kIdleNetworkName},
        {{F::kDateX + F::kDateWidth - 2, F::kDateY + 2}, kIdleDate},
        {{F::kTimeX + F::kTimeWidth - 2, F::kTimeY + F::kTimeHeight - 2}, kIdleClock},
        {{200, 250}, kIdleBackground},
        {{120, 10}, 70},
        {{80, 291}, 67},
        {{5, 5}, 72},
        {{240, 100}, -1},
    };
    for (const float zoom : kZooms) {
        DrawAt(zoom);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << zoom << " at " << c.lcd.x() << ", " << c.lcd.y());
            EXPECT_EQ(Click(c.lcd, zoom), c.kind);
        }
    }

    // The chrome is only hit inside the background, whose rectangle starts at (0, 0).
    fixture.AddImage("Small.png", SolidImage(100, 100, 0xFF123456u));
    fixture.Theme().IdleBgImage.src.Assign("Small.png");
    fixture.Theme().IdleBgImage.width.Assign("100");
    fixture.Theme().IdleBgImage.height.Assign("100");
    fixture.Theme().IdleBgImagePos.posy.Assign("200");
    DrawAt(1.0f);
    EXPECT_EQ(Click({150, 10}, 1.0f), -1);
    EXPECT_EQ(Click({50, 10}, 1.0f), 70);
    EXPECT_EQ(Click({50, 50}, 1.0f), kIdleBackground);
}

TEST_F(NonTouchIdleScreenTest, OverlappingObjectsAreSelectedInTurn)
{
    fixture.Theme().DateObject.posx.AssignNumber(F::kPlmnX);
    fixture.Theme().DateObject.posy.AssignNumber(F::kPlmnY);
    DrawAt(1.0f);
    const QPoint overlap(F::kPlmnX + 2, F::kPlmnY + 2);
    EXPECT_EQ(Click(overlap, 1.0f), kIdleNetworkName) << "the earlier in the z-order, which goes on top";
    EXPECT_EQ(Click(overlap, 1.0f), kIdleDate);
    EXPECT_EQ(Click(overlap, 1.0f), kIdleNetworkName);
}

TEST_F(NonTouchIdleScreenTest, DragMovesTheSelectedObjectByWholeLcdPixels)
{
    struct Case {
        float zoom;
        int drag;  // device pixels
        int moved; // LCD pixels
    };
    const Case cases[] = {{2.0f, 3, 1}, {2.0f, 1, 0}, {0.5f, 3, 6}, {2.5f, 25, 10}, {1.0f, -7, -7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " by " << c.drag);
        F project;
        ASSERT_TRUE(project.IsLoaded());
        CNonTouchIdleScreen idle;
        project.Bind(idle);
        idle.m_fZoom = c.zoom;
        QImage canvas = Canvas(c.zoom);
        idle.Draw(canvas, kOrigin.x(), kOrigin.y());
        const QPoint press = Hit({F::kDateX + 2, F::kDateY + 2}, c.zoom);
        ASSERT_EQ(idle.HitTest(1, press.x(), press.y()), kIdleDate);

        NonTouchThemeRecord expected = project.Theme();
        expected.DateObject.posx.AssignNumber(F::kDateX + c.moved);
        expected.DateObject.posy.AssignNumber(F::kDateY + c.moved);
        EXPECT_TRUE(idle.MoveSelection(press.x() + c.drag, press.y() + c.drag));
        EXPECT_TRUE(project.Theme() == expected);
    }

    // A digit of the clock drawn from images moves its own position only.
    UseClockImages();
    DrawAt(1.0f);
    ASSERT_EQ(Click({F::kDigitX[2] + 2, F::kDigitY + 2}, 1.0f), 18);
    NonTouchThemeRecord expected = fixture.Theme();
    expected.TimePosMinute1.posx.AssignNumber(F::kDigitX[2] + 4);
    expected.TimePosMinute1.posy.AssignNumber(F::kDigitY - 3);
    const QPoint press = Hit({F::kDigitX[2] + 2, F::kDigitY + 2}, 1.0f);
    EXPECT_TRUE(screen.MoveSelection(press.x() + 4, press.y() - 3));
    EXPECT_TRUE(fixture.Theme() == expected);

    Click({200, 250}, 1.0f);
    EXPECT_FALSE(screen.MoveSelection(10, 10)) << "the background does not move";
}

TEST_F(NonTouchIdleScreenTest, ArrowKeysMoveTheSelectedObjectAndKeepItInTheFields)
{
    struct Case {
        int key;
        bool shift;
        int dx, dy;
    };
    const Case cases[] = {
        {kKeyRight, false, 5, 0}, {kKeyRight, true, 1, 0}, {kKeyLeft, false, -5, 0},
        {kKeyUp, true, 0, -1},    {kKeyDown, false, 0, 5},
    };
    DrawAt(1.0f);
    ASSERT_EQ(Click({F::kPlmnX + 2, F::kPlmnY + 2}, 1.0f), kIdleNetworkName);
    int x = F::kPlmnX, y = F::kPlmnY;
    for (const Case& c : cases) {
        NonTouchThemeRecord expected = fixture.Theme();
        x += c.dx;
        y += c.dy;
        expected.PlmnObject.posx.AssignNumber(x);
        expected.PlmnObject.posy.AssignNumber(y);
        EXPECT_TRUE(screen.HandleKeyDown(c.key, c.shift));
        EXPECT_TRUE(fixture.Theme() == expected) << c.key << " " << c.shift;
    }
    const NonTouchThemeRecord unchanged = fixture.Theme();
    EXPECT_FALSE(screen.HandleKeyDown(0x41, false));
    EXPECT_TRUE(fixture.Theme() == unchanged);

    // A move past what the 5-character fields hold stops at their limit.
    fixture.Theme().PlmnObject.posx.Assign("9998");
    DrawAt(1.0f);
    screen.SelectComponent({}, kIdleNetworkName);
    EXPECT_TRUE(screen.HandleKeyDown(kKeyRight, false));
    EXPECT_EQ(fixture.Theme().PlmnObject.posx.Text(), "9999");

    screen.SelectComponent({}, -1);
    EXPECT_FALSE(screen.HandleKeyDown(kKeyRight, false)) << "nothing selected";
}

TEST_F(NonTouchIdleScreenTest, KeysGrowTheContentRectangleBeyondTheLcd)
{
    DrawAt(1.0f);
    EXPECT_EQ(screen.GetContentRect(), (ThemeBounds {0, 0, 240, 320}));
    fixture.Theme().DateObject.posx.Assign("-30");
    fixture.Theme().DateObject.posy.Assign("310");
    DrawAt(1.0f);
    screen.SelectComponent({}, kIdleDate);
    ASSERT_TRUE(screen.HandleKeyDown(kKeyLeft, false));
    EXPECT_EQ(screen.GetContentRect(), (ThemeBounds {-35, 0, 240, 310 + F::kDateHeight}));
}

TEST_F(NonTouchIdleScreenTest, PanelSelectionOfTheBackgroundClearsOnlyTheChrome)
{
    DrawAt(1.0f);
    Click({F::kDateX + 2, F::kDateY + 2}, 1.0f);
    screen.SelectComponent({}, 70);
    screen.SelectComponent({}, kIdleBackground);
    EXPECT_EQ(screen.GetSelectedObject(), 1);
    const QImage withDate = DrawAt(1.0f);
    EXPECT_EQ(PixelAt(withDate, {F::kDateX, F::kDateY}, 1.0f), F::kDateColour) << "the date keeps its frame";
    EXPECT_EQ(PixelAt(withDate, {0, 0}, 1.0f), F::kIndicatorBackground) << "the bar has none";

    screen.SelectComponent({}, kIdleClockDigitFirst + 3);
    EXPECT_EQ(screen.GetSelectedObject(), 2);
    EXPECT_EQ(screen.GetSelectedDigit(), 3);
    screen.SelectComponent({}, -1);
    EXPECT_EQ(screen.GetSelectedObject(), -1);
}

TEST_F(NonTouchIdleScreenTest, BackgroundAnimationRunsInTheEmulator)
{
    fixture.Theme().IdleBgType.Assign("animated");
    struct Case {
        int repeat;
        bool steps[3];  // what three ticks return
        int frames[3];  // the frame shown after each
    };
    const Case cases[] = {
        {1, {true, true, true}, {1, 0, 1}},
        {0, {true, false, false}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.repeat);
        fixture.Project().AnimObjectInfo.IdleBgAnimObj.repeat.AssignNumber(c.repeat);
        screen.StopAnimation();
        QImage emulator = Canvas(1.0f);
        EXPECT_TRUE(screen.DrawEmulatorScreen(emulator, 1.0f, kOrigin.x(), kOrigin.y())) << "the timer starts";
        EXPECT_FALSE(screen.DrawEmulatorScreen(emulator, 1.0f, kOrigin.x(), kOrigin.y())) << "once";
        EXPECT_EQ(PixelAt(emulator, {200, 250}, 1.0f), F::kIdleFrame[0]);
        EXPECT_EQ(screen.GetAnimationInterval(), F::kIdleFrameDuration);
        for (int tick = 0; tick < 3; ++tick) {
            EXPECT_EQ(screen.StepAnimation(), c.steps[tick]) << tick;
            screen.DrawEmulatorScreen(emulator, 1.0f, kOrigin.x(), kOrigin.y());
            EXPECT_EQ(PixelAt(emulator, {200, 250}, 1.0f), F::kIdleFrame[c.frames[tick]]) << tick;
        }
    }
    screen.StopAnimation();
    EXPECT_FALSE(screen.StepAnimation()) << "stopped: no tick goes on";

    // A frame count beyond the frames held shows the last frame held.
    fixture.Project().AnimObjectInfo.IdleBgAnimObj.frame.Assign("40");
    screen.SetCanvasFrame(30);
    EXPECT_EQ(PixelAt(DrawAt(1.0f), {200, 250}, 1.0f), F::kIdleFrame[1]);
}

TEST_F(NonTouchIdleScreenTest, PreviewGoesIntoBothFoldersAndIntoTheThemeRecord)
{
    fixture.Project().TargetInfo.Platform.Assign("ZEB1"); // the platform whose theme shows the idle preview
    DrawAt(2.5f);
    ASSERT_TRUE(screen.SavePreview());
    const QImage preview = screen.RenderPreview();
    for (const auto& folder : {fixture.Resources() / "Preview", fixture.ThemeData()}) {
        const auto written = LoadImageFile(folder / "IdlePreview.png");
        ASSERT_TRUE(written) << folder;
        EXPECT_EQ(written->image, preview);
    }
    const NonTouchImageRecord& record = fixture.Theme().PreviewImage;
    EXPECT_EQ(record.src.Text(), "IdlePreview.png");
    EXPECT_EQ(record.type.Text(), "PNG");
    EXPECT_EQ(record.width.Text(), "240");
    EXPECT_EQ(record.height.Text(), "320");
}
