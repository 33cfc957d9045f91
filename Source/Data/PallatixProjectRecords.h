#pragma once

// The project records of the Pallatix families: Pallatix 3.0 (project types 1 and 2) and
// Pallatix 4.0 (project type 3). Both are read from a project file with the root
// "ThemePallatix3Project"; they share its head (project, target handset, indicator bar, main
// menu, shortcut menu, ormo export files) and differ in the rest. Fields are named after the
// elements and attributes of the file.

#include "Data/ProjectRecordParts.h"

struct Pallatix3IdleInfo {
    SizeRecord RSSIIconSize;
    SizeRecord BatteryIconSize;
    friend bool operator==(const Pallatix3IdleInfo&, const Pallatix3IdleInfo&) = default;
};

struct Pallatix3ListInfo {
    NameField StyleSkin; // the colour skin of the lists
    ProjectFontRecord FocusTabFontInfo;
    ProjectFontRecord UnfocusTabFontInfo;
    NumberField PageTitleHeight;
    ProjectFontRecord PageTitleFontInfo;
    NumberField ListItemHeight;
    ProjectFontRecord ListFontInfo;
    ProjectFontRecord HeaderFontInfo;
    NumberField QuickpanelMenuFontSize;
    NumberField QuickpanelMenuStartYPos;
    NumberField QuickpanelNotiStartYPos;
    NumberField QuickpanelNotiHeight;
    NumberField MorepanelItmeHeight; // the element is spelt so
    ProjectFontRecord MorepanelMenuFontInfo;
    SizeRecord InputModeSoftkeySize;
    ProjectFontRecord SoftkeyFontInfo;
    ColorStyleRecord ListBackgroundColorInfo;
    friend bool operator==(const Pallatix3ListInfo&, const Pallatix3ListInfo&) = default;
};

struct Pallatix3TargetInfo {
    NameField TargetName; // "TBD" for no particular handset
    NameField InputType;
    NameField Platform;
    RectRecord IndicatorInfo;
    ColorStyleRecord BackgroundColorInfo;
    Pallatix3IdleInfo IdleInfo;
    PallatixMainmenuInfo MainmenuInfo;
    PallatixShortCutMenu ShortCutMenu; // the file holds the first three positions
    Pallatix3ListInfo ListInfo;
    friend bool operator==(const Pallatix3TargetInfo&, const Pallatix3TargetInfo&) = default;
};

struct Pallatix3ProjectRecord {
    ShortField Version;
    ProjectInfoRecord ProjectInfo;
    Pallatix3TargetInfo TargetInfo;
    OrmoExportInfoRecord ORMOExportInfo;
    friend bool operator==(const Pallatix3ProjectRecord&, const Pallatix3ProjectRecord&) = default;
};

struct Pallatix4IdleWallpaperInfo {
    ShortField type;                    // "flash" (any case) for a Flash movie
    ImageSlotRecord IdleWallpaperFlash; // with subDir
    ImageSlotRecord IdleWallpaperImage;
    ImageSlotRecord IdleWallpaperSettingFlash; // with subDir
    friend bool operator==(const Pallatix4IdleWallpaperInfo&, const Pallatix4IdleWallpaperInfo&) = default;
};

struct Pallatix4LockScreenInfo {
    ShortField type;
    ImageSlotRecord LockScreenFlash; // with subDir
    ImageSlotRecord LockWallpaperImage;
    ImageSlotRecord LockScreenFlashPreview;
    ImageSlotRecord LockScreenImagePreview;
    ImageSlotRecord LockScreenSettingFlash; // with subDir
    friend bool operator==(const Pallatix4LockScreenInfo&, const Pallatix4LockScreenInfo&) = default;
};

struct Pallatix4ListInfo {
    NumberField ListItemHeight;
    ProjectFontRecord HeaderFontInfo; // the file holds the font only
    ProjectFontRecord FooterFontInfo; // the file holds the font only
    ProjectFontRecord ListFontInfo;
    ColorStyleRecord ListBackgroundColorInfo;
    ColorStyleRecord BodyBackgroundColorInfo;
    friend bool operator==(const Pallatix4ListInfo&, const Pallatix4ListInfo&) = default;
};

struct Pallatix4TargetInfo {
    NameField TargetName;
    NameField InputType;
    NameField Platform;
    RectRecord IndicatorInfo;
    Pallatix4IdleWallpaperInfo IdleWallpaperInfo;
    Pallatix4LockScreenInfo LockScreenInfo;
    PallatixMainmenuInfo MainmenuInfo;
    PallatixShortCutMenu ShortCutMenu;
    Pallatix4ListInfo ListInfo;
    friend bool operator==(const Pallatix4TargetInfo&, const Pallatix4TargetInfo&) = default;
};

struct Pallatix4ProjectRecord {
    ShortField Version;
    ProjectInfoRecord ProjectInfo;
    Pallatix4TargetInfo TargetInfo;
    OrmoExportInfoRecord ORMOExportInfo;
    friend bool operator==(const Pallatix4ProjectRecord&, const Pallatix4ProjectRecord&) = default;
};

// Fills MenuIconPos01 to MenuIconPos12 with the default grid of a new Pallatix 3.0 project:
// three columns (posx 15, 95, 175) and four rows (posy 63, 138, 213, 288), row by row.
void SetDefaultMenuIconPositions(Pallatix3ProjectRecord& record);
