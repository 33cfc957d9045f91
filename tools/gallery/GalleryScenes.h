#pragma once

// The scenes of one showcase as the gallery shows them: each screen on the canvas at 100 % and in
// the emulator core in each of its states, each drawn while the painters are recorded and checked
// (GalleryChecks.h). A canvas scene also writes the screen's preview files first, as the view does
// after a load, so that the images drawn to be shown later (menu pages) are checked too.

#include "GalleryChecks.h"
#include "Screens/EmulatorTimers.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class CGalleryProject;
class IScreenRenderer;
struct PixelSize;

struct SceneShot {
    std::string caption;
    QImage image;
    std::vector<GalleryFinding> findings;
    // Where the findings on the scene's own image lie, to mark them on the sheet.
    std::vector<QRectF> marks;
};

// Draws the scene while recording: draw returns the scene's image and sets the phone screen's
// rectangle on it.
SceneShot Shoot(std::string caption, const std::function<QImage(QRectF& screen)>& draw);
// The renderer's canvas at 100 % over its whole extent; screen is the whole canvas.
QImage CanvasOf(IScreenRenderer& renderer, QRectF& screen);

// The gallery drives the emulators step by step: their timers never fire by themselves.
struct CStillTimers final : IEmulatorTimers {
    void StartTimer(int, int) override { }
    void StopTimer(int) override { }
};

// The scenes of each family; dataFolder holds the emulator skins.
std::vector<SceneShot> ShootNonTouch(CGalleryProject& project, const std::filesystem::path& dataFolder);
std::vector<SceneShot> ShootPallatix3(CGalleryProject& project, const std::filesystem::path& dataFolder);
std::vector<SceneShot> ShootPallatix4(CGalleryProject& project, const std::filesystem::path& dataFolder);
