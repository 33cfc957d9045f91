// The feature-phone pages of the main menu (NonTouchElementPages.h).

#include "Data/NonTouchProjectRecord.h"
#include "Data/NonTouchTextArea.h"
#include "Data/NonTouchThemeRecord.h"
#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "Panes/NonTouchElementPages.h"
#include "Panes/NonTouchObjectItems.h"
#include "Panes/PropertyPane.h"
#include "Platform/Prompter.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <array>
#include <span>

namespace {

// The tables hold string ids, not texts. The records keep the chosen word itself, so later tests
// compare a record's text with the resource text of one of these ids.
constexpr std::array kGraphicTypeOptions {kStringWordFlash, kStringWordNative};
constexpr std::array kMainmenuTypeOptions {kStringWordGrid, kStringWordList, kStringWordFree};
constexpr std::array kBackgroundTypeOptions {kStringWordFixed, kStringWordAnimated};

// A typed count outside 9 to 16 is pulled to the nearer end: 20 becomes 16 and 5 becomes 9.
constexpr SPropertyLimits kMainmenuCount {9, 16};
// Compared without regard to case with the project's AutoCreate text; a match disables the menu
// type and count rows.
constexpr std::string_view kLockedLayout = "AutoCreate";

// Dereferences the project without a test, so callers must have passed HasNonTouchRecords first.
// The result refers into the project record, and writing through it changes the project.
NonTouchMenuIconAnimObj& MenuAnimations(const CPropertyPane& pane)
{
    return pane.NonTouchProject()->AnimObjectInfo.MenuIconAnimObj;
}

// The mode is read from the stored word on each call. It decides whether animation entries are
// named by position or by application, and how many of them are in use.
bool IsOrderedByPosition(const CPropertyPane& pane)
{
    return pane.NonTouchTheme()->MainMenuOrderingType.Text() == ResourceString(kStringWordPosition);
}

// The prefix, one blank and the number form a name that is matched again when a row is edited.
// Changing this form means changing the position lists and their lookup as well.
QString PositionGroupName(int number)
{
    return RowText(kStringMainmenuPosition) + QLatin1Char(' ') + QString::number(number);
}

// The list entry of a "Mainmenu Position n" group among the items in use; -1 for none (a file
// may leave an entry without its number).
int MenuPositionEntry(const CPropertyPane& pane, const CPropertyRow& row)
{
    // Group numbers start at 1 and entries at 0, so number 3 gives entry 2. With nine items in
    // use, number 10 gives -1, which keeps the callers from indexing past the used part.
    const int number = NumberAfterPrefix(AncestorName(row, 1), RowText(kStringMainmenuPosition));
    return number >= 1 && number <= MainMenuItemCount(pane) ? number - 1 : -1;
}

// Serves the pages whose entries hold just x and y. ApplyPositionRow ignores rows of other names,
// such as the read-only position number.
void ApplyMenuPosition(CPropertyPane& pane, CPropertyRow& row, std::span<NonTouchMenuPosition> list)
{
    const int entry = MenuPositionEntry(pane, row);
    if (entry < 0)
        return;
    NonTouchMenuPosition& position = list[static_cast<size_t>(entry)];
    ApplyPositionRow(pane, row, position.posx, position.posy);
}

void ApplyMainmenuCount(CPropertyPane& pane, CPropertyRow& row)
{
    // Text that is no number leaves the record and the lists as they were.
    const std::optional<int> typed = row.IntValue();
    if (!typed)
        return;
    // Must be read before MainMenuNum is assigned below: MainMenuItemCount reads that same field,
    // and afterwards the old and new counts would be equal.
    const int oldCount = MainMenuItemCount(pane);
    const SClampedNumber count = ClampToLimits(*typed, kMainmenuCount);
    if (count.clamped)
        Prompt(ResourceString(kStringDataInvalid));
    MenuAnimations(pane).MainMenuNum.AssignNumber(count.value);
    // Both counts are handed over so that the lists can be resized from the old length to the new
    // one, for example from 9 to 12.
    pane.ResizeMenuPositionLists(oldCount, count.value);
    if (IsOrderedByPosition(pane))
        pane.ResizeMenuAnimLists(oldCount, count.value);
    // Writes the settled number back, so a clamped entry shows the value that was stored and not
    // the one typed.
    pane.Rows().SetValue(row, QString::number(count.value));
    // Comes last so that the copy is taken from the final count and the resized lists. The menu
    // type page reads its count from the theme record, while the edit above writes the project's.
    pane.CopyAnimHeadersToTheme();
}

// The group of a main-menu animation entry that an edited row lies in.
QString MenuAnimationGroup(const CPropertyRow& row)
{
    // An image file sits in its frame, in "Animation Object", in the entry's group.
    return AncestorName(row, IsRowNamed(row, kStringImageFileRow) ? 3 : 1);
}

void BuildMenuAnimationPage(CPropertyPane& pane, std::span<const MenuAnimRecord> list)
{
    // Ordered by position, just the items in use get a group. Otherwise the full list is walked
    // and each entry is named after the application its menuid stands for.
    const bool byPosition = IsOrderedByPosition(pane);
    const int count = byPosition ? MainMenuItemCount(pane) : kMenuAnimListSize;
    for (int i = 0; i < count; ++i) {
        const MenuAnimRecord& entry = list[static_cast<size_t>(i)];
        const QString name = byPosition ? PositionGroupName(FieldNumber(entry.menupos.Text()))
                                        : ToQString(CThemeCommon::GetMainMenuAppName(entry.menuid.Text()));
        // MenuItemIndex counts from 1, so an index of 3 opens the group of entry 2 and leaves the
        // others closed.
        AddMenuAnimationItem(pane, entry, name,
                             pane.MenuItemIndex() == i + 1 ? GroupState::Expanded : GroupState::Collapsed);
    }
}

// Finds the entry by rebuilding each candidate's group name and comparing it with the name above
// the edited row. In position mode entry 0 answers to number 1. When no name matches, nothing is
// changed.
void ApplyMenuAnimation(CPropertyPane& pane, CPropertyRow& row, std::span<MenuAnimRecord> list)
{
    const QString group = MenuAnimationGroup(row);
    const bool byPosition = IsOrderedByPosition(pane);
    const int count = byPosition ? MainMenuItemCount(pane) : kMenuAnimListSize;
    for (int i = 0; i < count; ++i) {
        MenuAnimRecord& entry = list[static_cast<size_t>(i)];
        const QString name =
            byPosition ? PositionGroupName(i + 1) : ToQString(CThemeCommon::GetMainMenuAppName(entry.menuid.Text()));
        if (name != group)
            continue;
        // Tested before the edit is applied, so the row need not be consulted again before the
        // rebuild. A new frame count changes how many frame rows the item needs, hence the
        // rebuild.
        const bool frameCount = IsRowNamed(row, kStringFrame);
        ApplyAnimationItem(pane, row, entry.anim);
        if (frameCount)
            RebuildPage(pane);
        // Leaves at the first match, so one edit changes one entry, and the loop does not go on
        // after a rebuilt page.
        return;
    }
}

// The counterpart of ApplyMenuAnimation for pages with a single animation: the header is given, so
// no group name has to be looked up.
void ApplyAnimationPage(CPropertyPane& pane, CPropertyRow& row, AnimObjectHeader& header)
{
    const bool frameCount = IsRowNamed(row, kStringFrame);
    ApplyAnimationItem(pane, row, header);
    if (frameCount)
        RebuildPage(pane);
}

} // namespace

void BuildMainmenuTypePage(CPropertyPane& pane)
{
    // The caption is set before the records are tested, so the page has its title even with no
    // records to show.
    pane.SetCaption(RowText(kStringMainmenuType));
    if (!HasNonTouchRecords(pane))
        return;
    const NonTouchThemeRecord& theme = *pane.NonTouchTheme();
    CPropertyRows& rows = pane.Rows();
    const QString graphicType = ToQString(theme.MainMenuComponent.gtype.Text());
    AddChoiceRow(rows, nullptr, kStringGraphicType, graphicType, kGraphicTypeOptions, kStringGraphicTypeDescription,
                 RowEditing::ReadOnly);
    CPropertyRow* source = AddFileRow(rows, nullptr, kStringSourceFile, ToQString(theme.MainMenuComponent.src.Text()),
                                      kStringFlashFilter, kStringImageFileDescription);
    // A native menu takes no source file. Any other stored type, an empty one included, leaves the
    // row enabled.
    rows.Enable(*source, graphicType != RowText(kStringWordNative));
    CPropertyRow* layout = AddGroupRow(rows, nullptr, RowText(kStringMainmenuLayout), GroupState::Expanded);
    CPropertyRow* type = AddChoiceRow(rows, layout, kStringMainmenuType, ToQString(theme.MainMenuType.Text()),
                                      kMainmenuTypeOptions, kStringMainmenuTypeDescription, RowEditing::ReadOnly);
    CPropertyRow* count = AddNumberRow(rows, layout, kStringNumberOfMainmenu, FieldNumber(theme.MainMenuNum.Text()),
                                       kMainmenuCount, kStringNumberOfMainmenuDescription);
    // Both rows are still shown with their values when locked; they are just disabled.
    const bool locked = EqualsNoCase(pane.NonTouchProject()->ProjectInfo.AutoCreate.Text(), kLockedLayout);
    rows.Enable(*type, !locked);
    rows.Enable(*count, !locked);
}

void ApplyMainmenuType(CPropertyPane& pane, CPropertyRow& row)
{
    if (!HasNonTouchRecords(pane))
        return;
    NonTouchThemeRecord& theme = *pane.NonTouchTheme();
    if (IsRowNamed(row, kStringGraphicType)) {
        AssignRowText(theme.MainMenuComponent.gtype, row);
        // The source file row's enabled state depends on the graphic type and is worked out while
        // building, so the page has to be built again.
        RebuildPage(pane);
    } else if (IsRowNamed(row, kStringSourceFile)) {
        pane.ImportFile(row, theme.MainMenuComponent.src);
    } else if (IsRowNamed(row, kStringMainmenuType)) {
        AssignRowText(theme.MainMenuType, row);
    } else if (IsRowNamed(row, kStringNumberOfMainmenu)) {
        // The count needs more than a field assignment, since the position and animation lists
        // must follow it.
        ApplyMainmenuCount(pane, row);
    }
}

void BuildMainmenuBackgroundPage(CPropertyPane& pane)
{
    pane.SetCaption(RowText(kStringMainmenuBackground));
    if (!HasNonTouchRecords(pane))
        return;
    const NonTouchThemeRecord& theme = *pane.NonTouchTheme();
    AddChoiceRow(pane.Rows(), nullptr, kStringBackgroundType, ToQString(theme.MainMenuBgType.Text()),
                 kBackgroundTypeOptions, kStringBackgroundTypeDescription, RowEditing::ReadOnly);
    // Just the word for animated selects the animation; any other text, an empty one included,
    // shows the still image. The image lives in the theme record and the animation in the project
    // record.
    if (ToQString(theme.MainMenuBgType.Text()) == RowText(kStringWordAnimated))
        AddAnimationItem(pane, pane.NonTouchProject()->AnimObjectInfo.MainMenuBgAnimObj,
                         RowText(kStringMainmenuBackgroundAnimation), GroupState::Expanded);
    else
        AddImageItem(pane, theme.MainMenuBgImage, RowText(kStringMainmenuBackgroundImage), nullptr,
                     GroupState::Expanded);
}

void ApplyMainmenuBackground(CPropertyPane& pane, CPropertyRow& row)
{
    if (!HasNonTouchRecords(pane))
        return;
    NonTouchThemeRecord& theme = *pane.NonTouchTheme();
    if (IsRowNamed(row, kStringBackgroundType)) {
        AssignRowText(theme.MainMenuBgType, row);
        // The type decides which of the two items the page holds, so the old one must be replaced.
        RebuildPage(pane);
    } else if (IsRowNamed(row, kStringImageFileRow) &&
               AncestorName(row, 1) == RowText(kStringMainmenuBackgroundImage)) {
        // The row name alone is not enough, because the frames of an animation have image file
        // rows of the same name. The group's name tells the still image apart.
        ApplyImageFile(pane, row, theme.MainMenuBgImage);
    } else {
        ApplyAnimationPage(pane, row, pane.NonTouchProject()->AnimObjectInfo.MainMenuBgAnimObj);
    }
}

void BuildIconPositionPage(CPropertyPane& pane)
{
    pane.SetCaption(RowText(kStringMainmenuIconPosition));
    if (HasNonTouchRecords(pane))
        AddMenuPositionList(pane, pane.NonTouchTheme()->MenuPosIconPos);
}

void ApplyIconPosition(CPropertyPane& pane, CPropertyRow& row)
{
    // Icon and focus background positions share one applier and differ just in the list passed,
    // which must be the one the page was built from.
    if (HasNonTouchRecords(pane))
        ApplyMenuPosition(pane, row, pane.NonTouchTheme()->MenuPosIconPos);
}

void BuildFocusBgAnimPositionPage(CPropertyPane& pane)
{
    pane.SetCaption(RowText(kStringFocusBgAnimationPosition));
    if (HasNonTouchRecords(pane))
        AddMenuPositionList(pane, pane.NonTouchTheme()->MenuFocusBgPos);
}

void ApplyFocusBgAnimPosition(CPropertyPane& pane, CPropertyRow& row)
{
    if (HasNonTouchRecords(pane))
        ApplyMenuPosition(pane, row, pane.NonTouchTheme()->MenuFocusBgPos);
}

void BuildIconTitlePositionPage(CPropertyPane& pane)
{
    pane.SetCaption(RowText(kStringMainmenuIconTitlePosition));
    if (HasNonTouchRecords(pane))
        AddMenuTitlePositionList(pane, pane.NonTouchTheme()->MenuTextPos);
}

void ApplyIconTitlePosition(CPropertyPane& pane, CPropertyRow& row)
{
    if (!HasNonTouchRecords(pane))
        return;
    const int entry = MenuPositionEntry(pane, row);
    if (entry < 0)
        return;
    NonTouchThemeRecord& theme = *pane.NonTouchTheme();
    NonTouchMenuTextPosition& title = theme.MenuTextPos[entry];
    // A true result means the row was an x or y row and is done with; false lets the size and
    // alignment tests below have it.
    if (ApplyPositionRow(pane, row, title.posx, title.posy))
        return;
    if (IsRowNamed(row, kStringWidth) || IsRowNamed(row, kStringHeight)) {
        if (!pane.ClampSize(row, IsRowNamed(row, kStringWidth) ? title.width : title.height))
            return;
        // The same index joins the title area to its menu entry, whose menuid is the key for the
        // title text to be measured.
        const std::string_view key = theme.FocusMenuAnimObj[entry].menuid.Text();
        // Left without width or height, the area takes its title's size as opening would give it.
        if (SettleNonTouchTextArea(theme, *pane.NonTouchProject(), NonTouchTextArea::MainMenuTitle, entry, key)) {
            // Settling can change both dimensions though one was edited, so both rows are
            // refreshed. The size then comes from the title itself, and the warning below is not
            // needed.
            ShowAreaSize(pane, row, title.width, title.height);
            return;
        }
        // Only a warning: the author may mean to shorten the title.
        const PixelSize text = CThemeCommon::MeasureMainMenuTitle(
            &pane.NonTouchProject()->TargetInfo.MainmenuInfo.FocusIconFont.font, key, CPainter(nullptr, {}, 0, 0));
        // The new size has been stored by now and stays stored whichever way this test goes.
        if (CThemeCommon::IsTextAreaTooSmall(title.width, title.height, text))
            Prompt(ResourceString(kStringTitleAreaTooSmall));
    } else if (IsRowNamed(row, kStringAlignHorizontal)) {
        AssignRowText(title.align_h, row);
    } else if (IsRowNamed(row, kStringAlignVertical)) {
        AssignRowText(title.align_v, row);
    }
}

void BuildFocusBgAnimationPage(CPropertyPane& pane)
{
    pane.SetCaption(RowText(kStringFocusBgAnimation));
    if (HasNonTouchRecords(pane))
        AddAnimationItem(pane, MenuAnimations(pane).FocusBgAnimObj, RowText(kStringFocusBgAnimation),
                         GroupState::Expanded);
}

void ApplyFocusBgAnimation(CPropertyPane& pane, CPropertyRow& row)
{
    // The same header that the page was built from is edited in place.
    if (HasNonTouchRecords(pane))
        ApplyAnimationPage(pane, row, MenuAnimations(pane).FocusBgAnimObj);
}

void BuildFocusMenuAnimationPage(CPropertyPane& pane)
{
    pane.SetCaption(RowText(kStringFocusMenuAnimation));
    if (HasNonTouchRecords(pane))
        BuildMenuAnimationPage(pane, MenuAnimations(pane).FocusMenuAnimObj);
}

void ApplyFocusMenuAnimation(CPropertyPane& pane, CPropertyRow& row)
{
    if (HasNonTouchRecords(pane))
        ApplyMenuAnimation(pane, row, MenuAnimations(pane).FocusMenuAnimObj);
}

void BuildUnfocusMenuAnimationPage(CPropertyPane& pane)
{
    pane.SetCaption(RowText(kStringUnfocusMenuAnimation));
    // Focused and unfocused entries are separate lists in the project; building and applying must
    // use the same one.
    if (HasNonTouchRecords(pane))
        BuildMenuAnimationPage(pane, MenuAnimations(pane).UnfocusMenuAnimObj);
}

void ApplyUnfocusMenuAnimation(CPropertyPane& pane, CPropertyRow& row)
{
    if (HasNonTouchRecords(pane))
        ApplyMenuAnimation(pane, row, MenuAnimations(pane).UnfocusMenuAnimObj);
}
