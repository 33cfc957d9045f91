#pragma once

// The view's panes as the main frame holds them: the element tree, the screen previews, the
// property pane and the animation and image strip, each request forwarded to its pane.

#include "Frame/StripPanes.h"
#include "Frame/ViewPanes.h"

class CMainFrame;

class CFramePanes : public IViewPanes {
public:
    // The panes belong to the main frame, which outlives the view that holds this object.
    explicit CFramePanes(CMainFrame& frame);

    void BindProject(const CProjectModel& model) override;
    void UnbindProject() override;

    void SelectTreeItemByText(std::string_view text, bool silent) override;

    void ShowElement(int code) override;
    void RefreshProperties() override;
    void SelectElementRow(int code, int item) override;
    void SetMenuItemIndex(int index) override;
    void SetCurrentFrame(int frame) override;
    // -1 while no main-menu animation group was selected.
    int SelectedMenuPosition() const override;
    std::string Caption() const override;

    void ShowStripElement(ProjectType type, int code, int item) override;
    void SelectStripSlot(ProjectType type, int item, int code) override;
    void SelectStripFrame(std::string_view rowText) override;
    SStripCommandState Strip() const override;
    void RunStripCommand(ProjectType type, StripImageCommand command) override;
    void AddFrameImage(const std::filesystem::path& file, int frameCount) override;
    bool ChangeFrameImage(const std::filesystem::path& file) override;
    bool DropFiles(ProjectType type, const std::vector<std::filesystem::path>& files) override;

    void RepaintPreviews() override;

private:
    CMainFrame& m_frame;
    CStripPanes m_strip;
};
