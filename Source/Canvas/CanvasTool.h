#pragma once

// The canvas's tool: turns a press, a drag and a release of the left button, the right button
// and the keys on the canvas into a choice of element (the renderer answers what lies under the
// point, the tool has it chosen), and a drag or an arrow key into a move of the element, an edit
// made through the model's door as one "Position" step. During a drag the element follows the
// mouse in the live records; the release starts again from the press's records and makes the
// whole move inside the door. Points are device pixels of the viewport; the tool subtracts the
// screen's origin. UI thread only.

#include "Canvas/CanvasMainMenu.h"
#include "Canvas/CanvasScreens.h"
#include "Canvas/CanvasSurface.h"
#include "Canvas/ElementSelector.h"
#include "Data/NonTouchElementKind.h"
#include "Model/RecordSnapshot.h"
#include "Screens/ScreenHit.h"

#include <QPoint>
#include <QPointF>

#include <optional>
#include <vector>

class CCanvasTool {
public:
    // Everything given outlives the tool.
    CCanvasTool(CProjectModel& model, CCanvasScreens& screens, CCanvasMainMenu& mainMenu, CElementSelector& selector,
                IViewPanes& panes, ICanvasSurface& surface)
        : m_model(model), m_screens(screens), m_mainMenu(mainMenu), m_selector(selector), m_sel(selector.Selection()),
          m_panes(panes), m_surface(surface)
    {
    }

    // A new project: no button or key is held.
    void Reset()
    {
        m_bPressed = false;
        m_bDragMoved = false;
        m_Drag = {};
    }
    // The left button went down at position.
    void Press(const QPointF& position);
    // The mouse moved; false when the move is no drag of the tool's (the canvas passes it on).
    bool Drag(const QPointF& position, bool leftButtonDown);
    // A button went up; false when the release is not the tool's.
    bool Release(const QPointF& position, bool leftButton, bool takesInput);
    // The right button at position: selects like the left, without starting a drag.
    void RightClick(QPoint position);
    // A key went down or up; false when the tool does not take it.
    bool KeyDown(int qtKey, bool shiftHeld);
    bool KeyUp();

private:
    ThemePoint CanvasPoint(const QPointF& position) const;
    CanvasZoom Zoom() const;
    void PressNonTouch(ThemePoint point);
    void PressPallatix(ThemePoint point);
    void ReleaseNonTouch(ThemePoint point);
    // Family 0: the kind a click that hit hitKind selects in the current scene.
    NonTouchKind ClickKind(NonTouchKind hitKind);
    // The feature-phone kind that a renderer answered; None for a number that is no kind.
    static NonTouchKind NonTouchKindOf(int value);
    // Family 0, after the release: the strip and the property pane show what the click chose.
    void ShowReleasedSelection();
    // Family 0, after a drag that moved the element: the whole drag as one "Position" step.
    void CommitDrag();

    CProjectModel& m_model;
    CCanvasScreens& m_screens;
    CCanvasMainMenu& m_mainMenu;
    CElementSelector& m_selector;
    CanvasSelection& m_sel;
    IViewPanes& m_panes;
    ICanvasSurface& m_surface;

    // One move of a drag, in LCD pixels, as the mouse made it.
    struct DragMove {
        int dx = 0;
        int dy = 0;
    };
    // The drag of the left button: what the press hit, where the mouse was last, the records at
    // the press (kept at the first move) and the moves made since.
    struct DragState {
        ScreenHit element;
        ThemePoint last;
        std::optional<CRecordSnapshot> before;
        std::vector<DragMove> moves;
    };

    bool m_bPressed = false;
    bool m_bDragMoved = false;
    ThemePoint m_PressPoint;
    DragState m_Drag;
    // Where the LCD stood in the window while the left button is down.
    std::optional<ThemePoint> m_PressOrigin;
};
