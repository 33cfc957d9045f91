#pragma once

// The rows the feature-phone pages are made of, named and described from the string table, and
// the conversions between rows and the records' fixed fields. A row goes into its parent group
// when one is given, else at the top level of the grid; groups are added before their sub-rows,
// so the grid hears of every row.

#include "Panes/NonTouchStyleRows.h"
#include "Platform/FixedField.h"
#include "Platform/PropertyClamps.h"
#include "Platform/PropertyRows.h"
#include "Platform/ResourceText.h"

#include <QString>

#include <span>
#include <string>

struct RgbRecord;

enum class RowEditing { Typed, ReadOnly };

// The text of a string id as a row name, an option or a description.
QString RowText(int id);

// The spin range of the position rows (the applier's limits are the pane's).
inline constexpr SPropertyLimits kPositionSpin {-1000, 1000};

CPropertyRow* AddGroupRow(CPropertyRows& rows, CPropertyRow* parent, const QString& name, GroupState state,
                          int descriptionId = 0);
CPropertyRow* AddNumberRow(CPropertyRows& rows, CPropertyRow* parent, int nameId, int value, SPropertyLimits spin,
                           int descriptionId, RowEditing editing = RowEditing::Typed);
CPropertyRow* AddTextRow(CPropertyRows& rows, CPropertyRow* parent, int nameId, const QString& value, int descriptionId,
                         RowEditing editing);
// A drop-down row of the options named by optionIds, in that order.
CPropertyRow* AddChoiceRow(CPropertyRows& rows, CPropertyRow* parent, int nameId, const QString& value,
                           std::span<const int> optionIds, int descriptionId, RowEditing editing);
// A file row chosen only through its dialog, with the filter of string filterId.
CPropertyRow* AddFileRow(CPropertyRows& rows, CPropertyRow* parent, int nameId, const QString& value, int filterId,
                         int descriptionId);
CPropertyRow* AddBooleanRow(CPropertyRows& rows, CPropertyRow* parent, int nameId, bool value, int descriptionId);
CPropertyRow* AddColourRow(CPropertyRows& rows, CPropertyRow* parent, int nameId, const RgbRecord& colour,
                           int descriptionId);

// The row's name is the text of string nameId.
bool IsRowNamed(const CPropertyRow& row, int nameId);

// A field's leading decimal number (0 when it starts with none).
int FieldNumber(std::string_view text);
// The row's text into the field, cut at the field's width.
void AssignRowText(FieldRef field, const CPropertyRow& row);
// "%3d, %3d": sizes and positions shown as one value.
QString PairText(int first, int second);

// The name of a row's group, or of a further ancestor (1 the group, 2 the group's group ...);
// empty when there is none.
QString AncestorName(const CPropertyRow& row, int levels);
// n when name is prefix + " " + n (n a decimal number without sign); -1 otherwise.
int NumberAfterPrefix(const QString& name, const QString& prefix);
