#include "Data/ThemeElementCode.h"
#include "Pallatix4ProjectFixture.h"
#include "ScreenTestSupport.h"
#include "Screens/Pallatix4SubmenuScreen.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

QImage Load(const fs::path& path)
{
    return QImage(QString::fromStdString(path.string()));
}

class Pallatix4SubmenuScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_project.IsLoaded());
        m_project.Bind(m_submenu);
    }
    QImage Screen(const char* name) const { return Load(m_project.ThemeData() / name); }

    Pallatix4ProjectFixture m_project; // 320 x 480
    CPallatix4SubmenuScreen m_submenu;
};

TEST_F(Pallatix4SubmenuScreenTest, ElementCodesChooseTheFrontScreenAndPart)
{
    struct Case {
        int code;
        int item;
        int front;
        int part;
    };
    const Case cases[] = {
        {12, 3, 13, 3},                                                                    // 12 is Contacts as 13 is
        {13, 3, 13, 3}, {14, 5, 14, 5}, {15, 0, 15, 0}, {15, -1, 15, -1}, {14, 9, 14, -1}, // no such style
        {6, 2, 13, -1}, // not a submenu code: Contacts without a part
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_submenu.SelectComponent(Choice(c.code, c.item)), c.front) << c.code;
        EXPECT_EQ(m_submenu.GetSelectedPart(), c.part) << c.code;
    }
}

TEST_F(Pallatix4SubmenuScreenTest, ClickSelectsThePartOfTheElementOnTop)
{
    struct Row {
        ListElement element;
        int part;
    };
    const Row contacts[] = {
        {ListElement::HeaderTitle, 2},      {ListElement::TabTextMiddle, 2},    {ListElement::TabTextLeft, 3},
        {ListElement::TabTextRight, 3},     {ListElement::HeaderButtonLeft, 5}, {ListElement::HeaderButtonRight, 5},
        {ListElement::HeaderBackground, 1}, {ListElement::ListRow, 0},          {ListElement::TabLeft, 5},
        {ListElement::TabMiddle, 4},        {ListElement::TabRight, 0},         {ListElement::FooterBackground, 1},
    };
    const Row messages[] = {
        {ListElement::HeaderTitle, 2},      {ListElement::SegmentTextRight, 2}, {ListElement::SegmentTextLeft, 3},
        {ListElement::FooterButton, 0},     {ListElement::SegmentRight, 5},     {ListElement::SegmentLeft, 4},
        {ListElement::HeaderBackground, 1}, {ListElement::FooterBackground, 1},
    };
    const Row files[] = {
        {ListElement::HeaderTitle, 2},      {ListElement::FilesText1, 3},       {ListElement::FilesText2, 2},
        {ListElement::FilesText3, 2},       {ListElement::FilesText4, 2},       {ListElement::FilesButton1, 0},
        {ListElement::FilesButton2, 5},     {ListElement::FilesButton3, 5},     {ListElement::FilesButton4, 5},
        {ListElement::HeaderBackground, 1}, {ListElement::FooterBackground, 1}, {ListElement::ListRow, 0},
    };
    struct Screen {
        int code;
        ListSample sample;
        std::span<const Row> rows;
    };
    const CanvasZoom zoom(200);
    for (const Screen& screen :
         {Screen {13, ListSample::Contacts, contacts}, Screen {14, ListSample::Messages, messages},
          Screen {15, ListSample::MyFiles, files}}) {
        m_submenu.SelectComponent(Choice(screen.code, -1));
        QImage canvas = Canvas(zoom, 900, 480);
        m_submenu.Draw(canvas, {kOrigin.x(), kOrigin.y()}, CanvasZoom(200));
        std::vector<QRect> above;
        int tried = 0;
        for (const Row& row : screen.rows) {
            const ThemeRect r = m_submenu.ElementRect(screen.sample, row.element);
            const QRect rect(r.x, r.y, r.width, r.height);
            ASSERT_FALSE(rect.isEmpty()) << screen.code << ": element " << static_cast<int>(row.element);
            // A point of the element that no element tried before it covers.
            std::optional<QPoint> free;
            for (int y = rect.top(); y <= rect.bottom() && !free; ++y)
                for (int x = rect.left(); x <= rect.right() && !free; ++x)
                    if (std::none_of(above.begin(), above.end(), [&](const QRect& a) { return a.contains(x, y); }))
                        free = QPoint(x, y);
            above.push_back(rect);
            if (!free)
                continue;
            ++tried;
            m_submenu.SelectComponent(Choice(screen.code, -1));
            const QPoint device = Hit(*free, zoom);
            EXPECT_EQ(m_submenu.HitTest(HitMode::Press, {device.x(), device.y()}, CanvasZoom(200)), screen.code);
            EXPECT_EQ(m_submenu.GetSelectedPart(), row.part)
                << screen.code << ": element " << static_cast<int>(row.element);
        }
        EXPECT_GE(tried, static_cast<int>(screen.rows.size()) - 2) << screen.code;
    }
}

TEST_F(Pallatix4SubmenuScreenTest, SideClickBringsThatScreenWithoutAPart)
{
    ASSERT_TRUE(m_submenu.SavePreview());
    m_submenu.SelectComponent(Choice(13, 2));
    const ThemeBounds extent = m_submenu.ContentExtent();
    ASSERT_LT(extent.left, 0);
    EXPECT_EQ(m_submenu.SlotScreen(1), ListSample::Messages);
    EXPECT_EQ(m_submenu.HitTest(HitMode::Press, {extent.left + 20, 240}, CanvasZoom(100)), Pallatix4Code::Messages);
    EXPECT_EQ(m_submenu.GetSelectedPart(), -1);
    EXPECT_EQ(m_submenu.SlotScreen(1), ListSample::Contacts);
    EXPECT_EQ(m_submenu.SlotScreen(2), ListSample::MyFiles);
    // The release at the same point keeps that screen.
    EXPECT_EQ(m_submenu.HitTest(HitMode::Release, {extent.left + 20, 240}, CanvasZoom(100)), Pallatix4Code::Messages);

    // The side click made the images stale: the next paint writes them again.
    fs::remove(m_project.ThemeData() / "Submenu-Messages.png");
    QImage canvas = Canvas(kUnitZoom, 900, 480);
    m_submenu.Draw(canvas, {kOrigin.x(), kOrigin.y()}, CanvasZoom(100));
    EXPECT_TRUE(fs::exists(m_project.ThemeData() / "Submenu-Messages.png"));
}

TEST_F(Pallatix4SubmenuScreenTest, EachScreenIsDrawnOverTheOneBefore)
{
    // A red sheet over the whole Contacts screen, and nothing over the Messages body.
    m_project.AddImage("ContactsListTop.png", FilledImage(320, 480, 0xFFFF0000));
    m_project.AddImage("MessagesList.png", FilledImage(1, 1, 0x00000000));
    const QPoint body(160, 240);
    ColorStyleRecord& background = m_project.Project().TargetInfo.ListInfo.ListBackgroundColorInfo;
    background.color.Assign("0xFFFFFF");
    for (const char* opacity : {"100", "50"}) {
        background.opacity.Assign(opacity);
        ASSERT_TRUE(m_submenu.SavePreview());
        const QRgb messages = Screen("Submenu-Messages.png").pixel(body);
        EXPECT_EQ(Screen("Submenu-Contacts.png").pixel(body), 0xFFFF0000u);
        EXPECT_EQ(Load(m_project.Resources() / "Preview" / "ListPreview.png").pixel(body), 0xFFFF0000u);
        if (std::string(opacity) == "100") {
            EXPECT_NE(messages, 0xFFFF0000u);
        } else {
            EXPECT_GT(qRed(messages), qGreen(messages) + 60) << "the red of Contacts shows through";
        }
    }
}

TEST_F(Pallatix4SubmenuScreenTest, FilesWrittenWithTheirSizesAndWithoutFrames)
{
    ASSERT_TRUE(m_submenu.SavePreview());
    const QImage contacts = Screen("Submenu-Contacts.png");
    const QImage myFiles = Screen("Submenu-Myfiles.png");
    EXPECT_EQ(contacts.size(), QSize(320, 480));
    EXPECT_EQ(Screen("Submenu-Messages.png").size(), QSize(320, 480));
    EXPECT_EQ(myFiles.size(), QSize(320, 480));
    EXPECT_EQ(Load(m_project.Resources() / "Preview" / "ListPreview.png").size(), QSize(320, 480));
    EXPECT_EQ(Screen("Preview_Tabrix.png").size(), QSize(194, 290));
    EXPECT_EQ(Screen("ListPreview.jpg").size(), QSize(312, 470));
    const ImageSlotRecord& entry = m_project.Theme().PreviewTabrix;
    EXPECT_EQ(entry.src.Str(), "Preview_Tabrix.png");
    EXPECT_EQ(entry.width.Str(), "194");
    EXPECT_EQ(entry.height.Str(), "290");
    EXPECT_EQ(m_submenu.RenderPreview(), contacts);

    // A part selected on a zoomed canvas changes no file.
    m_submenu.SelectComponent(Choice(15, 5));
    QImage canvas = Canvas(CanvasZoom(250), 900, 480);
    m_submenu.Draw(canvas, {kOrigin.x(), kOrigin.y()}, CanvasZoom(250));
    ASSERT_TRUE(m_submenu.SavePreview());
    EXPECT_EQ(Screen("Submenu-Contacts.png"), contacts);
    EXPECT_EQ(Screen("Submenu-Myfiles.png"), myFiles);
}

TEST_F(Pallatix4SubmenuScreenTest, ApplicationButtonsPressLeaveAndRelease)
{
    // 320 x 480: buttons at (228, 112), (228, 202), (228, 292), hit 76 x 76; the emulator at 0.75.
    const float scale = 0.75f;
    const auto at = [&](int x, int y) { return QPoint(static_cast<int>(x * scale), static_cast<int>(y * scale)); };
    struct Step {
        enum Kind { Down, Move, Up } kind;
        QPoint point;
        bool answer;
        AppView pressed;
        AppView shown;
    };
    const Step steps[] = {
        {Step::Down, at(230, 114), true, AppView::LockPreview, AppView::LockPreview},
        {Step::Move, at(300, 180), false, AppView::LockPreview, AppView::LockPreview}, // still inside
        {Step::Move, at(310, 114), true, AppView::None, AppView::LockPreview},         // left it
        {Step::Up, {}, false, AppView::None, AppView::LockPreview},
        {Step::Down, at(250, 300), true, AppView::ListPreview, AppView::LockPreview},
        {Step::Up, {}, false, AppView::None, AppView::ListPreview},
        {Step::Down, at(100, 100), false, AppView::None, AppView::ListPreview},
        {Step::Down, at(229, 203), true, AppView::MainMenuPreview, AppView::ListPreview},
        {Step::Up, {}, false, AppView::None, AppView::MainMenuPreview},
    };
    int index = 0;
    for (const Step& step : steps) {
        bool answer = false;
        switch (step.kind) {
        case Step::Down:
            answer = m_submenu.AppEmulatorMouseDown(scale, step.point.x(), step.point.y());
            break;
        case Step::Move:
            answer = m_submenu.AppEmulatorMouseMove(scale, step.point.x(), step.point.y());
            break;
        case Step::Up:
            m_submenu.AppEmulatorMouseUp();
            break;
        }
        EXPECT_EQ(answer, step.answer) << "step " << index;
        EXPECT_EQ(m_submenu.GetPressedButton(), step.pressed) << "step " << index;
        EXPECT_EQ(m_submenu.GetShownView(), step.shown) << "step " << index;
        ++index;
    }
    m_submenu.ResetAppView();
    EXPECT_EQ(m_submenu.GetShownView(), AppView::LockPreview);
}

TEST_F(Pallatix4SubmenuScreenTest, LaunchCounterFadesInThenShowsTheView)
{
    m_project.AddImage("Launch.png", FilledImage(320, 480, 0xFFFFFFFF));
    m_project.Project().ORMOExportInfo.LaunchImage.src.Assign("Launch.png");
    m_submenu.SetProjectFileName("Sample.kvproj");
    int previousGrey = 0;
    for (int step = 1; step <= 10; ++step) {
        const int counter = m_submenu.StepAppLaunch();
        EXPECT_EQ(counter, step % 10);
        QImage screen(320, 480, QImage::Format_ARGB32);
        screen.fill(0xFF000000u);
        m_submenu.DrawAppEmulatorScreen(screen, 1.0f, {0, 0});
        const int grey = qRed(screen.pixel(5, 440));
        if (counter >= 1 && counter <= 5) {
            EXPECT_GT(grey, previousGrey) << counter;
        }
        if (counter >= 5) {
            EXPECT_EQ(grey, 255) << counter;
        }
        previousGrey = grey;
    }
}

} // namespace
