#pragma once

// The Flash rows of the Pallatix 4.0 lock-screen and idle-wallpaper pages ("Flash File",
// "Resource Directory"): their value is a name the author does not type; the row's button opens
// the Flash setting dialog of the group the row sits in, and a dialog ended with Apply reaches
// the pane's apply road as an edit of the row does.

#include "Panes/FlashSettingModel.h"

#include <QString>

#include <functional>
#include <memory>

class CPropertyPane;
class CPropertyRow;

// Runs the Flash setting dialog of a kind for the pane's open project; true when it applied.
using FlashSettingRunner = std::function<bool(CPropertyPane& pane, FlashSettingKind kind)>;

// The designer's runner: the dialog over the pane's Pallatix 4.0 records and "ThemeData" folder,
// laid out for the screen class of the theme's LCD.
bool RunFlashSettingDialogFor(CPropertyPane& pane, FlashSettingKind kind);

std::unique_ptr<CPropertyRow> MakeFlashSettingRow(CPropertyPane& pane, const QString& name, const QString& value,
                                                  const QString& description,
                                                  FlashSettingRunner runner = RunFlashSettingDialogFor);

// The row's button: the kind is named by the row's group; a row in any other group opens nothing.
void OpenFlashSetting(CPropertyPane& pane, CPropertyRow& row, const FlashSettingRunner& runner);
