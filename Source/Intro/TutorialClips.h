#pragma once

// The tutorial player's chapters: the 49 rows of the chapter tree, one per movie of the data
// folder's "Tutorial Movie" folder (DataFolderNames::kTutorialMovies, in the same order). A
// category's first row names its intro movie and has no step and title; the 45 other rows are the
// clips, numbered 0 to 44 in table order.

#include <string_view>

struct TutorialChapter {
    std::string_view strCategory;
    std::string_view strStep;  // empty in a category's first row
    std::string_view strTitle; // empty in a category's first row
};

inline constexpr int kTutorialRowCount = 49;
inline constexpr int kTutorialClipCount = 45;

extern const TutorialChapter kTutorialChapters[kTutorialRowCount];

// The movie of a row, relative to the tutorial movie folder.
std::string_view TutorialMovie(int row);
