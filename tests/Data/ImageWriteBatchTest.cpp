#include "Data/ImageWriteBatch.h"
#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QImage Gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x & 0xFF, y & 0xFF, (x + y) & 0xFF, (x * y) & 0xFF));
    }
    return image;
}

} // namespace

TEST(ImageWriteBatchTest, EveryFileIsWholeOnceTheBatchAnswers)
{
    TempFolder folder;
    std::vector<QImage> images;
    for (int i = 0; i < 12; ++i)
        images.push_back(Gradient(200 + i, 120 + i));
    CImageWriteBatch batch;
    std::vector<CImageWriteBatch::Write> writes;
    for (std::size_t i = 0; i < images.size(); ++i)
        writes.push_back(batch.Save(images[i], folder / ("image" + std::to_string(i) + ".png")));
    // The first file is read as soon as its own write answered, the others after the whole batch.
    ASSERT_TRUE(batch.Succeeded(writes[0]));
    const auto first = LoadImageFile(folder / "image0.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->image, images[0]);
    ASSERT_TRUE(batch.Wait());
    for (std::size_t i = 0; i < images.size(); ++i) {
        EXPECT_TRUE(batch.Succeeded(writes[i])) << i;
        const auto loaded = LoadImageFile(folder / ("image" + std::to_string(i) + ".png"));
        ASSERT_TRUE(loaded) << i;
        EXPECT_EQ(loaded->format, ImageFormat::Png);
        EXPECT_EQ(loaded->image, images[i]) << i;
    }

    // Ending a batch without asking waits for its writes too.
    {
        CImageWriteBatch unasked;
        unasked.Save(images[1], folder / "unasked.png");
    }
    const auto unasked = LoadImageFile(folder / "unasked.png");
    ASSERT_TRUE(unasked);
    EXPECT_EQ(unasked->image, images[1]);
}

TEST(ImageWriteBatchTest, AFailedWriteIsReportedAndSpoilsNoOther)
{
    TempFolder folder;
    folder.Write("blocker", "a regular file, not a folder");
    const std::string kept = EncodedImage(SolidImage(3, 3, 0xFF00FF00u), "png");
    folder.Write("kept.png", kept);
    const QImage image = Gradient(40, 30);

    CImageWriteBatch batch;
    const CImageWriteBatch::Write good = batch.Save(image, folder / "good.png");
    const CImageWriteBatch::Write blocked = batch.Save(image, folder / "blocker/sub/x.png");
    const CImageWriteBatch::Write null = batch.Save(QImage(), folder / "kept.png");
    const CImageWriteBatch::Write unnamed = batch.Save(image, {});
    EXPECT_FALSE(batch.Wait());
    EXPECT_TRUE(batch.Succeeded(good));
    EXPECT_FALSE(batch.Succeeded(blocked));
    EXPECT_FALSE(batch.Succeeded(null));
    EXPECT_FALSE(batch.Succeeded(unnamed));
    EXPECT_FALSE(batch.Succeeded(unnamed + 1)); // no such write
    EXPECT_EQ(ReadFileBytes(folder / "kept.png"), kept);
    const auto loaded = LoadImageFile(folder / "good.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->image, image);
}
