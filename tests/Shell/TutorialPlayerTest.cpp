#include "Data/DataFolderNames.h"
#include "Intro/TutorialPlayer.h"
#include "Platform/Widgets/FlashPlayerWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const std::filesystem::path kData = VELUNOR_DATA_FOLDER;

// A panel point in window pixels.
QPoint Panel(ThemePoint at)
{
    return {CTutorialPlayer::kMovieWidth + at.x, at.y};
}

QPoint CentreOf(const CTutorialPanel& panel, int part)
{
    const ThemeRect r = panel.PartRect(part);
    return Panel({r.x + r.width / 2, r.y + r.height / 2});
}

void Click(CTutorialPlayer& player, int part)
{
    const QPoint at = CentreOf(player.Panel(), part);
    player.PressAt(at);
    player.ReleaseAt(at);
}

QTreeWidgetItem* FindItem(QTreeWidget& tree, const QString& text, int occurrence = 0)
{
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        if ((*it)->text(0) == text && occurrence-- == 0)
            return *it;
    }
    return nullptr;
}

} // namespace

TEST(TutorialPanelTest, TimeTextsCountTenFramesASecond)
{
    struct Case {
        int current;
        int total;
        std::string text;
    };
    const Case cases[] = {
        {0, 12, "00:00/00:01"},  {1, 11, "00:00/00:01"},    {11, 41, "00:01/00:04"},
        {40, 41, "00:04/00:04"}, {611, 700, "01:01/01:10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TutorialTimeText(c.current, c.total, true), c.text) << c.current << "/" << c.total;
    EXPECT_EQ(TutorialTimeText(30, 41, false), "00:00/00:00");
    EXPECT_EQ(TutorialSeekFill(21, 41, true), 62);
    EXPECT_EQ(TutorialSeekFill(21, 41, false), 0);
    EXPECT_EQ(TutorialSeekFill(5, 1, true), 0) << "a one-frame movie has no length to fill";
}

TEST(TutorialPanelTest, TheSeekBarGivesFramesInsideTheMovieWhereverItIsPressed)
{
    struct Case {
        int x;
        int frame;
    };
    const Case cases[] = {{0, 1}, {92, 1}, {154, 20}, {216, 40}, {225, 40}, {400, 40}};
    for (const Case& c : cases)
        EXPECT_EQ(TutorialSeekFrame(c.x, 40), c.frame) << c.x;
    EXPECT_EQ(TutorialSeekFrame(150, 0), 1);
}

TEST(TutorialPanelTest, HitsThePartsAndShowsTheirStatesImages)
{
    CTutorialPanel panel;
    for (int part = TUTORIAL_STOP; part < TUTORIAL_PART_COUNT; ++part) {
        const ThemeRect r = panel.PartRect(part);
        EXPECT_EQ(panel.HitTest({r.x + r.width / 2, r.y + r.height / 2}), part);
    }
    EXPECT_EQ(panel.HitTest({5, 5}), -1) << "the background alone is no button";
    EXPECT_EQ(panel.ImageFile(TUTORIAL_PLAY), "Tutorial/TutorialPlayNormal.png");
    panel.ShowPause(true);
    panel.SetState(TUTORIAL_PLAY, TutorialPartState::Hover);
    EXPECT_EQ(panel.ImageFile(TUTORIAL_PLAY), "Tutorial/TutorialPauseOnMouse.png");
    panel.SetState(TUTORIAL_STOP, TutorialPartState::Pressed);
    EXPECT_EQ(panel.ImageFile(TUTORIAL_STOP), "Tutorial/TutorialStopPress.png");
    EXPECT_EQ(panel.ImageFile(TUTORIAL_KNOB), "TutorialPlayPos.png");
}

TEST(TutorialPanelTest, TheTimeTextEndsBeforeTheSeekBar)
{
    // Two times that differ in their last digits: where the text runs into the seek bar's
    // columns, the panels differ there (above the knob, which stands where the time is).
    const auto paint = [](int currentFrame, int totalFrames) {
        QImage panel(kTutorialPanelSize.width, kTutorialPanelSize.height, QImage::Format_ARGB32_Premultiplied);
        panel.fill(Qt::black);
        CTutorialPanel().Paint(panel, kData / DataFolderNames::kResources, currentFrame, totalFrames, true);
        const int knobTop = CTutorialPanel().PartRect(TUTORIAL_KNOB).y;
        return panel.copy(kTutorialSeekBar.x, 0, kTutorialPanelSize.width - kTutorialSeekBar.x, knobTop);
    };
    EXPECT_EQ(paint(12, 61), paint(598, 991));
}

TEST(TutorialPlayerTest, OpensOnTheFirstIntroWithEveryClipInTheTree)
{
    CTutorialPlayer player(kData);
    EXPECT_EQ(player.CurrentClip(), -1);
    EXPECT_EQ(player.Flash().Movie().Path().filename(), "ormo 2.x Phone Intro.swf");
    EXPECT_TRUE(player.Flash().Movie().IsLoaded());
    QTreeWidget& tree = player.ChapterTree();
    ASSERT_EQ(tree.topLevelItemCount(), 4);
    int clips = 0;
    for (QTreeWidgetItemIterator it(&tree, QTreeWidgetItemIterator::NoChildren); *it; ++it)
        ++clips;
    EXPECT_EQ(clips, kTutorialClipCount);
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));
}

TEST(TutorialPlayerTest, ACategoryShowsItsIntroAndAClipItsFirstFrame)
{
    CTutorialPlayer player(kData);
    QTreeWidget& tree = player.ChapterTree();
    tree.setCurrentItem(tree.topLevelItem(1));
    EXPECT_EQ(player.Flash().Movie().Path().filename(), "ormo 1.x Phone Intro.swf");
    EXPECT_EQ(player.CurrentClip(), 0);

    QTreeWidgetItem* lock = FindItem(tree, "Edit Lock Screen");
    ASSERT_TRUE(lock);
    tree.setCurrentItem(lock);
    EXPECT_EQ(player.CurrentClip(), 2);
    EXPECT_EQ(player.Flash().Movie().Path().filename(), "2_Edit Lock Screen.swf");
    EXPECT_EQ(player.Flash().CurrentFrame(), 1);
    EXPECT_FALSE(player.Flash().IsPlaying());
    EXPECT_EQ(player.windowTitle(), "Velunor Tutorial - Edit Lock Screen");
}

TEST(TutorialPlayerTest, PreviousAndNextStopAtTheEndsOfTheTree)
{
    CTutorialPlayer player(kData);
    QTreeWidget& tree = player.ChapterTree();
    QTreeWidgetItem* first = FindItem(tree, "Create Showcase Theme");
    tree.setCurrentItem(first);
    Click(player, TUTORIAL_PREVIOUS);
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0)) << "before the first clip: its category";

    QTreeWidgetItem* last = FindItem(tree, "Export", 3);
    ASSERT_TRUE(last);
    tree.setCurrentItem(last);
    Click(player, TUTORIAL_NEXT);
    EXPECT_EQ(tree.currentItem(), last) << "after the last clip: the last clip";
    EXPECT_EQ(player.CurrentClip(), kTutorialClipCount - 1);

    tree.setCurrentItem(FindItem(tree, "Edit Idle Wallpaper"));
    Click(player, TUTORIAL_NEXT);
    EXPECT_EQ(tree.currentItem()->text(0), "Edit Lock Screen");
    Click(player, TUTORIAL_NEXT);
    EXPECT_EQ(tree.currentItem()->text(0), "Edit Mainmenu Page") << "into the next step";
    Click(player, TUTORIAL_PREVIOUS);
    EXPECT_EQ(tree.currentItem()->text(0), "Edit Lock Screen");
}

TEST(TutorialPlayerTest, TheButtonsPlaySeekAndStop)
{
    CTutorialPlayer player(kData);
    QTreeWidget& tree = player.ChapterTree();
    tree.setCurrentItem(FindItem(tree, "Edit Manifest"));
    CFlashPlayerWidget& flash = player.Flash();
    const int total = flash.TotalFrames();
    ASSERT_GT(total, 31);

    Click(player, TUTORIAL_PLAY);
    EXPECT_TRUE(flash.IsPlaying());
    EXPECT_TRUE(player.Panel().ShowsPause());
    flash.GotoFrame(20);
    Click(player, TUTORIAL_REWIND);
    EXPECT_EQ(flash.CurrentFrame(), 1);
    flash.GotoFrame(total - 10);
    Click(player, TUTORIAL_FAST_FORWARD);
    EXPECT_EQ(flash.CurrentFrame(), total - 1) << "the last frame";
    EXPECT_FALSE(flash.IsPlaying());
    EXPECT_FALSE(player.Panel().ShowsPause());

    player.PressAt(Panel({400 - CTutorialPlayer::kMovieWidth + 2000, 24}));
    player.PressAt(Panel({kTutorialSeekBar.x + kTutorialSeekBar.width + 5, kTutorialSeekBar.y + 2}));
    player.ReleaseAt(Panel({0, 0}));
    EXPECT_EQ(flash.CurrentFrame(), total - 1) << "a press right of the bar seeks to the end";
    player.PressAt(Panel({kTutorialSeekBar.x + 1, kTutorialSeekBar.y + 2}));
    player.MoveTo(Panel({0, kTutorialSeekBar.y}), true);
    player.ReleaseAt(Panel({0, 0}));
    EXPECT_EQ(flash.CurrentFrame(), 1) << "a drag left of the bar seeks to the start";

    Click(player, TUTORIAL_PLAY);
    Click(player, TUTORIAL_STOP);
    EXPECT_FALSE(flash.IsPlaying());
    EXPECT_EQ(flash.CurrentFrame(), 1);
}

TEST(TutorialPlayerTest, EnterBeforeAClipIsChosenPlaysTheIntroAndEscapeKeepsTheWindow)
{
    CTutorialPlayer player(kData);
    player.show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&player.ChapterTree(), &enter);
    EXPECT_EQ(player.CurrentClip(), -1);
    EXPECT_TRUE(player.Flash().IsPlaying());
    EXPECT_EQ(player.Flash().Movie().Path().filename(), "ormo 2.x Phone Intro.swf");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&player, &escape);
    QApplication::sendEvent(&player.ChapterTree(), &escape);
    EXPECT_TRUE(player.isVisible());
}

TEST(TutorialPlayerTest, TheDocumentsPartMakesOneWindowAtATime)
{
    CTutorialPlayerPart part;
    part.SetTutorialFolders(kData);
    EXPECT_FALSE(part.HasWindow());
    ASSERT_TRUE(part.CreateWindow(nullptr));
    CTutorialPlayer* window = part.Window();
    ASSERT_TRUE(part.CreateWindow(nullptr));
    EXPECT_EQ(part.Window(), window);
    part.ShowWindow();
    window->close();
    delete window; // what the deferred deletion of a closed window does
    EXPECT_FALSE(part.HasWindow());
}
