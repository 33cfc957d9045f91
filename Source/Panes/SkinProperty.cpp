#include "Panes/SkinProperty.h"

#include "Data/PallatixProjectRecords.h"
#include "Data/ThemeCommon.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyPaneHost.h"
#include "Panes/SelectSkinDialog.h"
#include "Platform/PropertyRows.h"
#include "Platform/ResourceText.h"
#include "Platform/StringIds.h"

std::unique_ptr<CPropertyRow> MakeSkinPropertyRow(CPropertyRows& rows, const QString& value, SkinPicker picker)
{
    auto row = std::make_unique<CPropertyRow>(PropertyKind::Text, ResourceText(kStringSkin), value,
                                              ResourceText(kStringSkinDescription));
    // Only the picker's listed names may become the skin, never typed text.
    row->AllowEdit(false);
    row->SetButton(QStringLiteral("..."), [&rows, picker = std::move(picker)](CPropertyRow& clicked) {
        OpenSkinDialog(rows, clicked, picker);
    });
    return row;
}

void OpenSkinDialog(CPropertyRows& rows, CPropertyRow& row, const SkinPicker& picker)
{
    const std::optional<std::string> skin = picker(row.Value().toStdString());
    if (!skin)
        return;
    rows.SetValue(row, ToQString(*skin));
    rows.NotifyChanged(row);
}

SkinPicker SkinDialogPickerOf(CPropertyPane& pane)
{
    const Pallatix3ProjectRecord* project = pane.Pallatix3Project();
    const int platformIndex =
        project ? CThemeCommon::GetPallatixPlatformIndex(project->TargetInfo.Platform.Text()) : -1;
    return [resources = pane.Host().ResourcesFolder(), platformIndex](const std::string& currentSkin) {
        return RunSelectSkinDialog(resources, platformIndex, currentSkin);
    };
}
