#pragma once

// Parts that the project records of all families share.

#include "Data/RecordParts.h"

struct ProjectInfoRecord {
    PathField Name;
    PathField FileName;
    PathField AutoCreate; // "AutoCreate" when the target fields came from the handset table
    friend bool operator==(const ProjectInfoRecord&, const ProjectInfoRecord&) = default;
};

// The ormo application's export files (Pallatix records).
struct OrmoExportInfoRecord {
    ImageSlotRecord MainmenuIcon; // no subDir in the file
    ImageSlotRecord LaunchImage;  // no subDir in the file
    PathField manifest;           // the "src" attribute
    friend bool operator==(const OrmoExportInfoRecord&, const OrmoExportInfoRecord&) = default;
};

inline constexpr int kMenuIconPositions = 16;
inline constexpr int kShortCutIconPositions = 4;

struct PallatixMainmenuInfo {
    NumberField MainmenuNum; // main-menu icons per page
    ProjectFontRecord MainmenuTitleFont;
    SizeRecord MenuIconSize;
    PositionRecord MenuIconPos[kMenuIconPositions]; // MenuIconPos01 to MenuIconPos16
    friend bool operator==(const PallatixMainmenuInfo&, const PallatixMainmenuInfo&) = default;
};

struct PallatixShortCutMenu {
    ProjectFontRecord ShortCutMenuTitleFont;
    PositionRecord ShortCutMenuIconPos[kShortCutIconPositions]; // ShortCutMenuIconPos1 to 4
    friend bool operator==(const PallatixShortCutMenu&, const PallatixShortCutMenu&) = default;
};
