/*
 * Builds the groups of property rows for images, positions, texts and the clock, and carries edits
 * of image and position rows back into the records. The adders fill rows from the records; the
 * appliers check an edit, write the record and then correct the rows on show. The two halves meet
 * through row names and the order of rows in a group, so a change in one needs the same change in
 * the other. The pane also holds a reference frame, which must be set before an image edit that is
 * to match other frames and is dropped by that edit.
 */
#include "Panes/NonTouchObjectItems.h"

#include "Data/NonTouchProjectRecord.h"
#include "Data/ThemeCommon.h"
#include "Panes/PropertyPane.h"
#include "Platform/Prompter.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Used for the title areas of the main menu, whose width and height rows stay within 0 to 1000.
constexpr SPropertyLimits kSizeSpin {0, 1000};
constexpr SPropertyLimits kFontSizeSpin {0, 100};

// Ids of the words offered; the record stores the word, not its place in the table.
constexpr std::array kAlignHorizontalOptions {kStringAlignLeft, kStringAlignRight, kStringAlignCenter};
constexpr std::array kAlignVerticalOptions {kStringAlignTop, kStringAlignBottom, kStringAlignMiddle};
constexpr std::array kInteractionOptions {kStringWordNone,        kStringWordSlidingUp,    kStringWordSlidingDown,
                                          kStringWordSlidingLeft, kStringWordSlidingRight, kStringWordFadeOut};
constexpr std::array kTimeInformationOptions {kStringWordFont, kStringWordImage};

// Each line ties a row name to the theme member holding its position and to the selection kind
// that opens its group. With a selected kind of 18, for instance, the tens digit of the minute is
// the open one.
constexpr STimeDigitPosition kTimeDigitPositions[] = {
    {kStringTenDigitOfHour, &NonTouchThemeRecord::TimePosHour1, 16},
    {kStringFirstDigitOfHour, &NonTouchThemeRecord::TimePosHour2, 17},
    {kStringTenDigitOfMinute, &NonTouchThemeRecord::TimePosMinute1, 18},
    {kStringFirstDigitOfMinute, &NonTouchThemeRecord::TimePosMinute2, 19},
    {kStringDelimiter, &NonTouchThemeRecord::TimePosDelimiter, 20},
};

// The delimiter's image follows the ten digits.
constexpr int kTimeDotEntry = 10;

GroupState StateOf(bool expanded)
{
    return expanded ? GroupState::Expanded : GroupState::Collapsed;
}

// X must be added before y: in an image position group ApplyPositionRow fetches them as sub-rows 0
// and 1.
void AddPositionRows(CPropertyRows& rows, CPropertyRow& group, const NumberField& x, const NumberField& y)
{
    AddNumberRow(rows, &group, kStringPosX, FieldNumber(x.Text()), kPositionSpin, kStringPosXDescription);
    AddNumberRow(rows, &group, kStringPosY, FieldNumber(y.Text()), kPositionSpin, kStringPosYDescription);
}

// The file, type and size rows must stay sub-rows 0, 1 and 2, because StoreImageInfo refreshes the
// type and size by index. Rows may be added after them, as the positioned image does.
void AddImageRows(CPropertyRows& rows, CPropertyRow& group, const NonTouchImageRecord& image, bool fileChosen)
{
    const QString file = ToQString(image.src.Text());
    if (fileChosen)
        AddFileRow(rows, &group, kStringImageFileRow, file, kStringSupportedImageFiles, kStringImageFileDescription);
    else
        AddTextRow(rows, &group, kStringImageFileRow, file, kStringImageFileDescription, RowEditing::ReadOnly);
    // Type and size are read-only because they are derived from the chosen file.
    AddTextRow(rows, &group, kStringImageType, ToQString(image.type.Text()), kStringImageTypeDescription,
               RowEditing::ReadOnly);
    AddTextRow(rows, &group, kStringImageSizeRow,
               PairText(FieldNumber(image.width.Text()), FieldNumber(image.height.Text())), kStringImageSizeDescription,
               RowEditing::ReadOnly);
}

void ClearReferenceFrame(CPropertyPane& pane)
{
    // A header without frames leaves no reference behind.
    pane.FindReferenceFrame(AnimObjectHeader {}, -1);
}

// Reads the reference frame from the pane, so it must be called before that frame is cleared. An
// image of 120 by 160 is written as "120X160", followed by its format in brackets.
std::string FrameMismatchReport(const CPropertyPane& pane, PixelSize chosen, const std::string& format)
{
    const std::string line = "\n   - ";
    return LoadResourceString(kStringFrameImageMismatch) + "\n\n[" + LoadResourceString(kStringImageInformation) + "]" +
           line + LoadResourceString(kStringSelectedImage) + " : " + std::to_string(chosen.width) + "X" +
           std::to_string(chosen.height) + " (" + format + ")" + line + LoadResourceString(kStringOtherFrameImage) +
           " : " + std::to_string(pane.RefFrameWidth()) + "X" + std::to_string(pane.RefFrameHeight()) + " (" +
           pane.RefFrameType() + ")\n";
}

// The chosen path of a file row: a bare name is a file of the project's "ThemeData" folder.
std::optional<std::filesystem::path> ChosenPath(const CPropertyPane& pane, const CPropertyRow& row)
{
    const std::string value = row.Value().toStdString();
    // Either kind of slash marks a path: "a.png" is looked up in the theme data folder, while
    // "pics/a.png" is taken as it stands.
    if (value.find_first_of("/\\") == std::string::npos)
        return ResolveStoredName(pane.ThemeDataFolder(), value);
    return std::filesystem::path(value);
}

// The "Image Type" and "Size(width, height)" rows beside an image's file row, and the record.
void StoreImageInfo(CPropertyPane& pane, CPropertyRow& fileRow, NonTouchImageRecord& image, const std::string& format,
                    PixelSize size)
{
    // The record is written first, and it is written even when the file row has no parent group
    // whose rows could be refreshed.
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

// Undoes a refused choice on screen. The record has not been touched at that point, so its stored
// name is still the right text.
void RestoreFileRow(CPropertyPane& pane, CPropertyRow& row, const NonTouchImageRecord& image)
{
    pane.Rows().SetValue(row, ToQString(image.src.Text()));
}

} // namespace

CPropertyRow& AddImageItem(CPropertyPane& pane, const NonTouchImageRecord& image, const QString& name,
                           CPropertyRow* parent, GroupState state)
{
    CPropertyRow* group = AddGroupRow(pane.Rows(), parent, name, state);
    // The preview image is recognised by its group name and gets a plain read-only file row; other
    // names get a file chooser.
    AddImageRows(pane.Rows(), *group, image, name != RowText(kStringNonTouchPreviewImage));
    return *group;
}

CPropertyRow& AddPositionedImageItem(CPropertyPane& pane, const NonTouchImageRecord& image,
                                     const PositionRecord& position, const QString& name, GroupState state)
{
    CPropertyRows& rows = pane.Rows();
    CPropertyRow* group = AddGroupRow(rows, nullptr, name, state);
    AddImageRows(rows, *group, image, true);
    // The position group follows the three image rows, which leaves the sub-row numbers used by
    // StoreImageInfo unchanged.
    AddImagePositionGroup(pane, *group, position.posx, position.posy, kStringImagePositionDescription);
    return *group;
}

CPropertyRow& AddTextObjectItem(CPropertyPane& pane, const NonTouchPlmnObject& object, const QString& name,
                                GroupState state)
{
    CPropertyRows& rows = pane.Rows();
    CPropertyRow* group = AddGroupRow(rows, nullptr, name, state);
    AddPositionRows(rows, *group, object.posx, object.posy);
    // Font size has its own narrower range, 0 to 100.
    AddNumberRow(rows, group, kStringSize, FieldNumber(object.size.Text()), kFontSizeSpin, kStringFontSizeDescription);
    AddColourRow(rows, group, kStringColorRow, object.color, kStringColorDescription);
    return *group;
}

CPropertyRow& AddTextAreaItem(CPropertyPane& pane, const NonTouchTextObject& area, const QString& name,
                              CPropertyRow* parent, GroupState state)
{
    CPropertyRows& rows = pane.Rows();
    CPropertyRow* group = parent;
    // With an empty name and a parent, the rows go straight into the parent, as the clock does
    // with its text area. A name, or the lack of a parent, makes a new group.
    if (!name.isEmpty() || !group)
        group = AddGroupRow(rows, parent, name, state);
    else
        rows.Expand(*group, state == GroupState::Expanded);
    AddPositionRows(rows, *group, area.posx, area.posy);
    // The spin lets the area grow either way; the applier holds it to 0 to 1000.
    AddNumberRow(rows, group, kStringWidth, FieldNumber(area.width.Text()), kPositionSpin, kStringWidthDescription);
    AddNumberRow(rows, group, kStringHeight, FieldNumber(area.height.Text()), kPositionSpin, kStringHeightDescription);
    AddNumberRow(rows, group, kStringSize, FieldNumber(area.size.Text()), kFontSizeSpin, kStringFontSizeDescription);
    AddColourRow(rows, group, kStringColorRow, area.color, kStringColorDescription);
    return *group;
}

CPropertyRow& AddPositionItem(CPropertyPane& pane, const PositionRecord& position, const QString& name,
                              CPropertyRow* parent, GroupState state)
{
    // The group holds x and y directly, with no pair text of its own to keep in step.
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
    // Held to the shorter of the items in use and the list, so the index below stays inside the
    // span.
    const int count = std::min(MainMenuItemCount(pane), static_cast<int>(list.size()));
    const QString prefix = RowText(kStringMainmenuPosition);
    for (int i = 0; i < count; ++i) {
        const Entry& entry = list[static_cast<size_t>(i)];
        // The selection counts from 1, so the first entry is the selected one when the index is 1.
        const bool selected = pane.MenuItemIndex() == i + 1;
        CPropertyRow* group =
            AddGroupRow(rows, nullptr, prefix + QLatin1Char(' ') + ToQString(entry.menupos.Text()), StateOf(selected));
        // The position number is read-only because the group's name is made from it, and edits
        // find their entry through that name.
        AddNumberRow(rows, group, kStringMenuPos, FieldNumber(entry.menupos.Text()), kPositionSpin,
                     kStringMenuPosDescription, RowEditing::ReadOnly);
        AddPositionRows(rows, *group, entry.posx, entry.posy);
        addRows(rows, *group, entry);
        if (selected)
            rows.SetCurrent(group);
    }
}

} // namespace

void AddMenuPositionList(CPropertyPane& pane, std::span<const NonTouchMenuPosition> list)
{
    // A plain position entry has nothing beyond x and y, so the filler adds no rows.
    AddMenuPositionGroups(pane, list, [](CPropertyRows&, CPropertyRow&, const NonTouchMenuPosition&) {});
}

void AddMenuTitlePositionList(CPropertyPane& pane, std::span<const NonTouchMenuTextPosition> list)
{
    AddMenuPositionGroups(
        pane, list, [](CPropertyRows& rows, CPropertyRow& group, const NonTouchMenuTextPosition& entry) {
            // These rows come after x and y in the group. The applier recognises them by name, so
            // their order here is for display.
            AddNumberRow(rows, &group, kStringWidth, FieldNumber(entry.width.Text()), kSizeSpin,
                         kStringWidthDescription);
            AddNumberRow(rows, &group, kStringHeight, FieldNumber(entry.height.Text()), kSizeSpin,
                         kStringHeightDescription);
            AddChoiceRow(rows, &group, kStringAlignHorizontal, ToQString(entry.align_h.Text()), kAlignHorizontalOptions,
                         kStringAlignHorizontalDescription, RowEditing::ReadOnly);
            AddChoiceRow(rows, &group, kStringAlignVertical, ToQString(entry.align_v.Text()), kAlignVerticalOptions,
                         kStringAlignVerticalDescription, RowEditing::ReadOnly);
        });
}

CPropertyRow& AddTimeObjectItem(CPropertyPane& pane, const NonTouchThemeRecord& theme, const QString& name,
                                GroupState state)
{
    CPropertyRows& rows = pane.Rows();
    CPropertyRow* group = AddGroupRow(rows, nullptr, name, state);
    AddChoiceRow(rows, group, kStringInteractionType, ToQString(theme.InteractionType.Text()), kInteractionOptions,
                 kStringInteractionTypeDescription, RowEditing::ReadOnly);
    AddChoiceRow(rows, group, kStringTimeInformationType, ToQString(theme.TimeInfoType.Text()), kTimeInformationOptions,
                 kStringTimeInformationTypeDescription, RowEditing::ReadOnly);
    // The time information type picks one of two layouts: a single text area, or separate
    // positions and images for the digits.
    if (!CThemeCommon::IsIdleTimeImage(theme.TimeInfoType.Text())) {
        AddTextAreaItem(pane, theme.TimeObject, QString(), group, GroupState::Expanded);
        // The nameless text area set this group itself to expanded, so the state the caller asked
        // for has to be put back.
        rows.Expand(*group, state == GroupState::Expanded);
        return *group;
    }
    CPropertyRow* positions = AddGroupRow(rows, group, RowText(kStringTimeImagePosition), GroupState::Expanded);
    // The digit whose kind matches the pane's selection is opened; the others start closed.
    for (const STimeDigitPosition& digit : kTimeDigitPositions)
        AddPositionItem(pane, theme.*digit.position, RowText(digit.nameId), positions,
                        StateOf(pane.SelectedKind() == digit.selectedKind));
    CPropertyRow* images = AddGroupRow(rows, group, RowText(kStringTimeImage), GroupState::Expanded);
    // Entries 0 to 9 are the digit images and are named by their digit; entry 10, the delimiter,
    // is added after the loop.
    for (int d = 0; d < kTimeDotEntry; ++d)
        AddImageItem(pane, theme.TimeImage[d].image, RowText(kStringNumber) + QLatin1Char(' ') + QString::number(d),
                     images, GroupState::Collapsed);
    AddImageItem(pane, theme.TimeImage[kTimeDotEntry].image, RowText(kStringTimeDot), images, GroupState::Collapsed);
    return *group;
}

bool ApplyImageFile(CPropertyPane& pane, CPropertyRow& row, NonTouchImageRecord& image)
{
    // Checks the choice in full before anything is stored: a known format first, then agreement
    // with the reference frame, then the import. Each way out clears the reference, so it holds
    // for one edit and must be found again before the next. True means the record has the new
    // image.
    const std::optional<std::filesystem::path> path = ChosenPath(pane, row);
    const std::string format = path ? CThemeCommon::GetImageFormatName(*path) : std::string();
    if (format.empty()) {
        RestoreFileRow(pane, row, image);
        Prompt(ResourceString(kStringUnsupportedImageFormat));
        ClearReferenceFrame(pane);
        return false;
    }
    // The path can be dereferenced here, because a missing path gave an empty format and has
    // already left.
    const PixelSize size = CThemeCommon::GetImageSize(*path);
    // An empty reference type means there is no other frame to agree with. Otherwise format, width
    // and height must all be equal; a difference of one pixel is refused.
    if (!pane.RefFrameType().empty() &&
        (format != pane.RefFrameType() || size.width != pane.RefFrameWidth() || size.height != pane.RefFrameHeight())) {
        RestoreFileRow(pane, row, image);
        // The report has to be made before the reference is cleared, since it quotes the
        // reference's size and format.
        Prompt(FrameMismatchReport(pane, size, format));
        ClearReferenceFrame(pane);
        return false;
    }
    // Cleared ahead of the import, so a cancelled import leaves no reference behind either.
    ClearReferenceFrame(pane);
    // A cancelled or failed import keeps the old image whole: its name, format and size.
    if (!pane.ImportFile(row, image.src))
        return false;
    // Uses the format and size measured before the import, so the record gets the values that
    // passed the checks.
    StoreImageInfo(pane, row, image, format, size);
    return true;
}

// Unlike ApplyImageFile, this neither refuses a format nor compares with a reference frame. Rows
// other than the file row are passed on as position edits.
void ApplyPositionedImage(CPropertyPane& pane, CPropertyRow& row, NonTouchImageRecord& image, PositionRecord& position)
{
    if (row.Name() == RowText(kStringImageFileRow)) {
        // The background takes any file: an unknown format is stored with an empty type.
        const std::optional<std::filesystem::path> path = ChosenPath(pane, row);
        const std::string format = path ? CThemeCommon::GetImageFormatName(*path) : std::string();
        // Without a path the size is a default one, and the import still decides whether anything
        // is stored.
        const PixelSize size = path ? CThemeCommon::GetImageSize(*path) : PixelSize {};
        if (!pane.ImportFile(row, image.src))
            return;
        StoreImageInfo(pane, row, image, format, size);
        return;
    }
    ApplyPositionRow(pane, row, position.posx, position.posy);
}

// Compares text and not value: "0" is the one text giving false, while an empty text and "00" both
// give true.
bool IsNotZeroText(std::string_view text)
{
    return text != "0";
}

// Both records are needed, because the pages read from the theme and the project together. Page
// builders and appliers test this before they dereference either.
bool HasNonTouchRecords(const CPropertyPane& pane)
{
    return pane.NonTouchTheme() && pane.NonTouchProject();
}

void RebuildPage(CPropertyPane& pane)
{
    // Shows the current element again, which builds its rows from the records, so an edit must be
    // stored before this call. The main-menu appliers make it their last step.
    pane.ShowElement(pane.ElementCode());
}

void ShowAreaSize(CPropertyPane& pane, const CPropertyRow& row, const NumberField& width, const NumberField& height)
{
    const CPropertyRow* group = row.Parent();
    // Looks for the two rows by name, so their place in the group does not matter. Without a
    // parent the loop does not run.
    for (int n = 0; group && n < group->SubRowCount(); ++n) {
        CPropertyRow& sibling = *group->SubRow(n);
        if (IsRowNamed(sibling, kStringWidth))
            pane.Rows().SetValue(sibling, QString::number(FieldNumber(width.Text())));
        else if (IsRowNamed(sibling, kStringHeight))
            pane.Rows().SetValue(sibling, QString::number(FieldNumber(height.Text())));
    }
}

int MainMenuItemCount(const CPropertyPane& pane)
{
    const NonTouchProjectRecord* project = pane.NonTouchProject();
    if (!project)
        return 0;
    // The stored text may hold any number, so it is held between 0 and the list size; code looping
    // up to this count can then index the animation lists.
    return std::clamp(FieldNumber(project->AnimObjectInfo.MenuIconAnimObj.MainMenuNum.Text()), 0, kMenuAnimListSize);
}

// Takes an x row, a y row or the whole image position group. The result tells whether the row was
// one of these, not whether a value changed, and callers use false to try other row names.
bool ApplyPositionRow(CPropertyPane& pane, CPropertyRow& row, NumberField& x, NumberField& y)
{
    CPropertyRow* group = nullptr;
    if (row.Name() == RowText(kStringImagePosition)) {
        group = &row;
        CPropertyRow* xRow = row.SubRow(0);
        CPropertyRow* yRow = row.SubRow(1);
        // Both sub-rows are checked before either is applied, so an incomplete group changes
        // neither coordinate.
        if (!xRow || !yRow)
            return false;
        pane.ClampPosition(*xRow, x);
        pane.ClampPosition(*yRow, y);
    } else if (row.Name() == RowText(kStringPosX)) {
        pane.ClampPosition(row, x);
        group = row.Parent();
    } else if (row.Name() == RowText(kStringPosY)) {
        pane.ClampPosition(row, y);
        group = row.Parent();
    } else {
        return false;
    }
    // The group shows both numbers as a pair, so an edit of x alone must refresh it too. The text
    // comes from the fields and so shows the stored values.
    if (group && group->Name() == RowText(kStringImagePosition))
        pane.Rows().SetValue(*group, PairText(FieldNumber(x.Text()), FieldNumber(y.Text())));
    return true;
}

CPropertyRow& AddImagePositionGroup(CPropertyPane& pane, CPropertyRow& parent, const NumberField& x,
                                    const NumberField& y, int descriptionId)
{
    CPropertyRows& rows = pane.Rows();
    CPropertyRow* group =
        AddGroupRow(rows, &parent, RowText(kStringImagePosition), GroupState::Expanded, descriptionId);
    // Must be the same pair text that ApplyPositionRow writes, or the display would change form
    // after the first edit.
    rows.SetValue(*group, PairText(FieldNumber(x.Text()), FieldNumber(y.Text())));
    // Added directly to the new group, which makes x its sub-row 0 and y its sub-row 1.
    AddPositionRows(rows, *group, x, y);
    return *group;
}

int AnimationFrameNumber(const QString& groupName)
{
    // Reads the number back out of a frame group's name, so the groups must be named with this
    // same word in front.
    return NumberAfterPrefix(groupName, RowText(kStringAnimationWord));
}

std::span<const STimeDigitPosition> TimeDigitPositions()
{
    // The span views a constant table that lives as long as the program, so callers may keep it.
    return kTimeDigitPositions;
}
