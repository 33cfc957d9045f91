#pragma once

// The element tree without its widget: the fixed hierarchy of each project family, the
// main-menu page items of the Pallatix families, and the element code that an item's text
// stands for. Items carry no data: the text is the only key, so the lookup works on the text the
// widget shows.

#include "Data/ProjectType.h"

#include <string>
#include <string_view>
#include <vector>

class CFrameSharedValues;
struct Pallatix3ProjectRecord;
struct Pallatix4ProjectRecord;

// The string table holds page texts for six pages only ("Mainmenu Page 1" to "Mainmenu Page 6"),
// and the element codes of pages end at 11.
inline constexpr int kMaxMainmenuPages = 6;

// One item of a filled tree, in depth-first order: level 0 is the root, an item is the child of
// the nearest item above it of the next lower level.
struct SElementTreeItem {
    std::string text;
    int level = 0;
};

// The number of main-menu pages: itemsOnPages items spread over pages of itemsPerPage, rounded
// up. The items per page come from a project file: they are held between 1 and 16 as the
// main-menu screens hold them, and the pages are cut to kMaxMainmenuPages.
int MainMenuPageCount(int itemsOnPages, int itemsPerPage);

// The main-menu pages of an open Pallatix project (families 1 to 3): the items per page of its
// project record, the items on pages from the main frame's main-menu values. 0 for family 0, an
// unknown family or a missing record.
int MainMenuPageCountOf(ProjectType type, const Pallatix3ProjectRecord* pallatix3,
                        const Pallatix4ProjectRecord* pallatix4, const CFrameSharedValues& frame);

class CElementTreeModel {
public:
    // The family's items with pages main-menu page items (families 1 to 3). A family outside 0 to
    // 3 has no items.
    void Fill(ProjectType projectType, int pages);
    void Clear();

    ProjectType Type() const { return m_nProjectType; }
    int MainmenuPages() const { return m_nMainmenuPages; }
    const std::vector<SElementTreeItem>& Items() const { return m_items; }

    // The element code of an item's text in the family of the last fill, compared exactly;
    // -1 for a text that is not in the family's list (the root, "Popup", an empty text).
    int GetElementCode(std::string_view text) const;

private:
    ProjectType m_nProjectType = PROJECT_NONTOUCH;
    int m_nMainmenuPages = 0;
    std::vector<SElementTreeItem> m_items;
};
