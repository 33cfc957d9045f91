#pragma once

// A Pallatix 3.0 project for the screen tests: a showcase of the generated data folder ("Default"
// or "Default_KEL3" at a screen size) copied into a temporary project folder, the handset's
// default images copied into its "ThemeData" folder as the view does when it binds a project, and
// project and theme loaded through the file objects. The screens get a temporary "Resources"
// folder of their own, so the previews they write land there.

#include "Data/DataFolderNames.h"
#include "Data/DeviceThemeXml.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeProjectXml.h"
#include "Support/TempFolder.h"

#include <filesystem>
#include <string>

class Pallatix3ProjectFixture {
public:
    Pallatix3ProjectFixture(DataFolderNames::ScreenSize lcd, const std::string& showcase = "Default");

    bool IsLoaded() const { return m_bLoaded; }
    ::ProjectType ProjectType() const { return m_nType; }
    Pallatix3ThemeRecord& Theme() const { return *m_theme.Pallatix3Record(); }
    Pallatix3ProjectRecord& Project() const { return *m_project.Pallatix3Record(); }
    std::filesystem::path ThemeData() const { return m_folder.Path() / "Project" / "ThemeData"; }
    std::filesystem::path Resources() const { return m_folder.Path() / "Data" / "Resources"; }

    template <class Screen>
    void Bind(Screen& screen) const
    {
        screen.m_pThemeRecord = &Theme();
        screen.m_pProjectRecord = &Project();
        screen.SetImageFolder(ThemeData());
        screen.SetResourceFolder(Resources());
    }

private:
    TempFolder m_folder;
    CThemeProjectXml m_project;
    CDeviceThemeXml m_theme;
    ::ProjectType m_nType = PROJECT_NONTOUCH;
    bool m_bLoaded = false;
};
