#pragma once

// Small image files made by the tests.

#include "Data/ImageFile.h"
#include "Support/TempFolder.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>

#include <filesystem>
#include <string>

inline QImage SolidImage(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The bytes of an image in a format the reader and writer know by name ("png", "jpeg", "bmp",
// "ppm"); GIF goes through the designer's own encoder.
inline std::string EncodedImage(const QImage& image, const char* format)
{
    std::string bytes;
    if (std::string_view(format) == "gif") {
        if (!EncodeGif(image, bytes))
            return {};
        return bytes;
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

inline std::filesystem::path WriteImage(const TempFolder& folder, const std::string& name, const QImage& image,
                                        const char* format = "png")
{
    return folder.Write(name, EncodedImage(image, format));
}

// A target to paint on: transparent, not premultiplied, so pixels read back as drawn.
inline QImage Target(int width, int height)
{
    return SolidImage(width, height, 0);
}

// The smallest rectangle holding every pixel whose alpha is not 0; empty when there is none.
inline QRect PaintedBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}
