#include "Frame/KivThread.h"
#include "Frame/LoadingDialog.h"
#include "Platform/BusyPoint.h"
#include "Platform/ScopedProfile.h"

#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QRgb FrameColour(int frame)
{
    return qRgb(10 * frame, 200, 100);
}

class KivThreadTest : public ::testing::Test {
protected:
    KivThreadTest() { ScopedProfile::Set("Settings/ProgramPath", QString::fromStdString(data.Path().string() + "/")); }

    // Writes the ten 4 x 4 frames, each in its own colour.
    void WriteFrames() const
    {
        std::filesystem::create_directories(data / "Resources/Loading");
        for (int frame = 0; frame < 10; ++frame) {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(FrameColour(frame));
            image.save(CLoadingDialog::FramePath(QString::fromStdString(data.Path().string() + "/"), frame), "PNG");
        }
    }

    CKivThread MakeIndicator()
    {
        return CKivThread(nullptr, [this] { return now; });
    }

    ScopedProfile scoped;
    TempFolder data;
    std::int64_t now = 1000;
};

QRgb Shown(const CKivThread& indicator, int x, int y)
{
    return indicator.Dialog()->grab().toImage().pixel(x, y);
}

} // namespace

TEST_F(KivThreadTest, ShowsTheFirstFrameAtOnceThenOneFramePer130Milliseconds)
{
    WriteFrames();
    CKivThread indicator(nullptr, [this] { return now; });
    indicator.m_nKind = 0;
    indicator.m_bRunning = 1;
    indicator.Resume();
    ASSERT_NE(indicator.Dialog(), nullptr);
    EXPECT_TRUE(indicator.Dialog()->isVisible());
    EXPECT_EQ(indicator.Dialog()->size(), QSize(248, 33));
    EXPECT_EQ(indicator.Dialog()->m_nFrame, 0);
    EXPECT_EQ(Shown(indicator, 0, 0), FrameColour(0));
    EXPECT_EQ(Shown(indicator, 100, 20), qRgb(240, 240, 240));

    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1};
    for (int frame : expected) {
        now += 129;
        indicator.Step();
        EXPECT_NE(indicator.Dialog()->m_nFrame, frame) << "too early";
        now += 1;
        indicator.Step();
        EXPECT_EQ(indicator.Dialog()->m_nFrame, frame);
        EXPECT_EQ(Shown(indicator, 3, 3), FrameColour(frame));
    }
}

TEST_F(KivThreadTest, TheLongStepDrivesTheAnimationThroughBusyPoints)
{
    CKivThread indicator(nullptr, [this] { return now; });
    indicator.m_bRunning = 1;
    indicator.Resume();
    now += 130;
    BusyPoint();
    EXPECT_EQ(indicator.Dialog()->m_nFrame, 1);
    BusyPoint();
    EXPECT_EQ(indicator.Dialog()->m_nFrame, 1);
    indicator.Stop();
    now += 130;
    BusyPoint(); // nothing runs any more
    EXPECT_EQ(indicator.Dialog(), nullptr);
}

TEST_F(KivThreadTest, AStopEndsTheIndicatorAtAnyMoment)
{
    {
        CKivThread stoppedAtOnce(nullptr, [this] { return now; });
        stoppedAtOnce.m_bRunning = 1;
        stoppedAtOnce.Resume();
        stoppedAtOnce.Stop();
        EXPECT_EQ(stoppedAtOnce.Dialog(), nullptr);
        EXPECT_EQ(stoppedAtOnce.m_bRunning, 0);
    }
    {
        CKivThread neverResumed(nullptr, [this] { return now; });
        neverResumed.m_bRunning = 1;
        neverResumed.Stop();
        neverResumed.Resume(); // the flag is cleared: nothing starts
        EXPECT_EQ(neverResumed.Dialog(), nullptr);
    }
    {
        CKivThread flagCleared(nullptr, [this] { return now; });
        flagCleared.m_bRunning = 1;
        flagCleared.Resume();
        flagCleared.m_bRunning = 0;
        flagCleared.Step();
        EXPECT_EQ(flagCleared.Dialog(), nullptr);
    }
}

TEST_F(KivThreadTest, MissingFramesLeaveALightGreyWindow)
{
    CKivThread indicator(nullptr, [this] { return now; });
    indicator.m_bRunning = 1;
    indicator.Resume();
    const QImage shown = indicator.Dialog()->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(248, 33));
    for (const QPoint point : {QPoint(0, 0), QPoint(247, 32), QPoint(124, 16)})
        EXPECT_EQ(shown.pixel(point), qRgb(240, 240, 240));
}

TEST_F(KivThreadTest, TheWindowIsCentredOnTheMainWindow)
{
    EXPECT_EQ(CLoadingDialog::PlaceOn(QRect(100, 50, 1152, 864)), QRect(100 + 576 - 124, 50 + 432 - 16, 248, 33));
    EXPECT_EQ(CLoadingDialog::PlaceOn(QRect(0, 0, 1001, 701)), QRect(500 - 124, 350 - 16, 248, 33));

    QWidget main;
    main.setGeometry(200, 100, 800, 600);
    CKivThread indicator(&main, [this] { return now; });
    indicator.m_bRunning = 1;
    indicator.Resume();
    EXPECT_EQ(indicator.Dialog()->geometry(), CLoadingDialog::PlaceOn(main.frameGeometry()));
}

TEST_F(KivThreadTest, StepsAsideWhileAModalWindowIsShown)
{
    WriteFrames();
    CKivThread indicator = MakeIndicator();
    indicator.m_bRunning = 1;
    // A window that is not modal leaves the indicator where it is.
    QWidget tool;
    tool.show();
    indicator.Resume();
    ASSERT_NE(indicator.Dialog(), nullptr);
    EXPECT_TRUE(indicator.Dialog()->isVisible());

    QMessageBox question(QMessageBox::Question, QString(), QStringLiteral("Diretory does not exist."),
                         QMessageBox::Ok | QMessageBox::Cancel);
    question.setModal(true);
    question.show();
    EXPECT_FALSE(indicator.Dialog()->isVisible());
    // A second modal window over the first, then gone again: still aside.
    QFileDialog chooser;
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setModal(true);
    chooser.show();
    chooser.hide();
    EXPECT_FALSE(indicator.Dialog()->isVisible());
    // The frames go on meanwhile, unseen.
    now += CKivThread::kFrameMilliseconds;
    indicator.Step();
    EXPECT_EQ(indicator.Dialog()->m_nFrame, 1);
    question.hide();
    EXPECT_TRUE(indicator.Dialog()->isVisible());

    // Started while a message box is up, it waits for the box to go.
    indicator.Stop();
    question.show();
    CKivThread later = MakeIndicator();
    later.m_bRunning = 1;
    later.Resume();
    EXPECT_FALSE(later.Dialog()->isVisible());
    question.hide();
    EXPECT_TRUE(later.Dialog()->isVisible());
    later.Stop();
    tool.hide();
}
