#pragma once

// A project read into its own file objects. The reader makes one; the workflow checks, migrates
// and fills it before it replaces the open project, and the open project is one too, so that the
// records the canvas holds stay valid until the next one is bound.

#include "Data/DeviceThemeXml.h"
#include "Data/ThemeProjectXml.h"
#include "Project/ColourSkins.h"
#include "Project/MenuTextSlots.h"
#include "Project/OpenProject.h"
#include "Project/ProjectLocation.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct LoadedProject {
    ProjectType type = PROJECT_NONTOUCH;
    ProjectLocation location;
    std::string themeFile; // the theme file's name in ThemeData
    bool templateOpen = false;
    std::unique_ptr<CThemeProjectXml> projectXml = std::make_unique<CThemeProjectXml>();
    std::unique_ptr<CDeviceThemeXml> themeXml = std::make_unique<CDeviceThemeXml>();
    CMenuTextSlots textSlots;

    OpenProjectRecords Records() const;
    // The LCD size of the project's screens: the theme's for the Pallatix families, the target
    // screen's for feature phones.
    DataFolderNames::ScreenSize Lcd() const;
    // The colour skin into the records and ThemeData (Pallatix 3.0 projects only; NotReadable for
    // the others). The caller tells the user of a refusal.
    SkinResult ApplyColourSkin(const std::filesystem::path& resourcesFolder, std::string_view name);
};
