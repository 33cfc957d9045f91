#include "Canvas/CanvasScreens.h"

#include "Model/ProjectModel.h"

#include <algorithm>

IScreenRenderer* CCanvasScreens::RendererOf(Scene scene) const
{
    return m_renderers.Renderer(m_model.Type(), scene);
}

IScreenRenderer* CCanvasScreens::SceneRenderer() const
{
    return RendererOf(static_cast<Scene>(m_selection.nScene));
}

std::vector<IScreenRenderer*> CCanvasScreens::FamilyRenderers() const
{
    std::vector<IScreenRenderer*> renderers;
    for (int scene = 0; scene < kSceneCount; ++scene) {
        IScreenRenderer* renderer = RendererOf(static_cast<Scene>(scene));
        // The lock screen is drawn by the idle renderer: each renderer once.
        if (renderer && std::ranges::find(renderers, renderer) == renderers.end())
            renderers.push_back(renderer);
    }
    return renderers;
}

INonTouchMainMenu* CCanvasScreens::NonTouchMainMenu() const
{
    if (m_model.Type() != PROJECT_NONTOUCH)
        return nullptr;
    IScreenRenderer* mainMenu = RendererOf(Scene::MainMenu);
    return mainMenu ? mainMenu->NonTouchMainMenu() : nullptr;
}

void CCanvasScreens::ClearSelections(Scene keep) const
{
    for (int scene = 0; scene < kSceneCount; ++scene) {
        IScreenRenderer* renderer = RendererOf(static_cast<Scene>(scene));
        if (renderer && renderer != RendererOf(keep))
            renderer->SelectComponent(ElementChoice {});
    }
}

void CCanvasScreens::SetStyleSample(StyleSample sample) const
{
    if (m_model.Type() != PROJECT_NONTOUCH)
        return;
    for (IScreenRenderer* renderer : FamilyRenderers())
        renderer->SetStyleSampleMode(sample);
}
