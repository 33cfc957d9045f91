#pragma once

// The design view's screen renderers: one per (project family, scene), reached only through
// IScreenRenderer. A cell without a renderer (a scene the family lacks, or a family whose
// renderers are not built in) is nullptr and draws nothing. The set binds the open project's
// records into its renderers, the one step that needs the concrete record types.

#include "Data/ProjectType.h"
#include "Screens/IScreenRenderer.h"
#include "Screens/Scene.h"

#include <array>
#include <functional>
#include <utility>

struct OpenProjectRecords;

class IViewRenderers {
public:
    virtual ~IViewRenderers() = default;
    virtual IScreenRenderer* Renderer(ProjectType type, Scene scene) = 0;
    // Hands the records of the project's family to its renderers (the others get null records).
    virtual void BindRecords(const OpenProjectRecords& project) = 0;
};

// A renderer table filled cell by cell; records are bound through a callback of the owner.
class CRendererTable : public IViewRenderers {
public:
    using Binder = std::function<void(const OpenProjectRecords& project)>;

    void Set(ProjectType type, Scene scene, IScreenRenderer* renderer)
    {
        m_table[ToInt(type)][static_cast<int>(scene)] = renderer;
    }
    void SetBinder(Binder binder) { m_binder = std::move(binder); }

    IScreenRenderer* Renderer(ProjectType type, Scene scene) override
    {
        if (!IsValidProjectType(type) || static_cast<int>(scene) < 0 || static_cast<int>(scene) >= kSceneCount)
            return nullptr;
        return m_table[ToInt(type)][static_cast<int>(scene)];
    }
    void BindRecords(const OpenProjectRecords& project) override
    {
        if (m_binder)
            m_binder(project);
    }

private:
    std::array<std::array<IScreenRenderer*, kSceneCount>, kProjectTypeCount> m_table {};
    Binder m_binder;
};
