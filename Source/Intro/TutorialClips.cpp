#include "Intro/TutorialClips.h"

#include "Data/DataFolderNames.h"

#include <iterator>

const TutorialChapter kTutorialChapters[kTutorialRowCount] = {
    {"ormo 2.x Phone Theme", "", ""},
    {"ormo 2.x Phone Theme", "Step1. Create New", "Create Showcase Theme"},
    {"ormo 2.x Phone Theme", "Step2. Edit Idle", "Edit Idle Wallpaper"},
    {"ormo 2.x Phone Theme", "Step2. Edit Idle", "Edit Lock Screen"},
    {"ormo 2.x Phone Theme", "Step3. Edit Mainmenu", "Edit Mainmenu Page"},
    {"ormo 2.x Phone Theme", "Step4. Edit Submenu", "Edit Submenu"},
    {"ormo 2.x Phone Theme", "Step5. Edit ormo Export", "How to Get Manifest"},
    {"ormo 2.x Phone Theme", "Step5. Edit ormo Export", "Edit Manifest"},
    {"ormo 2.x Phone Theme", "Step6. Run Emulator", "Run Normal Emulator"},
    {"ormo 2.x Phone Theme", "Step7. Export", "Export"},
    {"ormo 1.x Phone Theme", "", ""},
    {"ormo 1.x Phone Theme", "Step1. Create New", "Create Showcase Theme"},
    {"ormo 1.x Phone Theme", "Step2. Edit Idle", "Edit Idle Wallpaper"},
    {"ormo 1.x Phone Theme", "Step2. Edit Idle", "Edit Indicator"},
    {"ormo 1.x Phone Theme", "Step3. Edit Mainmenu", "Edit Mainmenu Page"},
    {"ormo 1.x Phone Theme", "Step4. Edit Submenu", "Edit Submenu"},
    {"ormo 1.x Phone Theme", "Step5. Edit ormo Export", "How to Get Manifest"},
    {"ormo 1.x Phone Theme", "Step5. Edit ormo Export", "Edit Manifest"},
    {"ormo 1.x Phone Theme", "Step5. Edit ormo Export", "Edit Images"},
    {"ormo 1.x Phone Theme", "Step6. Run Emulator", "Run Normal Emulator"},
    {"ormo 1.x Phone Theme", "Step6. Run Emulator", "Run ormo App. Emulator"},
    {"ormo 1.x Phone Theme", "Step7. Export", "Export"},
    {"Feature(Touch) Phone Theme", "", ""},
    {"Feature(Touch) Phone Theme", "Step1. Create New", "Create Showcase Theme"},
    {"Feature(Touch) Phone Theme", "Step2. Edit Idle", "Edit Idle Wallpaper"},
    {"Feature(Touch) Phone Theme", "Step2. Edit Idle", "Edit Indicator"},
    {"Feature(Touch) Phone Theme", "Step3. Edit Mainmenu", "Edit Mainmenu Page"},
    {"Feature(Touch) Phone Theme", "Step4. Edit Submenu", "Edit Submenu"},
    {"Feature(Touch) Phone Theme", "Step5. Run Emulator", "Run Normal Emulator"},
    {"Feature(Touch) Phone Theme", "Step6. Export", "Export"},
    {"Feature(NonTouch) Phone Theme", "", ""},
    {"Feature(NonTouch) Phone Theme", "Step1. Create New", "Create Showcase Theme"},
    {"Feature(NonTouch) Phone Theme", "Step2. Edit Idle", "Edit Background Image"},
    {"Feature(NonTouch) Phone Theme", "Step2. Edit Idle", "Edit Background Animation"},
    {"Feature(NonTouch) Phone Theme", "Step2. Edit Idle", "Edit Idle Object"},
    {"Feature(NonTouch) Phone Theme", "Step3. Edit Mainmenu", "Edit Focus Background Animation"},
    {"Feature(NonTouch) Phone Theme", "Step3. Edit Mainmenu", "Edit Focus Icon Animation"},
    {"Feature(NonTouch) Phone Theme", "Step3. Edit Mainmenu", "Edit Unfocus Icon Animation"},
    {"Feature(NonTouch) Phone Theme", "Step3. Edit Mainmenu", "Edit Mainmenu Object Position"},
    {"Feature(NonTouch) Phone Theme", "Step4. Edit Submenu", "Edit Submenu List"},
    {"Feature(NonTouch) Phone Theme", "Step4. Edit Submenu", "Edit Submenu Title"},
    {"Feature(NonTouch) Phone Theme", "Step5. Edit Others", "Edit Dialing"},
    {"Feature(NonTouch) Phone Theme", "Step5. Edit Others", "Edit Sending Message Animation"},
    {"Feature(NonTouch) Phone Theme", "Step5. Edit Others", "Edit Indicator"},
    {"Feature(NonTouch) Phone Theme", "Step5. Edit Others", "Edit Popup"},
    {"Feature(NonTouch) Phone Theme", "Step5. Edit Others", "Edit Softkey"},
    {"Feature(NonTouch) Phone Theme", "Step5. Edit Others", "Edit Misc"},
    {"Feature(NonTouch) Phone Theme", "Step6. Run Emulator", "Run Emulator"},
    {"Feature(NonTouch) Phone Theme", "Step7. Export", "Export"},
};

static_assert(std::size(DataFolderNames::kTutorialMovies) == kTutorialRowCount,
              "one movie for every row of the chapter tree");

std::string_view TutorialMovie(int row)
{
    return row >= 0 && row < kTutorialRowCount ? DataFolderNames::kTutorialMovies[row] : std::string_view {};
}
