#include "Panes/OrmoExportPages.h"

#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Panes/OrmoChecks.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneHost.h"
#include "Panes/TouchSharedItems.h"
#include "Platform/Prompter.h"
#include "Platform/PropertyRows.h"
#include "Platform/ResourceText.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace {

// The folder and file name of a path chosen through the file chooser; nullopt for a value
// without a folder.
std::optional<std::pair<std::filesystem::path, std::string>> SplitChosenPath(const QString& value)
{
    const std::string chosen = value.toStdString();
    const std::size_t separator = chosen.find_last_of("/\\");
    if (separator == std::string::npos)
        return std::nullopt;
    return std::pair {std::filesystem::path(chosen.substr(0, separator + 1)), chosen.substr(separator + 1)};
}

} // namespace

void BuildPallatix4ManifestPage(CPropertyPane& pane)
{
    const Pallatix4ProjectRecord* project = pane.Pallatix4Project();
    if (project == nullptr)
        return;
    CPropertyRow* group = AddManifestGroup(pane, project->ORMOExportInfo);
    CPropertyRows& rows = pane.Rows();
    rows.Expand(*group, true);
    rows.SetCurrent(group);
}

void ApplyOrmo2Export(CPropertyPane& pane, CPropertyRow& row)
{
    Pallatix4ProjectRecord* project = pane.Pallatix4Project();
    const Pallatix4ThemeRecord* theme = pane.Pallatix4Theme();
    const QString group = row.Parent() ? row.Parent()->Name() : row.Name();
    if (project == nullptr || theme == nullptr || group != ResourceText(kStringManifest))
        return;
    const auto chosen = SplitChosenPath(row.Value());
    if (!chosen)
        return;
    PathField& manifest = project->ORMOExportInfo.manifest;
    const PixelSize lcd = CThemeCommon::ParseSize(theme->Lcd);
    const OrmoManifestFileCheck result = CheckOrmoManifestFile(
        PROJECT_ORMO_2X, CThemeCommon::GetScreenClass(lcd.width, lcd.height), chosen->first, chosen->second);
    if (result.check == OrmoManifestCheck::Accepted) {
        (void)pane.ImportFile(row, manifest);
        return;
    }
    if (const int message = OrmoManifestMessageId(result.check))
        Prompt(ResourceString(message), PromptButtons::Ok, PromptIcon::Warning);
    // The reader's own account of a file it could not parse.
    for (const std::string& text : XmlLoadErrorTexts(result.load))
        Prompt(text, PromptButtons::Ok, PromptIcon::Error);
    // A refused manifest leaves no name behind, in the record or on the row.
    manifest.Clear();
    pane.Rows().SetValue(row, QString());
}
