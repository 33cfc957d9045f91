#pragma once

// The project workflow of the design view: New (from a handset model and a showcase template),
// Open (file dialog, recent file, path), Save, Save As, the save question, migration of old
// projects and the colour skin of Pallatix 3.0 projects.
//
// The workflow owns the open project's file objects and so its records. A project is read into
// fresh file objects and checked, migrated and filled completely before the canvas is bound to
// it; only then are the previous project's objects released, so a file that cannot be opened
// leaves the open project as it was and no holder ever sees a freed record. Names read from a
// project file are bare names inside its folders. Every question goes through the prompter
// (Platform/Prompter.h) and the dialogs of IWorkflowDialogs; everything runs on the UI thread.
//
// Its parts: CProjectReader reads a project's files, CBoundProject holds the open one,
// CProjectOpener, CProjectCreator and CProjectSaver are the roads of Open, New and Save.

#include "Project/BoundProject.h"
#include "Project/MenuTextSlots.h"
#include "Project/OpenProject.h"
#include "Project/ProjectCreator.h"
#include "Project/ProjectOpener.h"
#include "Project/ProjectReader.h"
#include "Project/ProjectSaver.h"
#include "Project/WorkflowContext.h"
#include "Project/WorkflowHost.h"

#include <filesystem>
#include <string>
#include <string_view>

class CFrameSharedValues;
class IShellLog;

class CProjectWorkflow {
public:
    // host and log may be null. The frame's shared values give the data folder and receive the
    // handset's platform index and main-menu layout; dataBasePath holds the handset workbooks.
    CProjectWorkflow(IProjectCanvas& canvas, IWorkflowDialogs& dialogs, CFrameSharedValues& shared,
                     std::filesystem::path dataBasePath, IWorkflowHost* host = nullptr, IShellLog* log = nullptr);
    CProjectWorkflow(const CProjectWorkflow&) = delete;
    CProjectWorkflow& operator=(const CProjectWorkflow&) = delete;

    // The workbook folder, when it changes after construction (the profile is read at start-up).
    void SetDataBasePath(std::filesystem::path folder) { m_context.SetDataBasePath(std::move(folder)); }

    // ---- Commands. Each tells the user why it did not complete.
    // New: the new-theme dialog, then the project is made from its showcase and model. A name or
    // folder that is refused brings the dialog back with the user's entries. True when a project
    // was created and opened.
    bool OnThemeNew(ProjectType presetType) { return m_creator.OnThemeNew(presetType); }
    // Open through the file dialog; the project already open is refused (6025).
    bool OnThemeOpen() { return m_opener.OnThemeOpen(); }
    // Open the project file at path (command line, drop, recent file); the open project is
    // reloaded when it is the same file.
    bool OpenProject(const std::filesystem::path& path) { return m_opener.OpenProject(path); }
    // A recent-list entry: a file that is gone gives 6024 and false.
    bool OpenRecentProject(const std::filesystem::path& path) { return m_opener.OpenRecentProject(path); }
    // Writes the theme file and the project file in place (a showcase template asks for a new
    // name). False when nothing was written; then the modified flag and the old files stay.
    bool OnThemeSave() { return m_saver.OnThemeSave(); }
    // Copies the project under a new name and location and opens the copy. False when nothing
    // was saved; the open project and its edits are kept.
    bool OnThemeSaveAs() { return m_saver.OnThemeSaveAs(); }
    // 6000 with Yes, No, Cancel: Yes saves (a failed save counts as Cancel), No puts back the
    // saved colour skin. False when the user cancelled.
    bool AskSaveModified() { return m_saver.AskSaveModified(); }

    // ---- Colour skins (project types 1 and 2). A refusal is told the user (6032).
    SkinResult ApplySkinByName(std::string_view name) { return m_bound.ApplySkinByName(name); }
    SkinResult ApplyProjectSkin() { return m_bound.ApplyProjectSkin(); }
    SkinResult ApplyDefaultSkin() { return m_bound.ApplySkinByName(DefaultSkinName()); }
    SkinResult RestoreSavedSkin() { return m_bound.RestoreSavedSkin(); }

    // ---- The open project
    bool IsProjectOpen() const { return m_bound.IsOpen(); }
    ProjectType Type() const { return m_bound.Type(); }
    bool IsTemplateOpen() const { return m_bound.IsTemplateOpen(); }
    const ProjectLocation& Location() const { return m_bound.Location(); }
    const std::string& ThemeFile() const { return m_bound.ThemeFile(); }
    const std::string& SkinName() const { return m_bound.SkinName(); }
    const CMenuTextSlots& TextSlots() const { return m_bound.TextSlots(); }
    // The records as the canvas was given them; all null while no project is open.
    OpenProjectRecords Records() const { return m_bound.Records(); }
    CThemeProjectXml* ProjectXml() const { return m_bound.ProjectXml(); }
    CDeviceThemeXml* ThemeXml() const { return m_bound.ThemeXml(); }

private:
    CWorkflowContext m_context;
    // Declared before the roads that use it, so it outlives them and unbinds the canvas last.
    CBoundProject m_bound;
    CProjectReader m_reader;
    CProjectSaver m_saver;
    CProjectOpener m_opener;
    CProjectCreator m_creator;
};
