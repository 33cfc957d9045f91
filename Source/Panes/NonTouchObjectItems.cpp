#include "Panes/NonTouchObjectItems.h"

#include "Data/NonTouchProjectRecord.h"
#include "Data/ThemeCommon.h"
#include "Panes/NonTouchItemIds.h"
#include "Panes/PropertyPane.h"
#include "Platform/Prompter.h"
#include "Platform/StoredPath.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace {

constexpr SPropertyLimits kSizeSpin {0, 1000};
constexpr SPropertyLimits kFontSizeSpin {0, 100};

constexpr std::array kAlignHorizontalOptions {kIdLeft, kIdRight, kIdCenter};
constexpr std::array kAlignVerticalOptions {kIdTop, kIdBottom, kIdMiddle};
constexpr std::array kInteractionOptions {kIdNone,        kIdSlidingUp,    kIdSlidingDown,
                                          kIdSlidingLeft, kIdSlidingRight, kIdFadeOut};
constexpr std::array kTimeInformationOptions {kIdFont, kIdImage};

constexpr STimeDigitPosition kTimeDigitPositions[] = {
    {kIdTenDigitOfHour, &NonTouchThemeRecord::TimePosHour1, 16},
    {kIdFirstDigitOfHour, &NonTouchThemeRecord::TimePosHour2, 17},
    {kIdTenDigitOfMinute, &NonTouchThemeRecord::TimePosMinute1, 18},
    {kIdFirstDigitOfMinute, &NonTouchThemeRecord::TimePosMinute2, 19},
    {kIdDelimiter, &NonTouchThemeRecord::TimePosDelimiter, 20},
};

// The delimiter's image follows the ten digits.
constexpr int kTimeDotEntry = 10;

GroupState StateOf(bool expanded)
{
    return expanded ? GroupState::Expanded : GroupState::Collapsed;
}

void AddPositionRows(CPropertyRows& rows, CPropertyRow& group, const NumberField& x, const NumberField& y)
{
    AddNumberRow(rows, &group, kIdPosX, FieldNumber(x.Text()), kPositionSpin, kIdDescPosX);
    AddNumberRow(rows, &group, kIdPosY, FieldNumber(y.Text()), kPositionSpin, kIdDescPosY);
}

void AddImageRows(CPropertyRows& rows, CPropertyRow& group, const NonTouchImageRecord& image, bool fileChosen)
{
    const QString file = ToQString(image.src.Text());
    if (fileChosen)
        AddFileRow(rows, &group, kIdImageFile, file, kIdImageFilter, kIdDescImageFile);
    else
        AddTextRow(rows, &group, kIdImageFile, file, kIdDescImageFile, RowEditing::ReadOnly);
    AddTextRow(rows, &group, kIdImageType, ToQString(image.type.Text()), kIdDescImageType, RowEditing::ReadOnly);
    AddTextRow(rows, &group, kIdImageSize, PairText(FieldNumber(image.width.Text()), FieldNumber(image.height.Text())),
               kIdDescImageSize, RowEditing::ReadOnly);
}

void ClearReferenceFrame(CPropertyPane& pane)
{
    // A header without frames leaves no reference behind.
    pane.FindReferenceFrame(AnimObjectHeader {}, -1);
}

std::string FrameMismatchReport(const CPropertyPane& pane, PixelSize chosen, const std::string& format)
{
    const std::string line = "\n   - ";
    return LoadResourceString(kIdFrameImageMismatch) + "\n\n[" + LoadResourceString(kIdImageInformation) + "]" + line +
           LoadResourceString(kIdSelectedImage) + " : " + std::to_string(chosen.width) + "X" +
           std::to_string(chosen.height) + " (" + format + ")" + line + LoadResourceString(kIdOtherFrameImage) + " : " +
           std::to_string(pane.RefFrameWidth()) + "X" + std::to_string(pane.RefFrameHeight()) + " (" +
           pane.RefFrameType() + ")\n";
}

// The chosen path of a file row: a bare name is a file of the project's "ThemeData" folder.
std::optional<std::filesystem::path> ChosenPath(const CPropertyPane& pane, const CPropertyRow& row)
{
    const std::string value = row.Value().toStdString();
    if (value.find_first_of("/\\") == std::string::npos)
        return ResolveStoredName(pane.ThemeDataFolder(), value);
    return std::filesystem::path(value);
}

// The "Image Type" and "Size(width, height)" rows beside an image's file row, and the record.
void StoreImageInfo(CPropertyPane& pane, CPropertyRow& fileRow, NonTouchImageRecord& image, const std::string& format,
                    PixelSize size)
{
    image.type.Assign(format);
    image.width.AssignNumber(size.width);
    image.height.AssignNumber(size.height);
    CPropertyRow* group = fileRow.Parent();
    if (!group)
        return;
    if (CPropertyRow* typeRow = group->SubRow(1))
        pane.Rows().SetValue(*typeRow, ToQString(image.type.Text()));
    if (CPropertyRow* sizeRow = group->SubRow(2))
        pane.Rows().SetValue(*sizeRow, PairText(size.width, size.height));
}

void RestoreFileRow(CPropertyPane& pane, CPropertyRow& row, const NonTouchImageRecord& image)
{
    pane.Rows().SetValue(row, ToQString(image.src.Text()));
}

} // namespace

CPropertyRow& AddImageItem(CPropertyPane& pane, const NonTouchImageRecord& image, const QString& name,
                           CPropertyRow* parent, GroupState state)
{
    CPropertyRow* group = AddGroupRow(pane.Rows(), parent, name, state);
    AddImageRows(pane.Rows(), *group, image, name != RowText(kIdPreviewImage));
    return *group;
}

CPropertyRow& AddPositionedImageItem(CPropertyPane& pane, const NonTouchImageRecord& image,
                                     const PositionRecord& position, const QString& name, GroupState state)
{
    CPropertyRows& rows = pane.Rows();
    CPropertyRow* group = AddGroupRow(rows, nullptr, name, state);
    AddImageRows(rows, *group, image, true);
    AddImagePositionGroup(pane, *group, position.posx, position.posy, kIdDescImagePosition);
    return *group;
}

CPropertyRow& AddTextObjectItem(CPropertyPane& pane, const NonTouchPlmnObject& object, const QString& name,
                                GroupState state)
{
    CPropertyRows& rows = pane.Rows();
    CPropertyRow* group = AddGroupRow(rows, nullptr, name, state);
    AddPositionRows(rows, *group, object.posx, object.posy);
    AddNumberRow(rows, group, kIdSize, FieldNumber(object.size.Text()), kFontSizeSpin, kIdDescSize);
    AddColourRow(rows, group, kIdColor, object.color, kIdDescColor);
    return *group;
}

CPropertyRow& AddTextAreaItem(CPropertyPane& pane, const NonTouchTextObject& area, const QString& name,
                              CPropertyRow* parent, GroupState state)
{
    CPropertyRows& rows = pane.Rows();
    CPropertyRow* group = parent;
    if (!name.isEmpty() || !group)
        group = AddGroupRow(rows, parent, name, state);
    else
        rows.Expand(*group, state == GroupState::Expanded);
    AddPositionRows(rows, *group, area.posx, area.posy);
    // The spin lets the area grow either way; the applier holds it to 0 to 1000.
    AddNumberRow(rows, group, kIdWidth, FieldNumber(area.width.Text()), kPositionSpin, kIdDescWidth);
    AddNumberRow(rows, group, kIdHeight, FieldNumber(area.height.Text()), kPositionSpin, kIdDescHeight);
    AddNumberRow(rows, group, kIdSize, FieldNumber(area.size.Text()), kFontSizeSpin, kIdDescSize);
    AddColourRow(rows, group, kIdColor, area.color, kIdDescColor);
    return *group;
}

CPropertyRow& AddPositionItem(CPropertyPane& pane, const PositionRecord& position, const QString& name,
                              CPropertyRow* parent, GroupState state)
{
    CPropertyRow* group = AddGroupRow(pane.Rows(), parent, name, state);
    AddPositionRows(pane.Rows(), *group, position.posx, position.posy);
    return *group;
}

namespace {

// The groups of a main-menu position list, one per item in use, with the selected one open and
// current; addRows fills each group.
template <class Entry, class AddRows>
void AddMenuPositionGroups(CPropertyPane& pane, std::span<const Entry> list, AddRows addRows)
{
    CPropertyRows& rows = pane.Rows();
    const int count = std::min(MainMenuItemCount(pane), static_cast<int>(list.size()));
    const QString prefix = RowText(kIdMainmenuPosition);
    for (int i = 0; i < count; ++i) {
        const Entry& entry = list[static_cast<size_t>(i)];
        const bool selected = pane.MenuItemIndex() == i + 1;
        CPropertyRow* group =
            AddGroupRow(rows, nullptr, prefix + QLatin1Char(' ') + ToQString(entry.menupos.Text()), StateOf(selected));
        AddNumberRow(rows, group, kIdMenuPos, FieldNumber(entry.menupos.Text()), kPositionSpin, kIdDescMenuPos,
                     RowEditing::ReadOnly);
        AddPositionRows(rows, *group, entry.posx, entry.posy);
        addRows(rows, *group, entry);
        if (selected)
            rows.SetCurrent(group);
    }
}

} // namespace

void AddMenuPositionList(CPropertyPane& pane, std::span<const NonTouchMenuPosition> list)
{
    AddMenuPositionGroups(pane, list, [](CPropertyRows&, CPropertyRow&, const NonTouchMenuPosition&) {});
}

void AddMenuTitlePositionList(CPropertyPane& pane, std::span<const NonTouchMenuTextPosition> list)
{
    AddMenuPositionGroups(
        pane, list, [](CPropertyRows& rows, CPropertyRow& group, const NonTouchMenuTextPosition& entry) {
            AddNumberRow(rows, &group, kIdWidth, FieldNumber(entry.width.Text()), kSizeSpin, kIdDescWidth);
            AddNumberRow(rows, &group, kIdHeight, FieldNumber(entry.height.Text()), kSizeSpin, kIdDescHeight);
            AddChoiceRow(rows, &group, kIdAlignHorizontal, ToQString(entry.align_h.Text()), kAlignHorizontalOptions,
                         kIdDescAlignHorizontal, RowEditing::ReadOnly);
            AddChoiceRow(rows, &group, kIdAlignVertical, ToQString(entry.align_v.Text()), kAlignVerticalOptions,
                         kIdDescAlignVertical, RowEditing::ReadOnly);
        });
}

CPropertyRow& AddTimeObjectItem(CPropertyPane& pane, const NonTouchThemeRecord& theme, const QString& name,
                                GroupState state)
{
    CPropertyRows& rows = pane.Rows();
    CPropertyRow* group = AddGroupRow(rows, nullptr, name, state);
    AddChoiceRow(rows, group, kIdInteractionType, ToQString(theme.InteractionType.Text()), kInteractionOptions,
                 kIdDescInteractionType, RowEditing::ReadOnly);
    AddChoiceRow(rows, group, kIdTimeInformationType, ToQString(theme.TimeInfoType.Text()), kTimeInformationOptions,
                 kIdDescTimeInformationType, RowEditing::ReadOnly);
    if (!CThemeCommon::IsIdleTimeImage(theme.TimeInfoType.Text())) {
        AddTextAreaItem(pane, theme.TimeObject, QString(), group, GroupState::Expanded);
        rows.Expand(*group, state == GroupState::Expanded);
        return *group;
    }
    CPropertyRow* positions = AddGroupRow(rows, group, RowText(kIdTimeImagePosition), GroupState::Expanded);
    for (const STimeDigitPosition& digit : kTimeDigitPositions)
        AddPositionItem(pane, theme.*digit.position, RowText(digit.nameId), positions,
                        StateOf(pane.SelectedKind() == digit.selectedKind));
    CPropertyRow* images = AddGroupRow(rows, group, RowText(kIdTimeImage), GroupState::Expanded);
    for (int d = 0; d < kTimeDotEntry; ++d)
        AddImageItem(pane, theme.TimeImage[d].image, RowText(kIdNumber) + QLatin1Char(' ') + QString::number(d), images,
                     GroupState::Collapsed);
    AddImageItem(pane, theme.TimeImage[kTimeDotEntry].image, RowText(kIdTimeDot), images, GroupState::Collapsed);
    return *group;
}

bool ApplyImageFile(CPropertyPane& pane, CPropertyRow& row, NonTouchImageRecord& image)
{
    const std::optional<std::filesystem::path> path = ChosenPath(pane, row);
    const std::string format = path ? CThemeCommon::GetImageFormatName(*path) : std::string();
    if (format.empty()) {
        RestoreFileRow(pane, row, image);
        Prompt(ResourceString(kIdUnsupportedImage));
        ClearReferenceFrame(pane);
        return false;
    }
    const PixelSize size = CThemeCommon::GetImageSize(*path);
    if (!pane.RefFrameType().empty() &&
        (format != pane.RefFrameType() || size.width != pane.RefFrameWidth() || size.height != pane.RefFrameHeight())) {
        RestoreFileRow(pane, row, image);
        Prompt(FrameMismatchReport(pane, size, format));
        ClearReferenceFrame(pane);
        return false;
    }
    ClearReferenceFrame(pane);
    // A cancelled or failed import keeps the old image whole: its name, format and size.
    if (!pane.ImportFile(row, image.src))
        return false;
    StoreImageInfo(pane, row, image, format, size);
    return true;
}

void ApplyPositionedImage(CPropertyPane& pane, CPropertyRow& row, NonTouchImageRecord& image, PositionRecord& position)
{
    if (row.Name() == RowText(kIdImageFile)) {
        // The background takes any file: an unknown format is stored with an empty type.
        const std::optional<std::filesystem::path> path = ChosenPath(pane, row);
        const std::string format = path ? CThemeCommon::GetImageFormatName(*path) : std::string();
        const PixelSize size = path ? CThemeCommon::GetImageSize(*path) : PixelSize {};
        if (!pane.ImportFile(row, image.src))
            return;
        StoreImageInfo(pane, row, image, format, size);
        return;
    }
    ApplyPositionRow(pane, row, position.posx, position.posy);
}

bool IsNotZeroText(std::string_view text)
{
    return text != "0";
}

bool HasNonTouchRecords(const CPropertyPane& pane)
{
    return pane.NonTouchTheme() && pane.NonTouchProject();
}

void RebuildPage(CPropertyPane& pane)
{
    pane.ShowElement(pane.ElementCode());
}

int MainMenuItemCount(const CPropertyPane& pane)
{
    const NonTouchProjectRecord* project = pane.NonTouchProject();
    if (!project)
        return 0;
    return std::clamp(FieldNumber(project->AnimObjectInfo.MenuIconAnimObj.MainMenuNum.Text()), 0, kMenuAnimListSize);
}

bool ApplyPositionRow(CPropertyPane& pane, CPropertyRow& row, NumberField& x, NumberField& y)
{
    CPropertyRow* group = nullptr;
    if (row.Name() == RowText(kIdImagePosition)) {
        group = &row;
        CPropertyRow* xRow = row.SubRow(0);
        CPropertyRow* yRow = row.SubRow(1);
        if (!xRow || !yRow)
            return false;
        pane.ClampPosition(*xRow, x);
        pane.ClampPosition(*yRow, y);
    } else if (row.Name() == RowText(kIdPosX)) {
        pane.ClampPosition(row, x);
        group = row.Parent();
    } else if (row.Name() == RowText(kIdPosY)) {
        pane.ClampPosition(row, y);
        group = row.Parent();
    } else {
        return false;
    }
    if (group && group->Name() == RowText(kIdImagePosition))
        pane.Rows().SetValue(*group, PairText(FieldNumber(x.Text()), FieldNumber(y.Text())));
    return true;
}

CPropertyRow& AddImagePositionGroup(CPropertyPane& pane, CPropertyRow& parent, const NumberField& x,
                                    const NumberField& y, int descriptionId)
{
    CPropertyRows& rows = pane.Rows();
    CPropertyRow* group = AddGroupRow(rows, &parent, RowText(kIdImagePosition), GroupState::Expanded, descriptionId);
    rows.SetValue(*group, PairText(FieldNumber(x.Text()), FieldNumber(y.Text())));
    AddPositionRows(rows, *group, x, y);
    return *group;
}

int AnimationFrameNumber(const QString& groupName)
{
    return NumberAfterPrefix(groupName, RowText(kIdAnimation));
}

std::span<const STimeDigitPosition> TimeDigitPositions()
{
    return kTimeDigitPositions;
}
