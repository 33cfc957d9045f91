#pragma once

// The handset skin of an emulator window: four images around the phone screen, where the screen
// lies, the rectangle of each key, the screen's scale and the window size, from the emulator-skin
// workbook (Data/EmulatorSkinDB.h) and the skin images in the data folder's "Emulator" folder.
// All positions are window pixels.

#include "Data/CanvasZoom.h"
#include "Data/EmulatorSkinDB.h"
#include "Data/ThemeValues.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

class CPainter;

struct EmulatorSkinImage {
    std::filesystem::path file; // empty when the skin has no such image
    ThemePoint position;
    PixelSize size;
};

enum SkinImageSide : int { SKIN_TOP, SKIN_LEFT, SKIN_RIGHT, SKIN_BOTTOM, SKIN_SIDE_COUNT };

struct EmulatorSkinLayout {
    std::array<EmulatorSkinImage, SKIN_SIDE_COUNT> images;
    ThemePoint drawOffset;                         // the screen's top-left corner
    ThemeRect screen;                              // where the phone screen lies
    std::array<ThemeRect, SKIN_KEY_COUNT> keys {}; // by SkinKey
    CanvasZoom scale;                              // of the phone screen in the skin
    PixelSize window;                              // the client size the skin needs
};

// Why a skin could not be shown in full. The window still opens with the screen alone.
struct EmulatorSkinProblem {
    bool bFailed = false;
    std::string strMessage; // names the workbook, the model or the image
};

// The screen's scale by the screen-size class: 0 gives 200 %, 1 to 3 100 %, 5 50 %; 4 keeps the
// scale given.
CanvasZoom EmulatorScreenScale(int screenClass, CanvasZoom previous);

// The key whose rectangle holds the window point, first in the table's order; -1 for none.
int EmulatorKeyAt(const EmulatorSkinLayout& layout, ThemePoint point);

// Loads the skin of a model for an LCD size shown at scale. The model's row, else for an unknown
// model (or "TBD") fallbackModel's row when given, else the first row whose screen has the LCD's
// size at that scale. The model name names a folder inside emulatorFolder and never leads out of
// it. When the workbook, a row or an image is missing the layout holds the screen alone (never a
// zero-sized window) and the problem says why.
EmulatorSkinProblem LoadEmulatorSkin(CEmulatorSkinDB& table, const std::filesystem::path& emulatorFolder,
                                     std::string_view modelName, std::string_view fallbackModel, PixelSize lcd,
                                     CanvasZoom scale, EmulatorSkinLayout& layout);

// Draws the skin images at their window positions, natural size, whatever the painter's zoom.
void DrawEmulatorSkin(const EmulatorSkinLayout& layout, CPainter& painter);
