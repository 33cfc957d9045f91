#include "Panes/Pallatix3MainmenuPage.h"

#include "Data/DataFolderNames.h"
#include "Data/PallatixChrome.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeElementCode.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneHost.h"
#include "Panes/TouchSharedItems.h"
#include "Platform/ResourceText.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kFixedAppCount = 3;
constexpr int kMenuColourCount = 10;
constexpr int kTambloMenuColourCount = 9;
// The main-menu colours are these consecutive Style entries, Style_B111 first.
constexpr int kFirstMenuColourStyle = kFeatureTouchFirstStyle;
static_assert(kFirstMenuColourStyle + kMenuColourCount <= kPallatix3StyleCount);
// From these applications on the slots are kept for later phones ("Unused 01" on feature phones
// with touch, "Dictionary" on ormo 1.x, which never shows it).
constexpr int kFirstReservedAppFeatureTouch = 34;
constexpr int kFirstReservedAppOrmo = 33;

// Codes 5 and 6 both show the first page.
int PageIndexOf(int code)
{
    return PallatixMainmenuPageOfCode(std::min(code, PallatixMainmenuCode::Last));
}

QString AppName(int app)
{
    return ResourceText(kStringPallatix3AppNames + app);
}

bool IsReserved(const SPallatix3MenuContext& context, int app)
{
    return app >= (context.featureTouch ? kFirstReservedAppFeatureTouch : kFirstReservedAppOrmo);
}

} // namespace

SPallatix3MainmenuLayout Pallatix3MainmenuLayoutOf(const SPallatix3MenuContext& context, int code)
{
    SPallatix3MainmenuLayout layout;
    if (!context.featureTouch) {
        for (int app = 0; app < kFixedAppCount; ++app)
            layout.fixedApps.push_back(app);
    }
    // The main frame's last item bounds the loop, and the slot list bounds it too.
    const int lastApp = std::min(context.lastMainMenuItem, kMainMenuIconCount);
    const int page = PageIndexOf(code);
    // A page never holds more applications than it has icon positions.
    const int pageSize = std::min(context.pageSize, kMenuIconPositions);
    if (pageSize >= 1) {
        layout.firstPageApp = kFixedAppCount + page * pageSize;
        for (int i = 0; i < pageSize && layout.firstPageApp + i < lastApp; ++i)
            layout.pageApps.push_back(layout.firstPageApp + i);
    }
    if (context.featureTouch)
        layout.colourGroups = context.tamblo ? kTambloMenuColourCount : kMenuColourCount;
    return layout;
}

QStringList Pallatix3MainmenuGroupNames(const SPallatix3MainmenuLayout& layout)
{
    QStringList names;
    for (const int app : layout.fixedApps)
        names << AppName(app);
    for (const int app : layout.pageApps)
        names << AppName(app);
    for (int colour = 0; colour < layout.colourGroups; ++colour)
        names << ResourceText(kStringMainmenuColours + colour);
    return names;
}

std::optional<SPallatix3MenuContext> Pallatix3MenuContextOf(CPropertyPane& pane)
{
    const Pallatix3ProjectRecord* project = pane.Pallatix3Project();
    if (!project || !pane.Pallatix3Theme())
        return std::nullopt;
    SPallatix3MenuContext context;
    context.featureTouch = CThemeCommon::GetPallatixPlatformIndex(project->TargetInfo.Platform.Text()) == kPallatixKel3;
    context.tamblo = CThemeCommon::IsTargetModel(project->TargetInfo.TargetName.Text(), DataFolderNames::kTambloModel);
    const long pageSize = LeadingDecimal(project->TargetInfo.MainmenuInfo.MainmenuNum.Text());
    context.pageSize = static_cast<int>(std::clamp(pageSize, 0L, static_cast<long>(kMenuIconPositions)));
    context.lastMainMenuItem = pane.Host().LastMainMenuItem();
    return context;
}

void BuildPallatix3MainmenuPage(CPropertyPane& pane)
{
    const std::optional<SPallatix3MenuContext> context = Pallatix3MenuContextOf(pane);
    if (!context)
        return;
    Pallatix3ThemeRecord& theme = *pane.Pallatix3Theme();
    CPropertyRows& rows = pane.Rows();
    pane.SetCaption(QString::fromUtf8(ResourceString(kStringMainmenuPages + PageIndexOf(pane.ElementCode()))));
    const SPallatix3MainmenuLayout layout = Pallatix3MainmenuLayoutOf(*context, pane.ElementCode());
    pane.SetSlotBase(layout.firstPageApp < kMainMenuIconCount ? &theme.MainMenuIcon[layout.firstPageApp] : nullptr);

    for (const int app : layout.fixedApps)
        AddImageSlotGroup(rows, AppName(app), theme.MainMenuIcon[app]);
    for (const int app : layout.pageApps) {
        AddImageSlotGroup(rows, AppName(app), theme.MainMenuIcon[app], kStringSupportedImageFiles,
                          IsReserved(*context, app) ? kStringReservedImageDescription : kStringImageFileDescription);
    }
    const int imageGroups = static_cast<int>(layout.fixedApps.size() + layout.pageApps.size());
    for (int colour = 0; colour < layout.colourGroups; ++colour) {
        CPropertyRow* group = rows.AddRow(
            std::make_unique<CPropertyRow>(PropertyKind::Group, ResourceText(kStringMainmenuColours + colour)));
        AddColorStyleItemsPallatix3(rows, theme.Style[kFirstMenuColourStyle + colour], *group);
    }

    // The selection names a row among the application groups; feature phones with touch keep
    // the page's first application open beside it.
    const int selection = pane.PageSelection() < imageGroups ? pane.PageSelection() : 0;
    if (context->featureTouch)
        OpenGroups(rows, {0, selection});
    else
        OpenGroups(rows, {selection});
    // Colour groups stay collapsed whatever was opened.
    for (int n = imageGroups; n < rows.RowCount(); ++n)
        rows.Expand(*rows.Row(n), false);
}

void ApplyPallatix3MainmenuPage(CPropertyPane& pane, CPropertyRow& row)
{
    const std::optional<SPallatix3MenuContext> context = Pallatix3MenuContextOf(pane);
    const CPropertyRow* group = row.Parent();
    if (!context || !group)
        return;
    Pallatix3ThemeRecord& theme = *pane.Pallatix3Theme();
    const SPallatix3MainmenuLayout layout = Pallatix3MainmenuLayoutOf(*context, pane.ElementCode());

    if (row.Name() == ResourceText(kStringImageFileRow)) {
        for (const std::vector<int>* apps : {&layout.fixedApps, &layout.pageApps}) {
            for (const int app : *apps) {
                if (group->Name() == AppName(app)) {
                    ApplyImageSlot(pane, row, theme.MainMenuIcon[app], SlotFit::Pallatix3);
                    return;
                }
            }
        }
        return;
    }
    for (int colour = 0; colour < layout.colourGroups; ++colour) {
        if (group->Name() != ResourceText(kStringMainmenuColours + colour))
            continue;
        ColorStyleRecord& style = theme.Style[kFirstMenuColourStyle + colour];
        ApplyColorStylePallatix3(pane.Rows(), row, style);
        // The project keeps the main-menu background for the renderers of the other screens.
        if (colour == 0)
            pane.Pallatix3Project()->TargetInfo.BackgroundColorInfo = style;
        return;
    }
}
