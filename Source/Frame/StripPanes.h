#pragma once

// The strip's half of IViewPanes (Source/ViewPanes.h) over the strip pane: the frame's panes
// object forwards the strip requests of the view here. The main-menu layout and the data folder
// come from the frame's shared values, read when a project is bound (the view sets the layout
// before it binds).

#include "Frame/ViewPanes.h"

#include <filesystem>
#include <string_view>
#include <vector>

class CAnimationWnd;
class CFrameSharedValues;
class CProjectModel;

class CStripPanes {
public:
    CStripPanes(CAnimationWnd& pane, const CFrameSharedValues& frameValues);

    void BindProject(const CProjectModel& model);
    // The records are about to be freed: the strip lets go of them and shows nothing.
    void UnbindProject();
    void ShowStripElement(ProjectType type, int code, int item);
    void SelectStripSlot(ProjectType type, int item, int code);
    void SelectStripFrame(std::string_view rowText);
    SStripCommandState Strip() const;
    void RunStripCommand(ProjectType type, StripImageCommand command);
    // The frame count is the strip's own: the animation's count held to its frames.
    void AddFrameImage(const std::filesystem::path& file, int frameCount);
    bool ChangeFrameImage(const std::filesystem::path& file);
    bool DropFiles(ProjectType type, const std::vector<std::filesystem::path>& files);

private:
    CAnimationWnd& m_pane;
    const CFrameSharedValues& m_frameValues;
};
