#include "Data/EmulatorSkinDB.h"
#include "GalleryProject.h"
#include "GalleryScenes.h"
#include "Screens/Pallatix3EmulatorScreens.h"
#include "Screens/Pallatix3IdleScreen.h"
#include "Screens/Pallatix3MainMenuScreen.h"
#include "Screens/Pallatix3SubmenuScreen.h"
#include "Screens/Pallatix4EmulatorScreens.h"
#include "Screens/Pallatix4IdleScreen.h"
#include "Screens/Pallatix4MainMenuScreen.h"
#include "Screens/Pallatix4SubmenuScreen.h"
#include "Screens/TouchEmulator.h"
#include "Screens/VirtualKeys.h"

namespace fs = std::filesystem;
namespace names = DataFolderNames;

namespace {

// A touch emulator over the family's renderers, its skin loaded, on its idle screen.
class CGalleryTouchEmulator {
public:
    CGalleryTouchEmulator(ITouchEmulatorScreens& screens, const CGalleryProject& project, const fs::path& dataFolder)
        : m_Core(screens, m_Timers)
    {
        m_Core.SetEmulatorFolder(dataFolder / names::kResources);
        m_Core.SetProjectFolder(project.ThemeData().parent_path());
        CEmulatorSkinDB skins(dataFolder / names::kDataBase);
        (void)m_Core.InitEmulator(skins, false);
    }
    ~CGalleryTouchEmulator() { m_Core.Close(); }

    SceneShot Shot(std::string caption)
    {
        return Shoot(std::move(caption), [this](QRectF& screen) {
            const PixelSize window = m_Core.Skin().window;
            QImage image(window.width, window.height, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::black);
            m_Core.Paint(image);
            const ThemeRect r = m_Core.ScreenRect();
            screen = QRectF(r.x, r.y, r.width, r.height);
            return image;
        });
    }

    // The idle screen, then Enter to the main menu and Enter to the list, each shot.
    void ShootIdleMenuList(std::vector<SceneShot>& shots)
    {
        shots.push_back(Shot("emulator idle"));
        m_Core.KeyUp(kKeyEnter);
        shots.push_back(Shot("emulator main menu"));
        m_Core.KeyUp(kKeyEnter);
        shots.push_back(Shot("emulator list"));
    }

    // A tap on a hit slot, then the panel's slide played to its end.
    void Tap(TouchHitSlot slot)
    {
        for (const TouchHitArea& area : m_Core.HitAreas()) {
            if (area.slot != slot)
                continue;
            const ThemePoint centre = {area.rect.x + area.rect.width / 2, area.rect.y + area.rect.height / 2};
            m_Core.Press(centre);
            m_Core.Release(centre);
            for (int step = 0; step < 3; ++step)
                m_Core.OnTimer(TIMER_PANEL_SLIDE);
            return;
        }
    }

private:
    CStillTimers m_Timers;
    CTouchEmulator m_Core;
};

} // namespace

std::vector<SceneShot> ShootPallatix3(CGalleryProject& project, const fs::path& dataFolder)
{
    Pallatix3ThemeRecord* theme = project.ThemeXml().Pallatix3Record();
    Pallatix3ProjectRecord* record = project.ProjectXml().Pallatix3Record();
    CPallatix3IdleScreen idle;
    CPallatix3MainMenuScreen mainMenu;
    CPallatix3SubmenuScreen submenu;
    project.Bind(idle, theme, record);
    project.Bind(mainMenu, theme, record);
    project.Bind(submenu, theme, record);
    submenu.SetProjectFileName(project.ProjectFileName());

    std::vector<SceneShot> shots;
    const std::pair<const char*, IScreenRenderer*> canvases[] = {{"idle", &idle},
                                                                 {"main menu", &mainMenu},
                                                                 {"list", &submenu}};
    for (const auto& [caption, renderer] : canvases) {
        shots.push_back(Shoot(caption, [renderer = renderer](QRectF& screen) {
            (void)renderer->SavePreview();
            return CanvasOf(*renderer, screen);
        }));
    }

    CPallatix3EmulatorScreens screens(idle, mainMenu, submenu);
    CGalleryTouchEmulator emulator(screens, project, dataFolder);
    emulator.ShootIdleMenuList(shots);
    emulator.Tap(TouchHitSlot::Indicator);
    shots.push_back(emulator.Shot("emulator quick panel"));
    emulator.Tap(TouchHitSlot::None);
    emulator.Tap(TouchHitSlot::MorePanel);
    shots.push_back(emulator.Shot("emulator more panel"));
    return shots;
}

std::vector<SceneShot> ShootPallatix4(CGalleryProject& project, const fs::path& dataFolder)
{
    Pallatix4ThemeRecord* theme = project.ThemeXml().Pallatix4Record();
    Pallatix4ProjectRecord* record = project.ProjectXml().Pallatix4Record();
    CPallatix4IdleScreen idle;
    CPallatix4MainMenuScreen mainMenu;
    CPallatix4SubmenuScreen submenu;
    for (CPallatix4Screen* screen : {static_cast<CPallatix4Screen*>(&idle), static_cast<CPallatix4Screen*>(&mainMenu),
                                     static_cast<CPallatix4Screen*>(&submenu)})
        screen->SetFrameValues(&project.Frame());
    project.Bind(idle, theme, record);
    project.Bind(mainMenu, theme, record);
    project.Bind(submenu, theme, record);
    submenu.SetProjectFileName(project.ProjectFileName());

    // Each scene brings its screen to the front as a choice in the panes does.
    struct CanvasScene {
        const char* caption;
        IScreenRenderer* renderer;
        int code;
    };
    const CanvasScene canvases[] = {
        {"lock", &idle, 1},         {"idle", &idle, 3},         {"main menu", &mainMenu, -1},
        {"contacts", &submenu, 12}, {"messages", &submenu, 14}, {"my files", &submenu, 15},
    };
    std::vector<SceneShot> shots;
    for (const CanvasScene& scene : canvases) {
        shots.push_back(Shoot(scene.caption, [&](QRectF& screen) {
            if (scene.code >= 0)
                (void)scene.renderer->SelectComponent({scene.code, -1, {}, -1});
            (void)scene.renderer->SavePreview();
            return CanvasOf(*scene.renderer, screen);
        }));
    }

    CPallatix4EmulatorScreens screens(idle, mainMenu, submenu);
    CGalleryTouchEmulator emulator(screens, project, dataFolder);
    emulator.ShootIdleMenuList(shots);
    emulator.Tap(TouchHitSlot::Lock);
    shots.push_back(emulator.Shot("emulator lock"));
    return shots;
}
