#include "Panes/NonTouchElementPages.h"

#include "Data/ThemeElementCode.h"

namespace {

struct SElementPage {
    int code;
    SPropertyPage page;
};

constexpr SElementPage kElementPages[] = {
    {NonTouchCode::BasicComponent, {BuildBasicComponentPage, ApplyBasicComponent}},
    {NonTouchCode::IdleType, {BuildIdleTypePage, ApplyIdleType}},
    {NonTouchCode::IdleBackground, {BuildIdleBackgroundPage, ApplyIdleBackground}},
    {NonTouchCode::IdleObject, {BuildIdleObjectPage, ApplyIdleObject}},
    {NonTouchCode::MainmenuType, {BuildMainmenuTypePage, ApplyMainmenuType}},
    {NonTouchCode::MainmenuBackground, {BuildMainmenuBackgroundPage, ApplyMainmenuBackground}},
    {NonTouchCode::MainmenuIconPosition, {BuildIconPositionPage, ApplyIconPosition}},
    {NonTouchCode::MainmenuIconTitlePosition, {BuildIconTitlePositionPage, ApplyIconTitlePosition}},
    {NonTouchCode::FocusBackgroundAnimationPosition, {BuildFocusBgAnimPositionPage, ApplyFocusBgAnimPosition}},
    {NonTouchCode::FocusBackgroundAnimation, {BuildFocusBgAnimationPage, ApplyFocusBgAnimation}},
    {NonTouchCode::FocusMenuAnimation, {BuildFocusMenuAnimationPage, ApplyFocusMenuAnimation}},
    {NonTouchCode::UnfocusMenuAnimation, {BuildUnfocusMenuAnimationPage, ApplyUnfocusMenuAnimation}},
};

} // namespace

std::optional<SPropertyPage> NonTouchElementPage(int code)
{
    for (const SElementPage& entry : kElementPages) {
        if (entry.code == code)
            return entry.page;
    }
    return std::nullopt;
}
