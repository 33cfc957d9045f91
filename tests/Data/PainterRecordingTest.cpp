#include "Data/Painter.h"
#include "Data/PainterRecording.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QImage Screen()
{
    QImage image(120, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

} // namespace

// A text is reported with the boxes of its lines, its clip box and its colour; an image with its
// rectangle, opacity and pixels, in the order drawn; and the surface's pixels after the last draw.
TEST(PainterRecordingTest, ReportsTextsImagesAndTheFinalPixels)
{
    QImage target = Screen();
    CPainterRecording recording;
    CPainter painter(&target, {}, 10, 5);
    painter.SetFont("", 12, 0xFFFFFFFF, kFontStyleNormal);
    painter.DrawText("Hello", 4, 6);
    painter.DrawTextInRect("one two three four", 0, 30, 40, 12);
    painter.SetPen(0xFFFF0000, 1);
    painter.FillRect(0, 0, 8, 8);

    const PaintSurface* surface = recording.SurfaceOf(target);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->texts.size(), 2u);
    const RecordedText& hello = surface->texts[0];
    EXPECT_EQ(hello.text, "Hello");
    ASSERT_EQ(hello.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(hello.lines[0].x(), 14);
    EXPECT_DOUBLE_EQ(hello.lines[0].y(), 11);
    EXPECT_EQ(static_cast<int>(hello.lines[0].width()), painter.MeasureText("Hello").width);
    EXPECT_FALSE(hello.clip.has_value());
    EXPECT_EQ(hello.colour, 0xFFFFFFFFu);
    const RecordedText& wrapped = surface->texts[1];
    EXPECT_GT(wrapped.lines.size(), 1u) << "wrapped at the box's width";
    ASSERT_TRUE(wrapped.clip.has_value());
    EXPECT_EQ(*wrapped.clip, QRectF(10, 35, 40, 12));
    EXPECT_GT(wrapped.order, hello.order);
    EXPECT_EQ(surface->pixels.pixel(12, 7), target.pixel(12, 7)) << "the fill after the texts is in the pixels";
    EXPECT_EQ(qRed(surface->pixels.pixel(12, 7)), 255);
}

TEST(PainterRecordingTest, PaintersOutsideARecordingReportNothing)
{
    QImage target = Screen();
    {
        CPainter painter(&target, {}, 0, 0);
        painter.DrawText("Before", 0, 0);
    }
    CPainterRecording recording;
    EXPECT_EQ(recording.SurfaceOf(target), nullptr);
    CPainterRecording second;
    CPainter painter(&target, {}, 0, 0);
    painter.DrawText("During", 0, 0);
    ASSERT_NE(recording.SurfaceOf(target), nullptr) << "the first recording of the thread records";
    EXPECT_TRUE(second.Surfaces().empty());
}
