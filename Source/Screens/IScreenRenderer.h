#pragma once

// What the view, the emulators and the preview writers ask of every screen renderer. The view
// holds a table of (project family, scene) to renderer and calls only this; each renderer adds
// the operations of its own emulator and export writers.
//
// Coordinates: points given to QueryPoint and HitTest are device pixels relative to the
// screen's origin (the view has subtracted the origin; the zoom has not been divided out).
// Positions in records and the content extent are LCD pixels. Device and LCD pixels are mapped
// through CanvasZoom only.

#include "Data/CanvasZoom.h"
#include "Data/NonTouchChromeStyles.h"
#include "Data/ThemeValues.h"
#include "Screens/ScreenHit.h"

#include <QImage>

#include <filesystem>
#include <string>

class INonTouchMainMenu;

// What a press or a release of the left button asks of a hit test.
enum class HitMode : int {
    Release = 0,
    Press = 1,
};

// An element chosen in the panes. Feature-phone screens read the element's name text and its
// screen element kind; the Pallatix screens read the element code and the item within it.
// -1 in the field the renderer reads clears its selection.
struct ElementChoice {
    int nCode = -1;
    int nItem = 0;
    std::string strName;
    int nKind = -1;
};

class IScreenRenderer {
public:
    virtual ~IScreenRenderer() = default;

    // The project's "ThemeData" folder: theme images are read from it, some screens write into it.
    virtual void SetImageFolder(std::filesystem::path folder) = 0;
    // The data folder's "Resources" folder: chrome resources and the "Preview" folder.
    virtual void SetResourceFolder(std::filesystem::path folder) = 0;
    // True once the view has bound the records of a project of the renderer's family.
    virtual bool IsBound() const = 0;

    // The screen on the canvas with its LCD top-left corner at device pixel origin of the target,
    // at the zoom, with the selection framed. Draws nothing while unbound or for an empty screen.
    virtual void Draw(QImage& target, ThemePoint origin, CanvasZoom zoom) = 0;
    // True when Draw puts every pixel through painters built on the target (Data/Painter.h), so a
    // paint list can capture it; a renderer that writes the target itself answers false.
    virtual bool DrawsThroughPainters() const { return false; }
    // What a press or a release at the point would choose; changes nothing, neither the records
    // nor the selection nor what the next draw shows.
    virtual ScreenHit QueryPoint(HitMode mode, ThemePoint point, CanvasZoom zoom) const = 0;
    // Makes an answer of QueryPoint the selection (raising the element hit, bringing a screen or
    // page to the front) and returns the number the author's selection becomes (a screen
    // element kind, or an element code), -1 when nothing selectable was hit.
    virtual int Choose(const ScreenHit& hit) = 0;
    // The query and the choice in one, for a click that chooses whatever lies under it (a drag
    // keeps the query's answer to move what the press hit).
    int HitTest(HitMode mode, ThemePoint point, CanvasZoom zoom) { return Choose(QueryPoint(mode, point, zoom)); }
    // A selection made in the panes; returns the number now selected (-1 for none).
    virtual int SelectComponent(const ElementChoice& choice) = 0;
    // The number of the selection, as HitTest returns it; -1 for none.
    virtual int GetSelectedComponent() const = 0;
    // Moves the element a query answered by dx, dy LCD pixels, writing its new position into the
    // theme record. False (and nothing written) when the element does not move.
    virtual bool MoveElement(const ScreenHit& /*element*/, int /*dx*/, int /*dy*/) { return false; }
    // A key pressed on the canvas (the virtual-key numbers of Screens/VirtualKeys.h). True when a
    // record changed or the screen must be drawn again.
    virtual bool HandleKeyDown(int /*key*/, bool /*shiftHeld*/) { return false; }
    // The extent of what the screen draws, in LCD pixels, for the view's layout and scroll bars.
    virtual ThemeBounds ContentExtent() = 0;

    // The screen as its preview: exactly LCD-sized, zoom 100 %, no selection frame; null when
    // unbound or for an empty screen. Does not change the canvas's selection.
    virtual QImage RenderPreview() = 0;
    // Writes the screen's preview files (and what each screen derives from them). False when a
    // file could not be written or nothing is bound.
    [[nodiscard]] virtual bool SavePreview() = 0;

    // The screen in the emulator's state at the emulator's scale, its LCD corner at origin of the
    // target, without selection frames; the emulator's own steps are the renderer's. True when an
    // animation has just started and the emulator must start its timer.
    virtual bool DrawEmulatorScreen(QImage& target, float scale, ThemePoint origin) = 0;

    // Feature-phone screens: the style sample the chrome draws over the screen on the canvas and
    // in the emulator (never in previews). The other screens have none and ignore it.
    virtual void SetStyleSampleMode(StyleSample /*sample*/) { }
    // The feature-phone main menu's own operations; nullptr on every other screen.
    virtual INonTouchMainMenu* NonTouchMainMenu() { return nullptr; }
};
