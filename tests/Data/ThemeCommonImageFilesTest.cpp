/*
 * Exercises the image helpers behind the theme tools: recognising format and size, checking names,
 * making thumbnails, fitted and canvas copies, and saving files. The fixture fills a temporary
 * folder with the same picture in several formats and with damaged files; the tests call the
 * savers and then read the results back to compare format, size, pixels or raw bytes. Failure
 * cases also check that nothing new appears and that an existing file keeps its content. The last
 * tests cover the GIF encoder and opening a path through a replaceable shell opener.
 */
#include "Data/ThemeCommon.h"
#include "ImageFixtures.h"
#include "Platform/Prompter.h"
#include "Platform/ShellOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

// Both colours are opaque: the top byte is the alpha value, followed by red, green and blue.
constexpr QRgb kRed = 0xFFFF0000u;
constexpr QRgb kBlue = 0xFF0000FFu;

// One image in every format, and files that only look like images.
class ImageFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        const QImage image = SolidImage(30, 20, kRed);
        // The format name doubles as the file extension, hence image.jpeg and not image.jpg.
        for (const char* format : {"png", "jpeg", "gif", "bmp", "ppm"})
            WriteImage(m_folder, std::string("image.") + format, image, format);
        // The PNG bytes are kept so that a later test can prove the file was not touched.
        m_png = EncodedImage(image, "png");
        m_folder.Write("mislabelled.jpg", m_png);
        // Half of the bytes still begin with a valid PNG signature, so a check of the first bytes
        // alone would accept the file.
        m_folder.Write("truncated.png", m_png.substr(0, m_png.size() / 2));
        m_folder.Write("empty.png", "");
        m_folder.Write("text.gif", "GIF? no, just text");
    }

    TempFolder m_folder;
    std::string m_png;
};

} // namespace

TEST_F(ImageFilesTest, FormatAndSizeComeFromTheContent)
{
    struct Case {
        const char* name;
        const char* format;
        PixelSize size;
    };
    // Format and size are separate answers: the PPM file has a size but no format name, while a
    // file that cannot be decoded has neither. The name does not count, as the PNG called
    // mislabelled.jpg shows.
    const Case cases[] = {
        {"image.png", "PNG", {30, 20}},
        {"image.jpeg", "JPEG", {30, 20}},
        {"image.gif", "GIF", {30, 20}},
        {"image.bmp", "BMP", {30, 20}},
        {"image.ppm", "", {30, 20}}, // readable, but none of the four
        {"mislabelled.jpg", "PNG", {30, 20}},
        {"truncated.png", "", {0, 0}},
        {"empty.png", "", {0, 0}},
        {"text.gif", "", {0, 0}},
        {"missing.png", "", {0, 0}},
        {"", "", {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CThemeCommon::GetImageFormatName(m_folder / c.name), c.format) << c.name;
        EXPECT_EQ(CThemeCommon::GetImageSize(m_folder / c.name), c.size) << c.name;
    }
    EXPECT_EQ(CThemeCommon::GetImageSize(m_folder.Path()), (PixelSize {0, 0})); // a folder
}

TEST_F(ImageFilesTest, ExistenceAndSizeChecksResolveNamesInTheirFolder)
{
    // A directory with an image's name must not pass for a file.
    std::filesystem::create_directory(m_folder / "folder.png");
    // Only existence is asked here, so the truncated image counts as present. Case is ignored, and
    // a name that climbs out of the folder is refused.
    const std::tuple<const char*, bool> exists[] = {{"image.png", true},
                                                    {"IMAGE.PNG", true},
                                                    {"truncated.png", true},
                                                    {"missing.png", false},
                                                    {"folder.png", false},
                                                    {"../image.png", false},
                                                    {"", false}};
    for (const auto& [name, expected] : exists)
        EXPECT_EQ(CThemeCommon::FileExists(m_folder.Path(), name), expected) << name;

    EXPECT_TRUE(CThemeCommon::ImageHasSize(m_folder.Path(), "image.gif", 30, 20));
    EXPECT_FALSE(CThemeCommon::ImageHasSize(m_folder.Path(), "image.gif", 20, 30));
    // An image that cannot be read measures 0 x 0, so asking for exactly that size is answered
    // with true.
    EXPECT_TRUE(CThemeCommon::ImageHasSize(m_folder.Path(), "truncated.png", 0, 0));
    EXPECT_FALSE(CThemeCommon::ImageHasSize(m_folder.Path(), "../x/image.gif", 30, 20));
}

TEST_F(ImageFilesTest, TransparentBorderTestsEveryOuterPixel)
{
    QImage framed = SolidImage(5, 4, 0);
    // Pixel (2, 2) of the 5 x 4 image touches no edge, so the border stays clear.
    framed.setPixel(2, 2, kRed);
    QImage corner = framed;
    // The pixel in the last column and last row gets an alpha of 1 out of 255. Even that must
    // count as not transparent, and a loop that stopped one short would miss it.
    corner.setPixel(4, 3, 0x01000000u);
    // In a 1 x 1 image the single pixel is the whole border.
    const std::tuple<const char*, QImage, bool> cases[] = {
        {"clear1.png", SolidImage(1, 1, 0), true},
        {"opaque1.png", SolidImage(1, 1, kRed), false},
        {"framed.png", framed, true},
        {"corner.png", corner, false},
    };
    for (const auto& [name, image, expected] : cases)
        EXPECT_EQ(CThemeCommon::HasTransparentBorder(WriteImage(m_folder, name, image)), expected) << name;
    // A file that cannot be decoded is answered with false, not treated as empty and therefore
    // clear.
    EXPECT_FALSE(CThemeCommon::HasTransparentBorder(m_folder / "truncated.png"));
    EXPECT_FALSE(CThemeCommon::HasTransparentBorder(m_folder / "image.jpeg")); // no alpha: opaque
}

TEST(ImageFileNameTest, FileNamesAreMendedWhereverTheOffendingCharactersAre)
{
    struct Case {
        const char* typed;
        const char* mended;
    };
    // Digits are dropped only at the start, so Theme_2 keeps its 2 while 12ab becomes ab. Blanks,
    // underscores and accented letters in UTF-8 stay, other punctuation goes, and 9.9 loses
    // everything.
    const Case cases[] = {
        {"My theme", "My theme"},
        {"Theme_2", "Theme_2"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"", ""},
        {"a.", "a"},
        {"1abc", "abc"},
        {"12ab", "ab"},
        {"ab-c d", "abc d"},
        {"a/b\\c:d", "abcd"},
        {"9.9", ""},
        {"\xC3\xA9t\xC3\xA9?", "\xC3\xA9t\xC3\xA9"},
    };
    for (const Case& c : cases) {
        // A new prompter for each case starts the count of messages at zero.
        CScriptedPrompter prompter;
        CScopedPrompter use(prompter);
        std::string name = c.typed;
        const bool unchanged = std::string_view(c.typed) == c.mended;
        // The check also repairs: name is passed by reference and holds the mended text
        // afterwards, while the result tells whether it was valid as typed.
        EXPECT_EQ(CThemeCommon::IsFileNameValid(name), unchanged) << c.typed;
        EXPECT_EQ(name, c.mended);
        EXPECT_EQ(prompter.AskedPrompts().size(), unchanged ? 0u : 1u) << c.typed;
        if (!unchanged) {
            // Searching backwards from position 0 can match only at the start, so this is a test
            // for the prefix and leaves the rest of the message open.
            EXPECT_EQ(prompter.Texts().front().rfind("File name contains non-standard or illegal characters.", 0), 0u);
        }
    }
}

TEST_F(ImageFilesTest, ThumbnailsKeepTheSourceFormatAndTakeTheExactSize)
{
    // The target's extension has no say: t.ppm is expected to hold a PNG.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"image.png", "t.png", "PNG"}, {"image.jpeg", "t.jpg", "JPEG"}, {"image.gif", "t.gif", "GIF"},
        {"image.bmp", "t.bmp", "BMP"}, {"image.ppm", "t.ppm", "PNG"}, // any other format is written as PNG
    };
    TempFolder out;
    for (const auto& [source, target, format] : cases) {
        // 30 x 20 becomes 12 x 40, so the proportions are given up for the exact size asked for.
        ASSERT_TRUE(CThemeCommon::SaveThumbnail(m_folder.Path(), source, out.Path(), target, 12, 40)) << source;
        EXPECT_EQ(CThemeCommon::GetImageFormatName(out / target), format) << source;
        EXPECT_EQ(CThemeCommon::GetImageSize(out / target), (PixelSize {12, 40})) << source;
    }
    const auto gif = LoadImageFile(out / "t.gif");
    // The middle of the 12 x 40 picture; pure red must survive the GIF palette unchanged.
    EXPECT_EQ(gif->image.pixel(6, 20), kRed);
}

TEST_F(ImageFilesTest, ThumbnailsMayReplaceTheirSource)
{
    for (const auto& [name, format] : {std::pair {"image.png", "PNG"}, std::pair {"image.jpeg", "JPEG"}}) {
        const std::string before = ReadFileBytes(m_folder / name);
        // Source and target are the same file and the width 0 cannot be made, so the saver must
        // find that out before it touches the file.
        EXPECT_FALSE(
            CThemeCommon::SaveThumbnail(m_folder.Path(), name, m_folder.Path(), name, 0, 8, ImageFileUse::Regenerated));
        EXPECT_EQ(ReadFileBytes(m_folder / name), before) << name; // a failed shrink leaves the file whole

        ASSERT_TRUE(
            CThemeCommon::SaveThumbnail(m_folder.Path(), name, m_folder.Path(), name, 6, 4, ImageFileUse::Regenerated));
        EXPECT_EQ(CThemeCommon::GetImageFormatName(m_folder / name), format) << name;
        EXPECT_EQ(CThemeCommon::GetImageSize(m_folder / name), (PixelSize {6, 4})) << name;
    }
    // The exact colour is checked for the PNG alone, since JPEG does not promise to return the
    // same value.
    EXPECT_EQ(LoadImageFile(m_folder / "image.png")->image.pixel(3, 2), kRed);
}

TEST_F(ImageFilesTest, SaversFailHonestlyAndWriteNothing)
{
    m_folder.Write("blocker", "a regular file");
    // A regular file stands where a folder would be needed, so nothing can be created below it,
    // whatever rights the user running the tests has.
    const std::filesystem::path unwritable = m_folder / "blocker/sub";
    // Each of these calls breaks one thing: the source is absent or damaged, the size is zero, the
    // target folder cannot be made, or the target name leaves its folder.
    EXPECT_FALSE(CThemeCommon::SaveThumbnail(m_folder.Path(), "missing.png", m_folder.Path(), "a.png", 8, 8));
    EXPECT_FALSE(CThemeCommon::SaveThumbnail(m_folder.Path(), "truncated.png", m_folder.Path(), "a.png", 8, 8));
    EXPECT_FALSE(CThemeCommon::SaveThumbnail(m_folder.Path(), "image.png", m_folder.Path(), "a.png", 0, 8));
    EXPECT_FALSE(CThemeCommon::SaveThumbnail(m_folder.Path(), "image.png", unwritable, "a.png", 8, 8));
    EXPECT_FALSE(CThemeCommon::SaveThumbnail(m_folder.Path(), "image.png", m_folder.Path(), "../a.png", 8, 8));
    EXPECT_FALSE(CThemeCommon::SaveImageScaledToFit(m_folder.Path(), "image.png", m_folder.Path(), "a.png", 0, 50));
    EXPECT_FALSE(CThemeCommon::SaveImageScaledToFit(m_folder.Path(), "image.png", unwritable, "a.png", 50, 50));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "a.png"));

    // Blue differs from the red picture on disk, so an overwritten image.png could not go
    // unnoticed.
    const QImage image = SolidImage(4, 4, kBlue);
    EXPECT_FALSE(CThemeCommon::SaveBitmapAs(image, m_folder / "image.png", "image/tiff"));
    // MIME types are matched exactly, capitals included.
    EXPECT_FALSE(CThemeCommon::SaveBitmapAs(image, m_folder / "image.png", "IMAGE/PNG"));
    EXPECT_FALSE(CThemeCommon::SaveBitmapAs(QImage(), m_folder / "image.png", "image/png"));
    EXPECT_FALSE(CThemeCommon::SaveBitmapAsPng(image, unwritable / "x.png"));
    EXPECT_EQ(ReadFileBytes(m_folder / "image.png"), m_png); // the old file is kept

    for (const char* mime : {"image/png", "image/jpeg", "image/bmp", "image/gif"}) {
        // The target has no extension, so the MIME type alone chooses the format, and each pass
        // replaces the file of the one before.
        ASSERT_TRUE(CThemeCommon::SaveBitmapAs(image, m_folder / "saved", mime)) << mime;
        EXPECT_EQ(CThemeCommon::GetImageFormatName(m_folder / "saved"),
                  ImageFormatName(*ImageFormatFromMimeType(mime)));
    }
}

TEST_F(ImageFilesTest, RegeneratedPngsKeepEveryPixelAndFailAsKeptOnesDo)
{
    // Every alpha and channel value, so a packing that lost or premultiplied anything shows.
    QImage image(256, 64, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        // At x 252 and y 1 the alpha is (252 + 4) & 0xFF = 0 while red is 252. Premultiplying
        // would turn that colour into black, so the comparison covers the colours of invisible
        // pixels too.
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x, (x * 7 + y * 13) & 0xFF, (x ^ y * 5) & 0xFF, (x + y * 4) & 0xFF));
    }
    for (const ImageFileUse use : {ImageFileUse::Kept, ImageFileUse::Regenerated}) {
        const std::filesystem::path path = m_folder / "image.png";
        ASSERT_TRUE(SaveImageFile(image, path, ImageFormat::Png, use));
        const auto loaded = LoadImageFile(path);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->format, ImageFormat::Png);
        // The loader may return another pixel layout; converting first makes the comparison one of
        // pixel values.
        EXPECT_EQ(loaded->image.convertToFormat(QImage::Format_ARGB32), image);

        m_folder.Write("blocker", "a regular file");
        EXPECT_FALSE(SaveImageFile(image, m_folder / "blocker/sub/x.png", ImageFormat::Png, use));
        EXPECT_FALSE(SaveImageFile(QImage(), path, ImageFormat::Png, use));
        EXPECT_TRUE(LoadImageFile(path)); // the file written before is kept whole
    }
}

// Previews are drawn again after every change: one whose file still holds its pixels is left as
// it is, while other pixels, a file changed by anyone since, or a file kept in between, are
// written.
TEST_F(ImageFilesTest, ARegeneratedPictureIsWrittenOnlyWhenItsFileWouldChange)
{
    const std::filesystem::path path = m_folder / "preview.png";
    const QImage red = SolidImage(20, 10, qRgb(255, 0, 0));
    const QImage green = SolidImage(20, 10, qRgb(0, 255, 0));
    // A time an hour back serves as a mark: a file that still carries it afterwards was not
    // written.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    struct Case {
        const char* name;
        std::function<void()> between; // what happens to the file after the first write
        const QImage* second;
        bool written;
    };
    // In the last two cases the second picture equals the first, so remembering the pixels is not
    // enough; what is in the file now has to count.
    const Case kCases[] = {
        {"the same pixels", [] {}, &red, false},
        {"other pixels", [] {}, &green, true},
        {"the file changed since", [&] { m_folder.Write("preview.png", m_png); }, &red, true},
        {"the file kept in between", [&] { ASSERT_TRUE(SaveImageFile(green, path, ImageFormat::Png)); }, &red, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SaveImageFile(red, path, ImageFormat::Png, ImageFileUse::Regenerated));
        c.between();
        // Set after the step in between, so that step's own writing is not taken for the second
        // save. The first case thereby also shows that a changed time alone must not cause a
        // write.
        std::filesystem::last_write_time(path, old);
        ASSERT_TRUE(SaveImageFile(*c.second, path, ImageFormat::Png, ImageFileUse::Regenerated));
        EXPECT_EQ(std::filesystem::last_write_time(path) != old, c.written);
        const auto loaded = LoadImageFile(path);
        ASSERT_TRUE(loaded);
        // Whether the write was skipped or done, the file must end up with the second picture.
        EXPECT_EQ(loaded->image.pixel(0, 0), c.second->pixel(0, 0));
    }
}

TEST_F(ImageFilesTest, ScaledToFitCutsTheScaleToTwoDecimals)
{
    WriteImage(m_folder, "wide.gif", SolidImage(300, 200, kBlue), "gif");
    // The smaller of the two ratios is used. For 100 x 100 it is 100 / 300 = 0.333, cut to 0.33,
    // giving 99 x 66. For 600 x 500 it is 2, so small pictures are enlarged, and for 150 x 1000 it
    // is 0.5.
    const std::tuple<int, int, PixelSize> cases[] = {
        {100, 100, {99, 66}}, // scale 0.33
        {600, 500, {600, 400}},
        {150, 1000, {150, 100}},
    };
    for (const auto& [boxWidth, boxHeight, size] : cases) {
        ASSERT_TRUE(CThemeCommon::SaveImageScaledToFit(m_folder.Path(), "wide.gif", m_folder.Path(), "fit.gif",
                                                       boxWidth, boxHeight));
        EXPECT_EQ(CThemeCommon::GetImageSize(m_folder / "fit.gif"), size) << boxWidth << " x " << boxHeight;
        EXPECT_EQ(CThemeCommon::GetImageFormatName(m_folder / "fit.gif"), "GIF");
    }
}

TEST_F(ImageFilesTest, CanvasSavesCentreTheImageScaledByItsLongerSide)
{
    TempFolder resources;
    // The canvas is looked up in the resource folder under this name; its size of 240 x 240 limits
    // the icons that can be cut from it.
    WriteImage(resources, "TransparentBG.png", SolidImage(240, 240, 0));
    WriteImage(m_folder, "tall.png", SolidImage(200, 400, kRed));
    // Scale 120 / 400 = 0.3: the image is 60 x 120 in the middle of the canvas, then the centre
    // 120 x 120 is cut out.
    ASSERT_TRUE(CThemeCommon::SaveImageOnCanvas(m_folder.Path(), "tall.png", m_folder.Path(), "icon.png",
                                                resources.Path(), 120, 120));
    const auto icon = LoadImageFile(m_folder / "icon.png");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->image.size(), QSize(120, 120));
    EXPECT_EQ(PaintedBounds(icon->image), QRect(30, 0, 60, 120));
    EXPECT_EQ(icon->image.pixel(60, 60), kRed);
    // No working file may remain among the resources after a save.
    EXPECT_FALSE(std::filesystem::exists(resources / "ThemeToolTempFile.tmp"));

    WriteImage(m_folder, "wide.png", SolidImage(400, 100, kRed));
    ASSERT_TRUE(CThemeCommon::SaveImageOnCanvas(m_folder.Path(), "wide.png", m_folder.Path(), "wide-icon.png",
                                                resources.Path(), 100, 100));
    // Scale 100 / 400 = 0.25 gives 100 x 25. On the canvas its top is 215 / 2 = 107 in whole
    // numbers, and the cut starts at 70, which leaves 37.
    EXPECT_EQ(PaintedBounds(LoadImageFile(m_folder / "wide-icon.png")->image),
              QRect(0, 37, 100, 25)); // (240 - 25) / 2 - (240 - 100) / 2

    m_folder.Write("blocker", "x");
    // The number is used for both width and height; 300 exceeds the 240 of the canvas.
    const std::tuple<const char*, std::filesystem::path, std::filesystem::path, int> failures[] = {
        {"missing.png", m_folder.Path(), resources.Path(), 120},
        {"tall.png", m_folder.Path(), m_folder.Path(), 120},  // no canvas there
        {"tall.png", m_folder.Path(), resources.Path(), 300}, // larger than the canvas
        {"tall.png", m_folder / "blocker/sub", resources.Path(), 120},
    };
    for (const auto& [source, target, canvas, size] : failures)
        EXPECT_FALSE(CThemeCommon::SaveImageOnCanvas(m_folder.Path(), source, target, "out.png", canvas, size, size))
            << source << " " << size;
}

TEST(GifEncoderTest, KeepsFewColoursExactlyAndReducesMany)
{
    QImage few = SolidImage(8, 4, kRed);
    few.setPixel(1, 1, kBlue);
    // GIF pixels are either opaque or fully transparent, so an alpha of 16 out of 255 has to fall
    // to one side.
    few.setPixel(2, 2, 0x10FFFFFFu); // transparent enough to be transparent
    std::string bytes;
    ASSERT_TRUE(EncodeGif(few, bytes));
    QImage decoded =
        QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "gif")
            .convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(decoded.pixel(0, 0), kRed);
    EXPECT_EQ(decoded.pixel(1, 1), kBlue);
    EXPECT_EQ(qAlpha(decoded.pixel(2, 2)), 0);

    // 64 x 64 pixels with steps of 4 in red and green give 4096 different colours, far more than
    // the 256 a GIF palette can hold.
    QImage many(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            many.setPixel(x, y, qRgb(x * 4, y * 4, 128));
    ASSERT_TRUE(EncodeGif(many, bytes));
    decoded = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "gif")
                  .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(decoded.size(), many.size());
    for (const QPoint p : {QPoint(0, 0), QPoint(63, 0), QPoint(31, 40), QPoint(63, 63)}) {
        // Reduced colours may be off by up to 24 in each channel, six of the picture's steps of 4.
        EXPECT_NEAR(qRed(decoded.pixel(p)), qRed(many.pixel(p)), 24);
        EXPECT_NEAR(qGreen(decoded.pixel(p)), qGreen(many.pixel(p)), 24);
        EXPECT_NEAR(qBlue(decoded.pixel(p)), qBlue(many.pixel(p)), 24);
    }
    EXPECT_FALSE(EncodeGif(QImage(), bytes));
}

TEST(ShellOpenerTest, OpensThroughTheInstalledOpener)
{
    CRecordingShellOpener opener(false);
    CScopedShellOpener use(opener);
    // The false result must reach the caller although the path was handed to the opener, as the
    // record of opened paths shows.
    EXPECT_FALSE(CThemeCommon::OpenWithShell("/tmp/Export"));
    EXPECT_EQ(opener.Opened(), std::vector<std::string> {"/tmp/Export"});
}
