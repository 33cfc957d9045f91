#include "DataFolderFixture.h"
#include "Platform/FlashMovie.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace {

int ColourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace

// The tutorials and the Flash wallpapers and lock screens that ship must play in our player, and
// be worth watching: a picture in every frame, and frames that move.
TEST(FlashMoviesTest, EveryShippedMovieDrawsFramesThatMove)
{
    const std::filesystem::path data = GeneratedDataFolder();
    int movies = 0;
    for (const std::filesystem::path& file : FilesBelow(data)) {
        if (file.extension() != ".swf")
            continue;
        ++movies;
        CFlashMovie movie;
        ASSERT_EQ(movie.Load(data / file), FlashLoadError::None) << file;
        EXPECT_GT(movie.Info().nWidth, 0) << file;
        EXPECT_GT(movie.Info().nHeight, 0) << file;
        EXPECT_GE(movie.TotalFrames() / movie.Info().fFrameRate, 3.0) << file << ": a few seconds long";
        const QSize size(movie.Info().nWidth / 2, movie.Info().nHeight / 2);
        const QImage first = movie.FrameImage(size);
        movie.GotoFrame(movie.TotalFrames() / 2);
        const QImage middle = movie.FrameImage(size);
        EXPECT_GT(ColourCount(first), 20) << file << ": shapes, gradients and text";
        EXPECT_NE(first, middle) << file << ": the frames move";
    }
    EXPECT_GT(movies, 49) << "the tutorials and the Flash showcase's movies";
}
