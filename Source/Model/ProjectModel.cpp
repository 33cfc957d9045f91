#include "Model/ProjectModel.h"

#include "Data/DataFolderNames.h"

#include <algorithm>
#include <exception>
#include <utility>

bool CProjectModel::Bind(const OpenProjectRecords& records, const ModelSelection& selection)
{
    m_records = records;
    m_bOpen = true;
    m_bModified = false;
    m_selection = selection;
    m_steps.clear();
    m_nCurrent = 0;
    // A Save As copy writes its theme file under the default name, whatever the project's is.
    std::vector<std::string> untracked {std::string(DataFolderNames::kThemeFile)};
    if (!records.themeFile.empty())
        untracked.push_back(records.themeFile);
    bool complete = m_files.Load(records.imageFolder, std::move(untracked));
    auto snapshot = complete ? CRecordSnapshot::Take(records) : std::nullopt;
    if (snapshot)
        m_steps.push_back(Step {kBaseUndoAction, selection, std::move(*snapshot), {}, {}});
    else
        complete = false;
    ModelChange change;
    change.cause = ModelChange::Cause::Bind;
    change.records = change.selection = change.scene = change.modified = true;
    Notify(change);
    return complete;
}

void CProjectModel::Unbind()
{
    m_records = {};
    m_bOpen = false;
    m_bModified = false;
    m_selection = {};
    m_steps.clear();
    m_nCurrent = 0;
    m_files.Clear();
    ModelChange change;
    change.cause = ModelChange::Cause::Unbind;
    change.records = change.selection = change.scene = change.modified = true;
    Notify(change);
}

void CProjectModel::PutBack()
{
    // The current step holds what the records were before the failed change; the mirror what the
    // files were.
    if (!m_steps.empty())
        (void)m_steps[m_nCurrent].records.RestoreInto(m_records);
    if (auto changes = m_files.TakeChanges())
        (void)m_files.Revert(*changes);
}

bool CProjectModel::Edit(std::string stepName, const Change& change)
{
    // An edit started by a listener of another edit would nest two steps into one.
    if (!m_bOpen || m_steps.empty() || m_bInEdit)
        return false;
    m_bInEdit = true;
    EditScope scope;
    const ModelSelection selectionBefore = m_selection;
    bool applied = false;
    try {
        applied = change && change(scope);
    } catch (const std::exception&) {
        applied = false;
    }
    auto files = applied ? m_files.TakeChanges() : std::nullopt;
    auto snapshot = files ? CRecordSnapshot::Take(m_records) : std::nullopt;
    if (!snapshot) {
        if (files)
            (void)m_files.Revert(*files);
        PutBack();
        m_selection = selectionBefore;
        m_bInEdit = false;
        return false;
    }
    if (scope.m_bSelection)
        m_selection = scope.m_selection;
    if (!scope.m_strName.empty())
        stepName = std::move(scope.m_strName);
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_nCurrent) + 1, m_steps.end());
    m_steps.push_back(
        Step {std::move(stepName), m_selection, std::move(*snapshot), std::move(*files), scope.m_elements});
    if (m_steps.size() > kMaxSteps) {
        m_steps.pop_front();
        // The oldest step left is now the base: nothing undoes past it.
        m_steps.front().files.clear();
    }
    m_nCurrent = m_steps.size() - 1;
    const bool wasModified = m_bModified;
    m_bModified = true;
    m_bInEdit = false;

    NotifyStep(ModelChange::Cause::Edit, m_steps[m_nCurrent], selectionBefore, wasModified);
    return true;
}

bool CProjectModel::Undo()
{
    return CanUndo() && MoveTo(m_nCurrent - 1);
}

bool CProjectModel::Redo()
{
    return CanRedo() && MoveTo(m_nCurrent + 1);
}

bool CProjectModel::MoveTo(std::size_t target)
{
    if (m_bInEdit)
        return false;
    const bool back = target < m_nCurrent;
    const Step& undone = m_steps[back ? m_nCurrent : target];
    // Files first: they can fail half-way and are put back by the mirror; the record copy
    // either happens whole or not at all.
    if (!(back ? m_files.Revert(undone.files) : m_files.Reapply(undone.files)))
        return false;
    const Step& landed = m_steps[target];
    if (!landed.records.RestoreInto(m_records)) {
        (void)(back ? m_files.Reapply(undone.files) : m_files.Revert(undone.files));
        return false;
    }
    const ModelSelection selectionBefore = m_selection;
    m_nCurrent = target;
    m_selection = landed.selection;
    const bool wasModified = m_bModified;
    m_bModified = true;

    NotifyStep(back ? ModelChange::Cause::Undo : ModelChange::Cause::Redo, undone, selectionBefore, wasModified);
    return true;
}

void CProjectModel::Select(const ModelSelection& selection)
{
    if (selection == m_selection)
        return;
    ModelChange notice;
    notice.cause = ModelChange::Cause::Select;
    notice.selection = true;
    notice.scene = selection.nScene != m_selection.nScene;
    m_selection = selection;
    if (!m_steps.empty())
        m_steps[m_nCurrent].selection.nScene = selection.nScene;
    Notify(notice);
}

void CProjectModel::SetModified(bool modified)
{
    if (modified == m_bModified)
        return;
    m_bModified = modified;
    ModelChange notice;
    notice.cause = ModelChange::Cause::Saved;
    notice.modified = true;
    Notify(notice);
}

bool CProjectModel::TakeSavedRecords()
{
    if (m_steps.empty() || m_steps[m_nCurrent].records.Matches(m_records))
        return true;
    auto snapshot = CRecordSnapshot::Take(m_records);
    if (!snapshot)
        return false;
    m_steps[m_nCurrent].records = std::move(*snapshot);
    ModelChange notice;
    notice.cause = ModelChange::Cause::Saved;
    notice.records = true;
    Notify(notice);
    return true;
}

bool CProjectModel::WriteDerivedFiles(const std::function<void()>& write)
{
    const bool asStep = RecordsMatchCurrentStep();
    const bool written = m_files.WriteDerived(write);
    // Undo and redo to this step draw the same pictures, which complete the records alike; drawn
    // during an edit, the completion is the edit's own.
    if (asStep && !RecordsMatchCurrentStep()) {
        if (auto snapshot = CRecordSnapshot::Take(m_records))
            m_steps[m_nCurrent].records = std::move(*snapshot);
    }
    return written;
}

bool CProjectModel::RecordsMatchCurrentStep() const
{
    return !m_steps.empty() && m_steps[m_nCurrent].records.Matches(m_records);
}

int CProjectModel::Listen(Listener listener)
{
    m_listeners.emplace_back(m_nNextListener, std::move(listener));
    return m_nNextListener++;
}

void CProjectModel::Unlisten(int id)
{
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

void CProjectModel::Notify(const ModelChange& change)
{
    // A listener may unlisten (a pane closing) while the notice goes round.
    const auto listeners = m_listeners;
    for (const auto& [id, listener] : listeners) {
        if (std::any_of(m_listeners.begin(), m_listeners.end(), [id](const auto& e) { return e.first == id; }))
            listener(change);
    }
}

void CProjectModel::NotifyStep(ModelChange::Cause cause, const Step& step, const ModelSelection& selectionBefore,
                               bool wasModified)
{
    ModelChange notice;
    notice.cause = cause;
    notice.stepName = step.name;
    notice.records = true;
    notice.elements = step.elements;
    notice.files = FileNames(step.files);
    notice.selection = !(m_selection == selectionBefore);
    notice.scene = m_selection.nScene != selectionBefore.nScene;
    notice.modified = !wasModified;
    Notify(notice);
}

std::vector<std::string> CProjectModel::FileNames(const std::vector<ThemeDataFileChange>& changes)
{
    std::vector<std::string> names;
    names.reserve(changes.size());
    for (const auto& change : changes)
        names.push_back(change.name);
    return names;
}
