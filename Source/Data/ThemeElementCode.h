#pragma once

// The element codes (`ThemeElementCode`) of each project family: the number the element tree sends
// for an item, the property pane builds a page for, the strip shows and the renderers select. A
// code travels as an int (a message value; -1 is no element), so each family's codes are int
// constants in a namespace of their own: a name compares with the number as it is, and the family
// shows at every use (NonTouchCode::Title, Pallatix4Code::LockScreen). The numbers are the ones the
// stored projects and the tree's texts are tied to; never renumber them.

// ---- Family 0: the feature phones without touch. The strip's content codes share these numbers.
namespace NonTouchCode {
inline constexpr int Name = 0;
inline constexpr int BasicComponent = 1;
inline constexpr int IdleComponent = 2;
inline constexpr int IdleType = 3;
inline constexpr int IdleBackground = 4;
inline constexpr int IdleObject = 5;
inline constexpr int MainmenuComponent = 6;
inline constexpr int MainmenuType = 7;
inline constexpr int MainmenuBackground = 8;
inline constexpr int MainmenuPosition = 9; // 9 to 12: the position group and its three pages
inline constexpr int MainmenuIconPosition = 10;
inline constexpr int MainmenuIconTitlePosition = 11;
inline constexpr int FocusBackgroundAnimationPosition = 12;
inline constexpr int MainmenuObject = 13;
inline constexpr int FocusBackgroundAnimation = 14; // 14 to 16: the main menu's animations
inline constexpr int FocusMenuAnimation = 15;
inline constexpr int UnfocusMenuAnimation = 16;
inline constexpr int Style = 17;
inline constexpr int PopupTitle = 18;
inline constexpr int PopupSoftkey = 19;
inline constexpr int PopupList = 20;
inline constexpr int PopupAnimation = 21;
inline constexpr int PopupMisc = 22;
inline constexpr int Title = 23;
inline constexpr int Softkey = 24;
inline constexpr int Indicator = 25;
inline constexpr int List = 26;
inline constexpr int Mainmenu = 27;
inline constexpr int Animation = 28;
inline constexpr int Dialing = 29;
inline constexpr int Misc = 30;
inline constexpr int Last = Misc;
} // namespace NonTouchCode

inline constexpr bool IsNonTouchMenuAnimationCode(int code)
{
    return code >= NonTouchCode::FocusBackgroundAnimation && code <= NonTouchCode::UnfocusMenuAnimation;
}

// The two animations of a main-menu item (focused and unfocused look).
inline constexpr bool IsNonTouchMenuLookCode(int code)
{
    return code == NonTouchCode::FocusMenuAnimation || code == NonTouchCode::UnfocusMenuAnimation;
}

// ---- The main menu, numbered alike in both Pallatix families: 5 to 11, page k (from 0) is 6 + k.
// 5 names no page (the tree never sends it) and shows the first.
namespace PallatixMainmenuCode {
inline constexpr int First = 5;
inline constexpr int Page1 = 6; // also the "Mainmenu" group
inline constexpr int Last = 11;
} // namespace PallatixMainmenuCode

inline constexpr bool IsPallatixMainmenuCode(int code)
{
    return code >= PallatixMainmenuCode::First && code <= PallatixMainmenuCode::Last;
}

// The 0-based page of a main-menu code (IsPallatixMainmenuCode).
inline constexpr int PallatixMainmenuPageOfCode(int code)
{
    return code <= PallatixMainmenuCode::Page1 ? 0 : code - PallatixMainmenuCode::Page1;
}

// ---- Families 1 and 2: Pallatix 3.0. The tree's "Version", "Name" and "LCD" all give Name.
namespace Pallatix3Code {
inline constexpr int Name = 0;
inline constexpr int Idle = 1; // 1 and 2: the wallpaper
inline constexpr int IdleWallpaper = 2;
inline constexpr int RssiIcon = 3;
inline constexpr int BatteryIcon = 4;
inline constexpr int MainmenuFirst = PallatixMainmenuCode::First;
inline constexpr int Mainmenu = PallatixMainmenuCode::Page1;
inline constexpr int MainmenuLast = PallatixMainmenuCode::Last;
inline constexpr int Submenu = 12; // 12 to 17: the submenu; a sub-screen of index i is 13 + i
inline constexpr int Tab = 13;
inline constexpr int QuickPanel = 14;
inline constexpr int List = 15;
inline constexpr int MorePanel = 16;
inline constexpr int Input = 17;
inline constexpr int Etc = 18;
inline constexpr int OrmoExport = 21; // 21 to 23: family 2's export pages
inline constexpr int Manifest = 22;
inline constexpr int Images = 23;
} // namespace Pallatix3Code

// ---- Family 3: Pallatix 4.0.
namespace Pallatix4Code {
inline constexpr int Name = 0;
inline constexpr int Lock = 1; // 1 and 2: the lock screen
inline constexpr int LockScreen = 2;
inline constexpr int Idle = 3; // 3 and 4: the idle screen
inline constexpr int IdleWallpaper = 4;
inline constexpr int MainmenuFirst = PallatixMainmenuCode::First;
inline constexpr int Mainmenu = PallatixMainmenuCode::Page1;
inline constexpr int MainmenuLast = PallatixMainmenuCode::Last;
inline constexpr int Submenu = 12; // 12 to 15: the submenu; 12 shows the contacts
inline constexpr int Contacts = 13;
inline constexpr int Messages = 14;
inline constexpr int MyFiles = 15;
inline constexpr int OrmoExport = 16;
inline constexpr int Manifest = 17;
} // namespace Pallatix4Code

inline constexpr bool IsPallatix3IdleCode(int code)
{
    return code >= Pallatix3Code::Idle && code <= Pallatix3Code::BatteryIcon;
}

inline constexpr bool IsPallatix4LockCode(int code)
{
    return code == Pallatix4Code::Lock || code == Pallatix4Code::LockScreen;
}

inline constexpr bool IsPallatix4IdleCode(int code)
{
    return code == Pallatix4Code::Idle || code == Pallatix4Code::IdleWallpaper;
}

// 6 to 11: the codes that name a main-menu page (5 does not).
inline constexpr bool IsPallatixMainmenuPageCode(int code)
{
    return code >= PallatixMainmenuCode::Page1 && code <= PallatixMainmenuCode::Last;
}
