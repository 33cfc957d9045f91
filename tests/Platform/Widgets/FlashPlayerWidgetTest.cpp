#include "Platform/FlashMovieBytes.h"
#include "Platform/Widgets/FlashPlayerWidget.h"
#include "Support/TempFolder.h"

#include <QBuffer>
#include <QEventLoop>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

using namespace flash_test;

namespace {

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

TEST(FlashPlayerWidgetTest, NeverPaintsABlankArea)
{
    TempFolder folder;
    CFlashPlayerWidget player;
    EXPECT_GT(ColourCount(Painted(player)), 1) << "no movie yet";
    EXPECT_EQ(player.LoadMovie(folder / "gone.swf"), FlashLoadError::NotFound);
    EXPECT_GT(ColourCount(Painted(player)), 1) << "a missing movie says so";
    ASSERT_EQ(player.LoadMovie(folder.Write("m.swf", Movie("FWS", 24, 32, 1u << 8, 2, Tag(9, "\xFF\xFF\xFF")))),
              FlashLoadError::None);
    const QImage placeholder = Painted(player);
    EXPECT_GT(ColourCount(placeholder), 1);
    EXPECT_EQ(placeholder.pixel(1, 1), qRgb(255, 255, 255)) << "the movie's own background";
}

TEST(FlashPlayerWidgetTest, ShowsTheCallersStillBeforeTheMoviesOwn)
{
    TempFolder folder;
    QImage own(8, 8, QImage::Format_RGB32);
    own.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    own.save(&buffer, "PNG");
    CFlashPlayerWidget player;
    ASSERT_EQ(player.LoadMovie(
                  folder.Write("m.swf", Movie("FWS", 8, 8, 1u << 8, 1, Tag(21, BitmapBody(1, bytes.toStdString()))))),
              FlashLoadError::None);
    EXPECT_EQ(Painted(player, {40, 40}).pixel(20, 20), qRgb(0, 255, 0));

    QImage snapshot(8, 8, QImage::Format_RGB32);
    snapshot.fill(Qt::red);
    player.SetStill(snapshot);
    EXPECT_EQ(Painted(player, {40, 40}).pixel(20, 20), qRgb(255, 0, 0));
}

TEST(FlashPlayerWidgetTest, TheTimerStepsAMovieToItsEnd)
{
    TempFolder folder;
    CFlashPlayerWidget player;
    ASSERT_EQ(player.LoadMovie(folder.Write("m.swf", Movie("FWS", 8, 8, 100u << 8, 4))), FlashLoadError::None);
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
