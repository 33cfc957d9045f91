#include "Data/EmulatorSkinDB.h"
#include "GalleryProject.h"
#include "GalleryScenes.h"
#include "NonTouchMenuKeys.h"
#include "Platform/FixedField.h"
#include "Platform/StringTable.h"
#include "Screens/NonTouchDialScreen.h"
#include "Screens/NonTouchEmulator.h"
#include "Screens/NonTouchIdleScreen.h"
#include "Screens/NonTouchListScreen.h"
#include "Screens/NonTouchMainMenuScreen.h"
#include "Screens/VirtualKeys.h"

#include <algorithm>

namespace fs = std::filesystem;
namespace names = DataFolderNames;

std::vector<SceneShot> ShootNonTouch(CGalleryProject& project, const fs::path& dataFolder)
{
    NonTouchThemeRecord* theme = project.ThemeXml().NonTouchRecord();
    NonTouchProjectRecord* record = project.ProjectXml().NonTouchRecord();
    const std::vector<std::string> keys = DesignerMenuKeys(*theme, *record);
    CNonTouchIdleScreen idle;
    CNonTouchMainMenuScreen mainMenu;
    CNonTouchDialScreen dial;
    CNonTouchListScreen list;
    project.Bind(idle, theme, record);
    project.Bind(mainMenu, theme, record);
    project.Bind(dial, theme, record);
    project.Bind(list, theme, record);
    mainMenu.SetMenuKeys(&keys);
    mainMenu.SetItemCount(static_cast<int>(LeadingDecimal(theme->MainMenuNum.Text())));
    mainMenu.ResetItems();

    std::vector<SceneShot> shots;
    const std::pair<const char*, IScreenRenderer*> canvases[] = {{"idle", &idle},
                                                                 {"main menu", &mainMenu},
                                                                 {"dialling", &dial},
                                                                 {"list", &list}};
    for (const auto& [caption, renderer] : canvases) {
        shots.push_back(Shoot(caption, [renderer = renderer](QRectF& screen) {
            (void)renderer->SavePreview();
            return CanvasOf(*renderer, screen);
        }));
    }

    CStillTimers timers;
    CNonTouchEmulator core({&idle, &mainMenu, &dial, &list}, timers);
    core.SetEmulatorFolder(dataFolder / names::kResources);
    CEmulatorSkinDB skins(dataFolder / names::kDataBase);
    (void)core.InitEmulator(skins, *record, 0);
    core.Open();
    const auto paint = [&core](QRectF& screen) {
        const PixelSize window = core.Skin().window;
        QImage image(window.width, window.height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        core.Paint(image);
        const ThemeRect r = core.Skin().screen;
        screen = QRectF(r.x, r.y, r.width, r.height);
        return image;
    };
    shots.push_back(Shoot("emulator idle", paint));
    core.HandleKey(kKeyEnter);
    shots.push_back(Shoot("emulator main menu", paint));
    core.HandleKey(kKeyEnter);
    shots.push_back(Shoot("emulator list", paint));
    core.HandleKey(kKeyBackspace);
    core.HandleKey(kKeyBackspace);
    core.HandleKey(kKeyNumpad0 + 5);
    shots.push_back(Shoot("emulator dialling", paint));
    core.Close();
    return shots;
}
