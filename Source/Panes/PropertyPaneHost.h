#pragma once

// What the property pane asks of the rest of the program: the project's edit door, the view
// (selection on the canvas, the applied-edit message), the animation strip and the main frame. The shell implements it
// over the view; tests use a recording fake. UI thread only.

#include "Data/ProjectType.h"
#include "Data/ThemeValues.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Which of the strip's fit checks an image chosen for a touch family's image slot goes through.
enum class SlotFit {
    Pallatix3, // the slot of the Pallatix 3.0 element the strip shows
    Pallatix4, // the slot of the Pallatix 4.0 element the strip shows
    IconSize,  // exactly the given icon size (the Pallatix 3.0 level icons)
};

class IPropertyPaneHost {
public:
    virtual ~IPropertyPaneHost() = default;

    // The view highlights the object of the current element that a row stands for: family 0
    // passes the screen element kind, families 1 to 3 the item's position within the element.
    virtual void SelectByPropertyName(std::string_view text, int kind) = 0;
    // Runs change, which edits the open family's records and files, through the project's edit
    // door as one undo step named for the Edit menu ("Change Property"): a change that answers
    // false is put back and records nothing. False when nothing was recorded.
    virtual bool Edit(std::string_view stepName, const std::function<bool()>& change) = 0;
    // WM_PROPERTY_APPLIED, sent inside the edit's step after the applier ran: the view writes what
    // follows from the edited records (family 0: the main menu's item count, the project's name).
    virtual void PropertyApplied() = 0;
    // WM_FRAME_SELECTED: a frame count changed, the strip shows the frames anew.
    virtual void FrameSelected() = 0;
    // Families 1 and 2: the main-menu page images are written again (the export images page).
    virtual void SaveMainMenuPageImages() = 0;

    // The strip shows a family-0 element's animation (its main-menu item and element code), or
    // repaints its content for the other families.
    virtual void ShowStripNonTouchElement(int menuItem, int code) = 0;
    virtual void InvalidateStrip() = 0;

    // The main frame's last main-menu item id and last fixed-menu item id (page items are
    // counted between them).
    virtual int LastMainMenuItem() const = 0;
    virtual int LastFixedMenuItem() const = 0;
    // Whether the view shows the main-menu scene (the family-0 menu item index follows it).
    virtual bool IsMainMenuScene() const = 0;
    // Dots per inch of the screen, for font sizes given in points.
    virtual int ScreenDpi() const = 0;

    // The data folder's "Resources" folder, where the skin picker finds its samples; empty while
    // the host does not know it.
    virtual std::filesystem::path ResourcesFolder() const { return {}; }
    // Every scene's preview is written again (the Pallatix 4.0 idle wallpaper shows on all).
    virtual void SaveAllPreviews() { }

    // The strip's fit check and import of the image name in folder (measured as imageSize) for
    // an image slot; iconSize is the target of SlotFit::IconSize. The name stored in "ThemeData",
    // or empty when the author declined or nothing was imported. A host without a strip imports
    // nothing.
    virtual std::string FitImageToSlot(SlotFit fit, const std::filesystem::path& folder, const std::string& name,
                                       PixelSize imageSize, PixelSize iconSize)
    {
        (void)fit, (void)folder, (void)name, (void)imageSize, (void)iconSize;
        return {};
    }

    // Pallatix 3.0: the view writes a colour skin into the records, the default skin ("Default
    // Blue") or the one the project record's StyleSkin names. A host without a view does nothing.
    virtual void ApplyDefaultSkin() { }
    virtual void ApplyProjectSkin() { }
    // The handset's platform index (Pallatix 3.0: "KEL3" is 2; 4 for none known).
    virtual int PlatformIndex() const { return 4; }
    // Family 3: the application indices of the main-menu layout's dock entries and page icons,
    // ascending.
    virtual std::vector<int> DockMenuItems() const { return {}; }
    virtual std::vector<int> PageMenuItems() const { return {}; }
    // Families 1 and 2: the element tree selects the item of element code without the view
    // building its page again (the selection moved within the page shown).
    virtual void SelectTreeElementSilently(int /*code*/) { }
};

// The host of a pane that no view serves yet: every request is ignored.
class CNoPropertyPaneHost : public IPropertyPaneHost {
public:
    void SelectByPropertyName(std::string_view, int) override { }
    // Without a view there is no history: the change is made as it stands.
    bool Edit(std::string_view, const std::function<bool()>& change) override { return change(); }
    void PropertyApplied() override { }
    void FrameSelected() override { }
    void SaveMainMenuPageImages() override { }
    void ShowStripNonTouchElement(int, int) override { }
    void InvalidateStrip() override { }
    int LastMainMenuItem() const override { return 33; }
    int LastFixedMenuItem() const override { return 0; }
    bool IsMainMenuScene() const override { return false; }
    int ScreenDpi() const override { return 96; }
};
