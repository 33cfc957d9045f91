#pragma once

// The records of the open project as the workflow hands them to the view, its renderers and its
// panes after every load, creation or migration. Record pointers stay valid until the next bind
// or unbind.

#include "Data/ProjectType.h"
#include "Data/ThemeValues.h"

#include <filesystem>
#include <string>
#include <vector>

struct NonTouchProjectRecord;
struct NonTouchThemeRecord;
struct Pallatix3ProjectRecord;
struct Pallatix3ThemeRecord;
struct Pallatix4ProjectRecord;
struct Pallatix4ThemeRecord;

struct OpenProjectRecords {
    ProjectType type = PROJECT_NONTOUCH;
    std::filesystem::path projectFile; // the ".kvproj" file, a full path
    std::filesystem::path imageFolder; // the project's "ThemeData" folder
    // The theme file in imageFolder; only a save writes it, so no edit owns its bytes.
    std::string themeFile;
    // Only the pair of the project's family is set.
    NonTouchProjectRecord* pNonTouchProject = nullptr;
    NonTouchThemeRecord* pNonTouchTheme = nullptr;
    Pallatix3ProjectRecord* pPallatix3Project = nullptr; // families 1 and 2
    Pallatix3ThemeRecord* pPallatix3Theme = nullptr;
    Pallatix4ProjectRecord* pPallatix4Project = nullptr; // family 3
    Pallatix4ThemeRecord* pPallatix4Theme = nullptr;
    // The main-menu key (family 0) or application name (families 1 to 3) of each position, for
    // the main-menu renderers; owned by the workflow, valid as long as the records.
    const std::vector<std::string>* pMenuTextSlots = nullptr;
};

// The screen size of the open project in LCD pixels, as its family's records give it; 0 x 0 when
// no record of the family is bound.
PixelSize LcdSize(const OpenProjectRecords& records);
