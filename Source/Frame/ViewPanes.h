#pragma once

// What the design view asks of the four panes: the element tree, the screen previews, the
// property pane and the animation and image strip. The panes implement it; until they do, the
// view runs with CNoViewPanes, and the tests with a recording fake. Everything runs on the UI
// thread. An element code of -1 (no element) shows and selects nothing.

#include "Data/ProjectType.h"
#include "Panes/StripCommands.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class CProjectModel;

class IViewPanes {
public:
    virtual ~IViewPanes() = default;

    // A project was bound: every pane takes the model of the open project (which outlives the
    // binding) and reads its records, type and folders from it; the tree is filled.
    virtual void BindProject(const CProjectModel& model) = 0;
    // The records are about to be freed: no pane may read or write them any more.
    virtual void UnbindProject() { }

    // Element tree: selects the first item, depth-first from the root, whose text is text; the
    // tree then sends WM_SELECT_ELEMENT unless the view asked it to stay silent. Nothing when no
    // item matches.
    virtual void SelectTreeItemByText(std::string_view text, bool silent) = 0;

    // Property pane: shows itself (not activated) and builds the page of code.
    virtual void ShowElement(int code) = 0;
    // Builds the page shown again from the records, after any edit.
    virtual void RefreshProperties() = 0;
    // Selects the row of (code, item) on the page.
    virtual void SelectElementRow(int code, int item) = 0;
    // Family 0: the main-menu item the page shows.
    virtual void SetMenuItemIndex(int index) = 0;
    // Family 0: the current frame of the page's animation.
    virtual void SetCurrentFrame(int frame) = 0;
    // Family 0: the main-menu position of the row chosen on the page (numbered from 1).
    virtual int SelectedMenuPosition() const = 0;
    virtual std::string Caption() const = 0;

    // Strip: shows the element (family 0: its strip content code and main-menu item; other
    // families: the element code) and selects the slot of item.
    virtual void ShowStripElement(ProjectType type, int code, int item) = 0;
    virtual void SelectStripSlot(ProjectType type, int item, int code) = 0;
    // Family 0: selects the frame that a property row's text names ("Animation 3").
    virtual void SelectStripFrame(std::string_view rowText) = 0;
    virtual SStripCommandState Strip() const = 0;
    virtual void RunStripCommand(ProjectType type, StripImageCommand command) = 0;
    // Family 0: appends a file as a frame to the animation shown, which holds frameCount frames.
    virtual void AddFrameImage(const std::filesystem::path& file, int frameCount) = 0;
    // Family 0: replaces the selected frame's image with a file; true when it did.
    virtual bool ChangeFrameImage(const std::filesystem::path& file) = 0;
    // Dropped files: family 0 adds them as frames, the others fill image slots; true when taken.
    virtual bool DropFiles(ProjectType type, const std::vector<std::filesystem::path>& files) = 0;

    // Preview pane: draws its thumbnails again from the preview files.
    virtual void RepaintPreviews() = 0;
};

// The panes of a program whose panes do not take part yet: every request is ignored.
class CNoViewPanes : public IViewPanes {
public:
    void BindProject(const CProjectModel&) override { }
    void SelectTreeItemByText(std::string_view, bool) override { }
    void ShowElement(int) override { }
    void RefreshProperties() override { }
    void SelectElementRow(int, int) override { }
    void SetMenuItemIndex(int) override { }
    void SetCurrentFrame(int) override { }
    int SelectedMenuPosition() const override { return -1; }
    std::string Caption() const override { return {}; }
    void ShowStripElement(ProjectType, int, int) override { }
    void SelectStripSlot(ProjectType, int, int) override { }
    void SelectStripFrame(std::string_view) override { }
    SStripCommandState Strip() const override { return {}; }
    void RunStripCommand(ProjectType, StripImageCommand) override { }
    void AddFrameImage(const std::filesystem::path&, int) override { }
    bool ChangeFrameImage(const std::filesystem::path&) override { return false; }
    bool DropFiles(ProjectType, const std::vector<std::filesystem::path>&) override { return false; }
    void RepaintPreviews() override { }
};
