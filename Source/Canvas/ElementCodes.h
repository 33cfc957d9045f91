#pragma once

// The numbers that tie the canvas to the panes: the element codes of each project family, the
// finer screen element kinds that the feature-phone renderers hit-test, the scene that shows each
// element, the element tree's text of each, and the strip's content code. Pure functions over
// constexpr tables; an out-of-range number gives the "none" answer of each table.

#include "Data/NonTouchElementKind.h"
#include "Data/ProjectType.h"
#include "Data/ThemeElementCode.h"
#include "Screens/Scene.h"

#include <optional>
#include <string_view>

// No element (a tree item without one, a hit test that found nothing).
inline constexpr int kNoElement = -1;

// The element code of a feature-phone screen element kind; kNoElement outside 6 to 94 and for
// the kinds that belong to no element (7, 12).
int ElementKindToCode(NonTouchKind kind);

// The element tree's text of a feature-phone kind; empty for a kind that names no tree item.
std::string_view TreeTextNonTouch(NonTouchKind kind);
// The element tree's text of a Pallatix 3.0 (families 1 and 2) or Pallatix 4.0 element code.
std::string_view TreeTextPallatix3(int code);
std::string_view TreeTextPallatix4(int code);

// Where a feature-phone element is shown: a scene, or no scene change (nullopt), and the popup
// style sample the screens draw over the list (0 none, 1 or 2).
struct NonTouchElementPlace {
    std::optional<Scene> scene;
    int popupStyle = 0;
};
NonTouchElementPlace NonTouchPlaceOfCode(int code);
// The scene of a Pallatix element code in its family; nullopt for codes that no scene shows.
std::optional<Scene> PallatixSceneOfCode(ProjectType type, int code);
// True for the submenu codes of a Pallatix family (12 to 17, family 3: 12 to 15).
bool IsPallatixSubmenuCode(ProjectType type, int code);

// The strip's content code of a feature-phone element code: 10 becomes 15 (16 when the main menu
// shows item layout 1), 12 becomes 14, others stay.
int AnimationContentCode(int code, int mainMenuType);
// The main-menu item layout that choosing a feature-phone element shows: 15 gives 2, 16 gives 1,
// any other 0.
int MainMenuTypeOfElement(int code);
// The main-menu renderer's own selection kind of the feature-phone codes 10 to 16; nullopt for
// the codes that select nothing there.
std::optional<NonTouchKind> MainMenuKindOfCode(int code);

// The kind that a click on the feature-phone main menu selects, given the kind hit and the element
// selected before: while an animation element is chosen, its animation is chosen through its
// icon position (14 and 15: an icon hit selects the focused look, 16: the unfocused look) and
// a focus background hit selects the focus background animation. Other kinds stay.
NonTouchKind MainMenuClickKind(NonTouchKind hitKind, int currentCode);

// The entry of a 47-entry main-menu animation list that a selected item (numbered from 1) names,
// when the item lies within the list and the main menu's item count (which a file may give as
// anything); nullopt otherwise, also for the -1 of no selection.
std::optional<int> MenuAnimationEntry(int itemIndex, int mainMenuNum);

// Whether a feature-phone selection (a screen element kind in a scene) is an element with an
// image that Change Image and a drop can replace.
bool IsImageElementSelected(Scene scene, NonTouchKind kind);

// What a dropped file is, by its extension (the text after the last "."), compared without case.
enum class DroppedFileKind : int {
    Project = 0,
    Image = 1,
    Other = 2,
};
DroppedFileKind ClassifyDroppedFile(std::string_view path);
