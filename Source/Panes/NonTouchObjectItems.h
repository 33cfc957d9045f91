#pragma once

// The feature-phone object items of the property pane: images, positioned images, animations and
// their frames, the animations of main-menu positions, text objects, text areas, positions, the
// main-menu position lists and the idle clock. Each builder adds one group of rows showing one
// record part, into the parent group given or at the top level; the appliers write an edited row
// of such a group back into the same part. Rows are found again by their names and their groups'
// names only, so an applier takes the row and the record part.
//
// Numbers read from the records bound every loop: frame loops stop at the frame array, the
// main-menu lists at their 47 entries.

#include "Data/NonTouchThemeRecord.h"
#include "Panes/NonTouchRowMakers.h"

#include <QString>

#include <span>
#include <string_view>

class CPropertyPane;
class CPropertyRow;
struct AnimFrameRecord;
struct AnimObjectHeader;
struct MenuAnimRecord;
struct NonTouchImageRecord;
struct NonTouchMenuPosition;
struct NonTouchMenuTextPosition;
struct NonTouchPlmnObject;
struct NonTouchTextObject;

// ---- Builders
// "Image File", "Image Type" and "Size(width, height)". The "Preview Image" is made by the
// program: its file row is read-only text.
CPropertyRow& AddImageItem(CPropertyPane& pane, const NonTouchImageRecord& image, const QString& name,
                           CPropertyRow* parent, GroupState state);
// The image rows and the position group "Image Position(x, y)", at the top level.
CPropertyRow& AddPositionedImageItem(CPropertyPane& pane, const NonTouchImageRecord& image,
                                     const PositionRecord& position, const QString& name, GroupState state);
// "Frame", "Duration", "Repeat" and "Animation Object" with a group "Animation n" per frame, at
// the top level; the frame picked last is expanded when the item is.
CPropertyRow& AddAnimationItem(CPropertyPane& pane, const AnimObjectHeader& header, const QString& name,
                               GroupState state);
// A frame's image rows and, except on the main-menu animation pages (codes 14 to 16), its
// position group. An expanded frame becomes the current row.
CPropertyRow& AddAnimationFrameItem(CPropertyPane& pane, const AnimFrameRecord& frame, const QString& name,
                                    CPropertyRow* parent, GroupState state);
// "Menu Pos", "Menu Id" and the rows of an animation item, at the top level.
CPropertyRow& AddMenuAnimationItem(CPropertyPane& pane, const MenuAnimRecord& entry, const QString& name,
                                   GroupState state);
// "PosX", "PosY", "Size" and "Color", at the top level.
CPropertyRow& AddTextObjectItem(CPropertyPane& pane, const NonTouchPlmnObject& object, const QString& name,
                                GroupState state);
// "PosX", "PosY", "Width", "Height", "Size" and "Color". With an empty name the rows go straight
// into parent (which the state then expands or collapses); returns the group that holds them.
CPropertyRow& AddTextAreaItem(CPropertyPane& pane, const NonTouchTextObject& area, const QString& name,
                              CPropertyRow* parent, GroupState state);
// "PosX" and "PosY".
CPropertyRow& AddPositionItem(CPropertyPane& pane, const PositionRecord& position, const QString& name,
                              CPropertyRow* parent, GroupState state);
// One top-level group "Mainmenu Position n" per main-menu item in use; the selected item's group
// is expanded and current.
void AddMenuPositionList(CPropertyPane& pane, std::span<const NonTouchMenuPosition> list);
void AddMenuTitlePositionList(CPropertyPane& pane, std::span<const NonTouchMenuTextPosition> list);
// "Interaction Type", "Time Information Type" and either the clock's text area or the digit
// positions and images, at the top level.
CPropertyRow& AddTimeObjectItem(CPropertyPane& pane, const NonTouchThemeRecord& theme, const QString& name,
                                GroupState state);

// ---- Appliers
// An edited "Image File" row whose group holds "Image Type" and "Size(width, height)" second and
// third: the chosen image is checked (a known format; the pane's reference frame, when one is
// set, by format and size), imported into "ThemeData" and stored with its format and size. False
// when the record kept its old image (the row then shows the old name again).
bool ApplyImageFile(CPropertyPane& pane, CPropertyRow& row, NonTouchImageRecord& image);
// "Image File" (any file, no checks), "PosX", "PosY" and the position group itself.
void ApplyPositionedImage(CPropertyPane& pane, CPropertyRow& row, NonTouchImageRecord& image, PositionRecord& position);
// "Frame", "Duration", "Repeat" and a frame's image and position rows; then the animation headers
// go from the project into the theme record, whatever the row.
void ApplyAnimationItem(CPropertyPane& pane, CPropertyRow& row, AnimObjectHeader& header);
// The text differs from "0" (a Boolean row's true reads "-1").
bool IsNotZeroText(std::string_view text);

// ---- Shared by the pages
// Both feature-phone records are bound (pages show and change nothing without).
bool HasNonTouchRecords(const CPropertyPane& pane);
// The page shown is built again from the records: the rows, the edited one too, are replaced.
void RebuildPage(CPropertyPane& pane);
// The main-menu items in use: the project's count held to the 47 list entries.
int MainMenuItemCount(const CPropertyPane& pane);
// The "Width" and "Height" rows beside row (in its group) show width and height as the records
// hold them, after the page measured the area.
void ShowAreaSize(CPropertyPane& pane, const CPropertyRow& row, const NumberField& width, const NumberField& height);
// "PosX" or "PosY" of a position item or group, or the position group "Image Position(x, y)"
// itself (both its rows): clamped into x and y; the group's shown pair follows. False for any
// other row.
bool ApplyPositionRow(CPropertyPane& pane, CPropertyRow& row, NumberField& x, NumberField& y);
// The group "Image Position(x, y)" showing x and y as one pair, with the rows "PosX" and "PosY".
CPropertyRow& AddImagePositionGroup(CPropertyPane& pane, CPropertyRow& parent, const NumberField& x,
                                    const NumberField& y, int descriptionId);
// The frame number n of a group named "Animation n"; -1 for any other name.
int AnimationFrameNumber(const QString& groupName);

// The idle clock's digit positions in the order shown, with the canvas kind that opens each.
struct STimeDigitPosition {
    int nameId;
    PositionRecord NonTouchThemeRecord::*position;
    int selectedKind;
};
std::span<const STimeDigitPosition> TimeDigitPositions();
