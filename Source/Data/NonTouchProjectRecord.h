#pragma once

// The project record of a feature phone without touch (project type 0): the target handset's
// screen areas, the fonts of the idle, main-menu and dialling screens, and the frame animations
// of the idle and main-menu backgrounds, the focus box and each main-menu position. Fields are
// named after the elements and attributes of the project file (root "ThemeProject").

#include "Data/ProjectRecordParts.h"

struct NonTouchScreenInfo {
    NumberField width;
    NumberField height;
    NameField inputtype;
    friend bool operator==(const NonTouchScreenInfo&, const NonTouchScreenInfo&) = default;
};

// The three idle fonts lie in this order; the file holds them as PlmnFont, DateFont, TimeFont.
struct NonTouchIdleInfo {
    ProjectFontRecord PlmnFont;
    ProjectFontRecord TimeFont;
    ProjectFontRecord DateFont;
    friend bool operator==(const NonTouchIdleInfo&, const NonTouchIdleInfo&) = default;
};

struct NonTouchMainmenuInfo {
    ProjectFontRecord FocusIconFont;
    ProjectFontRecord UnfocusIconFont;
    friend bool operator==(const NonTouchMainmenuInfo&, const NonTouchMainmenuInfo&) = default;
};

struct NonTouchTargetInfo {
    NameField TargetName;
    NameField Platform;
    NonTouchScreenInfo ScreenInfo;
    RectRecord IndicatorInfo;
    RectRecord TitleInfo;
    RectRecord SoftkeyInfo;
    RectRecord ListInfo;
    NameField ListNumber; // the "Num" attribute
    NonTouchIdleInfo IdleInfo;
    NonTouchMainmenuInfo MainmenuInfo;
    ProjectFontRecord DialingInfo;
    friend bool operator==(const NonTouchTargetInfo&, const NonTouchTargetInfo&) = default;
};

struct NonTouchMenuIconAnimObj {
    NumberField MainMenuNum;
    AnimObjectHeader FocusBgAnimObj;
    MenuAnimRecord FocusMenuAnimObj[kMenuAnimListSize];
    MenuAnimRecord UnfocusMenuAnimObj[kMenuAnimListSize];
    friend bool operator==(const NonTouchMenuIconAnimObj&, const NonTouchMenuIconAnimObj&) = default;
};

struct NonTouchAnimObjectInfo {
    AnimObjectHeader IdleBgAnimObj;
    AnimObjectHeader MainMenuBgAnimObj;
    NonTouchMenuIconAnimObj MenuIconAnimObj;
    friend bool operator==(const NonTouchAnimObjectInfo&, const NonTouchAnimObjectInfo&) = default;
};

struct NonTouchProjectRecord {
    ShortField Version;
    ProjectInfoRecord ProjectInfo;
    NonTouchTargetInfo TargetInfo;
    NonTouchAnimObjectInfo AnimObjectInfo;
    friend bool operator==(const NonTouchProjectRecord&, const NonTouchProjectRecord&) = default;
};
