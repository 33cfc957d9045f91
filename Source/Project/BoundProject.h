#pragma once

// The open project: the file objects whose records the canvas is bound to, where it lies, and the
// colour skin saved with it. Binding hands a project's records to the canvas before the previous
// project's objects are released, so no holder ever sees a freed record; the canvas is unbound
// when the open project goes.

#include "Data/OpenProjectRecords.h"
#include "Project/ColourSkins.h"
#include "Project/ProjectLocation.h"

#include <memory>
#include <string>
#include <string_view>

class CDeviceThemeXml;
class CMenuTextSlots;
class CThemeProjectXml;
class CWorkflowContext;
struct LoadedProject;

class CBoundProject {
public:
    explicit CBoundProject(CWorkflowContext& context);
    ~CBoundProject();
    CBoundProject(const CBoundProject&) = delete;
    CBoundProject& operator=(const CBoundProject&) = delete;

    bool IsOpen() const { return m_pProject != nullptr; }
    // Null while no project is open.
    LoadedProject* Project() const { return m_pProject.get(); }
    // While no project is open: all null, and empty names.
    OpenProjectRecords Records() const;
    ProjectType Type() const;
    bool IsTemplateOpen() const;
    const ProjectLocation& Location() const;
    const std::string& ThemeFile() const;
    const CMenuTextSlots& TextSlots() const;
    CThemeProjectXml* ProjectXml() const;
    CDeviceThemeXml* ThemeXml() const;
    const std::string& SkinName() const { return m_strSkinName; }

    // Copies the handset's files, hands the records to the canvas, marks them unmodified and
    // releases the previous project.
    void Bind(std::unique_ptr<LoadedProject> project, bool copyHandsetFiles);
    // After a save: the skin the project file now names is the one the save question puts back.
    void KeepSavedSkin();

    // Colour skins (project types 1 and 2). A refusal is told the user (6032).
    SkinResult ApplySkinByName(std::string_view name);
    SkinResult ApplyProjectSkin();
    SkinResult RestoreSavedSkin() { return ApplySkinByName(m_strSkinName); }
    // The skin that project's file names, into a project read but not bound yet (a new one).
    SkinResult ApplyProjectSkin(LoadedProject& project) const;

private:
    SkinResult ApplySkin(LoadedProject& project, std::string_view name) const;

    CWorkflowContext& m_context;
    std::unique_ptr<LoadedProject> m_pProject;
    std::string m_strSkinName;
};
