#include "Data/FrameSharedValues.h"

#include "Data/DataFolderNames.h"

namespace {

struct PlatformRow {
    std::string_view code;
    int index;
};

constexpr PlatformRow kPlatforms[] = {
    {"KEL1", 0},
    {"KEL2", 1},
    {"KEL3", 2},
};
constexpr int kOtherPlatform = 4;

} // namespace

void CFrameSharedValues::SetProgramPath(const std::filesystem::path& folder)
{
    m_strProgramPath = folder;
    m_strResourcesPath = folder / DataFolderNames::kResources / "";
    m_strMyProjectsPath = folder / DataFolderNames::kMyProjects / "";
}

void CFrameSharedValues::SetPlatformIndex(std::string_view platformCode)
{
    m_nPlatformIndex = kOtherPlatform;
    for (const auto& row : kPlatforms) {
        if (row.code == platformCode)
            m_nPlatformIndex = row.index;
    }
}

void CFrameSharedValues::SetMainMenuLayout(int screenClass)
{
    const MainMenuLayout* layout = MainMenuLayoutOfScreenClass(screenClass);
    if (!layout)
        return;
    m_pMainMenuLayout = layout;
    m_dockEntries.clear();
    m_pageEntries.clear();
    for (int position = 0; position < kMainMenuIconCount; ++position) {
        if ((*layout)[position] == MENU_ENTRY_DOCK)
            m_dockEntries.push_back(position);
        else if ((*layout)[position] == MENU_ENTRY_PAGE)
            m_pageEntries.push_back(position);
    }
    m_nLastMainMenuItem = static_cast<int>(m_dockEntries.size() + m_pageEntries.size()) - 1;
}
