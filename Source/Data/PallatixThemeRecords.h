#pragma once

// The theme records of the Pallatix families, read from the theme file "theme.xml" with the root
// "ZorvaneThemePallatix3": Pallatix 3.0 (project types 1 and 2) and Pallatix 4.0 (project type
// 3). Every value is a direct child element of the root, and each field is named after its
// element.

#include "Data/RecordParts.h"

#include <array>

// The main-menu icon slots MainMenuIcon01 to MainMenuIcon50, one per main-menu application.
inline constexpr int kMainMenuIconCount = 50;
inline constexpr int kBatteryIconCount = 6;

// Pallatix3ThemeRecord::Style: one colour style per element, in a fixed order that the colour
// skins rely on (they copy entries by index). Entries from kFeatureTouchFirstStyle on exist in
// feature-phone (type 1) themes only; entry 21 has no element and stays empty.
inline constexpr int kPallatix3StyleCount = 32;
inline constexpr int kFeatureTouchFirstStyle = 22;

// Images are read without their subDir. A type-2 record leaves the type-1-only fields empty.
struct Pallatix3ThemeRecord {
    ShortField Version;
    PathField Name;
    SizeRecord Lcd;
    ImageSlotRecord BatteryIcon[kBatteryIconCount]; // BatteryIcon1 to BatteryIcon6
    ImageSlotRecord Edit_List_Contact;
    PathField EmailRingtone; // the "src" attribute
    ImageSlotRecord IdleWallpaper;
    ImageSlotRecord MainMenuIcon[kMainMenuIconCount];
    ImageSlotRecord MainMenuIndiHorizontal;     // type 1 only
    ImageSlotRecord MainMenuIndiVertical;       // type 1 only
    ImageSlotRecord MainMenuIndiIdleHorizontal; // type 1 only
    ImageSlotRecord MainMenuIndiIdleVertical;   // type 1 only
    ImageSlotRecord MainMenuPageBarBtn;         // type 1 only
    ImageSlotRecord MainMenuPageBarBtnPressed;  // type 1 only
    PathField MessageRingtone;
    ImageSlotRecord MorePanelBG;
    ImageSlotRecord MorePanelBGClosed;
    ImageSlotRecord MorePanelBGPressed;
    ImageSlotRecord PreviewImage;
    ImageSlotRecord RssiIcon1;
    ImageSlotRecord RssiIcon2;
    ImageSlotRecord RssiIcon3;
    ImageSlotRecord RssiIcon4;
    ImageSlotRecord RssiIcon5;
    ImageSlotRecord RssiIcon6_AirplaneMode;
    ImageSlotRecord RssiIcon7_NetworkSearch;
    ImageSlotRecord RssiIcon8_NosimMode;
    ImageSlotRecord RssiIcon9_Noservice;
    ImageSlotRecord SoftKeyLeftIcon;
    ImageSlotRecord SoftKeyLeftText;
    ImageSlotRecord SoftKeyRightIcon;
    ImageSlotRecord SoftKeyRightText;
    ImageSlotRecord StatusBarBGHeader;
    ImageSlotRecord StatusBarBGTitlePage;
    ImageSlotRecord StatusBarHorizontal;
    ImageSlotRecord StatusBarVertical;
    ColorStyleRecord Style[kPallatix3StyleCount];
    ImageSlotRecord TabBG;
    ImageSlotRecord TabEditBG;
    ImageSlotRecord TabEditImage;
    ImageSlotRecord TabFocusBG;
    ImageSlotRecord TabWcAppTab;
    ImageSlotRecord TabWcHeader;
    ImageSlotRecord TabWcAppTab_W;
    ImageSlotRecord TabWcAppTab_WF;
    ImageSlotRecord TabWcHeader_W;
    ImageSlotRecord Edit_Qwerty_Softkey_Left_Fix;
    ImageSlotRecord Edit_Qwerty_Softkey_Left_Fix_Qwertyfix;
    ImageSlotRecord Edit_Qwerty_Softkey_Left_Press_Fix_Fix;
    ImageSlotRecord Edit_Qwerty_Softkey_Left_Press_Fix_Fix_Qwertyfix;
    ImageSlotRecord Edit_Qwerty_Softkey_More_Fix_Qwertyfix;
    ImageSlotRecord Edit_Qwerty_Softkey_More_Icon;
    ImageSlotRecord Edit_Qwerty_Softkey_More_Icon_Pressed;
    ImageSlotRecord Edit_Qwerty_Softkey_More_Press_Fix_Fix_Qwertyfix;
    ImageSlotRecord Edit_Qwerty_Softkey_Right_Fix;
    ImageSlotRecord Edit_Qwerty_Softkey_Right_Fix_Qwertyfix;
    ImageSlotRecord Edit_Qwerty_Softkey_Right_Press_Fix_Fix;
    ImageSlotRecord Edit_Qwerty_Softkey_Right_Press_Fix_Fix_Qwertyfix;
    ImageSlotRecord Edit_Softkey_More_Fix_Fix;
    ImageSlotRecord Edit_Softkey_More_Press_Fix_Fix;
    ImageSlotRecord ThumbnailImage;
    PathField VoicecallRingtone;
    PathField VideocallRingtone;
    friend bool operator==(const Pallatix3ThemeRecord&, const Pallatix3ThemeRecord&) = default;
};

// The signal icons in level order: levels 1 to 5, airplane mode, network search, no SIM, no
// service.
inline constexpr std::array kPallatix3RssiIcons = {
    &Pallatix3ThemeRecord::RssiIcon1,
    &Pallatix3ThemeRecord::RssiIcon2,
    &Pallatix3ThemeRecord::RssiIcon3,
    &Pallatix3ThemeRecord::RssiIcon4,
    &Pallatix3ThemeRecord::RssiIcon5,
    &Pallatix3ThemeRecord::RssiIcon6_AirplaneMode,
    &Pallatix3ThemeRecord::RssiIcon7_NetworkSearch,
    &Pallatix3ThemeRecord::RssiIcon8_NosimMode,
    &Pallatix3ThemeRecord::RssiIcon9_Noservice,
};

// The four wallpaper and lock-screen slots keep a subDir: the resource folder of a Flash
// wallpaper. The other slots leave it empty.
struct Pallatix4ThemeRecord {
    ShortField Version;
    PathField Name;
    SizeRecord Lcd;
    ImageSlotRecord IdleWallpaper;        // with subDir
    ImageSlotRecord IdleWallpaperSetting; // with subDir
    ImageSlotRecord LockScreen;           // with subDir
    ImageSlotRecord LockScreenSetting;    // with subDir
    ImageSlotRecord LockWallpaper;
    ImageSlotRecord MainMenuIcon[kMainMenuIconCount];
    ImageSlotRecord PreviewImage;
    ImageSlotRecord PreviewLock;
    ImageSlotRecord PreviewTabrix;
    ColorStyleRecord Style_B051;
    ColorStyleRecord Style_B071;
    ColorStyleRecord Style_B072L1;
    ColorStyleRecord Style_B072L1P;
    ColorStyleRecord Style_B073L2;
    ColorStyleRecord Style_B074;
    ImageSlotRecord ThumbnailImage;
    friend bool operator==(const Pallatix4ThemeRecord&, const Pallatix4ThemeRecord&) = default;
};
