#include "Data/ThemeElementCode.h"
#include "Panes/NonTouchElementPages.h"
#include "Panes/NonTouchObjectItems.h"
#include "Panes/NonTouchPaneFixture.h"
#include "Platform/ResourceText.h"
#include "Platform/StringTable.h"

#include <fstream>

namespace {

using ObjectItemsTest = NonTouchPaneTest;

constexpr int kIdleBackground = NonTouchCode::IdleBackground;
constexpr int kFocusMenuAnimation = NonTouchCode::FocusMenuAnimation;

std::vector<QString> SubRowNames(const CPropertyRow& group)
{
    std::vector<QString> names;
    for (int n = 0; n < group.SubRowCount(); ++n)
        names.push_back(group.SubRow(n)->Name());
    return names;
}

} // namespace

TEST_F(ObjectItemsTest, AnImageItemShowsItsFileFormatAndSizeAndOnlyItsFileCanBeChosen)
{
    m_theme->BaseImage.src.Assign("base.png");
    m_theme->BaseImage.type.Assign("PNG");
    m_theme->BaseImage.width.Assign("240");
    m_theme->BaseImage.height.Assign("7");
    m_theme->PreviewImage.src.Assign("IdlePreview.png");
    CPropertyRow& base = AddImageItem(m_pane, m_theme->BaseImage, "Base Image", nullptr, GroupState::Expanded);
    CPropertyRow& preview = AddImageItem(m_pane, m_theme->PreviewImage, "Preview Image", &base, GroupState::Collapsed);

    EXPECT_EQ(SubRowNames(base),
              (std::vector<QString> {"Image File", "Image Type", "Size(width, height)", "Preview Image"}));
    EXPECT_EQ(base.SubRow(0)->Kind(), PropertyKind::File);
    EXPECT_EQ(base.SubRow(0)->Value(), "base.png");
    EXPECT_EQ(base.SubRow(0)->FileFilter(), ToQString(ResourceString(4194)));
    EXPECT_EQ(base.SubRow(1)->Value(), "PNG");
    EXPECT_TRUE(base.SubRow(1)->IsReadOnly());
    EXPECT_EQ(base.SubRow(2)->Value(), "240,   7");
    EXPECT_TRUE(base.IsExpanded());
    // The program makes the preview: its name is shown, never chosen.
    EXPECT_EQ(preview.SubRow(0)->Kind(), PropertyKind::Text);
    EXPECT_TRUE(preview.SubRow(0)->IsReadOnly());
    EXPECT_FALSE(preview.IsExpanded());
}

TEST_F(ObjectItemsTest, AnimationFramesFollowTheFramesThereAreAndArePlacedOnlyOffTheMainMenu)
{
    struct Case {
        int code;
        const char* frameCount; // as the file gives it
        int frames;             // in the array
        int groups;
        bool placed;
    };
    const Case cases[] = {
        {kIdleBackground, "3", 3, 3, true},
        {kIdleBackground, "9", 2, 2, true}, // a count past the array shows the frames there are
        {kFocusMenuAnimation, "2", 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        m_theme->IdleBgType.Assign("animated");
        m_theme->MainMenuOrderingType.Assign("position");
        AnimObjectHeader& header = c.code == kIdleBackground
                                       ? m_project->AnimObjectInfo.IdleBgAnimObj
                                       : m_project->AnimObjectInfo.MenuIconAnimObj.FocusMenuAnimObj[0].anim;
        MakeAnimation(header, c.frames);
        header.frame.Assign(c.frameCount);
        Show(c.code);
        CPropertyRow& frames = Row({"Animation Object"});
        ASSERT_EQ(frames.SubRowCount(), c.groups);
        EXPECT_EQ(frames.SubRow(c.groups - 1)->Name(), QStringLiteral("Animation %1").arg(c.groups));
        EXPECT_EQ(m_rows.Find({"Animation 1", "Image Position(x, y)"}) != nullptr, c.placed);
        if (c.code == kIdleBackground) {
            EXPECT_EQ(m_pane.FrameExpanded().size(), static_cast<size_t>(c.groups));
        }
    }
}

TEST_F(ObjectItemsTest, AFrameImageMustMatchTheOtherFramesInFormatAndSize)
{
    m_theme->IdleBgType.Assign("animated");
    AnimObjectHeader& header = m_project->AnimObjectInfo.IdleBgAnimObj;
    MakeAnimation(header, 4);
    WritePng(m_themeData.Path(), "first.png", 128, 160);
    header.frames[0].image.src.Assign("first.png");
    header.frames[0].image.type.Assign("PNG");
    header.frames[0].image.width.Assign("128");
    header.frames[0].image.height.Assign("160");
    header.frames[2].image.src.Assign("old.png");
    Show(kIdleBackground);

    Edit({"Animation 3", "Image File"}, QString::fromStdString(WritePng(m_elsewhere.Path(), "narrow.png", 120, 160)));
    ASSERT_EQ(m_prompter.Texts().size(), 1u);
    EXPECT_EQ(m_prompter.Texts()[0], LoadResourceString(6058) +
                                         "\n\n[Image Information]\n   - Selected Image : 120X160 (PNG)\n"
                                         "   - Other Frame Image : 128X160 (PNG)\n");
    EXPECT_EQ(header.frames[2].image.src, "old.png");
    EXPECT_EQ(Row({"Animation 3", "Image File"}).Value(), "old.png");
    EXPECT_FALSE(std::filesystem::exists(m_themeData / "narrow.png"));

    // The reference lives for one edit only; a matching image is taken with its format and size.
    m_prompter.Reset();
    Edit({"Animation 3", "Image File"}, QString::fromStdString(WritePng(m_elsewhere.Path(), "same.png", 128, 160)));
    EXPECT_TRUE(m_prompter.Texts().empty());
    EXPECT_EQ(header.frames[2].image.src, "same.png");
    EXPECT_EQ(header.frames[2].image.type, "PNG");
    EXPECT_EQ(header.frames[2].image.width, "128");
    EXPECT_EQ(header.frames[2].index, "3");
    EXPECT_TRUE(std::filesystem::exists(m_themeData / "same.png"));
    EXPECT_EQ(m_pane.RefFrameType(), "");
    EXPECT_EQ(m_theme->IdleBgAnimObj.frame, header.frame);
}

TEST_F(ObjectItemsTest, AnUnknownFormatIsRefusedForAnImageButTakenForTheIdleBackground)
{
    const std::filesystem::path text = m_elsewhere.Write("notes.txt", "not an image");
    m_theme->BaseImage.src.Assign("base.png");
    Show(NonTouchCode::BasicComponent);
    Edit({"Base Image", "Image File"}, QString::fromStdString(text.string()));
    EXPECT_EQ(m_prompter.Texts(), std::vector<std::string> {"Unsupport Image format."});
    EXPECT_EQ(m_theme->BaseImage.src, "base.png");
    EXPECT_EQ(Row({"Base Image", "Image File"}).Value(), "base.png");

    m_prompter.Reset();
    m_theme->IdleBgType.Assign("fixed");
    m_theme->IdleBgImage.type.Assign("PNG");
    m_theme->IdleBgImage.width.Assign("240");
    Show(kIdleBackground);
    Edit({"Background Image", "Image File"}, QString::fromStdString(text.string()));
    EXPECT_TRUE(m_prompter.Texts().empty());
    EXPECT_EQ(m_theme->IdleBgImage.src, "notes.txt");
    EXPECT_EQ(m_theme->IdleBgImage.type, "");
    EXPECT_EQ(m_theme->IdleBgImage.width, "0");
    EXPECT_EQ(Row({"Background Image", "Size(width, height)"}).Value(), "  0,   0");
}

TEST_F(ObjectItemsTest, ACancelledImportKeepsTheWholeOldImage)
{
    WritePng(m_themeData.Path(), "clash.png", 10, 10);
    m_theme->BaseImage.src.Assign("base.png");
    m_theme->BaseImage.type.Assign("BMP");
    m_theme->BaseImage.width.Assign("240");
    Show(NonTouchCode::BasicComponent);
    m_prompter.Answer(PromptAnswer::Cancel);
    Edit({"Base Image", "Image File"}, QString::fromStdString(WritePng(m_elsewhere.Path(), "clash.png", 20, 20)));
    EXPECT_EQ(m_theme->BaseImage.src, "base.png");
    EXPECT_EQ(m_theme->BaseImage.type, "BMP");
    EXPECT_EQ(m_theme->BaseImage.width, "240");
    EXPECT_EQ(Row({"Base Image", "Image File"}).Value(), "base.png");
}

TEST_F(ObjectItemsTest, AnimationHeaderRowsAreHeldToTheirLimitsAndReachTheTheme)
{
    m_theme->IdleBgType.Assign("animated");
    AnimObjectHeader& header = m_project->AnimObjectInfo.IdleBgAnimObj;
    MakeAnimation(header, 2);
    Show(kIdleBackground);

    struct Case {
        const char* row;
        const char* typed;
        const NumberField* field;
        const char* stored;
        bool invalid;
    };
    const Case cases[] = {
        {"Duration", "6000", &header.duration, "5000", true},
        {"Duration", "250", &header.duration, "250", false},
        {"Repeat", "False", &header.repeat, "0", false},
        {"Repeat", "True", &header.repeat, "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.typed);
        m_prompter.Reset();
        Edit({"Background Animation", c.row}, c.typed);
        EXPECT_EQ(*c.field, c.stored);
        EXPECT_EQ(m_prompter.Texts().size(), c.invalid ? 1u : 0u);
        EXPECT_EQ(m_theme->IdleBgAnimObj.duration, header.duration);
        EXPECT_EQ(m_theme->IdleBgAnimObj.repeat, header.repeat);
    }
    EXPECT_TRUE(IsNotZeroText("-1"));
    EXPECT_FALSE(IsNotZeroText("0"));
}

TEST_F(ObjectItemsTest, AFramePositionIsClampedAndItsGroupShowsThePair)
{
    m_theme->IdleBgType.Assign("animated");
    AnimObjectHeader& header = m_project->AnimObjectInfo.IdleBgAnimObj;
    MakeAnimation(header, 2);
    Show(kIdleBackground);
    Edit({"Animation 2", "Image Position(x, y)", "PosX"}, "1200");
    Edit({"Animation 2", "Image Position(x, y)", "PosY"}, "-7");
    EXPECT_EQ(m_prompter.Texts(), std::vector<std::string> {"The data is invalid."});
    EXPECT_EQ(header.frames[1].posx, Row({"Animation 2", "Image Position(x, y)", "PosX"}).Value().toStdString());
    EXPECT_EQ(header.frames[1].posy, "-7");
    EXPECT_EQ(header.frames[0].posx, "0");
    EXPECT_EQ(Row({"Animation 2", "Image Position(x, y)"}).Value(),
              PairText(FieldNumber(header.frames[1].posx.Text()), -7));

    // A pair typed into the group reaches the grid as both its rows and then the group.
    CPropertyRow& pair = Row({"Animation 1", "Image Position(x, y)"});
    m_rows.SetValue(*pair.SubRow(0), "12");
    m_rows.SetValue(*pair.SubRow(1), "-3");
    m_rows.NotifyChanged(pair);
    EXPECT_EQ(header.frames[0].posx, "12");
    EXPECT_EQ(header.frames[0].posy, "-3");
    EXPECT_EQ(pair.Value(), " 12,  -3");
}

TEST_F(ObjectItemsTest, TheIdleClockShowsItsTextAreaOrItsDigitsByItsType)
{
    m_theme->TimeInfoType.Assign("font");
    m_theme->TimeObject.width.Assign("44");
    CPropertyRow& font = AddTimeObjectItem(m_pane, *m_theme, "Time Object", GroupState::Expanded);
    EXPECT_EQ(SubRowNames(font), (std::vector<QString> {"Interaction Type", "Time Information Type", "PosX", "PosY",
                                                        "Width", "Height", "Size", "Color"}));
    EXPECT_EQ(font.SubRow(4)->Value(), "44");
    EXPECT_EQ(font.SubRow(1)->Options(), (QStringList {"font", "image"}));
    EXPECT_EQ(font.SubRow(0)->Options().size(), 6);

    m_rows.RemoveAll();
    m_theme->TimeInfoType.Assign("image");
    m_pane.SetSelectedKind(18);
    CPropertyRow& image = AddTimeObjectItem(m_pane, *m_theme, "Time Object", GroupState::Collapsed);
    EXPECT_EQ(SubRowNames(image), (std::vector<QString> {"Interaction Type", "Time Information Type",
                                                         "Time Image Position", "Time Image"}));
    const CPropertyRow& digits = *image.SubRow(2);
    EXPECT_EQ(SubRowNames(digits),
              (std::vector<QString> {"Ten Digit of Hour", "First Digit of Hour", "Ten Digit of Minute",
                                     "First Digit of Minute", "Delimiter"}));
    for (int n = 0; n < digits.SubRowCount(); ++n)
        EXPECT_EQ(digits.SubRow(n)->IsExpanded(), n == 2) << n;
    const CPropertyRow& images = *image.SubRow(3);
    ASSERT_EQ(images.SubRowCount(), 11);
    EXPECT_EQ(images.SubRow(0)->Name(), "Number 0");
    EXPECT_EQ(images.SubRow(9)->Name(), "Number 9");
    EXPECT_EQ(images.SubRow(10)->Name(), "TimeDot");
    EXPECT_FALSE(image.IsExpanded());
}

TEST_F(ObjectItemsTest, TheMenuPositionListShowsTheItemsInUseWithTheSelectedOneOpen)
{
    struct Case {
        const char* count; // the project's, as the file gives it
        int selected;
        int groups;
    };
    const Case cases[] = {
        {"12", 5, 12},
        {"60", 1, 47}, // a count past the lists shows the 47 entries
        {"", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        m_rows.RemoveAll();
        m_project->AnimObjectInfo.MenuIconAnimObj.MainMenuNum.Assign(c.count);
        m_host.m_bMainMenuScene = true;
        m_pane.SetMenuItemIndex(c.selected);
        AddMenuPositionList(m_pane, m_theme->MenuPosIconPos);
        ASSERT_EQ(m_rows.RowCount(), c.groups);
        for (int n = 0; n < c.groups; ++n) {
            const CPropertyRow& group = *m_rows.Row(n);
            EXPECT_EQ(group.Name(), QStringLiteral("Mainmenu Position %1").arg(n + 1));
            EXPECT_EQ(group.IsExpanded(), n + 1 == c.selected) << n;
            EXPECT_EQ(SubRowNames(group), (std::vector<QString> {"Menu Pos", "PosX", "PosY"}));
        }
        if (c.groups > 0) {
            EXPECT_EQ(m_rows.Current(), m_rows.Row(c.selected - 1));
        }
    }
}
