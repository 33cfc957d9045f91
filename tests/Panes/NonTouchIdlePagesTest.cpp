#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeElementCode.h"
#include "Panes/NonTouchElementPages.h"
#include "Panes/NonTouchPaneFixture.h"
#include "Panes/NonTouchRowMakers.h"
#include "Platform/FixedField.h"

namespace {

using IdlePagesTest = NonTouchPaneTest;

constexpr int kBasicComponent = NonTouchCode::BasicComponent;
constexpr int kIdleType = NonTouchCode::IdleType;
constexpr int kIdleBackground = NonTouchCode::IdleBackground;
constexpr int kIdleObject = NonTouchCode::IdleObject;

} // namespace

TEST_F(IdlePagesTest, EachRowOfTheIdlePagesWritesItsOwnField)
{
    NonTouchThemeRecord& t = *m_theme;
    m_theme->TimeInfoType.Assign("image");
    t.DateObject.width.Assign("50");
    t.DateObject.height.Assign("20");
    const PageFieldCase cases[] = {
        {kIdleObject, {"Plmn Object", "PosX"}, "12", t.PlmnObject.posx, "12"},
        {kIdleObject, {"Plmn Object", "PosY"}, "-30", t.PlmnObject.posy, "-30"},
        {kIdleObject, {"Date Object", "PosY"}, "40", t.DateObject.posy, "40"},
        {kIdleObject, {"Date Object", "Width"}, "80", t.DateObject.width, "80"},
        {kIdleObject, {"Date Object", "Height"}, "16", t.DateObject.height, "16"},
        {kIdleObject, {"Ten Digit of Hour", "PosX"}, "3", t.TimePosHour1.posx, "3"},
        {kIdleObject, {"First Digit of Minute", "PosY"}, "9", t.TimePosMinute2.posy, "9"},
        {kIdleObject, {"Time Image Position", "Delimiter", "PosX"}, "5", t.TimePosDelimiter.posx, "5"},
        {kIdleObject, {"Interaction Type"}, "fadeout", t.InteractionType, "fadeout"},
        {kIdleObject, {"Plmn Object", "Color"}, "#102030", t.PlmnObject.color.green, "32"},
        // A text longer than its field is cut to what the field holds.
        {kIdleObject, {"Delimiter Action"}, "blinking-every-second", t.DelimiterAction, "blinking-every-seco"},
        {kIdleBackground, {"Background Image", "Image Position(x, y)", "PosX"}, "15", t.IdleBgImagePos.posx, "15"},
        {kIdleBackground, {"Background Image", "Image Position(x, y)", "PosY"}, "-2", t.IdleBgImagePos.posy, "-2"},
    };
    for (const PageFieldCase& c : cases) {
        SCOPED_TRACE(QStringList(c.path.begin(), c.path.end()).join('/').toStdString());
        const NonTouchThemeRecord before = *m_theme;
        Show(c.code);
        Edit(c.path, c.typed);
        EXPECT_EQ(c.field.Text(), c.stored);
        // Nothing else of the theme changed.
        NonTouchThemeRecord after = ThemeWithFieldPutBack(before, c.field);
        if (c.path.size() == 2 && *(c.path.begin() + 1) == QStringLiteral("Color")) {
            after.PlmnObject.color = before.PlmnObject.color;
        }
        EXPECT_TRUE(after == before);
    }
    EXPECT_EQ(m_theme->PlmnObject.color.red, "16");
    EXPECT_EQ(m_project->TargetInfo.IdleInfo.PlmnFont.color.blue, "48");
}

// Opening a project measures a date area without width or height; an edit that leaves it so
// measures it the same way, so the records equal what the saved file reopens to.
TEST_F(IdlePagesTest, ADateAreaLeftWithoutHeightIsMeasuredAsOpeningMeasuresIt)
{
    m_theme->DateObject.width.Assign("50");
    m_theme->DateObject.height.Assign("20");
    NumberField width;
    NumberField height;
    CThemeCommon::UpdateIdleDateTextSize(&m_project->TargetInfo.IdleInfo.DateFont.font, width, height,
                                         CPainter(nullptr, {}, 0, 0));
    ASSERT_GT(LeadingInt(height.Text()), 0);

    Show(kIdleObject);
    Edit({"Date Object", "Height"}, "-5"); // held to 0, then measured
    EXPECT_EQ(m_theme->DateObject.width, width.Text());
    EXPECT_EQ(m_theme->DateObject.height, height.Text());
}

TEST_F(IdlePagesTest, TheBasicComponentPageShowsTheFourImagesAndTheFontData)
{
    m_theme->FontData.Assign("font.dat");
    Show(kBasicComponent);
    EXPECT_EQ(TopLevelNames(),
              (std::vector<QString> {"Base Image", "Dialing Image", "Popup Image", "Preview Image", "Font Data"}));
    EXPECT_EQ(m_pane.Caption(), "Basic Component");
    EXPECT_EQ(Row({"Font Data", "Source File"}).Value(), "font.dat");
    EXPECT_EQ(Row({"Font Data", "Source File"}).FileFilter(), "All files (*.*)|*.*||");

    const std::filesystem::path chosen = WritePng(m_elsewhere.Path(), "popup.png", 30, 20);
    Edit({"Popup Image", "Image File"}, QString::fromStdString(chosen.string()));
    EXPECT_EQ(m_theme->PopupImage.src, "popup.png");
    EXPECT_EQ(m_theme->PopupImage.type, "PNG");
    EXPECT_EQ(m_theme->PopupImage.height, "20");
    EXPECT_EQ(Row({"Popup Image", "Size(width, height)"}).Value(), " 30,  20");
    EXPECT_TRUE(m_theme->BaseImage.src.Empty());

    Edit({"Font Data", "Source File"}, QString::fromStdString(m_elsewhere.Write("glyphs.bin", "x").string()));
    EXPECT_EQ(m_theme->FontData, "glyphs.bin");
    EXPECT_TRUE(std::filesystem::exists(m_themeData / "glyphs.bin"));
}

TEST_F(IdlePagesTest, TheGraphicTypeEnablesTheSourceFileAndRebuildsThePage)
{
    m_theme->IdleComponent.gtype.Assign("native");
    Show(kIdleType);
    EXPECT_EQ(TopLevelNames(), (std::vector<QString> {"Graphic Type", "Source File"}));
    EXPECT_FALSE(Row({"Source File"}).IsEnabled());
    EXPECT_EQ(Row({"Graphic Type"}).Options(), (QStringList {"flash", "native"}));
    EXPECT_EQ(m_rows.EditValue(Row({"Graphic Type"}), "vector"), EditResult::Refused);

    Edit({"Graphic Type"}, "flash");
    EXPECT_EQ(m_theme->IdleComponent.gtype, "flash");
    EXPECT_TRUE(Row({"Source File"}).IsEnabled());
    EXPECT_EQ(Row({"Source File"}).FileFilter(), "Flash Files(*.swf)|*.swf||");
}

TEST_F(IdlePagesTest, TheBackgroundTypeSwapsTheImageForTheAnimationAndKeepsTheImage)
{
    m_theme->IdleBgType.Assign("fixed");
    m_theme->IdleBgImage.src.Assign("wall.png");
    MakeAnimation(m_project->AnimObjectInfo.IdleBgAnimObj, 2);
    Show(kIdleBackground);
    EXPECT_EQ(TopLevelNames(), (std::vector<QString> {"Background Type", "Background Image"}));

    Edit({"Background Type"}, "animated");
    EXPECT_EQ(m_theme->IdleBgType, "animated");
    EXPECT_EQ(TopLevelNames(), (std::vector<QString> {"Background Type", "Background Animation"}));
    EXPECT_EQ(m_theme->IdleBgImage.src, "wall.png");
    EXPECT_EQ(Row({"Animation Object"}).SubRowCount(), 2);
}

TEST_F(IdlePagesTest, AFrameCountEditResizesTheFramesAndRebuildsThePage)
{
    m_theme->IdleBgType.Assign("animated");
    AnimObjectHeader& header = m_project->AnimObjectInfo.IdleBgAnimObj;
    MakeAnimation(header, 2);
    header.frames[1].image.src.Assign("second.png");
    Show(kIdleBackground);

    struct Case {
        const char* typed;
        int frames;
        bool invalid;
    };
    const Case cases[] = {{"4", 4, false}, {"300", 255, true}, {"0", 1, true}, {"3", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_prompter.Reset();
        const int framesSelected = FramesSelected();
        Edit({"Background Animation", "Frame"}, c.typed);
        EXPECT_EQ(header.frames.size(), static_cast<size_t>(c.frames));
        EXPECT_EQ(FieldNumber(header.frame.Text()), c.frames);
        EXPECT_EQ(Row({"Animation Object"}).SubRowCount(), c.frames);
        EXPECT_EQ(Row({"Background Animation", "Frame"}).Value(), QString::number(c.frames));
        EXPECT_EQ(m_prompter.Texts().size(), c.invalid ? 1u : 0u);
        EXPECT_EQ(FramesSelected(), framesSelected + 1);
        EXPECT_EQ(m_theme->IdleBgAnimObj.frame, header.frame);
    }
    EXPECT_EQ(header.frames[0].posx, "0");
    EXPECT_EQ(header.frames[2].posy, "0");
}

TEST_F(IdlePagesTest, TheObjectPickedOnTheCanvasIsTheCurrentGroup)
{
    struct Case {
        int kind;
        const char* timeType;
        const char* current; // nullptr: no group
        const char* expandedDigit;
    };
    const Case cases[] = {
        {13, "font", "Plmn Object", nullptr}, {14, "font", "Date Object", nullptr},
        {15, "font", "Time Object", nullptr}, {18, "image", nullptr, "Ten Digit of Minute"},
        {3, "font", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        m_theme->TimeInfoType.Assign(c.timeType);
        m_pane.SetSelectedKind(c.kind);
        Show(kIdleObject);
        EXPECT_EQ(TopLevelNames(),
                  (std::vector<QString> {"Plmn Object", "Date Object", "Time Object", "Delimiter Action"}));
        EXPECT_EQ(m_rows.Current() ? m_rows.Current()->Name().toStdString() : std::string(),
                  c.current ? c.current : "");
        if (c.expandedDigit) {
            EXPECT_TRUE(Row({"Time Image Position", c.expandedDigit}).IsExpanded());
            EXPECT_FALSE(Row({"Time Image Position", "Ten Digit of Hour"}).IsExpanded());
        }
    }
}

TEST_F(IdlePagesTest, ASizeEditSetsTheFontSizeAndMeasuresTheDateAgain)
{
    m_theme->DateObject.width.Assign("1");
    m_theme->DateObject.height.Assign("1");
    Show(kIdleObject);
    Edit({"Date Object", "Size"}, "30");
    EXPECT_EQ(m_theme->DateObject.size, "30");
    EXPECT_EQ(m_project->TargetInfo.IdleInfo.DateFont.font.size, "30");
    const PixelSize measured =
        CThemeCommon::MeasureIdleDateText(&m_project->TargetInfo.IdleInfo.DateFont.font, CPainter(nullptr, {}, 0, 0));
    EXPECT_GT(measured.width, 30);
    EXPECT_EQ(FieldNumber(m_theme->DateObject.width.Text()), measured.width);
    EXPECT_EQ(FieldNumber(m_theme->DateObject.height.Text()), measured.height);
    EXPECT_EQ(Row({"Date Object", "Width"}).Value(), QString::number(measured.width));

    Edit({"Plmn Object", "Size"}, "150");
    EXPECT_EQ(m_theme->PlmnObject.size, "100");
    EXPECT_EQ(m_project->TargetInfo.IdleInfo.PlmnFont.font.size, "100");
    EXPECT_EQ(m_prompter.Texts(), std::vector<std::string> {"The data is invalid."});
}

// Opening a project gives a clock of images a text area of 0 x 0; the switch gives it the same, so
// the project saved and opened again is the one in memory.
TEST_F(IdlePagesTest, SwitchingTheClockToImagesEmptiesItsTextAreaAsOpeningTheProjectDoes)
{
    m_theme->TimeInfoType.Assign("font");
    m_theme->TimeObject.width.Assign("57");
    m_theme->TimeObject.height.Assign("21");
    Show(kIdleObject);
    Edit({"Time Object", "Time Information Type"}, "image");
    EXPECT_EQ(m_theme->TimeInfoType, "image");
    EXPECT_EQ(m_theme->TimeObject.width, "0");
    EXPECT_EQ(m_theme->TimeObject.height, "0");
}

TEST_F(IdlePagesTest, SwitchingTheClockToTheFontMeasuresTheTimeAndShowsItsTextArea)
{
    m_theme->TimeInfoType.Assign("image");
    Show(kIdleObject);
    WritePng(m_elsewhere.Path(), "seven.png", 8, 12);
    Edit({"Time Image", "Number 7", "Image File"}, QString::fromStdString((m_elsewhere / "seven.png").string()));
    EXPECT_EQ(m_theme->TimeImage[7].image.src, "seven.png");
    WritePng(m_elsewhere.Path(), "dot.png", 8, 12);
    Edit({"Time Image", "TimeDot", "Image File"}, QString::fromStdString((m_elsewhere / "dot.png").string()));
    EXPECT_EQ(m_theme->TimeImage[10].image.width, "8");

    Edit({"Time Object", "Time Information Type"}, "font");
    EXPECT_EQ(m_theme->TimeInfoType, "font");
    const PixelSize measured =
        CThemeCommon::MeasureIdleTimeText(&m_project->TargetInfo.IdleInfo.TimeFont.font, CPainter(nullptr, {}, 0, 0));
    EXPECT_EQ(FieldNumber(m_theme->TimeObject.width.Text()), measured.width);
    EXPECT_NE(m_rows.Find({"Time Object", "Width"}), nullptr);
    EXPECT_EQ(m_rows.Find({"Time Image Position"}), nullptr);
}
