#pragma once

// Stand-ins for what the design view drives: a screen renderer and the panes, recording what the
// view asks of them.

#include "Canvas/ViewRenderers.h"
#include "Frame/ViewPanes.h"
#include "Project/OpenProject.h"
#include "Screens/IScreenRenderer.h"
#include "Screens/NonTouchMainMenuControls.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A screen with one selectable element: queries answer hitKind, choices select it, and a move of
// the element lands in whatever record fields onMove writes.
class FakeRenderer : public IScreenRenderer {
public:
    void SetImageFolder(std::filesystem::path folder) override { imageFolder = std::move(folder); }
    void SetResourceFolder(std::filesystem::path) override { }
    bool IsBound() const override { return bound; }
    void Draw(QImage& target, ThemePoint origin, CanvasZoom zoom) override
    {
        ++draws;
        lastOrigin = origin;
        lastZoom = zoom;
        if (fill)
            target.fill(*fill);
    }
    ScreenHit QueryPoint(HitMode mode, ThemePoint point, CanvasZoom) const override
    {
        hits.push_back({mode, point});
        return {.nNumber = hitKind};
    }
    int Choose(const ScreenHit& hit) override
    {
        selected = hit.nNumber;
        return selected;
    }
    int SelectComponent(const ElementChoice& choice) override
    {
        choices.push_back(choice);
        selected = choice.nKind != -1 ? choice.nKind : choice.nCode;
        return selected;
    }
    int GetSelectedComponent() const override { return selected; }
    bool MoveElement(const ScreenHit&, int dx, int dy) override
    {
        if (onMove)
            onMove(dx, dy);
        return true;
    }
    bool HandleKeyDown(int key, bool) override
    {
        keys.push_back(key);
        if (onMove)
            onMove(1, 0);
        return keyAnswer;
    }
    ThemeBounds ContentExtent() override { return content; }
    QImage RenderPreview() override { return {}; }
    bool SavePreview() override
    {
        ++previews;
        return true;
    }
    bool DrawEmulatorScreen(QImage&, float, ThemePoint) override { return false; }
    void SetStyleSampleMode(StyleSample sample) override { styleSample = sample; }

    struct Hit {
        HitMode mode;
        ThemePoint point;
    };
    bool bound = true;
    StyleSample styleSample = StyleSample::None;
    int hitKind = -1;
    int selected = -1;
    // What HandleKeyDown answers after it has moved the element.
    bool keyAnswer = true;
    ThemeBounds content {0, 0, 240, 320};
    std::optional<QRgb> fill;
    std::function<void(int dx, int dy)> onMove;
    std::filesystem::path imageFolder;
    // What was asked; a query is const to the canvas, the record is the fake's own.
    mutable std::vector<Hit> hits;
    std::vector<ElementChoice> choices;
    std::vector<int> keys;
    ThemePoint lastOrigin;
    CanvasZoom lastZoom;
    int draws = 0;
    int previews = 0;
};

// The feature-phone main menu: a click selects the item given, and the view's item operations
// are recorded.
class FakeMainMenu : public FakeRenderer, public INonTouchMainMenu {
public:
    struct SelectedItem {
        int position = -1;
        int number = -1;
    };
    INonTouchMainMenu* NonTouchMainMenu() override { return this; }
    void SetMenuKeys(const std::vector<std::string>* keys) override { menuKeys = keys; }
    int SetItemCount(int count) override
    {
        const int old = itemCount;
        itemCount = std::clamp(count, 0, 16);
        return itemCount - old;
    }
    int GetItemCount() const override { return itemCount; }
    void ResetItems() override { ++resets; }
    void ClearItemNames() override { ++nameClears; }
    void GetSelectedItem(int& position, int& number, NonTouchKind& kind) const override
    {
        const bool none = item.position == -1 && item.number == -1;
        position = item.position;
        number = item.number;
        kind = none ? NonTouchKind::None : NonTouchKindFromInt(selected).value_or(NonTouchKind::None);
    }
    int GetItemPosition(int position) const override { return position + 100; }
    void SetAnimationFrame(int frame) override { animationFrames.push_back(frame); }
    void SetDisplayMode(DisplayMode mode) override { displayMode = mode; }
    int EndDrag(const ScreenHit& hit) override
    {
        ++endDrags;
        return Choose(hit);
    }

    SelectedItem item;
    const std::vector<std::string>* menuKeys = nullptr;
    int itemCount = 0;
    int resets = 0;
    int nameClears = 0;
    int endDrags = 0;
    std::vector<int> animationFrames;
    DisplayMode displayMode = DisplayMode::Normal;
};

class FakePanes : public IViewPanes {
public:
    struct StripShown {
        ProjectType type;
        int code;
        int item;
        friend bool operator==(const StripShown&, const StripShown&) = default;
    };

    void BindProject(const CProjectModel&) override { ++binds; }
    void SelectTreeItemByText(std::string_view text, bool) override { treeTexts.emplace_back(text); }
    void ShowElement(int code) override { shownElements.push_back(code); }
    void RefreshProperties() override { ++refreshes; }
    void SelectElementRow(int code, int item) override { rows.push_back({code, item}); }
    void SetMenuItemIndex(int index) override { menuItem = index; }
    void SetCurrentFrame(int frame) override { currentFrame = frame; }
    int SelectedMenuPosition() const override { return menuPosition; }
    std::string Caption() const override { return {}; }
    void ShowStripElement(ProjectType type, int code, int item) override { stripShown.push_back({type, code, item}); }
    void SelectStripSlot(ProjectType, int item, int) override { selectedSlots.push_back(item); }
    void SelectStripFrame(std::string_view text) override { stripFrames.emplace_back(text); }
    SStripCommandState Strip() const override { return strip; }
    void RunStripCommand(ProjectType, StripImageCommand command) override { commands.push_back(command); }
    void AddFrameImage(const std::filesystem::path& file, int frameCount) override
    {
        addedFrames.push_back({file, frameCount});
    }
    bool ChangeFrameImage(const std::filesystem::path& file) override
    {
        changedFrames.push_back(file);
        return true;
    }
    bool DropFiles(ProjectType, const std::vector<std::filesystem::path>& files) override
    {
        dropped.push_back(files);
        return true;
    }
    void RepaintPreviews() override { ++previewRepaints; }

    int binds = 0;
    std::vector<std::string> treeTexts;
    std::vector<int> shownElements;
    int refreshes = 0;
    std::vector<std::pair<int, int>> rows;
    int menuItem = -2;
    int currentFrame = -1;
    int menuPosition = -1;
    std::vector<std::string> stripFrames;
    std::vector<StripShown> stripShown;
    std::vector<int> selectedSlots;
    SStripCommandState strip;
    std::vector<StripImageCommand> commands;
    std::vector<std::pair<std::filesystem::path, int>> addedFrames;
    std::vector<std::filesystem::path> changedFrames;
    std::vector<std::vector<std::filesystem::path>> dropped;
    int previewRepaints = 0;
};

// The four feature-phone scenes and the Pallatix ones filled with fakes, one per cell.
class FakeRenderers : public CRendererTable {
public:
    FakeRenderers()
    {
        for (const ProjectType type : kAllProjectTypes)
            for (int scene = 0; scene < kSceneCount; ++scene)
                Set(type, static_cast<Scene>(scene), &screens[ToInt(type)][scene]);
        // The lock screen is the Pallatix 4.0 idle renderer's.
        Set(PROJECT_ORMO_2X, Scene::Lock, &screens[ToInt(PROJECT_ORMO_2X)][0]);
        Set(PROJECT_NONTOUCH, Scene::MainMenu, &mainMenu);
        SetBinder([this](const OpenProjectRecords& project) { bound.push_back(project.type); });
    }
    FakeRenderer& Screen(ProjectType type, Scene scene)
    {
        if (type == PROJECT_NONTOUCH && scene == Scene::MainMenu)
            return mainMenu;
        return screens[ToInt(type)][static_cast<int>(scene)];
    }

    FakeRenderer screens[kProjectTypeCount][kSceneCount];
    FakeMainMenu mainMenu;
    std::vector<ProjectType> bound;
};
