#include "Panes/PropertyPageTables.h"

#include "Panes/NonTouchElementPages.h"
#include "Panes/NonTouchStylePages.h"
#include "Panes/PropertyPane.h"

void AddPropertyPageTables(CPropertyPane& pane)
{
    // The first table of a family answers a code that no table holds with its root page.
    pane.AddPageTable(PROJECT_NONTOUCH, &NonTouchStylePage);
    pane.AddPageTable(PROJECT_NONTOUCH, &NonTouchElementPage);
}
