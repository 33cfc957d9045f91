#pragma once

// The feature-phone colour items of the property pane and their appliers: a colour with its
// opacity, the same with a font, the same with an icon outline colour, and the type rows that
// choose how a bar or an icon is drawn. Each builder adds one top-level group (or row) showing one
// record part of the NonTouch theme; an applier writes an edited row of that group back into the
// same part. Rows are found again by their names only (RowPathIs), so the appliers take the row
// and the part and look at the row's name.

#include "Platform/FixedField.h"

#include <QString>

#include <optional>
#include <string>

class CPropertyPane;
class CPropertyRow;
struct FontRecord;
struct NonTouchFontItem;
struct NonTouchStyleItem;

enum class GroupState : bool { Collapsed = false, Expanded = true };

// "Color" and "Opacity" of a style item (its brightness is not shown).
CPropertyRow& AddColorOpacityItem(CPropertyPane& pane, const NonTouchStyleItem& item, const QString& name,
                                  GroupState state);
// "Color", "Opacity" and the sub-group "Font" with the rows "Font" and "Style".
CPropertyRow& AddColorOpacityFontItem(CPropertyPane& pane, const NonTouchFontItem& item, const QString& name,
                                      GroupState state);
// "Color", "Opacity" and "Outline Color" ("white" or "black") of the indicator icons.
CPropertyRow& AddColorOpacityOutlineItem(CPropertyPane& pane, const NonTouchStyleItem& item,
                                         const ShortField& outlineColor, const QString& name, GroupState state);
// One top-level choice row "1" to "4" that also takes typed text.
CPropertyRow& AddBackgroundTypeItem(CPropertyPane& pane, const QString& name, const QString& text);
// One top-level choice row that also takes typed text: "1" to "8" for "List Focus Type", else
// "line", "solid" and "linesolid".
CPropertyRow& AddIconTypeItem(CPropertyPane& pane, const QString& name, const QString& text);

// By the edited row's name: "Color" writes red, green and blue, "Opacity" (0 to 100) and
// "Brightness" (-20 to 20) their fields; any other row changes nothing.
void ApplyColorItem(CPropertyPane& pane, CPropertyRow& row, NonTouchStyleItem& item);
// As ApplyColorItem on the item's colour, and "Font" (face and size) and "Style" on its font.
void ApplyFontStyleItem(CPropertyPane& pane, CPropertyRow& row, NonTouchFontItem& item);
// As ApplyColorItem, and "Outline Color" into outlineColor.
void ApplyColorOpacityOutlineItem(CPropertyPane& pane, CPropertyRow& row, NonTouchStyleItem& item,
                                  ShortField& outlineColor);

// The font row's value for a record font whose size is in points: the grid's own font with the
// record's face (at most 31 characters kept) at that size; an empty face or size keeps the grid's.
QString FontRowValue(const FontRecord& font);

struct SChosenFont {
    std::string face;
    int points = 0;
};
// The face and point size of a font row's value. A font given by its pixel height is converted
// at the screen's dots per inch, rounded to the nearest point; nullopt when the value is no font.
std::optional<SChosenFont> ParseFontRowValue(const QString& value, int screenDpi);
