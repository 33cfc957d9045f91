// Writes the four screen previews of a feature-phone project at zoom 1.0 into a folder, so that
// a person can look at what the screens draw without starting the designer:
//
//   write_previews <project file (.kvproj)> <output folder>
//
// The project is read as the designer opens it: the project file, then "theme.xml" of its
// "ThemeData" folder. The project's files are not changed.

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Data/DeviceThemeXml.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeProjectXml.h"
#include "Platform/StringTable.h"
#include "Screens/NonTouchDialScreen.h"
#include "Screens/NonTouchIdleScreen.h"
#include "Screens/NonTouchListScreen.h"
#include "Screens/NonTouchMainMenuScreen.h"

namespace {

constexpr int kFirstApplicationKey = 3000; // "logs", "phonebook", ...

int Fail(const std::string& message)
{
    std::fprintf(stderr, "write_previews: %s\n", message.c_str());
    return 1;
}

// The application key of each main-menu position, as the designer fills its text slots.
std::vector<std::string> MenuKeys(const NonTouchThemeRecord& theme, const NonTouchProjectRecord& project)
{
    const long count = std::clamp<long>(LeadingDecimal(project.AnimObjectInfo.MenuIconAnimObj.MainMenuNum.Text()), 0,
                                        CNonTouchMainMenuScreen::kItemSlots);
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
        const std::string key = theme.FocusMenuAnimObj[i].menuid.Str();
        keys.push_back(key.empty() ? LoadResourceString(kFirstApplicationKey + i) : key);
    }
    return keys;
}

template <class Screen>
void Bind(Screen& screen, NonTouchThemeRecord& theme, NonTouchProjectRecord& project,
          const std::filesystem::path& imageFolder)
{
    screen.m_pThemeRecord = &theme;
    screen.m_pProjectRecord = &project;
    screen.SetImageFolder(imageFolder);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3)
        return Fail("usage: write_previews <project file (.kvproj)> <output folder>");
    const std::filesystem::path projectFile = std::filesystem::absolute(argv[1]);
    const std::filesystem::path output = argv[2];

    CThemeProjectXml projectXml;
    projectXml.SetBaseFolder(projectFile.parent_path());
    int type = -1;
    if (!projectXml.DetectProjectType(projectFile.filename().string(), type))
        return Fail("cannot read the project file " + projectFile.string());
    if (type != PROJECT_NONTOUCH)
        return Fail("not a feature-phone project: " + projectFile.string());
    if (!projectXml.Create(PROJECT_NONTOUCH) || !projectXml.Load(projectFile.filename().string()))
        return Fail("cannot load the project file " + projectFile.string());
    CDeviceThemeXml themeXml;
    themeXml.SetBaseFolder(projectXml.ThemeDataFolder());
    if (!themeXml.Create(PROJECT_NONTOUCH) || !themeXml.Load("theme.xml"))
        return Fail("cannot load " + (projectXml.ThemeDataFolder() / "theme.xml").string());

    NonTouchThemeRecord& theme = *themeXml.NonTouchRecord();
    NonTouchProjectRecord& project = *projectXml.NonTouchRecord();
    const std::filesystem::path images = projectXml.ThemeDataFolder();
    const std::vector<std::string> keys = MenuKeys(theme, project);

    CNonTouchIdleScreen idle;
    CNonTouchMainMenuScreen mainMenu;
    CNonTouchDialScreen dial;
    CNonTouchListScreen list;
    Bind(idle, theme, project, images);
    Bind(mainMenu, theme, project, images);
    Bind(dial, theme, project, images);
    Bind(list, theme, project, images);
    mainMenu.SetMenuKeys(&keys);
    mainMenu.SetItemCount(static_cast<int>(LeadingDecimal(theme.MainMenuNum.Text())));
    mainMenu.ResetItems();

    std::error_code error;
    std::filesystem::create_directories(output, error);
    const std::pair<QImage, std::string_view> previews[] = {
        {idle.RenderPreview(), kIdlePreviewFile},
        {mainMenu.RenderPreview(), kMainMenuPreviewFile},
        {dial.RenderPreview(), kDialPreviewFile},
        {list.RenderPreview(), kListPreviewFile},
    };
    for (const auto& [image, name] : previews) {
        const std::filesystem::path path = output / name;
        if (image.isNull())
            return Fail("the project's screen size is empty");
        if (!CThemeCommon::SaveBitmapAsPng(image, path))
            return Fail("cannot write " + path.string());
        std::printf("%s\n", path.string().c_str());
    }
    return 0;
}
