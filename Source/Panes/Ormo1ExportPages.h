#pragma once

// The ormo 1.x export pages of the Pallatix 3.0 pages: the application's manifest (element codes
// 21 and 22) and its main-menu icon and launch image (code 23). A chosen file is kept only when it
// passes the ormo checks for the handset's screen; a refused one empties its field.

class CPropertyPane;
class CPropertyRow;

void BuildOrmoManifestPage(CPropertyPane& pane);
void BuildOrmoExportImagesPage(CPropertyPane& pane);
// The file row of either page: the check of its group ("Manifest", "Mainmenu Icon", "Launch
// Image"), then the import into "ThemeData" or the refusal.
void ApplyOrmo1Export(CPropertyPane& pane, CPropertyRow& row);
