#pragma once

// The view's panes as the main frame holds them. The property pane takes part; the element tree,
// the screen previews and the strip still ignore the view's requests, as CNoViewPanes does.

#include "ViewPanes.h"

class CPropertyWnd;

class CFramePanes : public CNoViewPanes {
public:
    // The pane belongs to the main frame, which outlives the view that holds this object.
    explicit CFramePanes(CPropertyWnd& propertyPane) : m_propertyPane(propertyPane) { }

    void BindProject(const OpenProjectRecords& project) override;
    void UnbindProject() override;
    void ShowElement(int code) override;
    void SetMenuItemIndex(int index) override;
    void SetCurrentFrame(int frame) override;
    // -1 while no main-menu animation group was selected.
    int SelectedMenuPosition() const override;
    std::string Caption() const override;

private:
    CPropertyWnd& m_propertyPane;
};
