#include "Canvas/KivView.h"
#include "Canvas/ViewStripHost.h"
#include "Frame/MainFrm.h"
#include "Frame/StripPanes.h"
#include "Panes/AnimationCtrl.h"
#include "Panes/AnimationWnd.h"
#include "Platform/CommandIds.h"
#include "Platform/Profile.h"
#include "Platform/Prompter.h"
#include "Platform/ScopedProfile.h"
#include "Screens/NonTouchProjectFixture.h"
#include "Shell/ShowcaseViewFixture.h"
#include "Shell/ViewFakes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// The view's panes with the real strip: the other panes record what the view asks.
class CStripForwardingPanes : public CNoViewPanes {
public:
    explicit CStripForwardingPanes(CStripPanes& strip) : m_strip(strip) { }

    void BindProject(const CProjectModel& model) override { m_strip.BindProject(model); }
    void ShowElement(int code) override { pages.push_back(code); }
    void SetCurrentFrame(int frame) override { frames.push_back(frame); }
    void ShowStripElement(ProjectType type, int code, int item) override { m_strip.ShowStripElement(type, code, item); }
    SStripCommandState Strip() const override { return m_strip.Strip(); }
    void RunStripCommand(ProjectType type, StripImageCommand command) override
    {
        m_strip.RunStripCommand(type, command);
    }

    std::vector<int> pages;
    std::vector<int> frames;

private:
    CStripPanes& m_strip;
};

class StripPanesTest : public ShowcaseViewTest {
protected:
    StripPanesTest()
    {
        auto ownedPanes = std::make_unique<CStripForwardingPanes>(stripPanes);
        panes = ownedPanes.get();
        CKivView::Parts parts;
        parts.renderers = std::make_unique<FakeRenderers>();
        parts.panes = std::move(ownedPanes);
        view = AttachNewView(frame, std::move(parts));
        host = std::make_unique<CViewStripHost>(*view, *panes, frame.Commands());
        Strip().SetHost(host.get());
        Strip().resize(1000, 180);
    }

    CAnimationCtrl& Strip() { return frame.AnimationPane().Strip(); }

    // The focus background with two frames of the showcase's image, shown in the strip.
    void BindWithTwoFocusFrames()
    {
        ASSERT_TRUE(fixture.IsLoaded());
        AnimObjectHeader& anim = fixture.Project().AnimObjectInfo.MenuIconAnimObj.FocusBgAnimObj;
        ASSERT_FALSE(anim.frames.empty());
        anim.frames.resize(2, anim.frames.front());
        anim.frame.Assign("2");
        view->BindProject(ShowcaseRecords(fixture));
        view->OnSelectElement(12); // the focus background
    }

    void ClickStrip(QPoint point)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(point), QPointF(Strip().mapToGlobal(point)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&Strip(), &event);
        }
    }

    CStripPanes stripPanes {frame.AnimationPane(), frame.SharedValues()};
    CStripForwardingPanes* panes = nullptr;
    CKivView* view = nullptr;
    std::unique_ptr<CViewStripHost> host;
};

} // namespace

TEST_F(StripPanesTest, TheViewShowsAnAnimationInTheStripAndItsCommandsEditTheFrames)
{
    BindWithTwoFocusFrames();
    EXPECT_EQ(Strip().Model().FrameCount(), 2);
    EXPECT_TRUE(stripPanes.Strip().bContent);
    EXPECT_TRUE(stripPanes.Strip().bSeveralFrames);

    // A click on the second frame reaches the view as the frame message.
    ClickStrip({10 + 100 + 45, 80});
    ASSERT_FALSE(panes->frames.empty());
    EXPECT_EQ(panes->frames.back(), 1);

    // Ctrl+C in the strip runs the view's Copy Image command.
    EXPECT_FALSE(view->IsImageClipboardFilled());
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(&Strip(), &copy);
    EXPECT_TRUE(view->IsImageClipboardFilled());

    // The view's Delete Image command removes the frame and records the step in the view.
    EXPECT_FALSE(view->CanUndo());
    ASSERT_TRUE(frame.Commands().Execute(ID_IMAGE_DELETE));
    EXPECT_EQ(Strip().Model().FrameCount(), 1);
    EXPECT_TRUE(view->CanUndo());
    EXPECT_TRUE(view->IsModified());
}
