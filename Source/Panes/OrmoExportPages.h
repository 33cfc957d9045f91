#pragma once

// The manifest page of an ormo 2.x project's application package ("ormo Export" in the tree). A
// manifest the author picks passes the checks of Panes/OrmoChecks.h before it is copied into
// "ThemeData" and named in the project record's ormo export information; one that fails is
// refused with a warning and its field emptied. (The ormo 1.x pages are Panes/Ormo1ExportPages.h.)

class CPropertyPane;
class CPropertyRow;

// Family 3, element codes 16 and 17: the "Manifest" group with its "Manifest File" row.
void BuildPallatix4ManifestPage(CPropertyPane& pane);
// The apply of the edited "Manifest File" row. A value that names no folder (not chosen through
// the file chooser) changes nothing.
void ApplyOrmo2Export(CPropertyPane& pane, CPropertyRow& row);
