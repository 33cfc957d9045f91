/*
 * Turns colour and font parts of the feature-phone theme into property rows, and edited rows back
 * into record fields. A builder adds a group filled from the record's texts; the matching applier
 * later gets the edited row and picks the field by comparing the row's name with the string-table
 * text. That name is the link between the two, so both sides must use the same string ids. The
 * font and outline appliers handle their own rows first and pass the rest to the plain colour
 * applier.
 */
#include "Panes/NonTouchStyleRows.h"

#include "Data/NonTouchThemeRecord.h"
#include "Data/ThemeCommon.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneHost.h"
#include "Platform/PropertyRows.h"
#include "Platform/ResourceText.h"
#include "Platform/StringIds.h"

#include <QFont>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// String-table ids in the order the list offers them. The text of the picked option goes into the
// record, not its position, so rewording an entry changes what is stored.
constexpr int kFontStyleOptions[] = {4178, 4179, 4180, 4181};      // normal, bold, italic, outline
constexpr int kOutlineColorOptions[] = {4184, 4185};               // white, black
constexpr int kBackgroundTypeOptions[] = {4080, 4081, 4082, 4083}; // 1 to 4
constexpr int kListFocusTypeOptions[] = {4080, 4081, 4082, 4083, 4298, 4299, 4300, 4301}; // 1 to 8
constexpr int kIconTypeOptions[] = {4122, 4123, 4124};                                    // line, solid, linesolid

// A face name longer than this does not survive the font chooser.
constexpr qsizetype kFaceNameLength = 31;
// The style field takes the option texts, which are short; a longer text is cut here.
constexpr std::size_t kFontStyleBytes = 20;
constexpr int kLargestFieldNumber = 9999; // the most a size field holds
// No page shows a brightness row and the string table has no name for one; a row of this name
// still reaches the brightness field.
// A chosen font in pixels is read at this resolution when the screen gives none.
constexpr int kDefaultDpi = 96;
const QString kBrightnessRow = QStringLiteral("Brightness");

// The returned pointer is the row's sole owner until AddRow or AddSubRow takes it.
std::unique_ptr<CPropertyRow> MakeRow(PropertyKind kind, int nameId, QString value, int descriptionId)
{
    return std::make_unique<CPropertyRow>(kind, ResourceText(nameId), std::move(value), ResourceText(descriptionId));
}

template <std::size_t N>
void AddOptions(CPropertyRow& row, const int (&optionIds)[N])
{
    for (const int id : optionIds)
        row.AddOption(ResourceText(id));
}

CPropertyRow& AddGroup(CPropertyPane& pane, const QString& name)
{
    return *pane.Rows().AddRow(std::make_unique<CPropertyRow>(PropertyKind::Group, name));
}

void AddColorAndOpacityRows(CPropertyPane& pane, CPropertyRow& group, const NonTouchStyleItem& item)
{
    CPropertyRows& rows = pane.Rows();
    // The mask below drops the top eight bits, so 0xff336699 is shown as 0x336699; opacity has a
    // row of its own.
    const ArgbColor colour = CThemeCommon::ParseColorStyle(item).color;
    rows.AddSubRow(
        group, MakeRow(PropertyKind::Colour, kStringColorRow, ColourText(colour & 0xffffffu), kStringColorDescription));
    auto opacity = MakeRow(PropertyKind::Number, kStringOpacityRow,
                           QString::number(LeadingDecimal(item.Opacity.Text())), kStringOpacityDescription);
    // The limits must be set before the move, which leaves this pointer empty.
    opacity->SetSpinLimits(0, 100);
    rows.AddSubRow(group, std::move(opacity));
}

template <std::size_t N>
std::unique_ptr<CPropertyRow> MakeChoiceRow(int nameId, QString value, int descriptionId, const int (&optionIds)[N])
{
    auto row = MakeRow(PropertyKind::Choice, nameId, std::move(value), descriptionId);
    AddOptions(*row, optionIds);
    // Typing is turned off so that the value comes from the options; AddTypeRow leaves it on.
    row->AllowEdit(false);
    return row;
}

// A type row: options to choose from, and typed text is taken as well.
template <std::size_t N>
CPropertyRow& AddTypeRow(CPropertyPane& pane, const QString& name, const QString& text, int descriptionId,
                         const int (&optionIds)[N])
{
    auto row = std::make_unique<CPropertyRow>(PropertyKind::Choice, name, text, ResourceText(descriptionId));
    AddOptions(*row, optionIds);
    return *pane.Rows().AddRow(std::move(row));
}

} // namespace

CPropertyRow& AddColorOpacityItem(CPropertyPane& pane, const NonTouchStyleItem& item, const QString& name,
                                  GroupState state)
{
    CPropertyRow& group = AddGroup(pane, name);
    AddColorAndOpacityRows(pane, group, item);
    pane.Rows().Expand(group, state == GroupState::Expanded);
    return group;
}

CPropertyRow& AddColorOpacityFontItem(CPropertyPane& pane, const NonTouchFontItem& item, const QString& name,
                                      GroupState state)
{
    CPropertyRows& rows = pane.Rows();
    CPropertyRow& group = AddGroup(pane, name);
    AddColorAndOpacityRows(pane, group, item.style);
    rows.Expand(group, state == GroupState::Expanded);
    // The sub-group and its first row share one name, so ApplyFontStyleItem cannot tell them apart
    // by name and relies on the value parsing as a font.
    CPropertyRow& fontGroup =
        *rows.AddSubRow(group, std::make_unique<CPropertyRow>(PropertyKind::Group, ResourceText(kStringFontRow)));
    rows.AddSubRow(fontGroup,
                   MakeRow(PropertyKind::Font, kStringFontRow, FontRowValue(item.font), kStringFontDescription));
    rows.AddSubRow(fontGroup, MakeChoiceRow(kStringStyle, ToQString(item.font.style.Text()),
                                            kStringFontStyleDescription, kFontStyleOptions));
    return group;
}

CPropertyRow& AddColorOpacityOutlineItem(CPropertyPane& pane, const NonTouchStyleItem& item,
                                         const ShortField& outlineColor, const QString& name, GroupState state)
{
    CPropertyRow& group = AddGroup(pane, name);
    AddColorAndOpacityRows(pane, group, item);
    pane.Rows().AddSubRow(group, MakeChoiceRow(kStringOutlineColorRow, ToQString(outlineColor.Text()),
                                               kStringOutlineColorDescription, kOutlineColorOptions));
    pane.Rows().Expand(group, state == GroupState::Expanded);
    return group;
}

CPropertyRow& AddBackgroundTypeItem(CPropertyPane& pane, const QString& name, const QString& text)
{
    return AddTypeRow(pane, name, text, kStringStyleBackgroundTypeDescription, kBackgroundTypeOptions);
}

CPropertyRow& AddIconTypeItem(CPropertyPane& pane, const QString& name, const QString& text)
{
    // The caller's name decides the options: unless it equals the table's text exactly, the row
    // offers line, solid and linesolid instead of 1 to 8.
    if (name == ResourceText(kStringListFocusType))
        return AddTypeRow(pane, name, text, kStringIconTypeDescription, kListFocusTypeOptions);
    return AddTypeRow(pane, name, text, kStringIconTypeDescription, kIconTypeOptions);
}

// A name that matches none of the three leaves the item as it was, so other appliers can pass on
// rows they do not know.
void ApplyColorItem(CPropertyPane& pane, CPropertyRow& row, NonTouchStyleItem& item)
{
    if (row.Name() == ResourceText(kStringColorRow))
        CPropertyPane::WriteColorFields(row, item.red, item.green, item.blue);
    else if (row.Name() == ResourceText(kStringOpacityRow))
        (void)pane.ClampOpacity(row, item.Opacity);
    else if (row.Name() == kBrightnessRow)
        (void)pane.ClampBrightness(row, item.Brightness);
}

void ApplyFontStyleItem(CPropertyPane& pane, CPropertyRow& row, NonTouchFontItem& item)
{
    if (row.Name() == ResourceText(kStringFontRow)) {
        // The screen's resolution matters for a font given in pixels. A value that is no font
        // changes neither size nor face.
        const auto chosen = ParseFontRowValue(row.Value(), pane.Host().ScreenDpi());
        if (!chosen)
            return;
        // Keeps the size within the field: 12000 points would be stored as 9999.
        item.font.size.AssignNumber(std::clamp(chosen->points, 0, kLargestFieldNumber));
        item.font.name.Assign(chosen->face);
    } else if (row.Name() == ResourceText(kStringStyle)) {
        const std::string style = row.Value().toStdString();
        // The cut falls on a UTF-8 character boundary, at 20 bytes or fewer, so no character is
        // stored in part. The view points into the local string, which must outlive the call.
        item.font.style.Assign(std::string_view(style).substr(0, Utf8PrefixLength(style, kFontStyleBytes)));
    } else {
        ApplyColorItem(pane, row, item.style);
    }
}

void ApplyColorOpacityOutlineItem(CPropertyPane& pane, CPropertyRow& row, NonTouchStyleItem& item,
                                  ShortField& outlineColor)
{
    if (row.Name() == ResourceText(kStringOutlineColorRow))
        outlineColor.Assign(row.Value().toStdString());
    else
        ApplyColorItem(pane, row, item);
}

// Starts from a default QFont, overrides the parts the record has and writes it as QFont text, the
// form ParseFontRowValue reads back.
QString FontRowValue(const FontRecord& font)
{
    QFont shown;
    QString face = ToQString(font.name.Text());
    // The length counts UTF-16 units. If the 31st is the first half of a surrogate pair, the cut
    // moves to 30, dropping the pair whole.
    if (face.size() > kFaceNameLength)
        face.truncate(face[kFaceNameLength - 1].isHighSurrogate() ? kFaceNameLength - 1 : kFaceNameLength);
    // A font description needs a face: a record without one shows the grid's own.
    if (!face.isEmpty())
        shown.setFamily(face);
    // A record without a size keeps the grid's own size rather than an unusable one.
    if (const long points = LeadingDecimal(font.size.Text()); points > 0)
        shown.setPointSize(static_cast<int>(points));
    return shown.toString();
}

std::optional<SChosenFont> ParseFontRowValue(const QString& value, int screenDpi)
{
    QFont chosen;
    if (value.trimmed().isEmpty() || !chosen.fromString(value))
        return std::nullopt;
    int points = 0;
    // QFont holds its size in one unit: pixelSize is -1 for a font set in points, and pointSizeF
    // is -1 for one set in pixels.
    if (chosen.pixelSize() > 0) {
        const int dpi = screenDpi > 0 ? screenDpi : kDefaultDpi;
        // A point is 1/72 inch: 14 pixels at 96 dpi are 14 * 72 / 96 = 10.5, which lround takes up
        // to 11; at 120 dpi they are 8.4, giving 8.
        points = static_cast<int>(std::lround(chosen.pixelSize() * 72.0 / dpi));
    } else if (chosen.pointSizeF() > 0) {
        points = static_cast<int>(std::lround(chosen.pointSizeF()));
    } else {
        return std::nullopt;
    }
    return SChosenFont {chosen.family().toStdString(), points};
}
