#pragma once

// The undo history of one record family: whole-record snapshots of the theme record and the
// project record, each taken right after an edit, with the selection and scene current then.
// Undo and redo move a cursor along the steps and hand back the step whose snapshots the view
// copies into the live records. Records are value types whose frame arrays are owning
// containers, so a snapshot is a deep copy and restoring one never shares an array with a step.
//
// The first step ("ThemeOpen") is the project as loaded. The history keeps at most kMaxSteps
// steps; past that the oldest step is dropped, so undo reaches back that many edits.

#include <cstddef>
#include <deque>
#include <memory>
#include <new>
#include <string>
#include <utility>

// What the view's selection was when a step was taken.
struct UndoSelection {
    int nScene = 0;
    int nElementCode = 0;
    int nSubItem = 0; // feature phones: the main-menu item index; Pallatix: the item of the element
    friend bool operator==(const UndoSelection&, const UndoSelection&) = default;
};

inline constexpr const char* kBaseUndoAction = "ThemeOpen";

template <class ThemeRecord, class ProjectRecord>
class CUndoHistory {
public:
    static constexpr std::size_t kMaxSteps = 100;

    struct UndoStep {
        UndoSelection selection;
        std::string strActionName;
        ThemeRecord theme;
        ProjectRecord project;
    };

    // Starts the history afresh with the loaded records; the selection is element 0, item 0.
    // False (and an empty history) when the snapshot could not be allocated.
    [[nodiscard]] bool TakeBaseStep(const ThemeRecord& theme, const ProjectRecord& project, int scene)
    {
        Clear();
        return Append(UndoSelection {scene, 0, 0}, kBaseUndoAction, theme, project);
    }

    // A step after an edit: drops the redo side, then appends. False when the snapshot could not
    // be allocated; the history then ends at the step that was current.
    [[nodiscard]] bool Push(std::string actionName, const ThemeRecord& theme, const ProjectRecord& project,
                            const UndoSelection& selection)
    {
        if (m_steps.empty())
            return false;
        m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_nCurrent) + 1, m_steps.end());
        if (!Append(selection, std::move(actionName), theme, project))
            return false;
        if (m_steps.size() > kMaxSteps) {
            m_steps.pop_front();
            --m_nCurrent;
        }
        return true;
    }

    bool CanUndo() const { return !m_steps.empty() && m_nCurrent > 0; }
    bool CanRedo() const { return !m_steps.empty() && m_nCurrent + 1 < m_steps.size(); }
    // Moves the cursor and answers the step to restore; nullptr at either end.
    const UndoStep* Undo()
    {
        if (!CanUndo())
            return nullptr;
        return &m_steps[--m_nCurrent];
    }
    const UndoStep* Redo()
    {
        if (!CanRedo())
            return nullptr;
        return &m_steps[++m_nCurrent];
    }

    // The step that matches the live records; nullptr before the base step.
    const UndoStep* Current() const { return m_steps.empty() ? nullptr : &m_steps[m_nCurrent]; }
    // The scene the author last worked in on the current step, shown again when it is restored.
    void SetCurrentScene(int scene)
    {
        if (!m_steps.empty())
            m_steps[m_nCurrent].selection.nScene = scene;
    }

    std::size_t StepCount() const { return m_steps.size(); }
    void Clear()
    {
        m_steps.clear();
        m_nCurrent = 0;
    }

    // Copies a step's snapshots into the live records. The copies are made first, so a failed
    // allocation leaves the live records as they were (false).
    [[nodiscard]] static bool Restore(const UndoStep& step, ThemeRecord& theme, ProjectRecord& project)
    {
        try {
            // On the heap: the records are too large for the stack.
            auto themeCopy = std::make_unique<ThemeRecord>(step.theme);
            auto projectCopy = std::make_unique<ProjectRecord>(step.project);
            theme = std::move(*themeCopy);
            project = std::move(*projectCopy);
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

private:
    bool Append(const UndoSelection& selection, std::string actionName, const ThemeRecord& theme,
                const ProjectRecord& project)
    {
        try {
            m_steps.push_back(UndoStep {selection, std::move(actionName), theme, project});
        } catch (const std::bad_alloc&) {
            return false;
        }
        m_nCurrent = m_steps.size() - 1;
        return true;
    }

    std::deque<UndoStep> m_steps;
    std::size_t m_nCurrent = 0;
};
