#pragma once

// The renderers of the open project's family, as the canvas and its helpers reach them: the one
// of a scene, the one in front, each renderer of the family once, and what is set on all of
// them. Holds no state of its own; the table, the model and the selection outlive it.

#include "Canvas/CanvasSelection.h"
#include "Canvas/ViewRenderers.h"
#include "Data/NonTouchChromeStyles.h"

#include <vector>

class CProjectModel;
class INonTouchMainMenu;

class CCanvasScreens {
public:
    CCanvasScreens(IViewRenderers& renderers, const CProjectModel& model, const CanvasSelection& selection)
        : m_renderers(renderers), m_model(model), m_selection(selection)
    {
    }

    IViewRenderers& Table() { return m_renderers; }
    // nullptr for a scene the family lacks.
    IScreenRenderer* RendererOf(Scene scene) const;
    IScreenRenderer* SceneRenderer() const;
    std::vector<IScreenRenderer*> FamilyRenderers() const;
    // The feature-phone main menu's own operations; nullptr in the other families.
    INonTouchMainMenu* NonTouchMainMenu() const;
    // Clears the selection of every renderer but keep's.
    void ClearSelections(Scene keep) const;
    // Family 0: what every screen draws over itself; the other families draw none.
    void SetStyleSample(StyleSample sample) const;

private:
    IViewRenderers& m_renderers;
    const CProjectModel& m_model;
    const CanvasSelection& m_selection;
};
