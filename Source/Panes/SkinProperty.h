#pragma once

// The "Skin" row of the Pallatix 3.0 submenu pages: the current colour skin's name, whose button
// opens the skin picker. A skin set there becomes the row's value and reaches the pane's apply
// road as an edit does; Cancel changes nothing.

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CPropertyPane;
class CPropertyRow;
class CPropertyRows;

// Runs a picker for the current skin: the listed skin set, or nullopt when nothing was set.
using SkinPicker = std::function<std::optional<std::string>(const std::string& currentSkin)>;

// The row (string 5500, description 3205) holding value; its button runs OpenSkinDialog.
std::unique_ptr<CPropertyRow> MakeSkinPropertyRow(CPropertyRows& rows, const QString& value, SkinPicker picker);

// Runs picker for the row's value; a skin set is stored in the row and reported as changed.
void OpenSkinDialog(CPropertyRows& rows, CPropertyRow& row, const SkinPicker& picker);

// The skin picker dialog for the pane's open Pallatix 3.0 handset (its platform decides whether
// the three "Default" skins are offered), with the samples of the host's resources folder.
SkinPicker SkinDialogPickerOf(CPropertyPane& pane);
