#pragma once

// The main-menu pages of the Pallatix 3.0 families (element codes 5 to 11): one image-slot group
// per main-menu application of the page, after the three fixed applications of every ormo 1.x
// page, and on feature phones with touch the main-menu colour groups.
//
// Which applications a page holds is worked out once, from the project's family, handset model
// and page size, and both the page builder and its applier read it, so a group is always applied
// to the slot it shows.

#include <QStringList>

#include <optional>
#include <vector>

class CPropertyPane;
class CPropertyRow;

struct SPallatix3MenuContext {
    bool featureTouch = false; // family 1 (a KEL3 handset): no fixed applications, colour groups
    bool tamblo = false;       // the handset "QZ-M7781(Tamblo)": one colour group less
    int pageSize = 0;          // the project's MainmenuNum: applications per page
    int lastMainMenuItem = 0;  // the main frame's: page applications run from 3 to this one - 1
};

struct SPallatix3MainmenuLayout {
    std::vector<int> fixedApps; // application indices shown on every page (ormo 1.x: 0, 1, 2)
    std::vector<int> pageApps;  // application indices of this page, in order
    int firstPageApp = 3;       // the application whose slot is the page's slot base
    int colourGroups = 0;       // leading entries of the main-menu colour list shown
};

// The page of element code 5 to 11; a page size below 1 gives a page without page applications.
SPallatix3MainmenuLayout Pallatix3MainmenuLayoutOf(const SPallatix3MenuContext& context, int code);
// The page's top-level group names, in the order the page shows them.
QStringList Pallatix3MainmenuGroupNames(const SPallatix3MainmenuLayout& layout);

// The context of the bound Pallatix 3.0 project; nullopt without one.
std::optional<SPallatix3MenuContext> Pallatix3MenuContextOf(CPropertyPane& pane);

void BuildPallatix3MainmenuPage(CPropertyPane& pane);
// An application's "Image File" row: the image-slot apply on its main-menu icon slot; a colour
// row: the colour apply, the first colour (the main-menu background) also copied into the
// project's background colour.
void ApplyPallatix3MainmenuPage(CPropertyPane& pane, CPropertyRow& row);
