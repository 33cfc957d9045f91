#pragma once

// What the canvas's helpers (its tool, its commands and the element selector) ask of the canvas
// widget itself: drawing again, scrolling back, the zoom and the screen's origin, the preview
// files and the focus. CKivView is the one implementation. UI thread only.

#include "Data/ThemeValues.h"

#include <string>

class QWidget;

class ICanvasSurface {
public:
    virtual ~ICanvasSurface() = default;
    virtual QWidget* Widget() = 0;
    virtual void Repaint() = 0;
    // The next layout centres the screen again.
    virtual void ResetScroll() = 0;
    virtual void PropagateZoom() = 0;
    virtual float Zoom() const = 0;
    virtual void ZoomTo(float zoom) = 0;
    // Where the last layout put the screen's LCD corner, in device pixels of the viewport.
    virtual ThemePoint Origin() const = 0;
    virtual void SaveScenePreview() = 0;
    virtual void SaveAllPreviews() = 0;
    virtual void FocusCanvas() = 0;
    // Opens a project file; false when it did not open (the user has been told why).
    [[nodiscard]] virtual bool OpenProject(const std::string& path) = 0;
};
