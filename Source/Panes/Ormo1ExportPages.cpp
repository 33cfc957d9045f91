/*
 * Shows the ormo 1.x manifest and export images as property rows and decides, when one is edited,
 * whether the chosen file enters the project. ApplyOrmo1Export takes the edit: it needs both
 * project and theme, splits the row's path and picks the check by the group's name. The theme
 * supplies the screen size, the project's ORMOExportInfo the fields to write. An accepted file is
 * imported; a refused one has its record field and grid row emptied together, so the two stay in
 * step.
 */
#include "Panes/Ormo1ExportPages.h"

#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Data/XmlLayer.h"
#include "Panes/OrmoChecks.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneHost.h"
#include "Panes/TouchSharedItems.h"
#include "Platform/Prompter.h"
#include "Platform/ResourceText.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <string>

namespace {

struct SChosenFile {
    std::string folder; // up to and including the last separator
    std::string name;
};

// A value without a folder was not chosen through the file chooser.
std::optional<SChosenFile> ChosenFileOf(const CPropertyRow& row)
{
    const std::string chosen = row.Value().toStdString();
    // Either slash counts, whichever comes last: "C:/Work/icon.png" splits into "C:/Work/" and
    // "icon.png", and joining the two restores the path.
    const std::size_t separator = chosen.find_last_of("/\\");
    if (separator == std::string::npos)
        return std::nullopt;
    return SChosenFile {chosen.substr(0, separator + 1), chosen.substr(separator + 1)};
}

int ScreenClassOf(const Pallatix3ThemeRecord& theme)
{
    const PixelSize lcd = CThemeCommon::ParseSize(theme.Lcd);
    return CThemeCommon::GetScreenClass(lcd.width, lcd.height);
}

void Warn(int messageId)
{
    Prompt(ResourceString(messageId), PromptButtons::Ok, PromptIcon::Warning);
}

// Relies on ApplyOrmo1Export having found both project and theme; neither pointer is tested here.
void ApplyManifest(CPropertyPane& pane, CPropertyRow& row, const SChosenFile& chosen)
{
    PathField& manifest = pane.Pallatix3Project()->ORMOExportInfo.manifest;
    const OrmoManifestFileCheck result =
        CheckOrmoManifestFile(PROJECT_ORMO_1X, ScreenClassOf(*pane.Pallatix3Theme()), chosen.folder, chosen.name);
    if (result.check == OrmoManifestCheck::Accepted) {
        (void)pane.ImportFile(row, manifest);
        return;
    }
    // The reader's own account of a file it could not parse; the refusals have their warning.
    for (const std::string& text : XmlLoadErrorTexts(result.load))
        Prompt(text, PromptButtons::Ok, PromptIcon::Error);
    // An unreadable file has message id 0, so no warning follows the parser's own texts.
    if (const int message = OrmoManifestMessageId(result.check))
        Warn(message);
    // A refusal also drops the manifest kept before; the earlier path is not restored.
    manifest.Clear();
    pane.Rows().SetValue(row, QString());
}

void ApplyExportImage(CPropertyPane& pane, CPropertyRow& row, const SChosenFile& chosen, OrmoExportImage image)
{
    OrmoExportInfoRecord& info = pane.Pallatix3Project()->ORMOExportInfo;
    ImageSlotRecord& slot = image == OrmoExportImage::MainmenuIcon ? info.MainmenuIcon : info.LaunchImage;
    const int refusal =
        OrmoExportImageRefusal(image, ScreenClassOf(*pane.Pallatix3Theme()), chosen.folder + chosen.name);
    if (refusal == 0) {
        ApplyImageSlot(pane, row, slot, SlotFit::Pallatix3);
        return;
    }
    Warn(refusal);
    // Path and dimensions are cleared together, since a leftover size would describe an image that
    // is gone.
    slot.src.Clear();
    slot.width.Clear();
    slot.height.Clear();
    pane.Rows().SetValue(row, QString());
    // The size row is reached through the parent because the edited row is the file row; a missing
    // parent or sub-row is skipped.
    if (CPropertyRow* sizeRow = row.Parent() ? row.Parent()->SubRow(1) : nullptr)
        pane.Rows().SetValue(*sizeRow, SlotSizeText(0, 0));
}

} // namespace

void BuildOrmoManifestPage(CPropertyPane& pane)
{
    const Pallatix3ProjectRecord* project = pane.Pallatix3Project();
    if (!project)
        return;
    AddManifestGroup(pane, project->ORMOExportInfo);
    OpenGroups(pane.Rows(), {0});
}

void BuildOrmoExportImagesPage(CPropertyPane& pane)
{
    const Pallatix3ProjectRecord* project = pane.Pallatix3Project();
    if (!project)
        return;
    pane.SetCaption(QString::fromUtf8(ResourceString(kStringImages)));
    CPropertyRows& rows = pane.Rows();
    // ApplyOrmo1Export compares group names with these same string ids, so change them in both
    // places.
    AddImageSlotGroup(rows, ResourceText(kStringMainmenuIcon), project->ORMOExportInfo.MainmenuIcon, kStringPngFilter);
    AddImageSlotGroup(rows, ResourceText(kStringLaunchImage), project->ORMOExportInfo.LaunchImage,
                      kStringLaunchImageFilter);
    OpenGroups(rows, {0});
}

void ApplyOrmo1Export(CPropertyPane& pane, CPropertyRow& row)
{
    if (!pane.Pallatix3Project() || !pane.Pallatix3Theme())
        return;
    // The group's name tells which file was edited; a row without a parent stands for itself.
    const CPropertyRow& group = row.Parent() ? *row.Parent() : row;
    const std::optional<SChosenFile> chosen = ChosenFileOf(row);
    // A bare name such as "icon.png" ends here, with no message and the record unchanged.
    if (!chosen)
        return;
    if (group.Name() == ResourceText(kStringManifest))
        ApplyManifest(pane, row, *chosen);
    else if (group.Name() == ResourceText(kStringMainmenuIcon))
        ApplyExportImage(pane, row, *chosen, OrmoExportImage::MainmenuIcon);
    else if (group.Name() == ResourceText(kStringLaunchImage))
        ApplyExportImage(pane, row, *chosen, OrmoExportImage::LaunchImage);
}
