#pragma once

// What the three handset-model tables share.
//
// Each table is the sheet of its name in the workbook "<name>.kvdb" of the folder that the
// caller gives (the "DataBasePath" setting), one row per handset model, read only. Every table
// begins with the columns ModelNo, ModelName, InputType, ScreenWidth and ScreenHeight and ends with
// Platform, Visable, Description and Service; the columns between differ by family. A member is
// named after its column; a group of columns that share a prefix (a rectangle, a font, a colour
// with its opacity) is one member of a group type below. Text members hold at most 255 characters;
// integer members read an empty cell as 0.

#include "Platform/WorkbookRecordset.h"

#include <cstdint>
#include <string>
#include <string_view>

// The columns <area>XPos, <area>YPos, <area>Width and <area>Height (the two Pallatix tables spell
// the first "Xpos").
struct ModelRectColumns {
    std::int32_t XPos = 0;
    std::int32_t YPos = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

// The columns <font>Name, <font>Size, <font>Style and, for most fonts, <font>Color(Red),
// <font>Color(Green) and <font>Color(Blue). A font without colour columns keeps its colour 0.
struct ModelFontColumns {
    std::string Name;
    std::int32_t Size = 0;
    std::string Style;
    std::int32_t ColorRed = 0;
    std::int32_t ColorGreen = 0;
    std::int32_t ColorBlue = 0;
};

// The columns <area>Color(Red), <area>Color(Green), <area>Color(Blue) and <area>Opacity.
struct ModelColorColumns {
    std::int32_t Red = 0;
    std::int32_t Green = 0;
    std::int32_t Blue = 0;
    std::int32_t Opacity = 0;
};

// The name by which a handset model is known everywhere: its number followed by its name in
// parentheses, "QZ-M7781(Tamblo)"; nothing is trimmed.
std::string ModelDisplayName(std::string_view modelNo, std::string_view modelName);

// Binds the columns of a group. xColumn is the spelling of the rectangle's first column suffix.
void ExchangeRect(CWorkbookFieldExchange& exchange, std::string_view area, ModelRectColumns& rect,
                  std::string_view xColumn = "XPos");
enum class FontColor { With, Without };
void ExchangeFont(CWorkbookFieldExchange& exchange, std::string_view font, ModelFontColumns& value,
                  FontColor color = FontColor::With);
void ExchangeColor(CWorkbookFieldExchange& exchange, std::string_view area, ModelColorColumns& color);

class CHandsetModelDB : public CWorkbookRecordset {
public:
    // The current row's display name, set whenever a row is read.
    std::string m_strDisplayName;

    std::string ModelNo;
    std::string ModelName;
    std::string InputType;
    std::int32_t ScreenWidth = 0;
    std::int32_t ScreenHeight = 0;
    // ... the family's own columns, in the derived class ...
    std::string Platform;
    std::int32_t Visable = 0; // 1: the model is offered in the model list
    std::string Description;
    std::string Service;

    // True when the current row's model is offered in the model list: Visable is 1, nothing else.
    bool IsOffered() const { return Visable == 1; }

    // Positions the table on the first row whose display name is exactly displayName, as
    // CWorkbookRecordset::Scan does.
    WorkbookScan FindModel(std::string_view displayName);

protected:
    using CWorkbookRecordset::CWorkbookRecordset;

    // Binds the family's own columns.
    virtual void ExchangeModelFields(CWorkbookFieldExchange& exchange) = 0;

private:
    void ExchangeFields(CWorkbookFieldExchange& exchange) final;
};
