#include "Panes/OrmoExportPages.h"

#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Panes/OrmoChecks.h"
#include "Panes/PropertyPane.h"
#include "Panes/TouchSharedItems.h"
#include "Platform/Prompter.h"
#include "Platform/PropertyRows.h"
#include "Platform/ResourceText.h"
#include "Platform/StringTable.h"

#include <filesystem>
#include <optional>
#include <string>

namespace {

constexpr int kStringManifest = 4267;
constexpr int kStringManifestFilter = 4268;
constexpr int kStringManifestFile = 4320;
constexpr int kStringSourceFileDescription = 3209;
constexpr int kStringMainmenuIcon = 4262;
constexpr int kStringLaunchImage = 4263;
constexpr int kStringPngFilter = 4279;
constexpr int kStringLaunchImageFilter = 4329;

// A path chosen through the file chooser: its folder and file name.
struct SChosenFile {
    std::filesystem::path folder;
    std::string name;
};

std::optional<SChosenFile> SplitChosenPath(const QString& value)
{
    const std::string chosen = value.toStdString();
    const std::size_t separator = chosen.find_last_of("/\\");
    if (separator == std::string::npos)
        return std::nullopt;
    return SChosenFile {chosen.substr(0, separator + 1), chosen.substr(separator + 1)};
}

void WarnOk(int messageId)
{
    Prompt(ResourceString(messageId), PromptButtons::Ok, PromptIcon::Warning);
}

void BuildManifestPage(CPropertyPane& pane, const PathField& manifest)
{
    CPropertyRows& rows = pane.Rows();
    CPropertyRow* group =
        rows.AddRow(std::make_unique<CPropertyRow>(PropertyKind::Group, ResourceText(kStringManifest)));
    auto file = std::make_unique<CPropertyRow>(PropertyKind::File, ResourceText(kStringManifestFile),
                                               ToQString(manifest.Text()), ResourceText(kStringSourceFileDescription));
    file->SetFileFilter(ResourceText(kStringManifestFilter));
    rows.AddSubRow(*group, std::move(file));
    rows.Expand(*group, true);
    rows.SetCurrent(group);
}

// A refused manifest leaves no name behind, in the record or on the row.
void RefuseManifest(CPropertyPane& pane, CPropertyRow& row, PathField& manifest)
{
    manifest.Clear();
    pane.Rows().SetValue(row, QString());
}

void ApplyManifest(CPropertyPane& pane, CPropertyRow& row, ProjectType family, const SizeRecord& lcd,
                   PathField& manifest)
{
    const std::optional<SChosenFile> chosen = SplitChosenPath(row.Value());
    if (!chosen)
        return;
    const int screenClass =
        CThemeCommon::GetScreenClass(LeadingDecimal(lcd.width.Text()), LeadingDecimal(lcd.height.Text()));
    const OrmoManifestFileCheck result = CheckOrmoManifestFile(family, screenClass, chosen->folder, chosen->name);
    if (result.check == OrmoManifestCheck::Accepted) {
        pane.ImportFile(row, manifest);
        return;
    }
    if (const int message = OrmoManifestMessageId(result.check))
        WarnOk(message);
    for (const std::string& text : XmlLoadErrorTexts(result.load))
        Prompt(text, PromptButtons::Ok, PromptIcon::Error);
    RefuseManifest(pane, row, manifest);
}

void ApplyExportImage(CPropertyPane& pane, CPropertyRow& row, OrmoExportImage image, ImageSlotRecord& slot,
                      const SizeRecord& lcd)
{
    if (!SplitChosenPath(row.Value()))
        return;
    const int screenClass =
        CThemeCommon::GetScreenClass(LeadingDecimal(lcd.width.Text()), LeadingDecimal(lcd.height.Text()));
    if (const int refusal = OrmoExportImageRefusal(image, screenClass, row.Value().toStdString())) {
        WarnOk(refusal);
        slot.src.Clear();
        slot.width.Clear();
        slot.height.Clear();
        pane.Rows().SetValue(row, QString());
        if (CPropertyRow* sizeRow = row.Parent() ? row.Parent()->SubRow(1) : nullptr)
            pane.Rows().SetValue(*sizeRow, SlotSizeText(0, 0));
        return;
    }
    ApplyImageSlot(pane, row, slot, SlotFit::Pallatix3);
}

} // namespace

void BuildOrmoManifestPage(CPropertyPane& pane)
{
    if (Pallatix3ProjectRecord* project = pane.Pallatix3Project())
        BuildManifestPage(pane, project->ORMOExportInfo.manifest);
}

void BuildPallatix4ManifestPage(CPropertyPane& pane)
{
    if (Pallatix4ProjectRecord* project = pane.Pallatix4Project())
        BuildManifestPage(pane, project->ORMOExportInfo.manifest);
}

void BuildOrmoExportImagesPage(CPropertyPane& pane)
{
    Pallatix3ProjectRecord* project = pane.Pallatix3Project();
    if (project == nullptr)
        return;
    CPropertyRows& rows = pane.Rows();
    CPropertyRow* icon = AddImageSlotGroup(rows, ResourceText(kStringMainmenuIcon),
                                           project->ORMOExportInfo.MainmenuIcon, kStringPngFilter);
    CPropertyRow* launch = AddImageSlotGroup(rows, ResourceText(kStringLaunchImage),
                                             project->ORMOExportInfo.LaunchImage, kStringLaunchImageFilter);
    rows.Expand(*launch, false);
    rows.Expand(*icon, true);
    rows.SetCurrent(icon);
}

void ApplyOrmo1Export(CPropertyPane& pane, CPropertyRow& row)
{
    Pallatix3ProjectRecord* project = pane.Pallatix3Project();
    Pallatix3ThemeRecord* theme = pane.Pallatix3Theme();
    if (project == nullptr || theme == nullptr)
        return;
    const QString group = row.Parent() ? row.Parent()->Name() : row.Name();
    OrmoExportInfoRecord& files = project->ORMOExportInfo;
    if (group == ResourceText(kStringManifest))
        ApplyManifest(pane, row, PROJECT_ORMO_1X, theme->Lcd, files.manifest);
    else if (group == ResourceText(kStringMainmenuIcon))
        ApplyExportImage(pane, row, OrmoExportImage::MainmenuIcon, files.MainmenuIcon, theme->Lcd);
    else if (group == ResourceText(kStringLaunchImage))
        ApplyExportImage(pane, row, OrmoExportImage::LaunchImage, files.LaunchImage, theme->Lcd);
}

void ApplyOrmo2Export(CPropertyPane& pane, CPropertyRow& row)
{
    Pallatix4ProjectRecord* project = pane.Pallatix4Project();
    Pallatix4ThemeRecord* theme = pane.Pallatix4Theme();
    if (project == nullptr || theme == nullptr)
        return;
    const QString group = row.Parent() ? row.Parent()->Name() : row.Name();
    if (group == ResourceText(kStringManifest))
        ApplyManifest(pane, row, PROJECT_ORMO_2X, theme->Lcd, project->ORMOExportInfo.manifest);
}
