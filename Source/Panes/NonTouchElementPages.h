#pragma once

// The property pages of a feature-phone project's basic images, idle screen and main menu: a
// builder that fills the pane's emptied rows from the records and an applier that writes an
// edited row back. Pages that change shape with an edit (a type, a frame count) build themselves
// again from the records; the row edited is gone afterwards.

#include "Panes/PropertyPage.h"

#include <optional>

class CPropertyPane;
class CPropertyRow;
struct NonTouchProjectRecord;
struct NonTouchThemeRecord;

// The page of a basic-image, idle or main-menu element code; nullopt for any other code.
std::optional<SPropertyPage> NonTouchElementPage(int code);

// The idle pages.
void BuildBasicComponentPage(CPropertyPane& pane);
void ApplyBasicComponent(CPropertyPane& pane, CPropertyRow& row);
void BuildIdleTypePage(CPropertyPane& pane);
void ApplyIdleType(CPropertyPane& pane, CPropertyRow& row);
void BuildIdleBackgroundPage(CPropertyPane& pane);
void ApplyIdleBackground(CPropertyPane& pane, CPropertyRow& row);
void BuildIdleObjectPage(CPropertyPane& pane);
void ApplyIdleObject(CPropertyPane& pane, CPropertyRow& row);

// The main-menu pages.
void BuildMainmenuTypePage(CPropertyPane& pane);
void ApplyMainmenuType(CPropertyPane& pane, CPropertyRow& row);
void BuildMainmenuBackgroundPage(CPropertyPane& pane);
void ApplyMainmenuBackground(CPropertyPane& pane, CPropertyRow& row);
void BuildIconPositionPage(CPropertyPane& pane);
void ApplyIconPosition(CPropertyPane& pane, CPropertyRow& row);
void BuildIconTitlePositionPage(CPropertyPane& pane);
void ApplyIconTitlePosition(CPropertyPane& pane, CPropertyRow& row);
void BuildFocusBgAnimPositionPage(CPropertyPane& pane);
void ApplyFocusBgAnimPosition(CPropertyPane& pane, CPropertyRow& row);
void BuildFocusBgAnimationPage(CPropertyPane& pane);
void ApplyFocusBgAnimation(CPropertyPane& pane, CPropertyRow& row);
void BuildFocusMenuAnimationPage(CPropertyPane& pane);
void ApplyFocusMenuAnimation(CPropertyPane& pane, CPropertyRow& row);
void BuildUnfocusMenuAnimationPage(CPropertyPane& pane);
void ApplyUnfocusMenuAnimation(CPropertyPane& pane, CPropertyRow& row);

// The idle objects' colours and sizes (network name, date, time) and the dialling font's colour
// into the project's fonts, which the handset draws them with.
void SyncIdleFontsToProject(const NonTouchThemeRecord& theme, NonTouchProjectRecord& project);
