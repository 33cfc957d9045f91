#include "Data/ImageCache.h"
#include "Support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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

// A file the cache knows without reading it (read well after its last change) and then replaced
// by another of the same size under the old modification time, by a write or by a rename over
// it, is decoded again: the change time and the inode tell.
TEST(ImageCacheTest, AFileReplacedUnderItsOldTimeIsDecodedAgain)
{
    TempFolder folder;
    const std::filesystem::path file = folder / "a.png";
    const std::filesystem::path other = folder / "b.png";
    for (const bool renamed : {false, true}) {
        SCOPED_TRACE(renamed ? "renamed over" : "written over");
        ClearImageCache();
        g_decodes = 0;
        WriteSolid(file, qRgb(255, 0, 0));
        const auto time = std::filesystem::last_write_time(file);
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        ASSERT_TRUE(CachedImageFile(file, CountingDecoder));
        ASSERT_TRUE(CachedImageFile(file, CountingDecoder));
        EXPECT_EQ(g_decodes, 1);

        WriteSolid(renamed ? other : file, qRgb(0, 0, 255));
        if (renamed) {
            std::filesystem::last_write_time(other, time);
            std::filesystem::rename(other, file);
        } else {
            std::filesystem::last_write_time(file, time);
        }
        const auto replaced = CachedImageFile(file, CountingDecoder);
        ASSERT_TRUE(replaced);
        EXPECT_EQ(replaced->image.pixel(0, 0), qRgb(0, 0, 255));
        EXPECT_EQ(g_decodes, 2);
    }
}
