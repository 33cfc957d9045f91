#pragma once

#include "Data/NonTouchThemeRecord.h"

#include <iterator>

// The style elements of the feature-phone theme, named as the record's fields (their element
// names in the file): 39 colour styles and 8 fonts, each list in the order of the file. Readers
// find them by name, so the two lists need not interleave as the file does.
template <typename Item>
struct NonTouchStyleRow {
    const char* name;
    Item NonTouchThemeRecord::*field;
};

#define ROW(field)                                                                                                     \
    {                                                                                                                  \
#field, &NonTouchThemeRecord::field                                                                            \
    }

constexpr NonTouchStyleRow<NonTouchStyleItem> kNonTouchStyleItems[] = {
    ROW(BackgroundOverlay),
    ROW(ListFocus),
    ROW(ListEffect),
    ROW(PatternBackground),
    ROW(PatternColor),
    ROW(IndicatorBackground),
    ROW(IndicatorBackgroundEffect),
    ROW(TitleBackground),
    ROW(TitleBackgroundEffect),
    ROW(SoftkeyBackground),
    ROW(SoftkeyBackgroundEffect),
    ROW(TitleSoftkeyLine),
    ROW(PopupBackground),
    ROW(UnfocusMainMenuIcon),
    ROW(FocusMainMenuIcon),
    ROW(IndicatorIcon),
    ROW(ListIcon),
    ROW(FocusListIcon),
    ROW(SoftkeyIcon),
    ROW(Animation),
    ROW(AnimationEffect),
    ROW(AnimationShadow),
    ROW(PopupFocus),
    ROW(PopupListIcon),
    ROW(PopupFocusListIcon),
    ROW(PopupAnimation),
    ROW(PopupAnimationEffect),
    ROW(PopupAnimationShadow),
    ROW(PopupListLine),
    ROW(PopupTitleBackground),
    ROW(PopupTitleBackgroundEffect),
    ROW(PopupSoftkeyBackground),
    ROW(PopupSoftkeyBackgroundEffect),
    ROW(DialingFont),
    ROW(DialingFontBG),
    ROW(ScrollBar),
    ROW(PopupScrollBar),
    ROW(PopupSoftkeyIcon),
    ROW(ListLine),
};

constexpr NonTouchStyleRow<NonTouchFontItem> kNonTouchFontItems[] = {
    ROW(TitleFont),      ROW(ListFont),      ROW(FocusListFont),      ROW(SoftkeyFont),
    ROW(PopupTitleFont), ROW(PopupListFont), ROW(PopupFocusListFont), ROW(PopupSoftkeyFont),
};

#undef ROW

static_assert(std::size(kNonTouchStyleItems) + std::size(kNonTouchFontItems) == 47);
