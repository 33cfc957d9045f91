#include "KivRenderers.h"

#include "OpenProject.h"

IScreenRenderer* CKivRenderers::Renderer(ProjectType type, Scene scene)
{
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
}
