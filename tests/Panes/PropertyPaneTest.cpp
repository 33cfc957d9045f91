#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/OpenProjectRecords.h"
#include "Data/PallatixProjectRecords.h"
#include "Model/ProjectModel.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneFakes.h"
#include "Platform/Prompter.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr auto kDataInvalid = "The data is invalid.";
constexpr auto kOverwrite = "The target file name already exists. Overwrite?";

// The page tables under test log what their pages did; page functions are plain pointers, so the
// log is the file's own.
std::vector<std::string>* g_pageLog = nullptr;

void Log(const std::string& line)
{
    if (g_pageLog != nullptr)
        g_pageLog->push_back(line);
}

std::optional<SPropertyPage> FirstTable(int code)
{
    switch (code) {
    case 0:
        return SPropertyPage {[](CPropertyPane& pane) { Log("build root " + std::to_string(pane.ElementCode())); },
                              [](CPropertyPane&, CPropertyRow&) { Log("apply root"); }};
    case 3:
        return SPropertyPage {
            [](CPropertyPane&) { Log("build 3"); },
            [](CPropertyPane& pane, CPropertyRow&) { Log("apply " + std::to_string(pane.ElementCode())); }};
    default:
        return std::nullopt;
    }
}

std::optional<SPropertyPage> SecondTable(int code)
{
    if (code < 5 || code > 30)
        return std::nullopt;
    return SPropertyPage {
        [](CPropertyPane& pane) { Log("build " + std::to_string(pane.ElementCode())); },
        [](CPropertyPane& pane, CPropertyRow&) { Log("apply " + std::to_string(pane.ElementCode())); }};
}

class PropertyPaneTest : public ::testing::Test {
protected:
    PropertyPaneTest()
    {
        g_pageLog = &m_host.Calls();
        for (ProjectType family : {PROJECT_NONTOUCH, PROJECT_FEATURE_TOUCH, PROJECT_ORMO_1X, PROJECT_ORMO_2X}) {
            m_pane.AddPageTable(family, FirstTable);
            m_pane.AddPageTable(family, SecondTable);
        }
    }
    ~PropertyPaneTest() override { g_pageLog = nullptr; }

    void Bind(ProjectType type)
    {
        OpenProjectRecords project;
        project.type = type;
        project.imageFolder = m_folder / "ThemeData";
        std::filesystem::create_directories(project.imageFolder);
        project.pNonTouchTheme = m_nonTouchTheme.get();
        project.pNonTouchProject = m_nonTouchProject.get();
        project.pPallatix3Project = &m_pallatix3Project;
        project.pPallatix4Project = &m_pallatix4Project;
        (void)m_model.Bind(project, {});
        m_pane.BindProject(m_model);
    }

    CPropertyRow& AddRow(const QString& name, const QString& value, PropertyKind kind = PropertyKind::Text)
    {
        return *m_rows.AddRow(std::make_unique<CPropertyRow>(kind, name, value));
    }

    TempFolder m_folder;
    CScriptedPrompter m_prompter;
    CScopedPrompter m_scopedPrompter {m_prompter};
    CPropertyRows m_rows;
    CRecordingPaneHost m_host;
    CProjectModel m_model;
    CPropertyPane m_pane {m_rows, m_host};
    std::unique_ptr<NonTouchThemeRecord> m_nonTouchTheme = std::make_unique<NonTouchThemeRecord>();
    std::unique_ptr<NonTouchProjectRecord> m_nonTouchProject = std::make_unique<NonTouchProjectRecord>();
    Pallatix3ProjectRecord m_pallatix3Project;
    Pallatix4ProjectRecord m_pallatix4Project;
};

TEST_F(PropertyPaneTest, TheClampsHoldTheNumberToTheRowLimitsAndTheField)
{
    enum class Clamp { Position, Size, Brightness, Opacity, Duration };
    struct Case {
        Clamp clamp;
        const char* typed;
        const char* stored;
        bool told; // "The data is invalid."
    };
    const Case cases[] = {
        {Clamp::Position, "1200", "1000", true},
        {Clamp::Position, "-1200", "-999", true}, // "-1000" would not fit the field
        {Clamp::Position, "-1000", "-999", true},
        {Clamp::Position, " -12 ", "-12", false},
        {Clamp::Position, "99999999999", "1000", true},
        {Clamp::Size, "-5", "0", true},
        {Clamp::Size, "1000", "1000", false},
        {Clamp::Brightness, "21", "20", true},
        {Clamp::Brightness, "-20", "-20", false},
        {Clamp::Opacity, "101", "100", true},
        {Clamp::Duration, "6000", "5000", true},
        {Clamp::Duration, "+250", "250", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_prompter.Reset();
        NumberField field;
        field.Assign("7");
        CPropertyRow& row = AddRow(QStringLiteral("PosX"), QString::fromUtf8(c.typed));
        bool done = false;
        switch (c.clamp) {
        case Clamp::Position:
            done = m_pane.ClampPosition(row, field);
            break;
        case Clamp::Size:
            done = m_pane.ClampSize(row, field);
            break;
        case Clamp::Brightness:
            done = m_pane.ClampBrightness(row, field);
            break;
        case Clamp::Opacity:
            done = m_pane.ClampOpacity(row, field);
            break;
        case Clamp::Duration:
            done = m_pane.ClampDuration(row, field);
            break;
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(field.Str(), c.stored);
        EXPECT_EQ(row.Value().toStdString(), c.stored);
        EXPECT_EQ(m_prompter.Texts(), c.told ? std::vector<std::string> {kDataInvalid} : std::vector<std::string> {});
    }
}

TEST_F(PropertyPaneTest, AClampOfATextThatIsNoNumberKeepsTheFieldAndShowsItAgain)
{
    for (const char* typed : {"abc", "12abc", "", "-"}) {
        SCOPED_TRACE(typed);
        m_prompter.Reset();
        NumberField field;
        field.Assign("7");
        CPropertyRow& row = AddRow(QStringLiteral("Opacity"), QString::fromUtf8(typed));
        EXPECT_FALSE(m_pane.ClampOpacity(row, field));
        EXPECT_EQ(field.Str(), "7");
        EXPECT_EQ(row.Value(), "7");
        EXPECT_EQ(m_prompter.Texts(), std::vector<std::string> {kDataInvalid});
    }
}

// Answers every prompt and notes whether family-0 edits were locked out while it was open.
class CLockWatchingPrompter : public IPrompter {
public:
    explicit CLockWatchingPrompter(const CPropertyPane& pane) : m_pane(pane) { }
    PromptAnswer Show(std::string_view, PromptButtons, PromptIcon) override
    {
        m_lockedWhileAsked.push_back(m_pane.IsApplyLocked());
        return PromptAnswer::Ok;
    }
    const CPropertyPane& m_pane;
    std::vector<bool> m_lockedWhileAsked;
};

TEST_F(PropertyPaneTest, TheFrameCountIsHeldToOneTo255AndTheFramesFollow)
{
    struct Case {
        const char* typed;
        int oldFrames; // frames in the array; the count field says 2 in every case
        std::size_t frames;
        bool told;
    };
    const Case cases[] = {
        {"0", 2, 1, true},
        {"300", 2, 255, true},
        {"4", 2, 4, false},
        // An animation the file did not hold has no frame array yet.
        {"3", 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CLockWatchingPrompter prompter(m_pane);
        CScopedPrompter scoped(prompter);
        m_host.Calls().clear();
        AnimObjectHeader header;
        header.frame.Assign("2");
        header.frames.resize(static_cast<std::size_t>(c.oldFrames));
        if (c.oldFrames > 0)
            header.frames[0].image.src.Assign("first.png");
        CPropertyRow& row = AddRow(QStringLiteral("Frame"), QString::fromUtf8(c.typed));

        EXPECT_TRUE(m_pane.SetFrameCount(row, header));
        ASSERT_EQ(header.frames.size(), c.frames);
        EXPECT_EQ(header.frame.Str(), std::to_string(c.frames));
        EXPECT_EQ(row.Value().toStdString(), std::to_string(c.frames));
        if (c.oldFrames > 0) {
            EXPECT_EQ(header.frames[0].image.src.Str(), "first.png");
        }
        for (std::size_t i = static_cast<std::size_t>(c.oldFrames); i < header.frames.size(); ++i) {
            EXPECT_EQ(header.frames[i].posx.Str(), "0");
            EXPECT_EQ(header.frames[i].posy.Str(), "0");
            EXPECT_TRUE(header.frames[i].image.src.Empty());
        }
        EXPECT_EQ(m_host.Calls(), std::vector<std::string> {"frames"});
        EXPECT_EQ(prompter.m_lockedWhileAsked, c.told ? std::vector<bool> {true} : std::vector<bool> {});
        EXPECT_FALSE(m_pane.IsApplyLocked());
    }
}

TEST_F(PropertyPaneTest, AResizeKeepsOnlyTheFramesTheOldCountNamed)
{
    AnimObjectHeader header;
    header.frames.resize(3);
    for (std::size_t i = 0; i < 3; ++i)
        header.frames[i].image.src.Assign("f" + std::to_string(i) + ".png");
    // The array held a frame beyond the old count: it comes back empty.
    CPropertyPane::ResizeAnimFrames(header, 2, 4);
    ASSERT_EQ(header.frames.size(), 4u);
    EXPECT_EQ(header.frames[1].image.src.Str(), "f1.png");
    EXPECT_TRUE(header.frames[2].image.src.Empty());
    EXPECT_EQ(header.frames[2].posx.Str(), "0");
    CPropertyPane::ResizeAnimFrames(header, 4, 1);
    ASSERT_EQ(header.frames.size(), 1u);
    EXPECT_EQ(header.frames[0].image.src.Str(), "f0.png");
}

class PropertyPaneImportTest : public PropertyPaneTest {
protected:
    PropertyPaneImportTest()
    {
        Bind(PROJECT_NONTOUCH);
        m_chosen = m_folder.Write("chosen/a.png", "new");
        m_field.Assign("old.png");
    }

    std::filesystem::path ThemeData() const { return m_folder / "ThemeData"; }
    CPropertyRow& FileRow(const std::filesystem::path& path)
    {
        return AddRow(QStringLiteral("Image File"), QString::fromStdString(path.string()), PropertyKind::File);
    }

    std::filesystem::path m_chosen;
    PathField m_field;
};

TEST_F(PropertyPaneImportTest, AFileFromElsewhereIsCopiedAndItsBareNameStored)
{
    CPropertyRow& row = FileRow(m_chosen);
    EXPECT_TRUE(m_pane.ImportFile(row, m_field));
    EXPECT_EQ(m_field.Str(), "a.png");
    EXPECT_EQ(row.Value(), "a.png");
    EXPECT_EQ(ReadFileBytes(ThemeData() / "a.png"), "new");
    EXPECT_TRUE(m_prompter.Texts().empty());
}

TEST_F(PropertyPaneImportTest, AClashIsAnsweredByReplacingKeepingBothOrCancelling)
{
    struct Case {
        PromptAnswer answer;
        bool stored;
        const char* field;
        const char* file; // the file that now holds the new bytes
    };
    const Case cases[] = {
        {PromptAnswer::Yes, true, "a.png", "a.png"},
        // "copy-a.png" is taken too, so the prefix goes in front once more.
        {PromptAnswer::No, true, "copy-copy-a.png", "copy-copy-a.png"},
        // Cancel changes nothing: the field keeps its image.
        {PromptAnswer::Cancel, false, "old.png", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        std::filesystem::remove_all(ThemeData());
        m_folder.Write("ThemeData/a.png", "theirs");
        m_folder.Write("ThemeData/copy-a.png", "theirs");
        m_field.Assign("old.png");
        m_prompter.Reset();
        m_prompter.Answer(c.answer);
        CPropertyRow& row = FileRow(m_chosen);

        EXPECT_EQ(m_pane.ImportFile(row, m_field), c.stored);
        EXPECT_EQ(m_prompter.Texts(), std::vector<std::string> {kOverwrite});
        EXPECT_EQ(m_field.Str(), c.field);
        EXPECT_EQ(row.Value().toStdString(), c.field);
        if (c.file != nullptr) {
            EXPECT_EQ(ReadFileBytes(ThemeData() / c.file), "new");
        }
        if (c.answer != PromptAnswer::Yes) {
            EXPECT_EQ(ReadFileBytes(ThemeData() / "a.png"), "theirs");
        }
    }
}

TEST_F(PropertyPaneImportTest, AFailedCopyIsNeverStored)
{
    // The chosen file is gone.
    CPropertyRow& missing = FileRow(m_folder / "chosen" / "gone.png");
    EXPECT_FALSE(m_pane.ImportFile(missing, m_field));
    EXPECT_EQ(m_field.Str(), "old.png");
    EXPECT_EQ(missing.Value(), "old.png");
    EXPECT_EQ(m_prompter.Texts(), std::vector<std::string> {"Failed to copy file."});

    // Every "copy-" name up to the longest path is taken: the loop stops and stores nothing.
    const std::string longName(200, 'n');
    const std::filesystem::path chosen = m_folder.Write("chosen/" + longName, "new");
    std::string taken = longName;
    while ((ThemeData() / taken).string().size() <= 254) {
        m_folder.Write("ThemeData/" + taken, "theirs");
        taken = "copy-" + taken;
    }
    m_prompter.Reset();
    m_prompter.Answer(PromptAnswer::No);
    CPropertyRow& row = FileRow(chosen);
    EXPECT_FALSE(m_pane.ImportFile(row, m_field));
    EXPECT_EQ(m_field.Str(), "old.png");
    EXPECT_EQ(m_prompter.Texts(), (std::vector<std::string> {kOverwrite, "Failed to copy file."}));
}

TEST_F(PropertyPaneImportTest, AFileInsideThemeDataOrABareNameIsStoredWithoutCopying)
{
    const std::filesystem::path inside = m_folder.Write("ThemeData/in.png", "x");
    CPropertyRow& row = FileRow(inside);
    EXPECT_TRUE(m_pane.ImportFile(row, m_field));
    EXPECT_EQ(m_field.Str(), "in.png");

    CPropertyRow& bare = AddRow(QStringLiteral("Image File"), QStringLiteral("bare.png"), PropertyKind::File);
    EXPECT_TRUE(m_pane.ImportFile(bare, m_field));
    EXPECT_EQ(m_field.Str(), "bare.png");
    EXPECT_FALSE(std::filesystem::exists(ThemeData() / "bare.png"));
    EXPECT_TRUE(m_prompter.Texts().empty());
}

TEST_F(PropertyPaneTest, AMainMenuPageHoldsAFullPageOrTheRemainderOnTheLastOne)
{
    struct Case {
        ProjectType family;
        const char* mainmenuNum;
        int lastMainMenuItem;
        int lastFixedMenuItem;
        int pages;
        int code;
        SMainMenuPage expected;
    };
    const Case cases[] = {
        // 31 page items of 12: 12, 12, 7.
        {PROJECT_FEATURE_TOUCH, "12", 34, 3, 3, 5, {0, 12}},
        {PROJECT_FEATURE_TOUCH, "12", 34, 3, 3, 6, {0, 12}},
        {PROJECT_FEATURE_TOUCH, "12", 34, 3, 3, 8, {2, 7}},
        // 30 of 10 on 3 pages: the last page is exactly full.
        {PROJECT_ORMO_1X, "10", 33, 3, 3, 8, {2, 10}},
        // Page 6 is always the last.
        {PROJECT_ORMO_1X, "4", 33, 3, 9, 11, {5, 2}},
        // A page size of 0 or less from the file makes no items and no division.
        {PROJECT_FEATURE_TOUCH, "0", 34, 3, 3, 5, {0, 0}},
        {PROJECT_FEATURE_TOUCH, "-3", 34, 3, 3, 7, {1, 0}},
        // Family 3 counts the page slots of the layout: 36 - 3 = 33 of 12: 12, 12, 9.
        {PROJECT_ORMO_2X, "12", 36, 3, 3, 8, {2, 9}},
        {PROJECT_ORMO_2X, "12", 36, 3, 3, 7, {1, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(ToInt(c.family)) + " " + c.mainmenuNum + " " + std::to_string(c.code));
        m_pallatix3Project.TargetInfo.MainmenuInfo.MainmenuNum.Assign(c.mainmenuNum);
        m_pallatix4Project.TargetInfo.MainmenuInfo.MainmenuNum.Assign(c.mainmenuNum);
        m_host.m_nLastMainMenuItem = c.lastMainMenuItem;
        m_host.m_nLastFixedMenuItem = c.lastFixedMenuItem;
        Bind(c.family);
        m_pane.SetMainmenuPages(c.pages);
        const SMainMenuPage page = m_pane.MainMenuPageOf(c.code);
        EXPECT_EQ(page.index, c.expected.index);
        EXPECT_EQ(page.itemCount, c.expected.itemCount);
    }
}

TEST_F(PropertyPaneTest, ShowElementBuildsThePageOfTheFirstTableThatHoldsTheCode)
{
    Bind(PROJECT_NONTOUCH);
    m_pane.ShowElement(3);
    m_pane.ShowElement(18);
    m_pane.ShowElement(2); // no table holds it: the root page
    EXPECT_EQ(m_host.Calls(), (std::vector<std::string> {"build 3", "build 18", "build root 2"}));

    AddRow(QStringLiteral("Name"), QStringLiteral("x"));
    m_host.Calls().clear();
    m_pane.ShowElement(-1);
    EXPECT_TRUE(m_host.Calls().empty());
    EXPECT_EQ(m_rows.RowCount(), 0);
    EXPECT_EQ(m_pane.ElementCode(), -1);
}

// A page whose current row makes the view choose another element: the second page is built
// after the first is done, never in the middle of it (whose rows it would free).
std::optional<SPropertyPage> ChoosingTable(int code)
{
    if (code != 40 && code != 41)
        return std::nullopt;
    return SPropertyPage {[](CPropertyPane& pane) {
                              const std::string name = std::to_string(pane.ElementCode());
                              CPropertyRow* group = pane.Rows().AddRow(
                                  std::make_unique<CPropertyRow>(PropertyKind::Group, QString::fromStdString(name)));
                              pane.Rows().SetCurrent(group);
                              Log("built " + name);
                          },
                          nullptr};
}

TEST_F(PropertyPaneTest, AnElementChosenWhileAPageIsBuiltIsShownAfterIt)
{
    m_pane.AddPageTable(PROJECT_NONTOUCH, ChoosingTable);
    Bind(PROJECT_NONTOUCH);
    m_rows.SetSelectionHandler([this](CPropertyRow* row, CPropertyRow*) {
        if (row != nullptr && row->Name() == QStringLiteral("40"))
            m_pane.ShowElement(41);
    });
    m_pane.ShowElement(40);
    m_rows.SetSelectionHandler(nullptr);
    EXPECT_EQ(m_host.Calls(), (std::vector<std::string> {"built 40", "built 41"}));
    EXPECT_EQ(m_pane.ElementCode(), 41);
    ASSERT_EQ(m_rows.RowCount(), 1);
    EXPECT_EQ(m_rows.Row(0)->Name(), QStringLiteral("41"));
}

TEST_F(PropertyPaneTest, AnEditRunsTheApplierAndTheTailOfItsFamily)
{
    struct Case {
        ProjectType family;
        int code;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        // Every family: the applier and what follows from it (the view's part) in one step.
        {PROJECT_NONTOUCH, 3, {"apply 3", "applied", "undo ", "strip 5 3", "sync"}},
        {PROJECT_NONTOUCH, 2, {"apply root", "applied", "undo ", "strip 5 2", "sync"}},
        {PROJECT_FEATURE_TOUCH, 5, {"apply 5", "applied", "undo Change Property", "invalidate strip", "sync"}},
        // The export images page writes the main-menu page images inside the undo step.
        {PROJECT_ORMO_1X,
         23,
         {"apply 23", "page images", "applied", "undo Change Property", "invalidate strip", "sync"}},
        // Family 3: the root, lock-screen and wallpaper pages are undo steps like every page.
        {PROJECT_ORMO_2X, 0, {"apply root", "applied", "undo Change Property", "invalidate strip", "sync"}},
        {PROJECT_ORMO_2X, 4, {"apply root", "applied", "undo Change Property", "invalidate strip", "sync"}},
        {PROJECT_ORMO_2X, 12, {"apply 12", "applied", "undo Change Property", "invalidate strip", "sync"}},
    };
    m_pane.SetSelectionSync([this] { m_host.Calls().emplace_back("sync"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(ToInt(c.family)) + " " + std::to_string(c.code));
        Bind(c.family);
        m_pane.ShowElement(c.code);
        m_host.Calls().clear();
        m_pane.OnPropertyChanged(AddRow(QStringLiteral("Name"), QStringLiteral("x")));
        EXPECT_EQ(m_host.Calls(), c.calls);
    }
}

TEST_F(PropertyPaneTest, AFamilyZeroEditWhileTheFrameCountBoxIsOpenAppliesNothing)
{
    Bind(PROJECT_NONTOUCH);
    m_pane.ShowElement(3);
    // The box runs its own event loop, in which a second edit may arrive.
    class CNestedEditPrompter : public IPrompter {
    public:
        CNestedEditPrompter(CPropertyPane& pane, CPropertyRow& row) : m_pane(pane), m_row(row) { }
        PromptAnswer Show(std::string_view, PromptButtons, PromptIcon) override
        {
            m_pane.OnPropertyChanged(m_row);
            return PromptAnswer::Ok;
        }
        CPropertyPane& m_pane;
        CPropertyRow& m_row;
    } prompter(m_pane, AddRow(QStringLiteral("Name"), QStringLiteral("x")));
    CScopedPrompter scoped(prompter);
    m_host.Calls().clear();
    AnimObjectHeader header;
    EXPECT_TRUE(m_pane.SetFrameCount(AddRow(QStringLiteral("Frame"), QStringLiteral("0")), header));
    EXPECT_EQ(m_host.Calls(), (std::vector<std::string> {"frames"}));
}

TEST_F(PropertyPaneTest, TheMenuItemIndexFollowsOnlyOnTheMainMenuSceneAndItemPages)
{
    struct Case {
        int code;
        bool mainMenuScene;
        int index;
        int expected;
    };
    const Case cases[] = {
        {10, true, 7, 7}, {10, true, -1, 5}, {10, false, 7, 5}, {8, true, 7, 5},
        {24, true, 7, 5}, {25, true, 7, 5},  {27, true, 7, 5},  {15, true, 0, 0},
    };
    Bind(PROJECT_NONTOUCH);
    EXPECT_EQ(m_pane.MenuItemIndex(), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        m_pane.ShowElement(c.code);
        m_host.m_bMainMenuScene = c.mainMenuScene;
        m_pane.SetMenuItemIndex(c.index);
        EXPECT_EQ(m_pane.MenuItemIndex(), c.expected);
    }
    // A new project starts from 5 again.
    Bind(PROJECT_NONTOUCH);
    EXPECT_EQ(m_pane.MenuItemIndex(), 5);
}

TEST_F(PropertyPaneTest, TheMenuListsGrowAndShrinkWithinTheirEntries)
{
    Bind(PROJECT_NONTOUCH);
    NonTouchThemeRecord& theme = *m_nonTouchTheme;
    NonTouchMenuIconAnimObj& projectAnims = m_nonTouchProject->AnimObjectInfo.MenuIconAnimObj;
    m_pane.ResizeMenuPositionLists(0, 60); // counts from a file: held to the 47 entries
    m_pane.ResizeMenuAnimLists(0, 60);
    for (int k : {0, 46}) {
        EXPECT_EQ(theme.MenuPosIconPos[k].menupos.Str(), std::to_string(k + 1));
        EXPECT_EQ(theme.MenuFocusBgPos[k].posx.Str(), "0");
        EXPECT_EQ(theme.MenuTextPos[k].align_h.Str(), "center");
        EXPECT_EQ(theme.MenuTextPos[k].align_v.Str(), "top");
        for (const MenuAnimRecord* list : {theme.FocusMenuAnimObj, theme.UnfocusMenuAnimObj,
                                           projectAnims.FocusMenuAnimObj, projectAnims.UnfocusMenuAnimObj}) {
            EXPECT_EQ(list[k].menupos.Str(), std::to_string(k + 1));
            EXPECT_EQ(list[k].anim.frame.Str(), "1");
            ASSERT_EQ(list[k].anim.frames.size(), 1u);
            EXPECT_EQ(list[k].anim.frames[0].posy.Str(), "0");
        }
    }
    EXPECT_EQ(theme.FocusMenuAnimObj[0].menuid.Str(), "logs");

    theme.MenuPosIconPos[12].posx.Assign("40");
    theme.MenuTextPos[12].width.Assign("30");
    m_pane.ResizeMenuPositionLists(16, 12);
    m_pane.ResizeMenuAnimLists(16, 12);
    EXPECT_EQ(theme.MenuPosIconPos[12].menupos.Str(), "13");
    EXPECT_EQ(theme.MenuPosIconPos[12].posx.Str(), "0");
    EXPECT_EQ(theme.MenuTextPos[12].width.Str(), "30");
    EXPECT_EQ(theme.FocusMenuAnimObj[12].menupos.Str(), "13");
    EXPECT_TRUE(theme.FocusMenuAnimObj[12].menuid.Empty());
    EXPECT_TRUE(projectAnims.UnfocusMenuAnimObj[15].anim.frames.empty());
    EXPECT_EQ(projectAnims.UnfocusMenuAnimObj[11].anim.frames.size(), 1u);
}

TEST_F(PropertyPaneTest, TheProjectHeadersAndFontSizesReachTheOtherRecord)
{
    Bind(PROJECT_NONTOUCH);
    NonTouchAnimObjectInfo& anims = m_nonTouchProject->AnimObjectInfo;
    anims.MenuIconAnimObj.MainMenuNum.Assign("999"); // beyond the lists: held to 47
    anims.IdleBgAnimObj.frame.Assign("3");
    anims.MenuIconAnimObj.FocusBgAnimObj.duration.Assign("120");
    anims.MenuIconAnimObj.UnfocusMenuAnimObj[46].anim.repeat.Assign("2");
    m_nonTouchTheme->TimeObject.size.Assign("18");
    m_nonTouchTheme->PlmnObject.size.Assign("11");
    m_pane.CopyAnimHeadersToTheme();
    m_pane.CopyObjectFontSizes();
    EXPECT_EQ(m_nonTouchTheme->MainMenuNum.Str(), "999");
    EXPECT_EQ(m_nonTouchTheme->IdleBgAnimObj.frame.Str(), "3");
    EXPECT_EQ(m_nonTouchTheme->FocusBgAnimObj.duration.Str(), "120");
    EXPECT_EQ(m_nonTouchTheme->UnfocusMenuAnimObj[46].anim.repeat.Str(), "2");
    EXPECT_EQ(m_nonTouchProject->TargetInfo.IdleInfo.TimeFont.font.size.Str(), "18");
    EXPECT_EQ(m_nonTouchProject->TargetInfo.IdleInfo.PlmnFont.font.size.Str(), "11");
}

TEST_F(PropertyPaneTest, TheReferenceFrameIsTheFirstOtherFrameWithAnImage)
{
    AnimObjectHeader header;
    header.frame.Assign("9"); // more than the array holds
    header.frames.resize(3);
    header.frames[0].image.src.Assign("a.png");
    header.frames[0].image.type.Assign("PNG");
    header.frames[0].image.width.Assign("120");
    header.frames[2].image.src.Assign("c.gif");
    header.frames[2].image.type.Assign("GIF");
    header.frames[2].image.height.Assign("64");
    m_pane.FindReferenceFrame(header, 0);
    EXPECT_EQ(m_pane.RefFrameType(), "GIF");
    EXPECT_EQ(m_pane.RefFrameWidth(), 0);
    EXPECT_EQ(m_pane.RefFrameHeight(), 64);
    m_pane.FindReferenceFrame(header, 2);
    EXPECT_EQ(m_pane.RefFrameType(), "PNG");
    EXPECT_EQ(m_pane.RefFrameWidth(), 120);
}

TEST_F(PropertyPaneTest, ThePickedFrameGroupBecomesCurrentAndOpensOnce)
{
    CPropertyRow* object = m_rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Group, "Animation Object"));
    for (int i = 1; i <= 3; ++i) {
        CPropertyRow* frame = m_rows.AddSubRow(
            *object, std::make_unique<CPropertyRow>(PropertyKind::Group, "Animation " + QString::number(i)));
        m_rows.Expand(*frame, false);
    }
    // The flags were made for fewer frames than this animation holds.
    m_pane.FrameExpanded().assign(1, false);
    m_rows.SetCurrent(object->SubRow(0));
    m_pane.SetFrameIndex(2);
    m_pane.ExpandSelectedFrame();
    EXPECT_EQ(m_rows.Current(), object->SubRow(2));
    EXPECT_TRUE(object->SubRow(2)->IsExpanded());
    // Collapsed by the user, it opens again the next time.
    m_rows.Expand(*object->SubRow(2), false);
    m_pane.ExpandSelectedFrame();
    EXPECT_FALSE(object->SubRow(2)->IsExpanded());
    m_pane.ExpandSelectedFrame();
    EXPECT_TRUE(object->SubRow(2)->IsExpanded());

    // The object row itself and a frame index past its frames change nothing.
    m_rows.SetCurrent(object);
    m_pane.ExpandSelectedFrame();
    EXPECT_EQ(m_rows.Current(), object);
    m_rows.SetCurrent(object->SubRow(0));
    m_pane.SetFrameIndex(7);
    m_pane.ExpandSelectedFrame();
    EXPECT_EQ(m_rows.Current(), object->SubRow(0));
}

TEST_F(PropertyPaneTest, AColourRowWritesItsThreeDecimalFields)
{
    RgbRecord rgb;
    CPropertyRow& row = AddRow(QStringLiteral("Color"), QStringLiteral("#0a80ff"), PropertyKind::Colour);
    CPropertyPane::WriteColorFields(row, rgb.red, rgb.green, rgb.blue);
    EXPECT_EQ(rgb.red.Str(), "10");
    EXPECT_EQ(rgb.green.Str(), "128");
    EXPECT_EQ(rgb.blue.Str(), "255");
}

} // namespace
