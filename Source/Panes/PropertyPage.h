#pragma once

// A property page: the builder that fills the pane's rows for one element and the applier that
// writes an edited row back into the records. Rows carry no data of their own, so an applier
// finds the edited field from the row's name and its parents' names (RowPathIs).
//
// Each family keeps its pages in a table function: code in, page out, nullopt for a code the
// table does not hold. The pane asks the tables of the open project's family in turn and falls
// back to the family's root page.

#include <optional>

class CPropertyPane;
class CPropertyRow;

struct SPropertyPage {
    void (*build)(CPropertyPane& pane) = nullptr;
    // nullptr: the page applies nothing.
    void (*apply)(CPropertyPane& pane, CPropertyRow& row) = nullptr;
};

using PropertyPageTable = std::optional<SPropertyPage> (*)(int code);
