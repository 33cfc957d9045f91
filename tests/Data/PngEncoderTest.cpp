#include "Data/PngEncoder.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

// Every channel value over the image, so a swapped, lost or premultiplied channel shows.
QImage PatternImage(int width, int height, QImage::Format format)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgba(x * 37 + y, (x * 7 + y * 13) & 0xFF, (x ^ y * 5) & 0xFF, (x * 3 + y * 11) & 0xFF));
    }
    return image.convertToFormat(format);
}

QImage Decoded(const std::string& bytes)
{
    return QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), "png");
}

} // namespace

TEST(PngEncoderTest, DecodesToTheSamePixels)
{
    struct Case {
        const char* name;
        QImage image;
        bool alpha; // the file keeps an alpha channel
    };
    const Case cases[] = {
        {"alpha", PatternImage(256, 64, QImage::Format_ARGB32), true},
        {"opaque", PatternImage(33, 17, QImage::Format_RGB32), false},
        {"odd width", PatternImage(7, 5, QImage::Format_ARGB32), true},
        {"1x1", PatternImage(1, 1, QImage::Format_ARGB32), true},
        {"premultiplied", PatternImage(31, 9, QImage::Format_ARGB32_Premultiplied), true},
        {"24-bit", PatternImage(13, 3, QImage::Format_RGB888), false},
        {"grey", PatternImage(9, 9, QImage::Format_Grayscale8), false},
    };
    for (const Case& c : cases) {
        std::string bytes;
        ASSERT_TRUE(EncodeFastPng(c.image, bytes)) << c.name;
        const QImage decoded = Decoded(bytes);
        ASSERT_FALSE(decoded.isNull()) << c.name;
        EXPECT_EQ(decoded.hasAlphaChannel(), c.alpha) << c.name;
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), c.image.convertToFormat(QImage::Format_ARGB32))
            << c.name;
    }
}

TEST(PngEncoderTest, RefusesANullImage)
{
    std::string bytes;
    EXPECT_FALSE(EncodeFastPng(QImage(), bytes));
}
