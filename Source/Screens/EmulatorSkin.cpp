#include "Screens/EmulatorSkin.h"

#include "Data/Painter.h"
#include "Data/ThemeCommon.h"
#include "Platform/StoredPath.h"

#include <algorithm>

namespace {

constexpr std::string_view kNoParticularHandset = "TBD";
// The smallest window an emulator opens with, whatever the skin gave.
constexpr PixelSize kMinimumWindow = {120, 160};

struct ScaleRow {
    int screenClass;
    int percent;
};

constexpr ScaleRow kScaleByClass[] = {
    {0, 200}, {1, 100}, {2, 100}, {3, 100}, {5, 50},
};

// Finds the row to use; the members of the table hold it afterwards.
// The workbook gives the screen's size in the window, that is at the emulator's scale.
WorkbookScan FindSkinRow(CEmulatorSkinDB& table, std::string_view model, std::string_view fallback, PixelSize screen)
{
    if (!model.empty() && model != kNoParticularHandset) {
        const WorkbookScan found = table.FindModel(model);
        if (found != WorkbookScan::NotFound)
            return found;
    }
    if (!fallback.empty()) {
        const WorkbookScan found = table.FindModel(fallback);
        if (found != WorkbookScan::NotFound)
            return found;
    }
    return table.Scan([&] { return table.ScreenWidth == screen.width && table.ScreenHeight == screen.height; });
}

void PlaceImages(EmulatorSkinLayout& layout, PixelSize screen)
{
    auto& images = layout.images;
    const PixelSize top = images[SKIN_TOP].size;
    const PixelSize left = images[SKIN_LEFT].size;
    images[SKIN_TOP].position = {0, 0};
    images[SKIN_LEFT].position = {0, top.height};
    images[SKIN_RIGHT].position = {left.width + screen.width, top.height};
    images[SKIN_BOTTOM].position = {0, top.height + screen.height};
    layout.window = {images[SKIN_RIGHT].position.x + images[SKIN_RIGHT].size.width,
                     images[SKIN_BOTTOM].position.y + images[SKIN_BOTTOM].size.height};
}

// The window holds at least the screen where the skin puts it, and never collapses.
void KeepScreenInWindow(EmulatorSkinLayout& layout, PixelSize screen)
{
    layout.window.width = std::max({layout.window.width, layout.drawOffset.x + screen.width, kMinimumWindow.width});
    layout.window.height = std::max({layout.window.height, layout.drawOffset.y + screen.height, kMinimumWindow.height});
}

} // namespace

CanvasZoom EmulatorScreenScale(int screenClass, CanvasZoom previous)
{
    for (const ScaleRow& row : kScaleByClass) {
        if (row.screenClass == screenClass)
            return CanvasZoom(row.percent);
    }
    return previous;
}

int EmulatorKeyAt(const EmulatorSkinLayout& layout, ThemePoint point)
{
    for (int key = 0; key < SKIN_KEY_COUNT; ++key) {
        const ThemeRect& r = layout.keys[static_cast<std::size_t>(key)];
        if (point.x >= r.x && point.x < r.x + r.width && point.y >= r.y && point.y < r.y + r.height)
            return key;
    }
    return -1;
}

EmulatorSkinProblem LoadEmulatorSkin(CEmulatorSkinDB& table, const std::filesystem::path& emulatorFolder,
                                     std::string_view modelName, std::string_view fallbackModel, PixelSize lcd,
                                     CanvasZoom scale, EmulatorSkinLayout& layout)
{
    layout = {};
    layout.scale = scale;
    const PixelSize screen = {layout.scale.ToDevice(std::max(0, lcd.width)),
                              layout.scale.ToDevice(std::max(0, lcd.height))};
    layout.screen = {0, 0, screen.width, screen.height};
    EmulatorSkinProblem problem;

    const WorkbookScan found = FindSkinRow(table, modelName, fallbackModel, screen);
    if (found != WorkbookScan::Found) {
        problem.bFailed = true;
        problem.strMessage = found == WorkbookScan::Failed ? table.LastError()
                                                           : "The emulator skin table has no skin for \"" +
                                                                 std::string(modelName) + "\" or its screen size.";
        KeepScreenInWindow(layout, screen);
        return problem;
    }

    layout.drawOffset = {table.DrowOffsetX, table.DrowOffsetY};
    layout.screen = {table.DrowOffsetX, table.DrowOffsetY, table.ScreenWidth, table.ScreenHeight};
    for (int key = 0; key < SKIN_KEY_COUNT; ++key) {
        const SkinKeyColumns& k = table.Keys[key];
        layout.keys[static_cast<std::size_t>(key)] = {k.X, k.Y, k.Width, k.Height};
    }
    const std::string* names[SKIN_SIDE_COUNT] = {&table.TopSkinImage, &table.LeftSkinImage, &table.RightSkinImage,
                                                 &table.BottomSkinImage};
    for (int side = 0; side < SKIN_SIDE_COUNT; ++side) {
        EmulatorSkinImage& image = layout.images[static_cast<std::size_t>(side)];
        const std::optional<std::filesystem::path> file =
            IsSafeStoredName(table.ModelName) ? ResolveStoredName(emulatorFolder, table.ModelName + "/" + *names[side])
                                              : std::nullopt;
        const PixelSize size = file ? CThemeCommon::GetImageSize(*file) : PixelSize {};
        if (size.width <= 0 || size.height <= 0) {
            if (!problem.bFailed)
                problem = {true, "The emulator skin image \"" + table.ModelName + "/" + *names[side] +
                                     "\" is missing or damaged."};
            continue;
        }
        image.file = *file;
        image.size = size;
    }
    PlaceImages(layout, screen);
    KeepScreenInWindow(layout, screen);
    return problem;
}

void DrawEmulatorSkin(const EmulatorSkinLayout& layout, CPainter& painter)
{
    for (const EmulatorSkinImage& image : layout.images) {
        if (!image.file.empty())
            painter.DrawImageScaled(image.file, 1.0, image.position.x, image.position.y);
    }
}
