#pragma once

// Words that the feature-phone project and theme files store as values. They belong to the file
// format: the string table holds the same words for the panes' lists, but no translation of it
// may change how a file is read.

#include <string_view>

inline constexpr std::string_view kWordAnimated = "animated";       // IdleBgType, MainMenuBgType
inline constexpr std::string_view kWordImage = "image";             // TimeInfoType
inline constexpr std::string_view kWordApplication = "application"; // MainMenuOrderingType
inline constexpr std::string_view kWordWhite = "white";             // IndicatorIconOutlineColor
// align_h and align_v of the main-menu titles; anything else is centred.
inline constexpr std::string_view kWordLeft = "left";
inline constexpr std::string_view kWordRight = "right";
inline constexpr std::string_view kWordTop = "top";
inline constexpr std::string_view kWordBottom = "bottom";
