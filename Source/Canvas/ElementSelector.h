#pragma once

// The canvas's selection and how it follows the author: the element codes chosen in the tree,
// the screens chosen in the preview pane, the property rows chosen on the page, the frames
// chosen in the strip, and the step undo or redo lands on. It keeps the renderers' selection,
// the panes and the model's selection of the step in step with it. Edits made by the canvas
// pass through Edit, which gives the step the canvas's selection. UI thread only.

#include "Canvas/CanvasMainMenu.h"
#include "Canvas/CanvasScreens.h"
#include "Canvas/CanvasSelection.h"
#include "Canvas/CanvasSurface.h"
#include "Data/NonTouchElementKind.h"
#include "Frame/ViewPanes.h"
#include "Model/ProjectModel.h"

#include <string>

class CElementSelector {
public:
    // Everything given outlives the selector.
    CElementSelector(CanvasSelection& selection, CProjectModel& model, CCanvasScreens& screens,
                     CCanvasMainMenu& mainMenu, IViewPanes& panes, ICanvasSurface& surface)
        : m_sel(selection), m_model(model), m_screens(screens), m_mainMenu(mainMenu), m_panes(panes), m_surface(surface)
    {
    }

    CanvasSelection& Selection() { return m_sel; }
    const CanvasSelection& Selection() const { return m_sel; }
    // The feature-phone kind the selection's sub-item holds; None for a number that is no kind
    // (0 before the first selection).
    NonTouchKind SubItemKind() const;
    // The selection the canvas shows, as the model keeps it.
    ModelSelection CurrentSelection() const;

    // A project of type is about to be bound: the selection starts on its first scene.
    void Bind(ProjectType type);
    // Runs change through the model's door with the canvas's selection as the step's.
    bool Edit(std::string stepName, const CProjectModel::Change& change);

    // WM_SELECT_ELEMENT, WM_SHOW_SCREEN, WM_PROPERTY_APPLIED and WM_FRAME_SELECTED.
    void OnSelectElement(int code);
    void OnShowScreen(int scene);
    void OnPropertyApplied();
    void SelectFrameNonTouch(int frame);
    void SelectComponentPallatix(int code, int item);
    // A property row was chosen: selects on the canvas what its text and number name (family 0:
    // a screen element kind; the others: the item within the element).
    void SelectByPropertyName(const std::string& rowText, int number);
    void ShowElementInPanes(int code);
    // Family 0, the context menus: select an element by its screen element kind.
    void SelectMainMenuElement(NonTouchKind kind);
    void SelectIdleElement(NonTouchKind kind);
    // After undo or redo: the canvas and panes show the step the model landed on.
    void ShowRestoredStep();
    // The scene shown becomes the current step's.
    void SetUndoScene(int scene);
    void SetPaneMenuItem(int index);
    void SelectTreeItemOfCode(int code);

    // Pane refreshes that wait for the next paint, because the renderers compute the selected
    // item while they draw.
    void DeferSlotAndRowRefresh();
    void RunDeferredPaneRefreshes();

private:
    // A restored step that names another element than the idle screen frames leaves nothing
    // framed there, so the canvas never frames what the panes do not show.
    void DropStaleIdleFrame();
    void SelectElementNonTouch(int code, int sceneAtEntry);
    void SelectElementPallatix(int code, int sceneAtEntry);
    void ShowScreenNonTouch(int scene);
    void ShowScreenPallatix(int scene);
    void SelectByPropertyNameNonTouch(const std::string& rowText, int number);
    void SelectByPropertyNamePallatix(const std::string& rowText, int item);

    CanvasSelection& m_sel;
    CProjectModel& m_model;
    CCanvasScreens& m_screens;
    CCanvasMainMenu& m_mainMenu;
    IViewPanes& m_panes;
    ICanvasSurface& m_surface;
    bool m_bUpdatePropertyPage = false;
    bool m_bUpdateStrip = false;
    bool m_bUpdateStripSlot = false;
    bool m_bUpdatePropertySelection = false;
};
