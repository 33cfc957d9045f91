#pragma once

// The property grid's own work beside showing the page, without its widget: it keeps the canvas
// and the strip in step with the selected row (which object of the element the row stands for),
// and runs the delete commands of the feature-phone images and the ringtones. The grid widget
// shows the context menu that ContextMenu lists. UI thread only.

#include "Data/ProjectType.h"

#include <string>
#include <vector>

class CPropertyPane;
class CPropertyRow;

// What a selected row stands for on the canvas, and what else the selection moves.
struct SSelectionTarget {
    // The view's selection kind: family 0 the screen element kind, the other families the row's
    // item within the element; -1 for none.
    int kind = -1;
    std::string text;     // the text handed to the view with the kind
    bool callView = true; // false: nothing is handed to the view
    // Family 0: the main-menu item the row's group names (its first sub-row's number), and for the
    // menu animations that first sub-row's "Menu Pos" text.
    int menuItem = 0;
    bool hasMenuPos = false;
    std::string menuPos;
    // Families 1 and 2: the row belongs to this element of the page shown (14 or 15); -1 when it
    // belongs to the element shown.
    int element = -1;
};

// What the sync knows besides the row.
struct SSelectionContext {
    ProjectType family = PROJECT_NONTOUCH;
    int code = 0;          // the element code of the page shown
    int previousKind = -1; // kept where a row names nothing
    // Families 1 to 3, the main-menu pages.
    int pageSize = 12;
    int pageItemCount = 0; // items on the page shown
    int lastMainMenuItem = 33;
    int platformIndex = 4;
    std::vector<int> dockMenuItems; // family 3
    std::vector<int> pageMenuItems; // family 3
};

// The selection target of row on the page of context.code.
SSelectionTarget SelectionTarget(const SSelectionContext& context, const CPropertyRow& row);
// Family 0: the name of the animation frame group ("Animation 3") that row belongs to; empty for
// the animation's own rows.
std::string FrameText(const CPropertyRow& row);

// A delete command of the grid's context menu.
struct SDeleteMenuEntry {
    int command;
    std::string text;
    bool enabled;
};

class CPropertyCtrl {
public:
    // Takes the selection changes of the pane's rows and runs after every edit the pane applies.
    explicit CPropertyCtrl(CPropertyPane& pane);
    ~CPropertyCtrl();
    CPropertyCtrl(const CPropertyCtrl&) = delete;
    CPropertyCtrl& operator=(const CPropertyCtrl&) = delete;

    // Hands the current row's target to the view, the strip and the tree; nothing without one.
    void SyncSelection();
    int ItemKind() const { return m_nItemKind; }
    const std::string& SelText() const { return m_strSelText; }
    int MenuItem() const { return m_nMenuItem; }
    std::string GetSelectedMenuPos() const { return m_strMenuPos; }

    // The entries of a right click on the page shown: the image deletes of the feature-phone
    // "Basic Component" page; none on any other page.
    std::vector<SDeleteMenuEntry> ContextMenu() const;
    // Whether command (32807, 32832 to 32834, 33001 to 33004) has something to delete.
    bool IsDeleteEnabled(int command) const;
    // Asks, then empties the fields, builds the page again and takes the undo step; false when
    // nothing was deleted.
    bool RunDeleteCommand(int command);

private:
    SSelectionContext Context() const;

    CPropertyPane& m_pane;
    int m_nItemKind = -1;
    std::string m_strSelText;
    std::string m_strMenuPos;
    int m_nMenuItem = 1;
};
