#include "Panes/AnimationCtrl.h"
#include "Panes/AnimationWnd.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(AnimationWndTest, TheStripIsThePanesContentAndPaintsInThePanesColour)
{
    CAnimationWnd pane;
    EXPECT_EQ(pane.widget(), &pane.Strip());
    const QColor blue(209, 225, 248);
    pane.SetBackgroundColor(blue);
    pane.Strip().resize(300, 160);
    const QImage shot = pane.Strip().grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(150, 80)), blue);
}
