#include "Panes/NonTouchRowMakers.h"

#include "Data/RecordParts.h"
#include "Platform/ResourceText.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace {

CPropertyRow* AddInto(CPropertyRows& rows, CPropertyRow* parent, std::unique_ptr<CPropertyRow> row)
{
    return parent ? rows.AddSubRow(*parent, std::move(row)) : rows.AddRow(std::move(row));
}

QString DescriptionText(int id)
{
    return id == 0 ? QString() : ResourceText(id);
}

std::unique_ptr<CPropertyRow> MakeRow(PropertyKind kind, int nameId, const QString& value, int descriptionId,
                                      RowEditing editing)
{
    auto row = std::make_unique<CPropertyRow>(kind, RowText(nameId), value, DescriptionText(descriptionId));
    row->AllowEdit(editing == RowEditing::Typed);
    return row;
}

} // namespace

QString RowText(int id)
{
    return ResourceText(id);
}

CPropertyRow* AddGroupRow(CPropertyRows& rows, CPropertyRow* parent, const QString& name, GroupState state,
                          int descriptionId)
{
    CPropertyRow* group =
        AddInto(rows, parent,
                std::make_unique<CPropertyRow>(PropertyKind::Group, name, QString(), DescriptionText(descriptionId)));
    rows.Expand(*group, state == GroupState::Expanded);
    return group;
}

CPropertyRow* AddNumberRow(CPropertyRows& rows, CPropertyRow* parent, int nameId, int value, SPropertyLimits spin,
                           int descriptionId, RowEditing editing)
{
    auto row = MakeRow(PropertyKind::Number, nameId, QString::number(value), descriptionId, editing);
    row->SetSpinLimits(spin.minimum, spin.maximum);
    return AddInto(rows, parent, std::move(row));
}

CPropertyRow* AddTextRow(CPropertyRows& rows, CPropertyRow* parent, int nameId, const QString& value, int descriptionId,
                         RowEditing editing)
{
    return AddInto(rows, parent, MakeRow(PropertyKind::Text, nameId, value, descriptionId, editing));
}

CPropertyRow* AddChoiceRow(CPropertyRows& rows, CPropertyRow* parent, int nameId, const QString& value,
                           std::span<const int> optionIds, int descriptionId, RowEditing editing)
{
    auto row = MakeRow(PropertyKind::Choice, nameId, value, descriptionId, editing);
    for (const int option : optionIds)
        row->AddOption(RowText(option));
    return AddInto(rows, parent, std::move(row));
}

CPropertyRow* AddFileRow(CPropertyRows& rows, CPropertyRow* parent, int nameId, const QString& value, int filterId,
                         int descriptionId)
{
    auto row = MakeRow(PropertyKind::File, nameId, value, descriptionId, RowEditing::ReadOnly);
    row->SetFileFilter(RowText(filterId));
    return AddInto(rows, parent, std::move(row));
}

CPropertyRow* AddBooleanRow(CPropertyRows& rows, CPropertyRow* parent, int nameId, bool value, int descriptionId)
{
    const QString text = value ? QStringLiteral("True") : QStringLiteral("False");
    return AddInto(rows, parent, MakeRow(PropertyKind::Boolean, nameId, text, descriptionId, RowEditing::ReadOnly));
}

CPropertyRow* AddColourRow(CPropertyRows& rows, CPropertyRow* parent, int nameId, const RgbRecord& colour,
                           int descriptionId)
{
    const auto channel = [](const NumberField& field) {
        return static_cast<std::uint32_t>(std::clamp(FieldNumber(field.Text()), 0, 255));
    };
    const std::uint32_t rgb = channel(colour.red) << 16 | channel(colour.green) << 8 | channel(colour.blue);
    return AddInto(rows, parent,
                   MakeRow(PropertyKind::Colour, nameId, ColourText(rgb), descriptionId, RowEditing::ReadOnly));
}

bool IsRowNamed(const CPropertyRow& row, int nameId)
{
    return row.Name() == RowText(nameId);
}

int FieldNumber(std::string_view text)
{
    return static_cast<int>(std::clamp<long>(LeadingDecimal(text), INT_MIN, INT_MAX));
}

void AssignRowText(FieldRef field, const CPropertyRow& row)
{
    field.Assign(row.Value().toStdString());
}

QString PairText(int first, int second)
{
    return QString::asprintf("%3d, %3d", first, second);
}

QString AncestorName(const CPropertyRow& row, int levels)
{
    const CPropertyRow* at = &row;
    for (int n = 0; n < levels && at; ++n)
        at = at->Parent();
    return at ? at->Name() : QString();
}

int NumberAfterPrefix(const QString& name, const QString& prefix)
{
    const QString head = prefix + QLatin1Char(' ');
    if (!name.startsWith(head))
        return -1;
    const QString digits = name.mid(head.size());
    if (digits.isEmpty() || digits.size() > 5)
        return -1;
    for (const QChar c : digits) {
        if (!c.isDigit())
            return -1;
    }
    return digits.toInt();
}
