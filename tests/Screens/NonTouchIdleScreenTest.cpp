#include "Data/ImageFile.h"
#include "Data/ImageFixtures.h"
#include "NonTouchScreenTestBase.h"
#include "Screens/NonTouchIdleScreen.h"
#include "Screens/VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

using F = NonTouchProjectFixture;

// Where the five clock images lie: Hour1, Hour2, Minute1, Minute2, Delimiter.
constexpr PositionRecord NonTouchThemeRecord::*kDigitPositions[] = {
    &NonTouchThemeRecord::TimePosHour1,   &NonTouchThemeRecord::TimePosHour2,     &NonTouchThemeRecord::TimePosMinute1,
    &NonTouchThemeRecord::TimePosMinute2, &NonTouchThemeRecord::TimePosDelimiter,
};

class NonTouchIdleScreenTest : public NonTouchScreenTestBase<CNonTouchIdleScreen> {
protected:
    NonTouchKind Click(QPoint lcd, CanvasZoom zoom, HitMode mode = HitMode::Press)
    {
        return KindOf(screen.HitTest(mode, At(Hit(lcd, zoom)), zoom));
    }

    void UseClockImages() { fixture.Theme().TimeInfoType.Assign("image"); }

    // The records' areas of the date and the clock (LCD pixels).
    QRect DateArea() const { return TextArea(fixture.Theme().DateObject); }
    QRect ClockArea() const { return TextArea(fixture.Theme().TimeObject); }
    static QRect TextArea(const NonTouchTextObject& object)
    {
        return {FieldNumber(object.posx), FieldNumber(object.posy), FieldNumber(object.width),
                FieldNumber(object.height)};
    }
    QPoint PlmnPosition() const
    {
        return {FieldNumber(fixture.Theme().PlmnObject.posx), FieldNumber(fixture.Theme().PlmnObject.posy)};
    }

    // The three objects as the screen draws them at the test clock: the project's fonts, the
    // theme's sizes and positions.
    TextSample Object(int object) const
    {
        const NonTouchThemeRecord& theme = fixture.Theme();
        const NonTouchIdleInfo& fonts = fixture.Project().TargetInfo.IdleInfo;
        const auto sample = [](const ProjectFontRecord& record, const NumberField& size, std::string text, QPoint at) {
            const ThemeFont font = CThemeCommon::ParseProjectFont(record);
            return TextSample {font.face, FieldNumber(size), font.style, font.color, std::move(text), at.x(), at.y()};
        };
        if (object == 0)
            return sample(fonts.PlmnFont, theme.PlmnObject.size, "PLMN", PlmnPosition());
        if (object == 1)
            return sample(fonts.DateFont, theme.DateObject.size, CThemeCommon::FormatIdleDate(kTestTime),
                          DateArea().topLeft());
        return sample(fonts.TimeFont, theme.TimeObject.size, "14:03", ClockArea().topLeft());
    }

    // A clock image: the TimeImage entry whose num is the digit's text ("#" the delimiter).
    const NonTouchImageRecord& DigitImage(const std::string& text) const
    {
        for (const NonTouchTimeImage& entry : fixture.Theme().TimeImage) {
            if (entry.num == text)
                return entry.image;
        }
        ADD_FAILURE() << "no clock image " << text;
        return fixture.Theme().TimeImage[0].image;
    }
    QRect DigitRect(int digit, const std::string& text) const
    {
        const NonTouchImageRecord& image = DigitImage(text);
        return {PointOf(fixture.Theme().*kDigitPositions[digit]),
                QSize(FieldNumber(image.width), FieldNumber(image.height))};
    }

    void DrawBackground(CPainter& painter) const
    {
        const NonTouchThemeRecord& theme = fixture.Theme();
        const QPoint at = PointOf(theme.IdleBgImagePos);
        painter.DrawImage(theme.IdleBgImage.src.Text(), at.x(), at.y());
    }
    // The fills of both bars, without their icons and texts.
    void DrawBars(CPainter& painter) const
    {
        const NonTouchThemeRecord& theme = fixture.Theme();
        FillStyle(painter, theme.IndicatorBackground, fixture.Indicator());
        FillStyle(painter, theme.IndicatorBackgroundEffect, fixture.Indicator());
        FillStyle(painter, theme.SoftkeyBackground, fixture.Softkey());
        FillStyle(painter, theme.SoftkeyBackgroundEffect, fixture.Softkey());
    }
    QImage ReferenceOf(const QImage& canvas, CanvasZoom zoom, const std::function<void(CPainter&)>& draw) const
    {
        return Reference(canvas.size(), zoom, fixture.ThemeData(), draw);
    }
    // Between the bars.
    QRect Content() const
    {
        const QRect indicator = fixture.Indicator();
        return QRect(0, indicator.bottom() + 1, fixture.Width(), fixture.Softkey().top() - indicator.bottom() - 1);
    }
};

} // namespace

TEST_F(NonTouchIdleScreenTest, DrawsBackgroundObjectsAndChromeWhereTheRecordsPlaceThem)
{
    const TextSample objects[] = {Object(0), Object(1), Object(2)};
    const QRect indicator = fixture.Indicator();
    const QRect softkey = fixture.Softkey();
    for (const CanvasZoom zoom : kZooms) {
        SCOPED_TRACE(zoom);
        const QImage canvas = DrawAt(zoom);
        // Between the bars: the background with the three objects at their positions.
        QImage objectsOnBackground = ReferenceOf(canvas, zoom, [&](CPainter& p) { DrawBackground(p); });
        for (const TextSample& object : objects)
            objectsOnBackground = TextReference(objectsOnBackground, zoom, object);
        ExpectSameRegion(canvas, objectsOnBackground, DeviceRect(Content(), zoom));

        // In the bars, between their icons and texts, the bars' fills over the background; the
        // handset's signal, time and battery images at the indicator bar's ends.
        const QImage bars = ReferenceOf(canvas, zoom, [&](CPainter& p) {
            DrawBackground(p);
            DrawBars(p);
        });
        ExpectSameRegion(canvas, bars, DeviceRect(QRect(80, indicator.y(), 80, indicator.height()), zoom));
        ExpectSameRegion(canvas, bars, DeviceRect(QRect(80, softkey.y(), 80, softkey.height()), zoom));
        EXPECT_GT(CountDifferent(canvas, bars, DeviceRect(QRect(0, indicator.y(), 30, indicator.height()), zoom)), 0);
        EXPECT_GT(CountDifferent(canvas, bars, DeviceRect(QRect(170, indicator.y(), 70, indicator.height()), zoom)), 0);

        // Nothing outside the LCD.
        EXPECT_EQ(CountOther(canvas, QRect(0, 0, kOrigin.x(), canvas.height()), 0xFF000000u), 0);
        const QRect right(Device({fixture.Width(), 0}, zoom), canvas.rect().bottomRight());
        EXPECT_EQ(CountOther(canvas, right, 0xFF000000u), 0);
    }
    // The network name's rectangle is its measured text; date and clock take the record's areas.
    const PixelSize plmn = MeasureText(objects[0]);
    const auto& data = screen.GetData();
    const auto rect = [](const QRect& r) { return ThemeRect {r.x(), r.y(), r.width(), r.height()}; };
    EXPECT_EQ(data.objects[0].rect, rect(QRect(PlmnPosition(), QSize(plmn.width, plmn.height))));
    EXPECT_EQ(data.objects[1].rect, rect(DateArea()));
    EXPECT_EQ(data.objects[2].rect, rect(ClockArea()));
}

TEST_F(NonTouchIdleScreenTest, ClockImagesShowTheTimeAndFrameOnlyTheDigitClicked)
{
    UseClockImages();
    // 14:03: Hour1 "1", Hour2 "4", Minute1 "0", Minute2 "3", then the delimiter.
    const std::string shown[] = {"1", "4", "0", "3", "#"};
    QRect clock = ClockArea();
    for (int j = 0; j < 5; ++j)
        clock |= DigitRect(j, shown[j]);
    const ArgbColor frameColour = CThemeCommon::ParseProjectFont(fixture.Project().TargetInfo.IdleInfo.TimeFont).color;
    for (const CanvasZoom zoom : kZooms) {
        SCOPED_TRACE(zoom);
        screen.SelectComponent(Chosen({}, -1));
        QImage canvas = DrawAt(zoom);
        // The five images where their positions say, and no clock text.
        const QImage digits = ReferenceOf(canvas, zoom, [&](CPainter& p) {
            DrawBackground(p);
            for (int j = 0; j < 5; ++j) {
                const QPoint at = DigitRect(j, shown[j]).topLeft();
                p.DrawImage(DigitImage(shown[j]).src.Text(), at.x(), at.y());
            }
        });
        ExpectSameRegion(canvas, digits, DeviceRect(clock, zoom));

        const QRect minuteTens = DigitRect(2, shown[2]);
        EXPECT_EQ(Click(minuteTens.topLeft() + QPoint(5, 5), zoom), NonTouchKind::IdleMinute1);
        canvas = DrawAt(zoom);
        const QRect frame = DeviceRect(minuteTens, zoom);
        const QPoint corners[] = {frame.topLeft(), Device(minuteTens.bottomRight() + QPoint(1, 1), zoom)};
        for (const QPoint& corner : corners) {
            EXPECT_EQ(canvas.pixel(corner), frameColour) << "framed in the clock font's colour";
            EXPECT_NE(digits.pixel(corner), frameColour);
        }
        ExpectSameRegion(canvas, digits, DeviceRect(DigitRect(3, shown[3]), zoom).adjusted(1, 1, 0, 0));
    }
}

TEST_F(NonTouchIdleScreenTest, HitTestGivesTheKindUnderThePoint)
{
    struct Case {
        QPoint lcd;
        NonTouchKind kind;
    };
    const QRect date = DateArea();
    const QRect time = ClockArea();
    const Case cases[] = {
        {PlmnPosition() + QPoint(2, 2), NonTouchKind::IdleNetworkName},
        {date.topRight() + QPoint(-1, 2), NonTouchKind::IdleDate},
        {time.bottomRight() - QPoint(1, 1), NonTouchKind::IdleClock},
        {{200, 250}, NonTouchKind::IdleBackground},
        {{120, fixture.Indicator().center().y()}, NonTouchKind::IndicatorBar},
        {{80, fixture.Softkey().top() + 2}, NonTouchKind::SoftkeyBar},
        {{5, 5}, NonTouchKind::SignalIcon},
        {{fixture.Width(), 100}, NonTouchKind::None},
    };
    for (const CanvasZoom zoom : kZooms) {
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
    DrawAt(kUnitZoom);
    EXPECT_EQ(Click({150, 10}, kUnitZoom), NonTouchKind::None);
    EXPECT_EQ(Click({50, 10}, kUnitZoom), NonTouchKind::IndicatorBar);
    EXPECT_EQ(Click({50, 50}, kUnitZoom), NonTouchKind::IdleBackground);
}

TEST_F(NonTouchIdleScreenTest, OverlappingObjectsAreSelectedInTurn)
{
    fixture.Theme().DateObject.posx.AssignNumber(PlmnPosition().x());
    fixture.Theme().DateObject.posy.AssignNumber(PlmnPosition().y());
    DrawAt(kUnitZoom);
    const QPoint overlap = PlmnPosition() + QPoint(2, 2);
    EXPECT_EQ(Click(overlap, kUnitZoom), NonTouchKind::IdleNetworkName)
        << "the earlier in the z-order, which goes on top";
    EXPECT_EQ(Click(overlap, kUnitZoom), NonTouchKind::IdleDate);
    EXPECT_EQ(Click(overlap, kUnitZoom), NonTouchKind::IdleNetworkName);
}

TEST_F(NonTouchIdleScreenTest, DragMovesTheSelectedObjectByWholeLcdPixels)
{
    struct Case {
        CanvasZoom zoom;
        int drag;  // device pixels
        int moved; // LCD pixels
    };
    const Case cases[] = {{CanvasZoom(200), 3, 1},
                          {CanvasZoom(200), 1, 0},
                          {CanvasZoom(50), 3, 6},
                          {CanvasZoom(250), 25, 10},
                          {kUnitZoom, -7, -7}};
    const QPoint date = DateArea().topLeft();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " by " << c.drag);
        F project;
        ASSERT_TRUE(project.IsLoaded());
        CNonTouchIdleScreen idle;
        project.Bind(idle);
        QImage canvas = Canvas(c.zoom, project.Width(), project.Height());
        idle.Draw(canvas, At(kOrigin), c.zoom);
        const QPoint press = Hit(date + QPoint(2, 2), c.zoom);
        const ScreenHit pressed = idle.QueryPoint(HitMode::Press, At(press), c.zoom);
        ASSERT_EQ(KindOf(idle.Choose(pressed)), NonTouchKind::IdleDate);

        NonTouchThemeRecord expected = project.Theme();
        expected.DateObject.posx.AssignNumber(date.x() + c.moved);
        expected.DateObject.posy.AssignNumber(date.y() + c.moved);
        const int lcdDrag = c.zoom.ToLcd(c.drag);
        EXPECT_TRUE(idle.MoveElement(pressed, lcdDrag, lcdDrag));
        EXPECT_TRUE(project.Theme() == expected);
    }

    // A digit of the clock drawn from images moves its own position only.
    UseClockImages();
    DrawAt(kUnitZoom);
    const QPoint minuteTens = PointOf(fixture.Theme().TimePosMinute1);
    ASSERT_EQ(Click(minuteTens + QPoint(2, 2), kUnitZoom), NonTouchKind::IdleMinute1);
    NonTouchThemeRecord expected = fixture.Theme();
    expected.TimePosMinute1.posx.AssignNumber(minuteTens.x() + 4);
    expected.TimePosMinute1.posy.AssignNumber(minuteTens.y() - 3);
    const QPoint press = Hit(minuteTens + QPoint(2, 2), kUnitZoom);
    EXPECT_TRUE(screen.MoveElement(screen.QueryPoint(HitMode::Press, At(press), kUnitZoom), 4, -3));
    EXPECT_TRUE(fixture.Theme() == expected);

    const ScreenHit background = screen.QueryPoint(HitMode::Press, At(Hit({200, 250}, kUnitZoom)), kUnitZoom);
    EXPECT_FALSE(screen.MoveElement(background, 10, 10)) << "the background does not move";
    EXPECT_TRUE(fixture.Theme() == expected);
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
    DrawAt(kUnitZoom);
    ASSERT_EQ(Click(PlmnPosition() + QPoint(2, 2), kUnitZoom), NonTouchKind::IdleNetworkName);
    int x = PlmnPosition().x(), y = PlmnPosition().y();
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
    DrawAt(kUnitZoom);
    screen.SelectComponent(Chosen({}, NonTouchKind::IdleNetworkName));
    EXPECT_TRUE(screen.HandleKeyDown(kKeyRight, false));
    EXPECT_EQ(fixture.Theme().PlmnObject.posx.Text(), "9999");

    screen.SelectComponent(Chosen({}, -1));
    EXPECT_FALSE(screen.HandleKeyDown(kKeyRight, false)) << "nothing selected";
}

TEST_F(NonTouchIdleScreenTest, KeysGrowTheContentRectangleBeyondTheLcd)
{
    DrawAt(kUnitZoom);
    EXPECT_EQ(screen.GetContentRect(), (ThemeBounds {0, 0, fixture.Width(), fixture.Height()}));
    fixture.Theme().DateObject.posx.Assign("-30");
    fixture.Theme().DateObject.posy.Assign("310");
    DrawAt(kUnitZoom);
    screen.SelectComponent(Chosen({}, NonTouchKind::IdleDate));
    ASSERT_TRUE(screen.HandleKeyDown(kKeyLeft, false));
    EXPECT_EQ(screen.GetContentRect(), (ThemeBounds {-35, 0, fixture.Width(), 310 + DateArea().height()}));
}

TEST_F(NonTouchIdleScreenTest, PanelSelectionOfTheBackgroundClearsOnlyTheChrome)
{
    DrawAt(kUnitZoom);
    Click(DateArea().topLeft() + QPoint(2, 2), kUnitZoom);
    screen.SelectComponent(Chosen({}, NonTouchKind::IndicatorBar));
    screen.SelectComponent(Chosen({}, NonTouchKind::IdleBackground));
    EXPECT_EQ(screen.GetSelectedObject(), 1);
    const QImage withDate = DrawAt(kUnitZoom);
    const ArgbColor dateColour = Object(1).colour;
    const QImage bars = ReferenceOf(withDate, kUnitZoom, [&](CPainter& p) {
        DrawBackground(p);
        DrawBars(p);
    });
    EXPECT_EQ(PixelAt(withDate, DateArea().topLeft(), kUnitZoom), dateColour) << "the date keeps its frame";
    EXPECT_EQ(PixelAt(withDate, DateArea().bottomRight() + QPoint(1, 1), kUnitZoom), dateColour);
    ExpectSameRegion(withDate, bars, DeviceRect(QRect(40, 0, 120, 1), kUnitZoom)); // the bar has none

    screen.SelectComponent(Chosen({}, NonTouchKind::IdleMinute2));
    EXPECT_EQ(screen.GetSelectedObject(), 2);
    EXPECT_EQ(screen.GetSelectedDigit(), 3);
    screen.SelectComponent(Chosen({}, -1));
    EXPECT_EQ(screen.GetSelectedObject(), -1);
}

TEST_F(NonTouchIdleScreenTest, BackgroundAnimationRunsInTheEmulator)
{
    fixture.Theme().IdleBgType.Assign("animated");
    // The showcase's animation has one frame: a second one shows another picture of the showcase.
    AnimObjectHeader& animation = fixture.Project().AnimObjectInfo.IdleBgAnimObj;
    ASSERT_EQ(animation.frames.size(), 1u);
    animation.frames.push_back(animation.frames.front());
    animation.frames.back().image.src.Assign("MainMenuBg.png");
    animation.frame.Assign("2");
    const auto expectFrame = [&](const QImage& image, int frame) {
        const AnimFrameRecord& shown = animation.frames[static_cast<std::size_t>(frame)];
        const QImage reference = ReferenceOf(image, kUnitZoom, [&](CPainter& p) {
            p.DrawImage(shown.image.src.Text(), FieldNumber(shown.posx), FieldNumber(shown.posy));
        });
        const QRect belowObjects(0, 160, fixture.Width(), fixture.Softkey().top() - 160);
        ExpectSameRegion(image, reference, DeviceRect(belowObjects, kUnitZoom));
    };
    struct Case {
        int repeat;
        bool steps[3]; // what three ticks return
        int frames[3]; // the frame shown after each
    };
    const Case cases[] = {
        {1, {true, true, true}, {1, 0, 1}},
        {0, {true, false, false}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.repeat);
        animation.repeat.AssignNumber(c.repeat);
        screen.StopAnimation();
        QImage emulator = Canvas(kUnitZoom, fixture.Width(), fixture.Height());
        EXPECT_TRUE(screen.DrawEmulatorScreen(emulator, 1.0f, At(kOrigin))) << "the timer starts";
        EXPECT_FALSE(screen.DrawEmulatorScreen(emulator, 1.0f, At(kOrigin))) << "once";
        expectFrame(emulator, 0);
        EXPECT_EQ(screen.GetAnimationInterval(), FieldNumber(animation.duration));
        for (int tick = 0; tick < 3; ++tick) {
            SCOPED_TRACE(tick);
            EXPECT_EQ(screen.StepAnimation(), c.steps[tick]);
            screen.DrawEmulatorScreen(emulator, 1.0f, At(kOrigin));
            expectFrame(emulator, c.frames[tick]);
        }
    }
    screen.StopAnimation();
    EXPECT_FALSE(screen.StepAnimation()) << "stopped: no tick goes on";

    // A frame count beyond the frames held shows the last frame held.
    animation.frame.Assign("40");
    screen.SetCanvasFrame(30);
    expectFrame(DrawAt(kUnitZoom), 1);
}

TEST_F(NonTouchIdleScreenTest, PreviewGoesIntoBothFoldersAndIntoTheThemeRecord)
{
    fixture.Project().TargetInfo.Platform.Assign("ZEB1"); // the platform whose theme shows the idle preview
    DrawAt(CanvasZoom(250));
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
