#include "Panes/Pallatix4Pages.h"

#include "Data/FrameSharedValues.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeElementCode.h"
#include "Panes/OrmoExportPages.h"
#include "Panes/Pallatix4WallpaperPages.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneHost.h"
#include "Panes/TouchSharedItems.h"
#include "Platform/FixedField.h"
#include "Platform/PropertyRows.h"
#include "Platform/ResourceText.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr ColorStyleRecord Pallatix4ThemeRecord::*kSubmenuStyles[] = {
    &Pallatix4ThemeRecord::Style_B051,    &Pallatix4ThemeRecord::Style_B071,   &Pallatix4ThemeRecord::Style_B072L1,
    &Pallatix4ThemeRecord::Style_B072L1P, &Pallatix4ThemeRecord::Style_B073L2, &Pallatix4ThemeRecord::Style_B074,
};

// The applications of the main-menu pages: the dock's on every page, then the page's own.
struct SMainMenuApplications {
    std::vector<int> dock;
    std::vector<int> pages;
    int pageSize = 0;

    // The page entries of page index: at most a page size, fewer on the last page.
    std::vector<int> OnPage(int index) const
    {
        const std::size_t first = static_cast<std::size_t>(index) * static_cast<std::size_t>(pageSize);
        if (pageSize < 1 || index < 0 || first >= pages.size())
            return {};
        const std::size_t count = std::min(static_cast<std::size_t>(pageSize), pages.size() - first);
        return {pages.begin() + static_cast<std::ptrdiff_t>(first),
                pages.begin() + static_cast<std::ptrdiff_t>(first + count)};
    }
};

int LcdClass(const Pallatix4ThemeRecord& theme)
{
    return CThemeCommon::GetScreenClass(LeadingInt(theme.Lcd.width.Text()), LeadingInt(theme.Lcd.height.Text()));
}

SMainMenuApplications MainMenuApplicationsOf(const Pallatix4ThemeRecord& theme, const Pallatix4ProjectRecord& project)
{
    CFrameSharedValues layout;
    layout.SetMainMenuLayout(LcdClass(theme));
    SMainMenuApplications applications;
    if (layout.GetMainMenuLayout() == nullptr)
        return applications;
    applications.dock = layout.GetDockEntries();
    applications.pages = layout.GetPageEntries();
    // The page size comes from the project file: a page shows at most its icon positions.
    applications.pageSize = static_cast<int>(
        std::clamp<long>(LeadingDecimal(project.TargetInfo.MainmenuInfo.MainmenuNum.Text()), 0, kMenuIconPositions));
    return applications;
}

// Codes 5 and 6 show page 1, 7 to 11 pages 2 to 6.
int MainMenuPageIndex(int code)
{
    return PallatixMainmenuPageOfCode(code);
}

QString ApplicationName(int index)
{
    return ResourceText(kStringPallatix4AppNames + index);
}

bool IsDockOnlyApplication(int index)
{
    const int id = kStringPallatix4AppNames + index;
    return id == kStringHome || id == kStringMenu;
}

struct CodeRange {
    int first;
    int last;
    SPropertyPage page;
};

constexpr CodeRange kPages[] = {
    {Pallatix4Code::Name, Pallatix4Code::Name, {BuildPallatix4ThemePage, ApplyPallatix4Theme}},
    {Pallatix4Code::Lock, Pallatix4Code::LockScreen, {BuildPallatix4LockScreenPage, ApplyPallatix4LockScreen}},
    {Pallatix4Code::Idle, Pallatix4Code::IdleWallpaper, {BuildPallatix4IdleWallpaperPage, ApplyPallatix4IdleWallpaper}},
    {Pallatix4Code::MainmenuFirst,
     Pallatix4Code::MainmenuLast,
     {BuildPallatix4MainmenuPage, ApplyPallatix4MainmenuPage}},
    {Pallatix4Code::Submenu, Pallatix4Code::MyFiles, {BuildPallatix4SubmenuPage, ApplyPallatix4Submenu}},
    {Pallatix4Code::OrmoExport, Pallatix4Code::Manifest, {BuildPallatix4ManifestPage, ApplyOrmo2Export}},
};

} // namespace

std::optional<SPropertyPage> Pallatix4Page(int code)
{
    const auto range =
        std::ranges::find_if(kPages, [code](const CodeRange& r) { return code >= r.first && code <= r.last; });
    if (range == std::end(kPages))
        return std::nullopt;
    return range->page;
}

void BuildPallatix4ThemePage(CPropertyPane& pane)
{
    const Pallatix4ThemeRecord* theme = pane.Pallatix4Theme();
    if (theme == nullptr)
        return;
    pane.SetCaption(QString::fromUtf8(ResourceString(kStringThemeCaption)));
    CPropertyRows& rows = pane.Rows();
    rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Text, ResourceText(kStringThemeName),
                                               ToQString(theme->Name.Text()),
                                               ResourceText(kStringImageFileDescription)));
    CPropertyRow* lcd = rows.AddRow(std::make_unique<CPropertyRow>(
        PropertyKind::Text, ResourceText(kStringLcd) + QStringLiteral("(width, height)"),
        SlotSizeText(LeadingInt(theme->Lcd.width.Text()), LeadingInt(theme->Lcd.height.Text())),
        ResourceText(kStringLcdDescription)));
    rows.Enable(*lcd, false);
}

void ApplyPallatix4Theme(CPropertyPane& pane, CPropertyRow& row)
{
    Pallatix4ThemeRecord* theme = pane.Pallatix4Theme();
    Pallatix4ProjectRecord* project = pane.Pallatix4Project();
    if (theme == nullptr || project == nullptr || row.Name() != ResourceText(kStringThemeName))
        return;
    const std::string name = row.Value().toStdString();
    theme->Name.Assign(name);
    project->ProjectInfo.Name.Assign(name);
}

void BuildPallatix4MainmenuPage(CPropertyPane& pane)
{
    Pallatix4ThemeRecord* theme = pane.Pallatix4Theme();
    const Pallatix4ProjectRecord* project = pane.Pallatix4Project();
    if (theme == nullptr || project == nullptr)
        return;
    pane.SetSlotBase(&theme->MainMenuIcon[0]);
    pane.SetCaption(QString::fromUtf8(ResourceString(kStringMainmenuPages + MainMenuPageIndex(pane.ElementCode()))));
    const SMainMenuApplications applications = MainMenuApplicationsOf(*theme, *project);
    CPropertyRows& rows = pane.Rows();
    // The group at the selected place (the dock's first, opened from the tree) opens; the place
    // counts every position of the page, also one left empty.
    const std::vector<int> page = applications.OnPage(MainMenuPageIndex(pane.ElementCode()));
    const int places = static_cast<int>(applications.dock.size() + page.size());
    const int selection = pane.PageSelection() < places ? pane.PageSelection() : 0;
    int place = 0;
    const auto addGroup = [&](int index, int descriptionId) {
        CPropertyRow* group = AddImageSlotGroup(rows, ApplicationName(index), theme->MainMenuIcon[index],
                                                kStringSupportedImageFiles, descriptionId);
        rows.Expand(*group, place == selection);
        if (place == selection)
            rows.SetCurrent(group);
    };
    for (const int index : applications.dock) {
        addGroup(index, kStringImageFileDescription);
        ++place;
    }
    for (const int index : page) {
        if (!IsDockOnlyApplication(index)) {
            addGroup(index, kStringPallatix4AppNames + index >= kStringFirstReservedAppName
                                ? kStringReservedImageDescription
                                : kStringImageFileDescription);
        }
        ++place;
    }
}

void ApplyPallatix4MainmenuPage(CPropertyPane& pane, CPropertyRow& row)
{
    Pallatix4ThemeRecord* theme = pane.Pallatix4Theme();
    const Pallatix4ProjectRecord* project = pane.Pallatix4Project();
    if (theme == nullptr || project == nullptr || row.Parent() == nullptr ||
        row.Name() != ResourceText(kStringImageFileRow))
        return;
    const QString group = row.Parent()->Name();
    const SMainMenuApplications applications = MainMenuApplicationsOf(*theme, *project);
    std::vector<int> candidates = applications.dock;
    const std::vector<int> page = applications.OnPage(MainMenuPageIndex(pane.ElementCode()));
    candidates.insert(candidates.end(), page.begin(), page.end());
    const auto application =
        std::ranges::find_if(candidates, [&group](int index) { return ApplicationName(index) == group; });
    if (application != candidates.end())
        ApplyImageSlot(pane, row, theme->MainMenuIcon[*application], SlotFit::Pallatix4);
}

void BuildPallatix4SubmenuPage(CPropertyPane& pane)
{
    const Pallatix4ThemeRecord* theme = pane.Pallatix4Theme();
    if (theme == nullptr)
        return;
    pane.SetCaption(QString::fromUtf8(ResourceString(kStringStylePage)));
    CPropertyRows& rows = pane.Rows();
    for (std::size_t i = 0; i < std::size(kSubmenuStyles); ++i) {
        const int offset = static_cast<int>(i);
        CPropertyRow* group = rows.AddRow(
            std::make_unique<CPropertyRow>(PropertyKind::Group, ResourceText(kStringSubmenuGroups + offset)));
        AddColorStyleItemsPallatix4(rows, theme->*kSubmenuStyles[i], *group,
                                    ResourceText(kStringSubmenuDescriptions + offset));
    }
    if (CPropertyRow* first = rows.Row(0)) {
        rows.Expand(*first, true);
        rows.SetCurrent(first);
    }
}

void ApplyPallatix4Submenu(CPropertyPane& pane, CPropertyRow& row)
{
    Pallatix4ThemeRecord* theme = pane.Pallatix4Theme();
    if (theme == nullptr || row.Parent() == nullptr)
        return;
    for (std::size_t i = 0; i < std::size(kSubmenuStyles); ++i) {
        if (row.Parent()->Name() == ResourceText(kStringSubmenuGroups + static_cast<int>(i))) {
            ApplyColorStylePallatix4(pane.Rows(), row, theme->*kSubmenuStyles[i]);
            return;
        }
    }
}
