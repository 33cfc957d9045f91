#pragma once

// The canvas's commands with their enabled and checked states: zoom steps, scenes, the image
// commands (cut, copy, paste, add, delete, change), undo and redo, the panes, the feature-phone
// element choices of the context menus, and files dropped on the canvas. Every change of the
// records is an edit through the model's door. UI thread only.

#include "Canvas/CanvasScreens.h"
#include "Canvas/CanvasSurface.h"
#include "Canvas/ElementSelector.h"
#include "Panes/StripCommands.h"

#include <QPoint>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class CMainFrame;
class QMenu;

class CCanvasCommands {
public:
    using ImageFileChooser = std::function<std::filesystem::path()>;

    // Everything given outlives the commands. Without chooseImageFile, a file dialog in the
    // project folder asks for an image.
    CCanvasCommands(CMainFrame& frame, CProjectModel& model, CCanvasScreens& screens, CElementSelector& selector,
                    IViewPanes& panes, ICanvasSurface& surface, ImageFileChooser chooseImageFile)
        : m_frame(frame), m_model(model), m_screens(screens), m_selector(selector), m_sel(selector.Selection()),
          m_panes(panes), m_surface(surface), m_chooseImageFile(std::move(chooseImageFile))
    {
    }

    // Adds the commands to the frame's registry.
    void RegisterCommands();

    void ZoomIn();
    void ZoomOut();
    void OnSceneCommand(::Scene scene);
    void OnImageCommand(StripImageCommand command);
    bool IsImageCommandEnabled(StripImageCommand command) const;
    bool IsImageClipboardFilled() const { return m_bImageClipboardFilled; }
    // Family 0: the selected image element takes the file (imported, or the strip's frame).
    void ChangeImage(const std::filesystem::path& file);
    void OnUndo();
    void OnRedo();
    // Files dropped on the canvas or handed over by the frame.
    void DropFiles(const std::vector<std::filesystem::path>& files);
    // Pops up the context menu of the family and scene; nullptr for a scene without one.
    QMenu* ShowContextMenu(QPoint globalPosition);

private:
    void AddImageNonTouch();
    // Family 0: the frame count of the animation that Add Image appends to; nullopt when the
    // selection names none.
    std::optional<int> AddImageFrameCount() const;
    std::filesystem::path ChooseImageFile();
    void DropFilesNonTouch(const std::vector<std::filesystem::path>& files);

    CMainFrame& m_frame;
    CProjectModel& m_model;
    CCanvasScreens& m_screens;
    CElementSelector& m_selector;
    CanvasSelection& m_sel;
    IViewPanes& m_panes;
    ICanvasSurface& m_surface;
    ImageFileChooser m_chooseImageFile;
    bool m_bImageClipboardFilled = false;
};
