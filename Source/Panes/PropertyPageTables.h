#pragma once

// Gives the property pane the page tables of every family, in the order it asks them.

class CPropertyPane;

void AddPropertyPageTables(CPropertyPane& pane);
