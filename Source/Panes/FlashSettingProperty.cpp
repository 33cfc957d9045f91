#include "Panes/FlashSettingProperty.h"

#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Panes/FlashSettingDlg.h"
#include "Panes/PropertyPane.h"
#include "Platform/FixedField.h"
#include "Platform/PropertyRows.h"

bool RunFlashSettingDialogFor(CPropertyPane& pane, FlashSettingKind kind)
{
    Pallatix4ProjectRecord* project = pane.Pallatix4Project();
    const Pallatix4ThemeRecord* theme = pane.Pallatix4Theme();
    if (project == nullptr || theme == nullptr)
        return false;
    const int screenType =
        CThemeCommon::GetScreenClass(LeadingInt(theme->Lcd.width.Text()), LeadingInt(theme->Lcd.height.Text()));
    return RunFlashSettingDialog(kind, screenType, *project, *theme, pane.ThemeDataFolder());
}

std::unique_ptr<CPropertyRow> MakeFlashSettingRow(CPropertyPane& pane, const QString& name, const QString& value,
                                                  const QString& description, FlashSettingRunner runner)
{
    auto row = std::make_unique<CPropertyRow>(PropertyKind::Text, name, value, description);
    row->AllowEdit(false);
    row->SetButton(QStringLiteral("..."), [&pane, runner = std::move(runner)](CPropertyRow& clicked) {
        OpenFlashSetting(pane, clicked, runner);
    });
    return row;
}

void OpenFlashSetting(CPropertyPane& pane, CPropertyRow& row, const FlashSettingRunner& runner)
{
    const FlashSettingKind kind = row.Parent() ? FlashSettingKindOfGroup(row.Parent()->Name()) : FlashSettingKind::None;
    if (kind == FlashSettingKind::None || !runner(pane, kind))
        return;
    pane.Rows().NotifyChanged(row);
}
