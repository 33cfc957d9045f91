#include "Data/FrameSharedValues.h"
#include "Data/NonTouchProjectRecord.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ProjectType.h"
#include "Panes/PreviewCtrl.h"
#include "Panes/PreviewWnd.h"
#include "Support/TempFolder.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr QRgb kBackground = 0xFFD1E1F8;
constexpr QRgb kIdlePicture = 0xFFFF0000;

// A preview pane over a data folder whose "Resources/Preview" holds only the idle preview, on a
// view that records the scenes it is asked to show.
class PreviewWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path preview = m_data.Path() / "Resources" / "Preview";
        std::filesystem::create_directories(preview);
        QImage idle(240, 400, QImage::Format_ARGB32);
        idle.fill(kIdlePicture);
        ASSERT_TRUE(idle.save(QString::fromStdString((preview / "IdlePreview.png").string())));
        m_frame.SetProgramPath(m_data.Path());

        m_view.Bind(WM_SHOW_SCREEN, [this](MessageParam scene, MessageParam) {
            m_scenes.push_back(static_cast<int>(scene));
            return MessageResult {0};
        });
        m_pane.SetActiveView([this] { return &m_view; });
        m_pane.SetFrameValues(&m_frame);
        m_pane.SetBackgroundColor(QColor::fromRgba(kBackground));
        m_pane.resize(1100, 500);
        m_pane.show();
        m_theme->Lcd.width.Assign("240");
        m_theme->Lcd.height.Assign("400");
    }

    CPreviewCtrl& Ctrl() const { return m_pane.PreviewCtrl(); }

    void ClickAt(QPoint at) const
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, Ctrl().mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, Ctrl().mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&Ctrl(), &press);
        QApplication::sendEvent(&Ctrl(), &release);
    }

    QPoint CentreOf(std::size_t picture) const
    {
        const SPreviewRect& rect = Ctrl().Layout().rects.at(picture);
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }

    TempFolder m_data;
    CFrameSharedValues m_frame;
    CMessageTarget m_view;
    CPreviewWnd m_pane;
    std::unique_ptr<Pallatix4ThemeRecord> m_theme = std::make_unique<Pallatix4ThemeRecord>();
    std::vector<int> m_scenes;
};

} // namespace

TEST_F(PreviewWndTest, AMissingPreviewFileDrawsAnEmptyFrameBesideThePicturesThatExist)
{
    m_pane.BindProject(PROJECT_ORMO_2X, nullptr, nullptr, m_theme.get());
    const SPreviewLayout& layout = Ctrl().Layout();
    ASSERT_EQ(layout.rects.size(), 4u);
    ASSERT_TRUE(layout.bHorizontal);
    const QImage shown = Ctrl().grab().toImage().convertToFormat(QImage::Format_ARGB32);

    // The lock screen's file is missing: its outline only.
    const SPreviewRect& lock = layout.rects[0];
    EXPECT_NE(shown.pixel(lock.x, lock.y + lock.height / 2), kBackground);
    EXPECT_EQ(shown.pixel(lock.x + lock.width / 2, lock.y + lock.height / 2), kBackground);
    // The idle preview fills its rectangle.
    const SPreviewRect& idle = layout.rects[1];
    EXPECT_EQ(shown.pixel(idle.x, idle.y), kIdlePicture);
    EXPECT_EQ(shown.pixel(idle.x + idle.width - 1, idle.y + idle.height - 1), kIdlePicture);
    EXPECT_EQ(shown.pixel(idle.x - 1, idle.y), kBackground);
}

TEST_F(PreviewWndTest, AClickOnAPictureShowsItsSceneAndNothingElseDoes)
{
    ClickAt({300, 100});
    EXPECT_TRUE(m_scenes.empty()) << "no project open";

    m_pane.BindProject(PROJECT_ORMO_2X, nullptr, nullptr, m_theme.get());
    const QPoint lock = CentreOf(0);
    ClickAt(lock); // its file is missing, yet it is there to click
    ClickAt(CentreOf(2));
    const SPreviewRect& first = Ctrl().Layout().rects[0];
    ClickAt({first.x + first.width + 1, first.y + 10}); // the gap between two pictures
    EXPECT_EQ(m_scenes, (std::vector<int> {4, 1}));

    m_pane.SetProjectOpen(false);
    ClickAt(lock);
    EXPECT_EQ(m_scenes.size(), 2u);

    auto project = std::make_unique<NonTouchProjectRecord>();
    project->TargetInfo.ScreenInfo.width.Assign("176");
    project->TargetInfo.ScreenInfo.height.Assign("220");
    m_pane.BindProject(PROJECT_NONTOUCH, project.get(), nullptr, nullptr);
    ClickAt(CentreOf(2));
    EXPECT_EQ(m_scenes.back(), 2) << "the feature phones' dialling screen";
}

TEST_F(PreviewWndTest, TheWheelScrollsAColumnWithinItsRangeAndResizingScrollsBack)
{
    m_pane.resize(320, 500);
    m_pane.BindProject(PROJECT_ORMO_2X, nullptr, nullptr, m_theme.get());
    ASSERT_FALSE(Ctrl().Layout().bHorizontal);
    const int range = Ctrl().Layout().nVScrollRange;
    ASSERT_GT(range, 150);
    const int top = Ctrl().Layout().rects[0].y;

    auto turn = [this](int delta) {
        QWheelEvent wheel(QPointF(50, 50), Ctrl().mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Ctrl(), &wheel);
    };
    turn(-120);
    EXPECT_EQ(Ctrl().VScrollPos(), 150);
    EXPECT_EQ(Ctrl().Layout().rects[0].y, top - 150);
    for (int i = 0; i < 20; ++i)
        turn(-120);
    EXPECT_EQ(Ctrl().VScrollPos(), range);
    turn(120);
    EXPECT_EQ(Ctrl().VScrollPos(), range - 150);

    m_pane.resize(330, 520);
    QApplication::processEvents();
    EXPECT_EQ(Ctrl().VScrollPos(), 0);
    EXPECT_EQ(Ctrl().HScrollPos(), 0);
}
