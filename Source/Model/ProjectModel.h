#pragma once

// The open project: its records (bound by the project workflow, which owns the file objects),
// its folders and family, the author's selection, the modified flag and the undo history. Every
// change of the records or of the ThemeData folder passes one door, Edit: it applies the change,
// learns which files the change wrote, added or deleted, marks the project modified, pushes the
// undo step and sends one change notice. Undo and redo put records, files and selection back
// together. Views and panes hold a reference to the model and redraw from its notices. Headless;
// UI thread only.

#include "Data/OpenProjectRecords.h"
#include "Model/ModelChange.h"
#include "Model/RecordSnapshot.h"
#include "Model/ThemeDataFiles.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

inline constexpr const char* kBaseUndoAction = "ThemeOpen";

class CProjectModel {
public:
    static constexpr std::size_t kMaxSteps = 100;
    using Listener = std::function<void(const ModelChange&)>;

    // What an edit may say about itself while it runs.
    class EditScope {
    public:
        // The element whose records the edit changes (more than one may be named; none: any).
        void Touches(int elementCode) { m_elements.push_back(elementCode); }
        // The selection after the edit (the edit's own choice of element, frame or slot).
        void Select(const ModelSelection& selection)
        {
            m_selection = selection;
            m_bSelection = true;
        }
        // The step's name, for an edit that learns it only while it runs (it replaces the one
        // the door was given).
        void Name(std::string stepName) { m_strName = std::move(stepName); }

    private:
        friend class CProjectModel;
        std::vector<int> m_elements;
        ModelSelection m_selection;
        bool m_bSelection = false;
        std::string m_strName;
    };
    // Changes the records and ThemeData files; false when it could not finish.
    using Change = std::function<bool(EditScope&)>;

    // ---- The open project
    // Takes the loaded records: the base step "ThemeOpen" with the selection given, the files of
    // the image folder as they are, unmodified. False when the snapshot or the folder could not be
    // read; the project is then bound without undo.
    bool Bind(const OpenProjectRecords& records, const ModelSelection& selection);
    void Unbind();
    bool IsOpen() const { return m_bOpen; }
    const OpenProjectRecords& Records() const { return m_records; }
    ProjectType Type() const { return m_records.type; }

    // ---- The door
    // Runs the change, then takes the step. A change that fails (or throws) has its records and
    // files put back as they were, pushes nothing and sends nothing; false then, and also when
    // no project is open, the change is empty or the step could not be recorded.
    bool Edit(std::string stepName, const Change& change);
    bool Undo();
    bool Redo();
    bool CanUndo() const { return m_bOpen && m_nCurrent > 0; }
    bool CanRedo() const { return m_bOpen && m_nCurrent + 1 < m_steps.size(); }
    std::size_t StepCount() const { return m_steps.size(); }
    std::size_t CurrentStep() const { return m_nCurrent; }
    const std::string& StepName(std::size_t step) const { return m_steps[step].name; }

    // ---- Selection (no undo step; the current step remembers the scene last shown on it)
    const ModelSelection& Selection() const { return m_selection; }
    void Select(const ModelSelection& selection);

    // After a save: the writers may have completed the records (sizes, names) as they wrote them;
    // the current step takes the records as saved, so undo returns to them and not to what was
    // in memory before. False without memory for the copy.
    bool TakeSavedRecords();

    // ---- Modified flag
    bool IsModified() const { return m_bModified; }
    // Set after a save (false) or by the workflow when the loaded files disagree (true).
    void SetModified(bool modified);

    // Runs write, which draws files into ThemeData from the records (previews and screen images);
    // those files belong to no step, since every change draws them again. What the drawing
    // completes in records that were the current step's (a preview's entry) becomes that step's.
    bool WriteDerivedFiles(const std::function<void()>& write);
    // The mirror of the ThemeData folder as of the current step.
    const CThemeDataFiles& Files() const { return m_files; }
    // Whether the live records equal those of the current step.
    bool RecordsMatchCurrentStep() const;

    // ---- Notices; the id answers Unlisten.
    int Listen(Listener listener);
    void Unlisten(int id);

private:
    struct Step {
        std::string name;
        ModelSelection selection;
        CRecordSnapshot records;
        // What the step did to the files, relative to the step before it.
        std::vector<ThemeDataFileChange> files;
        std::vector<int> elements;
    };

    bool MoveTo(std::size_t target);
    void PutBack();
    void Notify(const ModelChange& change);
    // The notice of a step that was taken (Edit), undone or redone.
    void NotifyStep(ModelChange::Cause cause, const Step& step, const ModelSelection& selectionBefore,
                    bool wasModified);
    static std::vector<std::string> FileNames(const std::vector<ThemeDataFileChange>& changes);

    OpenProjectRecords m_records;
    bool m_bOpen = false;
    bool m_bModified = false;
    ModelSelection m_selection;
    CThemeDataFiles m_files;
    std::deque<Step> m_steps;
    std::size_t m_nCurrent = 0;
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_nNextListener = 1;
    bool m_bInEdit = false;
};
