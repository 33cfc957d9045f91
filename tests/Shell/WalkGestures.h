#pragma once

// What the random walk does as an author would with the mouse and the keys: selections and drags
// in the frame and image strip through the strip's own input, a colour skin set in the Style
// page's skin row, and Save As through the frame's command and its dialog. Each gesture is picked
// by a number of the walk, so that a seed repeats it exactly.

#include <QPoint>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class CAnimationCtrl;
class CKivView;
class CMainFrame;
class CPropertyRows;
class IScreenRenderer;

// Points of the view's viewport, on a grid over the screen and a margin around it, where a press
// would take an element the renderer in front can move (feature phones: an idle object, a menu
// item's icon, title or focus background), asked through its query, which changes nothing. On
// the other families, whose elements do not move, the points where a press chooses an element.
std::vector<QPoint> ElementPoints(const CKivView& view, const IScreenRenderer& renderer);

// A plain click, Ctrl+click or Shift+click on a shown cell, a rubber band over some, or a turn of
// the wheel. False when the strip shows no cell to aim at.
bool PickInStrip(CAnimationCtrl& strip, std::uint32_t pick);
// Presses a shown cell (a selected one when there is one), moves and lets go over another shown
// cell: the frames selected move there, or the two slots swap. False without two cells.
bool DragInStrip(CAnimationCtrl& strip, std::uint32_t pick);
// Ctrl+C, Ctrl+X, Ctrl+V or Delete typed into the strip.
void TypeInStrip(CAnimationCtrl& strip, std::uint32_t pick);
// Chooses the Style page of a touch phone's submenu element and sets a listed skin in its skin
// row, as the skin picker hands its choice over. False where the page has no skin row.
bool ChooseSkin(CKivView& view, CPropertyRows& rows, std::uint32_t pick);
// Runs the frame's Save As command and fills in its dialog with the name and the location. False
// when the command or the dialog did not run.
bool SaveAsThroughDialog(CMainFrame& frame, const std::filesystem::path& location, const std::string& name);
