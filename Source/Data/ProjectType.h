#pragma once

// The open project's target family. Code dispatches on it as 0, 1-2 (Pallatix 3.0 records and
// renderers) and 3 (Pallatix 4.0).
enum ProjectType : int {
    PROJECT_NONTOUCH = 0,      // feature phones without touch
    PROJECT_FEATURE_TOUCH = 1, // feature phones with touch (Pallatix 3.0)
    PROJECT_ORMO_1X = 2,       // ormo 1.x phones (Pallatix 3.0)
    PROJECT_ORMO_2X = 3,       // ormo 2.x phones (Pallatix 4.0)
};

inline constexpr bool IsValidProjectType(int type)
{
    return type >= PROJECT_NONTOUCH && type <= PROJECT_ORMO_2X;
}
