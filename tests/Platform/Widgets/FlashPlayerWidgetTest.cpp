#include "Platform/Widgets/FlashPlayerWidget.h"
#include "Support/TempFolder.h"
#include "datagen/Swf.h"

#include <QEventLoop>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

namespace {

std::string Movie(int width, int height, int framesPerSecond, int frames, const std::string& tags)
{
    return SwfMovieFile(SwfCompression::None, width, height, framesPerSecond, frames, tags);
}

QImage Painted(const CFlashPlayerWidget& player, QSize size = {120, 160})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    player.PaintMovie(painter, image.rect());
    return image;
}

int ColourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace

TEST(FlashPlayerWidgetTest, ShowsWhyThereIsNoMovieAndOtherwiseTheFrame)
{
    TempFolder folder;
    CFlashPlayerWidget player;
    EXPECT_GT(ColourCount(Painted(player)), 1) << "no movie yet";
    EXPECT_EQ(player.LoadMovie(folder / "gone.swf"), FlashLoadError::NotFound);
    EXPECT_GT(ColourCount(Painted(player)), 1) << "a missing movie says so";
    EXPECT_EQ(player.LoadMovie(folder.Write("bad.swf", Movie(24, 32, 1, 1, SwfDefineJpeg2(1, "broken")))),
              FlashLoadError::Damaged);
    EXPECT_GT(ColourCount(Painted(player)), 1) << "a damaged movie says so";

    CSwfShape square;
    square.Rect(QRectF(0, 0, 12 * 20, 16 * 20), square.AddFill(SwfFill::Solid(Qt::green)));
    const std::string tags = SwfBackground(Qt::white) + SwfDefineShape(1, square) + SwfPlace(1, 1, QTransform()) +
                             SwfShowFrame() + SwfRemove2(1) + SwfShowFrame();
    ASSERT_EQ(player.LoadMovie(folder.Write("m.swf", Movie(24, 32, 1, 2, tags))), FlashLoadError::None);
    // The 24 x 32 stage fills a 120 x 160 widget five times over.
    QImage frame = Painted(player);
    EXPECT_EQ(frame.pixel(30, 40), qRgb(0, 255, 0));
    EXPECT_EQ(frame.pixel(90, 120), qRgb(255, 255, 255));
    player.GotoFrame(1);
    frame = Painted(player);
    EXPECT_EQ(frame.pixel(30, 40), qRgb(255, 255, 255)) << "the second frame removed the square";
}

TEST(FlashPlayerWidgetTest, TheTimerStepsAMovieToItsEnd)
{
    TempFolder folder;
    CFlashPlayerWidget player;
    ASSERT_EQ(player.LoadMovie(folder.Write("m.swf", Movie(8, 8, 100, 4, std::string()))), FlashLoadError::None);
    player.SetLooping(false);
    QList<int> frames;
    QObject::connect(&player, &CFlashPlayerWidget::FrameChanged, [&](int frame) { frames.append(frame); });
    QEventLoop loop;
    QObject::connect(&player, &CFlashPlayerWidget::Stopped, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    player.Play();
    loop.exec();
    EXPECT_EQ(frames, (QList<int> {1, 2, 3, 3}));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.CurrentFrame(), 3);
}
