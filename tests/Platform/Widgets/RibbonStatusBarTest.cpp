#include "Platform/Widgets/RibbonStatusBar.h"

#include <QApplication>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

} // namespace

TEST(RibbonStatusBarTest, ATipTooLongForItsRoomEndsAfterAWholeWord)
{
    const QFontMetrics metrics(QApplication::font());
    const QString tip = QStringLiteral("Package the current theme to release.");
    const auto width = [&](const QString& text) { return metrics.horizontalAdvance(text); };
    struct Case {
        int room;
        QString shown;
    };
    const Case cases[] = {
        {width(tip), tip},
        {width(tip) + 50, tip},
        {width(QStringLiteral("Package the current") + kEllipsis), QStringLiteral("Package the current") + kEllipsis},
        {width(QStringLiteral("Package the current th") + kEllipsis),
         QStringLiteral("Package the current") + kEllipsis},
        {width(QStringLiteral("Package") + kEllipsis), QStringLiteral("Package") + kEllipsis},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ElideAfterWord(tip, metrics, c.room), c.shown) << c.room;

    // A first word longer than the room is cut where it must, and never overflows.
    const QString cut = ElideAfterWord(tip, metrics, width(QStringLiteral("Pack")));
    EXPECT_TRUE(cut.isEmpty() || cut.endsWith(kEllipsis)) << cut.toStdString();
    EXPECT_LE(width(cut), width(QStringLiteral("Pack")));
}

TEST(RibbonStatusBarTest, ATipTakesThePlaceOfTheTextPanesUntilItIsCleared)
{
    CRibbonStatusBar status;
    status.AddPane(120, QStringLiteral("Velunor"), false);
    status.AddPane(121, QString(), true);
    status.resize(600, 24);
    status.show();
    QApplication::processEvents();

    status.ShowTip(QStringLiteral("Zoom in."));
    EXPECT_EQ(status.ShownTip(), "Zoom in.");
    EXPECT_EQ(status.PaneText(120), "Velunor"); // kept for when the tip goes

    status.ShowTip(QString());
    EXPECT_EQ(status.ShownTip(), "");
    status.SetPaneText(120, QStringLiteral("Opening"));
    EXPECT_EQ(status.PaneText(120), "Opening");
}
