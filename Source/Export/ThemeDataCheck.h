#pragma once

// The check of a project's theme data before its export: every image the phone theme needs is
// named, lies in the project's "ThemeData" folder and has exactly the size its record gives;
// Flash wallpapers are there; an ormo 2.x theme keeps no forbidden header and footer colour.
// Each failing item sets one of 17 flags, which the report turns into one line each.
//
// A missing or unreadable image is a failure of its item, never an error of the check.

#include "Data/MainMenuLayout.h"
#include "Data/ProjectType.h"

#include <array>
#include <filesystem>
#include <string>

struct NonTouchProjectRecord;
struct NonTouchThemeRecord;
struct Pallatix3ThemeRecord;
struct Pallatix4ProjectRecord;
struct Pallatix4ThemeRecord;

struct ThemeCheckInput {
    ProjectType family = PROJECT_NONTOUCH;
    const NonTouchThemeRecord* nonTouchTheme = nullptr;
    const NonTouchProjectRecord* nonTouchProject = nullptr;
    const Pallatix3ThemeRecord* pallatix3Theme = nullptr;
    // The family-3 check empties the setting slot of an image wallpaper and lock screen in place.
    Pallatix4ThemeRecord* pallatix4Theme = nullptr;
    const Pallatix4ProjectRecord* pallatix4Project = nullptr;
    std::filesystem::path themeData;
    int lastMainMenuItem = 0;                       // families 1 and 2
    const MainMenuLayout* mainMenuLayout = nullptr; // family 3; none: no icon is checked
};

class CThemeDataCheck {
public:
    static constexpr int kFlagCount = 17;

    // Clears the flags, then checks the project of the input's family.
    void CheckThemeData(const ThemeCheckInput& input);
    // Appends " -> " + label and a line feed for every set flag, in flag order; true when a line
    // was appended.
    bool ReportThemeErrors(ProjectType family, std::string& report) const;

    const std::array<int, kFlagCount>& Flags() const { return m_nCheckFlags; }
    // The 1-based number of the main-menu icon that set flag 4; -1 before any.
    int FailedMenuIcon() const { return m_nFailedMenuIcon; }

private:
    void CheckNonTouchThemeData(const ThemeCheckInput& input);
    void CheckPallatix3ThemeData(const ThemeCheckInput& input);
    void CheckPallatix4ThemeData(const ThemeCheckInput& input);

    std::array<int, kFlagCount> m_nCheckFlags {};
    int m_nFailedMenuIcon = -1;
};
