#include "Panes/PropertyPageTables.h"

#include "Panes/NonTouchElementPages.h"
#include "Panes/NonTouchStylePages.h"
#include "Panes/Pallatix3Pages.h"
#include "Panes/Pallatix4Pages.h"
#include "Panes/PropertyPane.h"

void AddPropertyPageTables(CPropertyPane& pane)
{
    // The first table of a family answers a code that no table holds with its root page.
    pane.AddPageTable(PROJECT_NONTOUCH, &NonTouchStylePage);
    pane.AddPageTable(PROJECT_NONTOUCH, &NonTouchElementPage);
    pane.AddPageTable(PROJECT_FEATURE_TOUCH, &Pallatix3Page);
    pane.AddPageTable(PROJECT_ORMO_1X, &Pallatix3Page);
    pane.AddPageTable(PROJECT_ORMO_2X, &Pallatix4Page);
}
