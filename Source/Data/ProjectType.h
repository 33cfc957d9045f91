#pragma once

#include <iterator>
#include <optional>

// The open project's target family. Code dispatches on it as 0, 1-2 (Pallatix 3.0 records and
// renderers) and 3 (Pallatix 4.0). Scoped, so that a family never passes for a count or an element
// code: a number from a file becomes a family only through ProjectTypeFromInt, and a family becomes
// a number (a table index, a file value) only through ToInt.
enum class ProjectType : int {
    NonTouch = 0,     // feature phones without touch
    FeatureTouch = 1, // feature phones with touch (Pallatix 3.0)
    Ormo1x = 2,       // ormo 1.x phones (Pallatix 3.0)
    Ormo2x = 3,       // ormo 2.x phones (Pallatix 4.0)
};

// The names the rest of the code spells the families by.
inline constexpr ProjectType PROJECT_NONTOUCH = ProjectType::NonTouch;
inline constexpr ProjectType PROJECT_FEATURE_TOUCH = ProjectType::FeatureTouch;
inline constexpr ProjectType PROJECT_ORMO_1X = ProjectType::Ormo1x;
inline constexpr ProjectType PROJECT_ORMO_2X = ProjectType::Ormo2x;

inline constexpr ProjectType kAllProjectTypes[] = {PROJECT_NONTOUCH, PROJECT_FEATURE_TOUCH, PROJECT_ORMO_1X,
                                                   PROJECT_ORMO_2X};
inline constexpr int kProjectTypeCount = static_cast<int>(std::size(kAllProjectTypes));

inline constexpr int ToInt(ProjectType type)
{
    return static_cast<int>(type);
}

// Holds for every family the code makes; only a value forced in by a cast fails it.
inline constexpr bool IsValidProjectType(ProjectType type)
{
    return ToInt(type) >= 0 && ToInt(type) < kProjectTypeCount;
}

// The one way from a stored number to a family: a number outside 0 to 3 is no family.
inline constexpr std::optional<ProjectType> ProjectTypeFromInt(int value)
{
    if (value < 0 || value >= kProjectTypeCount)
        return std::nullopt;
    return static_cast<ProjectType>(value);
}

// Families 1 and 2 share the Pallatix 3.0 records and renderers.
inline constexpr bool IsPallatix3Family(ProjectType type)
{
    return type == PROJECT_FEATURE_TOUCH || type == PROJECT_ORMO_1X;
}
