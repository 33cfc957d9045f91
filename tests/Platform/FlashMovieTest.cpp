#include "Platform/FlashMovie.h"
#include "Support/TempFolder.h"
#include "datagen/Swf.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

std::string Movie(const char* signature, int width, int height, unsigned rate88, unsigned frames,
                  const std::string& tags = {})
{
    const std::string name(signature);
    const SwfCompression compression = name == "CWS"   ? SwfCompression::Deflate
                                       : name == "ZWS" ? SwfCompression::Lzma
                                                       : SwfCompression::None;
    return SwfMovieFile(compression, width, height, rate88 / 256.0, int(frames), tags);
}

FlashLoadError Read(const std::string& bytes, FlashMovieInfo& info)
{
    return ReadFlashMovie({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, info);
}

std::string JpegOf(QColor colour)
{
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes.toStdString();
}

} // namespace

TEST(FlashMovieTest, ReadsTheHeadOfPlainAndDeflatedMoviesAndRefusesTheRest)
{
    struct Case {
        std::string name;
        std::string bytes;
        FlashLoadError error;
    };
    const std::string plain = Movie("FWS", 240, 400, 12u << 8, 24);
    std::string cutDeflated = Movie("CWS", 240, 400, 12u << 8, 24);
    cutDeflated[10] ^= 0x5A;
    std::string hugeDeclared = Movie("CWS", 1, 1, 1u << 8, 1);
    hugeDeclared[7] = char(0x7F);
    const Case cases[] = {
        {"plain", plain, FlashLoadError::None},
        {"deflated", Movie("CWS", 240, 400, 12u << 8, 24), FlashLoadError::None},
        {"lzma", Movie("ZWS", 240, 400, 12u << 8, 24), FlashLoadError::None},
        {"not lzma", "ZWS" + plain.substr(3), FlashLoadError::Damaged},
        {"picture", "GIF89a....", FlashLoadError::NotAMovie},
        {"empty", "", FlashLoadError::NotAMovie},
        {"head only", plain.substr(0, 8), FlashLoadError::Damaged},
        {"cut in the rectangle", plain.substr(0, 12), FlashLoadError::Damaged},
        {"damaged deflate", cutDeflated, FlashLoadError::Damaged},
        {"inflates beyond the limit", hugeDeclared, FlashLoadError::TooLarge},
    };
    for (const Case& c : cases) {
        FlashMovieInfo info;
        EXPECT_EQ(Read(c.bytes, info), c.error) << c.name;
        if (c.error != FlashLoadError::None)
            continue;
        EXPECT_EQ(info.nVersion, 8) << c.name;
        EXPECT_EQ(info.nWidth, 240) << c.name;
        EXPECT_EQ(info.nHeight, 400) << c.name;
        EXPECT_DOUBLE_EQ(info.fFrameRate, 12.0) << c.name;
        EXPECT_EQ(info.nFrameCount, 24) << c.name;
    }
}

TEST(FlashMovieTest, KeepsWhatCameBeforeATagCutShortAndRefusesABrokenTag)
{
    const std::string jpeg = JpegOf(QColor(200, 30, 30));
    // A stray marker pair before the stream, as some writers leave it.
    const std::string stillTag = SwfDefineJpeg2(1, "\xFF\xD9\xFF\xD8" + jpeg);
    const std::string placed = SwfPlace(1, 1, QTransform()) + SwfShowFrame();
    FlashMovieInfo info;
    ASSERT_EQ(Read(Movie("CWS", 16, 8, 0x0C80, 1, SwfBackground(QColor(0x10, 0x20, 0x30)) + stillTag + placed), info),
              FlashLoadError::None);
    EXPECT_EQ(info.background, 0x102030u);
    EXPECT_DOUBLE_EQ(info.fFrameRate, 12.5);
    ASSERT_EQ(info.pContent->characters.count(1), 1u);
    EXPECT_GT(qRed(std::get<FlashBitmap>(info.pContent->characters.at(1)).image.pixel(8, 4)), 150);

    std::string cut = Movie("FWS", 32, 32, 0x0C00, 3, SwfBackground(QColor(1, 2, 3)) + stillTag);
    cut.resize(cut.size() - 40);
    ASSERT_EQ(Read(cut, info), FlashLoadError::None);
    EXPECT_EQ(info.background, 0x010203u);
    EXPECT_TRUE(info.pContent->characters.empty()) << "the picture was cut";

    ASSERT_EQ(Read(Movie("FWS", 32, 32, 0x0C00, 3, SwfBackground(Qt::red) + SwfDefineJpeg2(1, "not a picture")), info),
              FlashLoadError::Damaged);
}

TEST(FlashMovieTest, PlaysStopsAndGoesToFramesInsideTheMovie)
{
    TempFolder folder;
    CFlashMovie movie;
    ASSERT_EQ(movie.Load(folder.Write("m.swf", Movie("FWS", 10, 10, 20u << 8, 3))), FlashLoadError::None);
    EXPECT_EQ(movie.TotalFrames(), 3);
    EXPECT_EQ(movie.FrameIntervalMs(), 50);
    EXPECT_FALSE(movie.Tick()) << "a stopped movie stays";

    movie.Play();
    EXPECT_TRUE(movie.Tick());
    EXPECT_TRUE(movie.Tick());
    EXPECT_EQ(movie.CurrentFrame(), 2);
    EXPECT_TRUE(movie.Tick()) << "a looping movie starts again";
    EXPECT_EQ(movie.CurrentFrame(), 0);
    EXPECT_TRUE(movie.IsPlaying());

    movie.SetLooping(false);
    movie.GotoFrame(99);
    EXPECT_EQ(movie.CurrentFrame(), 2);
    EXPECT_TRUE(movie.Tick());
    EXPECT_FALSE(movie.IsPlaying()) << "a movie that does not loop stops at its last frame";
    EXPECT_EQ(movie.CurrentFrame(), 2);
    movie.GotoFrame(-4);
    EXPECT_EQ(movie.CurrentFrame(), 0);

    movie.Play();
    movie.Stop();
    EXPECT_FALSE(movie.Tick());
    EXPECT_EQ(movie.CurrentFrame(), 0);
}

TEST(FlashMovieTest, FrameIntervalIsBoundedWhateverTheRate)
{
    struct Case {
        unsigned rate88;
        int interval;
    };
    for (const Case c : {Case {0, 1000}, Case {1u << 8, 1000}, Case {12u << 8, 83}, Case {255u << 8, 3}}) {
        TempFolder folder;
        CFlashMovie movie;
        ASSERT_EQ(movie.Load(folder.Write("m.swf", Movie("FWS", 10, 10, c.rate88, 1))), FlashLoadError::None);
        EXPECT_EQ(movie.FrameIntervalMs(), c.interval) << c.rate88;
    }
}

TEST(FlashMovieTest, LoadRefusesWhatIsNoMovieFileWithoutReadingIt)
{
    TempFolder folder;
    const std::filesystem::path fifo = folder / "pipe.swf";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    CFlashMovie movie;
    EXPECT_EQ(movie.Load(folder / "missing.swf"), FlashLoadError::NotFound);
    EXPECT_EQ(movie.Load(folder.Path()), FlashLoadError::NotFound);
    EXPECT_EQ(movie.Load(fifo), FlashLoadError::NotFound) << "a FIFO would block the reader";

    ASSERT_EQ(movie.Load(folder.Write("good.swf", Movie("FWS", 10, 10, 1u << 8, 5))), FlashLoadError::None);
    movie.Play();
    EXPECT_EQ(movie.Load(folder.Write("bad.swf", std::string("ZWS\x08\x20\x00\x00\x00....", 12))),
              FlashLoadError::Damaged);
    EXPECT_FALSE(movie.IsLoaded()) << "a failed load holds nothing of the old movie";
    EXPECT_FALSE(movie.IsPlaying());
    EXPECT_EQ(movie.TotalFrames(), 0);
}

TEST(FlashMovieTest, ErrorTextsNameTheMovie)
{
    EXPECT_EQ(FlashLoadErrorText(FlashLoadError::None, "a.swf"), "");
    for (FlashLoadError error : {FlashLoadError::NotFound, FlashLoadError::Unreadable, FlashLoadError::NotAMovie,
                                 FlashLoadError::Damaged, FlashLoadError::TooLarge})
        EXPECT_NE(FlashLoadErrorText(error, "Lock.swf").find("\"Lock.swf\""), std::string::npos) << int(error);
}
