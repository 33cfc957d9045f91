#include "Data/ImageCache.h"
#include "Support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

int g_decodes = 0;

std::optional<LoadedImage> CountingDecoder(const std::filesystem::path& path)
{
    ++g_decodes;
    QImage image(QString::fromStdString(path.string()));
    if (image.isNull())
        return std::nullopt;
    return LoadedImage {image.convertToFormat(QImage::Format_ARGB32), ImageFormat::Other};
}

void WriteSolid(const std::filesystem::path& path, QRgb colour)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
}

} // namespace

TEST(ImageCacheTest, AFileIsDecodedOnceUntilItChanges)
{
    ClearImageCache();
    g_decodes = 0;
    TempFolder folder;
    const std::filesystem::path file = folder / "a.png";
    WriteSolid(file, qRgb(255, 0, 0));

    for (int i = 0; i < 3; ++i) {
        const auto loaded = CachedImageFile(file, CountingDecoder);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->image.pixel(0, 0), qRgb(255, 0, 0));
    }
    EXPECT_EQ(g_decodes, 1);

    // Rewritten at once with as many bytes: the time and size may be those of the old file.
    WriteSolid(file, qRgb(0, 255, 0));
    const auto rewritten = CachedImageFile(file, CountingDecoder);
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->image.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(g_decodes, 2);

    // A drawing into the answer does not reach the kept image.
    auto drawnOn = CachedImageFile(file, CountingDecoder);
    drawnOn->image.fill(qRgb(1, 2, 3));
    EXPECT_EQ(CachedImageFile(file, CountingDecoder)->image.pixel(0, 0), qRgb(0, 255, 0));

    std::filesystem::remove(file);
    EXPECT_FALSE(CachedImageFile(file, CountingDecoder));
    folder.Write("broken.png", "not an image");
    EXPECT_FALSE(CachedImageFile(folder / "broken.png", CountingDecoder));
    EXPECT_FALSE(CachedImageFile(folder / "broken.png", CountingDecoder));
}
