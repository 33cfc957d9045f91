#pragma once

// The values that the main frame keeps for the whole program and hands out: the data-folder
// paths, the platform index of the open handset and the main-menu layout of its screen class.
// A plain object without a window; the values of the last project remain until the next one
// sets them.

#include "Data/MainMenuLayout.h"

#include <filesystem>
#include <string_view>
#include <vector>

class CFrameSharedValues {
public:
    // The data folder; the resources folder is its "Resources" and the projects folder its
    // "MyProjects" sub-folder.
    void SetProgramPath(const std::filesystem::path& folder);
    std::filesystem::path GetProgramPath() const { return m_strProgramPath; }
    std::filesystem::path GetResourcesPath() const { return m_strResourcesPath; }
    std::filesystem::path GetMyProjectsPath() const { return m_strMyProjectsPath; }

    // "KEL1" 0, "KEL2" 1, "KEL3" 2, any other code 4 (also before the first call).
    void SetPlatformIndex(std::string_view platformCode);
    int GetPlatformIndex() const { return m_nPlatformIndex; }

    // Picks the layout of screen class 3, 4 or 5 and derives the values below from it; any other
    // class keeps the previous layout and values.
    void SetMainMenuLayout(int screenClass);
    // The current layout, or nullptr while no handset of class 3 to 5 has been set.
    const MainMenuLayout* GetMainMenuLayout() const { return m_pMainMenuLayout; }

    // The number of applications in the main menu minus 1: derived from the layout, or set
    // directly for the Pallatix 3.0 families. 33 before either.
    int GetLastMainMenuItem() const { return m_nLastMainMenuItem; }
    void SetLastMainMenuItem(int item) { m_nLastMainMenuItem = item; }

    // The slot positions (0-based, ascending) of the layout's dock entries and page icons.
    const std::vector<int>& GetDockEntries() const { return m_dockEntries; }
    const std::vector<int>& GetPageEntries() const { return m_pageEntries; }
    int GetDockEntryCount() const { return static_cast<int>(m_dockEntries.size()); }

private:
    int m_nPlatformIndex = 4;
    std::vector<int> m_dockEntries;
    std::vector<int> m_pageEntries;
    const MainMenuLayout* m_pMainMenuLayout = nullptr;
    int m_nLastMainMenuItem = 33;
    std::filesystem::path m_strResourcesPath;
    std::filesystem::path m_strProgramPath;
    std::filesystem::path m_strMyProjectsPath;
};
