#pragma once

#include <optional>

// The element kinds of the feature-phone screens: what a hit test finds and what the panes select,
// finer than the element codes they map to. The chrome's kinds are shared by every screen. Scoped,
// so that a kind never passes for an element code: a number becomes a kind only through
// NonTouchKindFromInt, and a kind becomes a number (an element choice, a table key) only
// through ToInt. Kinds the code never names by themselves (the rest of a range) have no
// enumerator; the enum holds them all the same.
enum class NonTouchKind : int {
    None = -1, // nothing selected or hit

    IdleComponent = 6, // the idle screen as a whole

    IdleBackgroundFirst = 8,   // 8 to 11: the idle background
    IdleBackground = 9,        // what the hit test gives for it
    IdleBackgroundFrames = 10, // the frames of its animation
    IdleBackgroundLast = 11,
    IdleNetworkName = 13, // 13 to 15: the idle screen's text objects, in object order
    IdleDate = 14,
    IdleClock = 15,
    IdleHour1 = 16, // 16 to 20: the clock images, in digit order
    IdleHour2 = 17,
    IdleMinute1 = 18,
    IdleMinute2 = 19,
    IdleDelimiter = 20,

    MenuComponent = 21,
    MenuType = 22,
    MenuBackgroundFirst = 23,  // 23 to 26: the main-menu background
    MenuBackground = 24,       // what the hit test gives for it
    MenuBackgroundFrames = 25, // the frames of its animation
    MenuBackgroundLast = 26,
    MenuIcon = 27, // 27 to 29: the parts of an item, in part order
    MenuTitle = 28,
    MenuFocusBackground = 29,
    MenuFocusAnimationFirst = 30, // 30, 31: the focus background animation; 30 its frames
    MenuFocusAnimation = 31,      // what a click and the commands select
    MenuFocusedLookFirst = 32,    // 32, 33: the focused icon animation; 32 its frames
    MenuFocusedLook = 33,
    MenuUnfocusedLookFirst = 34, // 34, 35: the unfocused icon animation; 34 its frames
    MenuUnfocusedLook = 35,

    ListStyle = 36, // the list's style, which any hit on the list selects

    ListTitleText = 59,
    ListLines = 60, // the title and soft-key lines
    ListTitleBackground = 62,
    ListTitleBackgroundEffect = 63,

    SoftkeyTexts = 64,    // 64 to 68: the soft-key bar; the left and right texts
    SoftkeyCentre = 65,   // the centre image
    SoftkeyBarFirst = 66, // 66 to 68: the bar itself
    SoftkeyBar = 67,      // what the hit test gives for the bar
    SoftkeyBarLast = 68,
    IndicatorBarFirst = 69, // 69 to 72: the indicator bar; 69 and 70 the bar itself
    IndicatorBar = 70,      // what the hit test gives for the bar
    IndicatorEffect = 71,   // the bar, framed in its effect colour
    SignalIcon = 72,

    ListRowText = 73,
    ListFocusedRowText = 74,
    ListRowNumber = 75,
    ListFocusedRowNumber = 76,
    ListRowLine = 77,
    ListFocus = 78,
    ListEffect = 79,
    ListComponent = 80,      // the list screen as a whole
    ListAnimationStyle = 84, // 84 to 86: the animation style
    ListAnimationStyleLast = 86,

    DialComponent = 87, // the dialling screen as a whole
    DialBackground = 88,
    DialText = 89,
};

// The kinds the element table knows.
inline constexpr int kFirstNonTouchKind = 6;
inline constexpr int kLastNonTouchKind = 94;

inline constexpr int ToInt(NonTouchKind kind)
{
    return static_cast<int>(kind);
}

// The one way from a number to a kind: -1 is None, a number outside 6 to 94 is no kind.
inline constexpr std::optional<NonTouchKind> NonTouchKindFromInt(int value)
{
    if (value == ToInt(NonTouchKind::None) || (value >= kFirstNonTouchKind && value <= kLastNonTouchKind))
        return static_cast<NonTouchKind>(value);
    return std::nullopt;
}

inline constexpr bool IsKindBetween(NonTouchKind kind, NonTouchKind first, NonTouchKind last)
{
    return ToInt(kind) >= ToInt(first) && ToInt(kind) <= ToInt(last);
}

// ---- The idle screen: objects 0 to 2 (network name, date, clock), clock digits 0 to 4.

inline constexpr NonTouchKind IdleObjectKind(int object)
{
    return static_cast<NonTouchKind>(ToInt(NonTouchKind::IdleNetworkName) + object);
}

inline constexpr bool IsIdleClockDigit(NonTouchKind kind)
{
    return IsKindBetween(kind, NonTouchKind::IdleHour1, NonTouchKind::IdleDelimiter);
}

inline constexpr NonTouchKind IdleClockDigitKind(int digit)
{
    return static_cast<NonTouchKind>(ToInt(NonTouchKind::IdleHour1) + digit);
}

// The digit of a clock digit kind (IsIdleClockDigit).
inline constexpr int IdleClockDigitOf(NonTouchKind kind)
{
    return ToInt(kind) - ToInt(NonTouchKind::IdleHour1);
}

// ---- The main menu: parts 0 to 2 of an item (icon, title, focus background).

inline constexpr NonTouchKind MenuPartKind(int part)
{
    return static_cast<NonTouchKind>(ToInt(NonTouchKind::MenuIcon) + part);
}

// 21 to 35: the kinds the main menu selects from the panes.
inline constexpr bool IsMainMenuKind(NonTouchKind kind)
{
    return IsKindBetween(kind, NonTouchKind::MenuComponent, NonTouchKind::MenuUnfocusedLook);
}

inline constexpr bool IsMenuBackgroundKind(NonTouchKind kind)
{
    return IsKindBetween(kind, NonTouchKind::MenuBackgroundFirst, NonTouchKind::MenuBackgroundLast);
}

// 32 to 35: the focused or unfocused icon animation.
inline constexpr bool IsMenuIconLookKind(NonTouchKind kind)
{
    return IsKindBetween(kind, NonTouchKind::MenuFocusedLookFirst, NonTouchKind::MenuUnfocusedLook);
}

// ---- The chrome.

inline constexpr bool IsSoftkeyKind(NonTouchKind kind)
{
    return IsKindBetween(kind, NonTouchKind::SoftkeyTexts, NonTouchKind::SoftkeyBarLast);
}

inline constexpr bool IsIndicatorKind(NonTouchKind kind)
{
    return IsKindBetween(kind, NonTouchKind::IndicatorBarFirst, NonTouchKind::SignalIcon);
}

// ---- The list.

inline constexpr bool IsListAnimationStyleKind(NonTouchKind kind)
{
    return IsKindBetween(kind, NonTouchKind::ListAnimationStyle, NonTouchKind::ListAnimationStyleLast);
}
