#pragma once

// The tutorial movies: for each chapter of the tutorial table, a short film of the program's
// window drawn from shapes, in which a pointer visits the element tree, the property pane and the
// canvas while captions say what the chapter does; each family's intro lists its steps one by one.
// Ten frames a second, five to six seconds long, uncompressed.

#include <string>
#include <string_view>
#include <vector>

// name: the movie's path in the tutorial table; all: the whole table, for the intros' step lists.
std::string TutorialMovieFile(std::string_view name, const std::vector<std::string_view>& all, int index, int width,
                              int height);
