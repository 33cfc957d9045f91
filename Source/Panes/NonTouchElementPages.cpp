#include "Panes/NonTouchElementPages.h"

namespace {

struct SElementPage {
    NonTouchElement code;
    SPropertyPage page;
};

constexpr SElementPage kElementPages[] = {
    {NonTouchElement::BasicComponent, {BuildBasicComponentPage, ApplyBasicComponent}},
    {NonTouchElement::IdleType, {BuildIdleTypePage, ApplyIdleType}},
    {NonTouchElement::IdleBackground, {BuildIdleBackgroundPage, ApplyIdleBackground}},
    {NonTouchElement::IdleObject, {BuildIdleObjectPage, ApplyIdleObject}},
    {NonTouchElement::MainmenuType, {BuildMainmenuTypePage, ApplyMainmenuType}},
    {NonTouchElement::MainmenuBackground, {BuildMainmenuBackgroundPage, ApplyMainmenuBackground}},
    {NonTouchElement::MainmenuIconPosition, {BuildIconPositionPage, ApplyIconPosition}},
    {NonTouchElement::MainmenuIconTitlePosition, {BuildIconTitlePositionPage, ApplyIconTitlePosition}},
    {NonTouchElement::FocusBgAnimationPosition, {BuildFocusBgAnimPositionPage, ApplyFocusBgAnimPosition}},
    {NonTouchElement::FocusBgAnimation, {BuildFocusBgAnimationPage, ApplyFocusBgAnimation}},
    {NonTouchElement::FocusMenuAnimation, {BuildFocusMenuAnimationPage, ApplyFocusMenuAnimation}},
    {NonTouchElement::UnfocusMenuAnimation, {BuildUnfocusMenuAnimationPage, ApplyUnfocusMenuAnimation}},
};

} // namespace

std::optional<SPropertyPage> NonTouchElementPage(int code)
{
    for (const SElementPage& entry : kElementPages) {
        if (static_cast<int>(entry.code) == code)
            return entry.page;
    }
    return std::nullopt;
}
