#pragma once

// A project read into its own file objects, not yet bound: the workflow checks, migrates and
// fills it before it replaces the open project. Used by the workflow's sources only.

#include "Data/DeviceThemeXml.h"
#include "Data/ThemeProjectXml.h"
#include "Project/MenuTextSlots.h"
#include "Project/OpenProject.h"
#include "Project/ProjectWorkflow.h"

#include <memory>
#include <string>

struct CProjectWorkflow::LoadedProject {
    ProjectType type = PROJECT_NONTOUCH;
    ProjectLocation location;
    std::string themeFile;
    bool templateOpen = false;
    std::unique_ptr<CThemeProjectXml> projectXml = std::make_unique<CThemeProjectXml>();
    std::unique_ptr<CDeviceThemeXml> themeXml = std::make_unique<CDeviceThemeXml>();
    CMenuTextSlots textSlots;

    OpenProjectRecords Records() const;
    // The LCD size of the project's screens: the theme's for the Pallatix families, the target
    // screen's for feature phones.
    DataFolderNames::ScreenSize Lcd() const;
};
