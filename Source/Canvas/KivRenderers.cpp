#include "Canvas/KivRenderers.h"

#include "Data/DataFolderNames.h"
#include "Data/ThemeCommon.h"
#include "Project/OpenProject.h"

namespace {

// The main menu's entries: 34 for a feature phone with touch, 33 for an ormo 1.x phone and the
// one model whose menu has a shortcut bar.
constexpr int kFeatureTouchMenuEntries = 34;
constexpr int kOrmo1MenuEntries = 33;

} // namespace

IScreenRenderer* CKivRenderers::Renderer(ProjectType type, Scene scene)
{
    if (IsPallatix3Family(type)) {
        switch (scene) {
        case Scene::Idle:
            return &m_Pallatix3Idle;
        case Scene::MainMenu:
            return &m_Pallatix3MainMenu;
        case Scene::Submenu:
            return &m_Pallatix3Submenu;
        case Scene::Dial:
        case Scene::Lock:
            return nullptr;
        }
    }
    if (type == PROJECT_ORMO_2X) {
        switch (scene) {
        case Scene::Idle:
        case Scene::Lock:
            return &m_Pallatix4Idle;
        case Scene::MainMenu:
            return &m_Pallatix4MainMenu;
        case Scene::Submenu:
            return &m_Pallatix4Submenu;
        case Scene::Dial:
            return nullptr;
        }
    }
    if (type != PROJECT_NONTOUCH)
        return nullptr;
    switch (scene) {
    case Scene::Idle:
        return &m_NonTouchIdle;
    case Scene::MainMenu:
        return &m_NonTouchMainMenu;
    case Scene::Dial:
        return &m_NonTouchDial;
    case Scene::Submenu:
        return &m_NonTouchList;
    case Scene::Lock:
        return nullptr;
    }
    return nullptr;
}

void CKivRenderers::BindRecords(const OpenProjectRecords& project)
{
    // Records of another family are null here, so these screens draw nothing for it.
    const auto bind = [&](auto& screen) {
        screen.m_pThemeRecord = project.pNonTouchTheme;
        screen.m_pProjectRecord = project.pNonTouchProject;
    };
    bind(m_NonTouchIdle);
    bind(m_NonTouchMainMenu);
    bind(m_NonTouchDial);
    bind(m_NonTouchList);

    const auto bindPallatix3 = [&](auto& screen) {
        screen.m_pThemeRecord = project.pPallatix3Theme;
        screen.m_pProjectRecord = project.pPallatix3Project;
    };
    bindPallatix3(m_Pallatix3Idle);
    bindPallatix3(m_Pallatix3MainMenu);
    bindPallatix3(m_Pallatix3Submenu);
    const bool shortcutBar =
        project.pPallatix3Project && CThemeCommon::IsTargetModel(project.pPallatix3Project->TargetInfo.TargetName.Str(),
                                                                 DataFolderNames::kTambloModel);
    m_Pallatix3MainMenu.SetEntryCount(project.type == PROJECT_FEATURE_TOUCH && !shortcutBar ? kFeatureTouchMenuEntries
                                                                                            : kOrmo1MenuEntries);
    m_Pallatix3Submenu.SetProjectFileName(project.projectFile.filename().string());

    const auto bindPallatix4 = [&](auto& screen) {
        screen.m_pThemeRecord = project.pPallatix4Theme;
        screen.m_pProjectRecord = project.pPallatix4Project;
    };
    bindPallatix4(m_Pallatix4Idle);
    bindPallatix4(m_Pallatix4MainMenu);
    bindPallatix4(m_Pallatix4Submenu);
    m_Pallatix4Submenu.SetProjectFileName(project.projectFile.filename().string());
}

void CKivRenderers::SetFrameValues(const CFrameSharedValues* values)
{
    m_Pallatix4Idle.SetFrameValues(values);
    m_Pallatix4MainMenu.SetFrameValues(values);
    m_Pallatix4Submenu.SetFrameValues(values);
}
