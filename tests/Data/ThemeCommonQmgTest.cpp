/*
 * Converts pictures and frame lists to QMG files through CThemeCommon and reads the results back
 * with the decoder in QmgTest, so the checks rest on decoded headers and pixels instead of stored
 * reference files. Inputs and outputs of the conversion tests lie in a temporary folder that the
 * fixture owns. Failure tests first put known bytes at the target, then require a message number
 * and an unchanged target. One test shares a single converter between threads and compares the
 * files byte for byte. The tests at the end need no files and check the brightness that is derived
 * from an item's colour.
 */
#include "Data/NonTouchThemeRecord.h"
#include "Data/ThemeCommon.h"
#include "ImageFixtures.h"
#include "QmgDecoder/QmgTestDecoder.h"

#include <gtest/gtest.h>

#include <span>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Colours that change over the picture, so that every format keeps some detail.
QImage PatternImage(int width, int height, int phase = 0)
{
    // qRgb sets alpha to 255, so the picture is fully opaque although the format could hold
    // transparency.
    QImage image(width, height, QImage::Format_ARGB32);
    // Each phase step adds 16 to red, which makes the frames of an animation differ. The mask
    // wraps values: at phase 0, column 32 gives 32 * 8 = 256 and red starts again at 0.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 8 + phase * 16) & 0xFF, (y * 12) & 0xFF, ((x + y) * 4) & 0xFF));
    return image;
}

// The span borrows the string's memory without copying it, so the string has to stay alive and
// unchanged while the span is in use.
std::span<const std::uint8_t> BytesOf(const std::string& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

QmgTest::Result<QmgTest::Picture> DecodeStill(const fs::path& file)
{
    // A named local keeps the bytes alive until the decoder, which sees them only through a span,
    // has returned.
    const std::string bytes = ReadFileBytes(file);
    return QmgTest::DecodeImage(BytesOf(bytes));
}

QmgTest::Result<std::vector<QmgTest::Picture>> DecodeFrames(const fs::path& file)
{
    const std::string bytes = ReadFileBytes(file);
    return QmgTest::DecodeAnimation(BytesOf(bytes));
}

// Returns a converter with its QMG options already set, with the automatic level on unless a test
// says otherwise. Tests name just the options they vary.
CThemeCommon Converter(int mode, int level = 0, int autoLevel = 1, int dither = 0)
{
    CThemeCommon common;
    common.SetQmgOptions(mode, level, autoLevel, dither);
    return common;
}

// Builds an animation record from file names. The count is a separate text and isn't taken from
// the number of names, which lets a test make the two disagree.
AnimObjectHeader Animation(const std::vector<std::string>& names, std::string_view count,
                           std::string_view duration = "100", std::string_view repeat = "2")
{
    AnimObjectHeader anim;
    for (std::size_t i = 0; i < names.size(); ++i) {
        AnimFrameRecord frame;
        // Frame numbers start at 1 while the loop starts at 0, so the first name gets index 1.
        frame.index.AssignNumber(long(i) + 1);
        frame.image.src.Assign(names[i]);
        anim.frames.push_back(frame);
    }
    anim.frame.Assign(count);
    anim.duration.Assign(duration);
    anim.repeat.Assign(repeat);
    return anim;
}

// GoogleTest creates a new fixture object for every test, so files written by one test are not
// seen by the next through m_folder.
class QmgConversionTest : public testing::Test {
protected:
    // Builds the path and creates nothing. A test that needs an existing target has to write
    // "out.qmg" itself.
    fs::path Target() const { return m_folder / "out.qmg"; }

    TempFolder m_folder;
};

} // namespace

TEST(ThemeCommonQmgTest, OptionsMapOntoTheEncoderFields)
{
    CThemeCommon common;
    // Taken before SetQmgOptions is called, this shows that the four options start at zero.
    const QmgEncodeOptions defaults = common.MakeQmgOptions(0);
    EXPECT_EQ(std::vector<int>({defaults.mode, defaults.level, defaults.autoLevel, defaults.ditherStrength}),
              std::vector<int>({0, 0, 0, 0}));
    common.SetQmgOptions(1, 7, 1, 3);
    const QmgEncodeOptions options = common.MakeQmgOptions(6);
    // Reads the options structure as twelve 32-bit integers, 48 bytes in a row, so the check
    // covers the order of the fields as well as their values. The argument 6 must land in the
    // tenth place; a field that is inserted, moved or resized shifts the numbers and fails the
    // comparison.
    const std::vector<int> fields(reinterpret_cast<const std::int32_t*>(&options),
                                  reinterpret_cast<const std::int32_t*>(&options) + 12);
    EXPECT_EQ(fields, std::vector<int>({1, 7, 1, 3, 0, 0, 0, 0, 0, 6, 0, 0}));
}

TEST_F(QmgConversionTest, EveryInputFormatBecomesAQmgImage)
{
    struct Case {
        const char* format;
        int mode; // the feature-phone export codes lossy with the automatic level, the others lossless
        // Handed to the converter and expected back unchanged in the decoded header.
        int pixelType;
        bool exact; // the file keeps the pixels exactly
    };
    // Lossless coding can't bring back what the source format already lost, so gif and jpeg aren't
    // compared exactly even in mode 1. The picture has 37 * 21 = 777 different colours, and a GIF
    // palette holds at most 256.
    const Case cases[] = {
        {"png", 1, 6, true},  {"bmp", 1, 1, true},   {"gif", 1, 7, false}, {"jpeg", 1, 1, false},
        {"png", 0, 0, false}, {"jpeg", 0, 0, false}, {"gif", 0, 3, false}, {"bmp", 0, 5, false},
    };
    // Both sides are odd, so a conversion that rounded a side to an even number would fail the
    // size checks below.
    const QImage image = PatternImage(37, 21);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " mode " + std::to_string(c.mode));
        const fs::path source = m_folder.Write(std::string("image.") + c.format, EncodedImage(image, c.format));
        // The cases share one target, so from the second case on each conversion also has to
        // replace the file before it.
        const QmgConversionResult result = Converter(c.mode).CompressImageToQmg(source, Target(), c.pixelType);
        // A fatal check is needed here: after a failed conversion the target could still hold the
        // previous case's picture, and the decoder would read that instead.
        ASSERT_TRUE(result) << result.MessageText();
        EXPECT_TRUE(result.MessageText().empty());
        const auto picture = DecodeStill(Target());
        ASSERT_TRUE(picture) << picture.Error();
        EXPECT_EQ(picture->header.pixelType, c.pixelType);
        EXPECT_EQ(picture->header.width, 37);
        EXPECT_EQ(picture->header.height, 21);
        if (c.mode == 1) {
            EXPECT_EQ(picture->header.coder, 1); // lossless images know only the run/LZ coder
        }
        if (c.exact) {
            // The result holds four bytes per pixel, row by row. Index 40, for example, is column
            // 40 % 37 = 3 in row 40 / 37 = 1. The decoded alpha is not compared, because qRgb puts
            // 255 on the left side.
            const std::vector<std::uint8_t> rgba = QmgTest::ToRgba(*picture);
            for (int i = 0; i < 37 * 21; ++i)
                ASSERT_EQ(qRgb(rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2]), image.pixel(i % 37, i / 37)) << i;
        }
    }
}

TEST_F(QmgConversionTest, AnExistingTargetIsReplacedWhole)
{
    // The old file is far longer than the new one: 20 x 10 pixels take 800 bytes even at four
    // bytes each. Overwriting without truncating would leave a tail of "x" behind the image.
    m_folder.Write("out.qmg", std::string(100000, 'x'));
    const fs::path source = m_folder.Write("image.png", EncodedImage(PatternImage(20, 10), "png"));
    ASSERT_TRUE(Converter(1).CompressImageToQmg(source, Target(), 0));
    const auto picture = DecodeStill(Target()); // the file must hold exactly one image
    EXPECT_TRUE(picture) << picture.Error();
}

TEST_F(QmgConversionTest, FailuresNameTheirMessageAndKeepTheTarget)
{
    const fs::path png = m_folder.Write("image.png", EncodedImage(PatternImage(20, 10), "png"));
    const fs::path text = m_folder.Write("text.png", "not an image at all");
    const fs::path missing = m_folder / "missing.png";
    struct Case {
        const char* name;
        fs::path source;
        fs::path target;
        int level;
        int messageId;
        std::string argument;
    };
    // A folder exists on disk but counts as a missing file, with its path as the argument. Level
    // 26 and a missing target folder share number 6007, although the source is good in both cases.
    const Case cases[] = {
        {"missing source", missing, Target(), 0, 6012, missing.string()},
        {"folder as source", m_folder.Path(), Target(), 0, 6012, m_folder.Path().string()},
        {"not an image", text, Target(), 0, 6009, ""},
        {"options out of range", png, Target(), 26, 6007, ""},
        {"target folder missing", png, m_folder / "no" / "out.qmg", 0, 6007, ""},
    };
    // Written once before the loop, so a case that damages the target also makes the cases after
    // it fail.
    m_folder.Write("out.qmg", "previous");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QmgConversionResult result = Converter(0, c.level).CompressImageToQmg(c.source, c.target, 0);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.messageId, c.messageId);
        EXPECT_EQ(result.messageArgument, c.argument);
        EXPECT_EQ(ReadFileBytes(Target()), "previous");
    }
    // Shows how number and argument become one text: the path is appended to the end of the fixed
    // message.
    EXPECT_EQ(Converter(0).CompressImageToQmg(missing, Target(), 0).MessageText(),
              "Can not find the image file.\n\nImage File Name : " + missing.string());
}

TEST_F(QmgConversionTest, FramesBecomeOneAnimationFile)
{
    // Stored names were made on a case-insensitive system with "\" between folders.
    m_folder.Write("frames/f1.png", EncodedImage(PatternImage(40, 24, 0), "png"));
    m_folder.Write("frames/f2.png", EncodedImage(PatternImage(40, 24, 1), "png"));
    m_folder.Write("frames/f3.png", EncodedImage(PatternImage(40, 24, 2), "png"));
    // As with still images, a longer old file must not leave bytes behind the new animation.
    m_folder.Write("out.qmg", std::string(50000, 'x'));
    // Count, duration and repeat go in as texts and have to come out as the numbers 3, 250 and 4
    // in the header of each decoded frame.
    const AnimObjectHeader anim = Animation({"Frames\\F1.PNG", "frames/f2.png", "frames\\f3.PNG"}, "3", "250", "4");
    const QmgConversionResult result = Converter(0, 10).CompressAnimToQmg(anim, m_folder.Path(), Target(), 3);
    ASSERT_TRUE(result) << result.MessageText();
    const auto frames = DecodeFrames(Target());
    ASSERT_TRUE(frames) << frames.Error();
    ASSERT_EQ(frames->size(), 3u);
    for (const QmgTest::Picture& frame : *frames) {
        EXPECT_EQ(frame.header.pixelType, 3);
        EXPECT_EQ(frame.header.width, 40);
        EXPECT_EQ(frame.header.frameCount, 3);
        EXPECT_EQ(frame.header.duration, 250);
        EXPECT_EQ(frame.header.repeat, 4);
        EXPECT_EQ(frame.header.level, 10);
    }
}

TEST_F(QmgConversionTest, TheFrameCountIsBoundedByTheFrames)
{
    m_folder.Write("a.png", EncodedImage(PatternImage(16, 16, 0), "png"));
    m_folder.Write("b.png", EncodedImage(PatternImage(16, 16, 1), "png"));
    struct Case {
        const char* count;
        std::vector<std::string> names;
        int frames; // 0: a still image
    };
    // The smaller of the stated count and the number of names decides. Count 5 with two names
    // gives two frames, and count 2 with one name gives a still image. Zero, negative and empty
    // counts also give a still image instead of an error.
    const Case cases[] = {
        {"5", {"a.png", "b.png"}, 2},  {"2", {"a.png", "b.png"}, 2}, {"1", {"a.png", "b.png"}, 0}, {"0", {"b.png"}, 0},
        {"-3", {"a.png", "b.png"}, 0}, {"", {"a.png"}, 0},           {"2", {"a.png"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("count ") + c.count + ", " + std::to_string(c.names.size()) + " frames");
        ASSERT_TRUE(Converter(0).CompressAnimToQmg(Animation(c.names, c.count), m_folder.Path(), Target(), 0));
        if (c.frames == 0) {
            // A still result is read with the image decoder, and its header must not be marked as
            // a frame, so a one-frame animation would fail here.
            const auto picture = DecodeStill(Target());
            ASSERT_TRUE(picture) << picture.Error();
            EXPECT_FALSE(picture->header.frame);
        } else {
            const auto frames = DecodeFrames(Target());
            ASSERT_TRUE(frames) << frames.Error();
            EXPECT_EQ(frames->size(), std::size_t(c.frames));
        }
    }
}

TEST_F(QmgConversionTest, AnimationFailuresNameTheirMessageAndKeepTheTarget)
{
    // The frames lie in "ThemeData"; a name that leaves it is never followed.
    m_folder.Write("ThemeData/a.png", EncodedImage(PatternImage(16, 16, 0), "png"));
    m_folder.Write("ThemeData/b.png", EncodedImage(PatternImage(16, 16, 1), "png"));
    m_folder.Write("ThemeData/wide.png", EncodedImage(PatternImage(32, 16), "png"));
    m_folder.Write("ThemeData/text.png", "no image");
    m_folder.Write("ThemeData/c.bmp", EncodedImage(PatternImage(16, 16, 2), "bmp"));
    // This is a readable picture of the right size, so the "outside" cases can fail only because
    // the name leaves the frame folder.
    m_folder.Write("outside.png", EncodedImage(PatternImage(16, 16), "png"));
    const fs::path frameFolder = m_folder / "ThemeData";
    const std::string folder = frameFolder.string();
    struct Case {
        const char* name;
        AnimObjectHeader anim;
        int messageId;
        std::string argument;
    };
    // The number for an unreadable picture depends on its place: 6009 as the single frame, 6010 as
    // the first of several, 6006 as a later one. A missing file gives 6012 in any place, with the
    // folder and the stored name joined; "../" stays in that text unresolved.
    const Case cases[] = {
        {"no frames", Animation({}, "0"), 6008, ""},
        {"empty first name", Animation({""}, "1"), 6008, ""},
        {"single frame missing", Animation({"gone.png"}, "1"), 6012, folder + "/gone.png"},
        {"single frame not an image", Animation({"text.png"}, "1"), 6009, ""},
        {"single frame outside", Animation({"../outside.png"}, "1"), 6012, folder + "/../outside.png"},
        {"first frame missing", Animation({"gone.png", "a.png"}, "2"), 6012, folder + "/gone.png"},
        {"first frame not an image", Animation({"text.png", "a.png"}, "2"), 6010, ""},
        {"later frame missing", Animation({"a.png", "b.png", "gone.png"}, "3"), 6012, folder + "/gone.png"},
        {"later frame outside", Animation({"a.png", "../outside.png"}, "2"), 6012, folder + "/../outside.png"},
        {"later frame not an image", Animation({"a.png", "text.png"}, "2"), 6006, ""},
        {"later frame in another format", Animation({"a.png", "c.bmp"}, "2"), 6006, ""},
        {"later frame of another size", Animation({"a.png", "wide.png"}, "2"), 6006, ""},
        {"negative duration", Animation({"a.png", "b.png"}, "2", "-1"), 6006, ""},
    };
    m_folder.Write("out.qmg", "previous");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QmgConversionResult result = Converter(0).CompressAnimToQmg(c.anim, frameFolder, Target(), 0);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.messageId, c.messageId);
        EXPECT_EQ(result.messageArgument, c.argument);
        EXPECT_EQ(ReadFileBytes(Target()), "previous");
    }
    // These frames are valid, so the missing target folder is the sole cause of failure.
    const AnimObjectHeader frames = Animation({"a.png", "b.png"}, "2");
    EXPECT_FALSE(Converter(0).CompressAnimToQmg(frames, frameFolder, m_folder / "no" / "out.qmg", 0));
}

TEST_F(QmgConversionTest, ConversionsFromSeveralThreadsNeverOverlap)
{
    const fs::path source = m_folder.Write("image.png", EncodedImage(PatternImage(120, 90), "png"));
    // All threads use this one const converter, so its conversion must not depend on state that
    // another call could change.
    const CThemeCommon common = Converter(1);
    // One conversion without rivals supplies the reference bytes. The comparison relies on equal
    // input giving equal output each time.
    ASSERT_TRUE(common.CompressImageToQmg(source, Target(), 1));
    const std::string expected = ReadFileBytes(Target());
    std::vector<std::thread> threads;
    // Each thread writes its own element, so no lock is needed. With std::vector<bool>
    // neighbouring elements could share a byte, and the writes would race.
    std::vector<int> ok(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            const fs::path target = m_folder / ("out" + std::to_string(t) + ".qmg");
            // A round adds 1 if the conversion succeeds and the file equals the reference, so a
            // thread without errors ends at 3.
            for (int i = 0; i < 3; ++i)
                ok[t] += common.CompressImageToQmg(source, target, 1) && ReadFileBytes(target) == expected;
        });
    // The counters may be read only after every thread has been joined.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(ok, std::vector<int>(4, 3));
}

TEST(ThemeCommonQmgTest, BrightnessFollowsTheMeanOfTheColour)
{
    struct Case {
        const char* red;
        const char* green;
        const char* blue;
        const char* brightness;
    };
    // The sign turns where the three parts add up to 384, a mean of 128: 255 + 128 + 0 = 383 gives
    // "-1" and 255 + 129 + 0 = 384 gives "1". Empty parts count as 0.
    const Case cases[] = {
        {"127", "128", "128", "-1"}, {"128", "128", "128", "1"}, {"0", "0", "0", "-1"},    {"255", "255", "255", "1"},
        {"", "", "", "-1"},          {"255", "128", "0", "-1"},  {"255", "129", "0", "1"},
    };
    for (const Case& c : cases) {
        NonTouchStyleItem item;
        item.red.Assign(c.red);
        item.green.Assign(c.green);
        item.blue.Assign(c.blue);
        // Neither "1" nor "-1", so a call that leaves the field alone is noticed. Opacity and red
        // are checked for the opposite, that they stay as they were.
        item.Brightness.Assign("7");
        item.Opacity.Assign("55");
        CThemeCommon::SetBrightnessFromColor(item);
        EXPECT_EQ(item.Brightness.Text(), c.brightness) << c.red << " " << c.green << " " << c.blue;
        EXPECT_EQ(item.Opacity.Text(), "55");
        EXPECT_EQ(item.red.Text(), c.red);
    }
}

TEST(ThemeCommonQmgTest, ExportBrightnessReachesEveryStyleAndFontItem)
{
    // 200 in each part has a mean of 200, well above the turning point, so a visited item must get
    // "1".
    auto white = [](NonTouchStyleItem& item) {
        item.red.Assign("200"), item.green.Assign("200"), item.blue.Assign("200");
    };
    NonTouchThemeRecord theme;
    white(theme.BackgroundOverlay);
    white(theme.ListLine);
    white(theme.TitleFont.style);
    white(theme.PopupSoftkeyFont.style);
    // The icon item gets an old brightness but no colour, so "9" has to give way to "-1", the
    // result for empty parts.
    theme.PopupSoftkeyIcon.Brightness.Assign("9");
    theme.TitleFont.font.size.Assign("12");
    CThemeCommon::SetExportBrightness(theme);
    EXPECT_EQ(theme.BackgroundOverlay.Brightness.Text(), "1");
    EXPECT_EQ(theme.ListLine.Brightness.Text(), "1");
    EXPECT_EQ(theme.TitleFont.style.Brightness.Text(), "1");
    EXPECT_EQ(theme.PopupSoftkeyFont.style.Brightness.Text(), "1");
    EXPECT_EQ(theme.PopupSoftkeyIcon.Brightness.Text(), "-1");
    // Nothing was assigned to this item, so "-1" shows that the export also fills items that are
    // still blank.
    EXPECT_EQ(theme.DialingFontBG.Brightness.Text(), "-1");
    EXPECT_EQ(theme.PopupFocusListFont.style.Brightness.Text(), "-1");
    EXPECT_EQ(theme.TitleFont.font.size.Text(), "12");
}
