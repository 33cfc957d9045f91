#include "DataFolderFixture.h"
#include "Platform/FlashMovie.h"

#include <gtest/gtest.h>

// The tutorials and the Flash wallpapers and lock screens that ship must play in our player.
TEST(FlashMoviesTest, EveryShippedMovieLoadsWithItsStageAndFrames)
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
        EXPECT_GT(movie.TotalFrames(), 0) << file;
        EXPECT_GT(movie.Info().fFrameRate, 0.0) << file;
    }
    EXPECT_GT(movies, 49) << "the tutorials and the Flash showcase's movies";
}
