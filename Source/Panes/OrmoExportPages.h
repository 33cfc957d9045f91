#pragma once

// The property pages of an ormo project's application package ("ormo Export" in the tree): the
// "Manifest" page of both ormo families and the ormo 1.x "Images" page with the application's
// main-menu icon and launch image. A file the author picks passes the checks of
// Panes/OrmoChecks.h before it is copied into "ThemeData" and named in the project record's ormo
// export information; a file that fails is refused with a warning and its field emptied.

class CPropertyPane;
class CPropertyRow;

// Family 2 (element codes 21 and 22) and family 3 (codes 16 and 17): the "Manifest" group with
// its "Manifest File" row.
void BuildOrmoManifestPage(CPropertyPane& pane);
void BuildPallatix4ManifestPage(CPropertyPane& pane);
// Family 2, code 23: the "Mainmenu Icon" and "Launch Image" image-slot groups.
void BuildOrmoExportImagesPage(CPropertyPane& pane);

// The applies of an edited file row of these pages, for family 2 (codes 21 to 23) and family 3
// (codes 16 and 17). A value that names no folder (not chosen through the file chooser) changes
// nothing.
void ApplyOrmo1Export(CPropertyPane& pane, CPropertyRow& row);
void ApplyOrmo2Export(CPropertyPane& pane, CPropertyRow& row);
