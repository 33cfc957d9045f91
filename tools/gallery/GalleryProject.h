#pragma once

// One showcase of the data folder opened as the designer opens a project made from it: copied
// into a temporary folder, the handset's default images copied into its "ThemeData" folder,
// project and theme files loaded, with a temporary "Resources" folder for the previews the
// screens write.

#include "Data/DataFolderNames.h"
#include "Data/DeviceThemeXml.h"
#include "Data/FrameSharedValues.h"
#include "Data/ProjectType.h"
#include "Data/ThemeProjectXml.h"

#include <QTemporaryDir>

#include <filesystem>
#include <string>
#include <vector>

struct ShowcaseEntry {
    std::string family;              // the family's folder: "NonTouch", "Pallatix3.0", "Pallatix4.0"
    DataFolderNames::ScreenSize lcd; // from the size folder's name
    std::string name;                // "Default", "Sea", ...
    std::filesystem::path folder;
};

// Every showcase of the data folder, by family, size and name.
std::vector<ShowcaseEntry> ListShowcases(const std::filesystem::path& dataFolder);

class CGalleryProject {
public:
    // False with a message in error when the showcase cannot be opened.
    bool Open(const std::filesystem::path& dataFolder, const ShowcaseEntry& showcase, std::string& error);

    ProjectType Type() const { return m_nType; }
    const ShowcaseEntry& Showcase() const { return m_showcase; }
    std::filesystem::path ThemeData() const;
    std::filesystem::path Resources() const;
    std::string ProjectFileName() const { return m_strProjectFile; }
    CThemeProjectXml& ProjectXml() { return m_project; }
    CDeviceThemeXml& ThemeXml() { return m_theme; }
    const CFrameSharedValues& Frame() const { return m_frame; }

    // Records and folders, as the view binds a renderer after a load.
    template <class Screen, class Theme, class Project>
    void Bind(Screen& screen, Theme* theme, Project* project) const
    {
        screen.m_pThemeRecord = theme;
        screen.m_pProjectRecord = project;
        screen.SetImageFolder(ThemeData());
        screen.SetResourceFolder(Resources());
    }

private:
    QTemporaryDir m_folder;
    ShowcaseEntry m_showcase;
    ProjectType m_nType = PROJECT_NONTOUCH;
    std::string m_strProjectFile;
    CThemeProjectXml m_project;
    CDeviceThemeXml m_theme;
    CFrameSharedValues m_frame;
};
