// Writes the four screen previews of a feature-phone project at zoom 1.0 into a folder, so that
// a person can look at what the screens draw without starting the designer:
//
//   write_previews <project file (.kvproj) or showcase (.kvtpl)> <output folder> [<data folder>]
//
// The project is read as the designer opens it: the project file, then "theme.xml" of its
// "ThemeData" folder. The designer copies the handset's default images (the indicator and
// soft-key pictures) into that folder when it binds a project; when the folder lacks them, as a
// showcase does, the previews are drawn from a temporary copy of the project with the handset
// files of the data folder copied in (the data folder given, else the one shipped with the
// program). The project's own files are not changed.

#include "Data/DataFolder.h"
#include "Data/DataFolderNames.h"
#include "Data/DeviceThemeXml.h"
#include "Data/HandsetFiles.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeProjectXml.h"
#include "Platform/StringTable.h"
#include "Screens/NonTouchDialScreen.h"
#include "Screens/NonTouchIdleScreen.h"
#include "Screens/NonTouchListScreen.h"
#include "Screens/NonTouchMainMenuScreen.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kFirstApplicationKey = 3000; // "logs", "phonebook", ...

int Fail(const std::string& message)
{
    std::fprintf(stderr, "write_previews: %s\n", message.c_str());
    return 1;
}

// Every handset file of a feature phone is in the ThemeData folder.
bool HasHandsetFiles(const fs::path& themeData)
{
    const auto& files = DataFolderNames::kNonTouchHandsetFiles;
    std::error_code error;
    return std::all_of(std::begin(files), std::end(files),
                       [&](std::string_view name) { return fs::exists(themeData / name, error); });
}

// The project folder copied into work with the handset files of the data folder copied into its
// ThemeData folder; the project file in the copy, or empty with a message in error.
fs::path CopyWithHandsetFiles(const fs::path& projectFile, const fs::path& resources, DataFolderNames::ScreenSize lcd,
                              const fs::path& work, std::string& error)
{
    const fs::path copy = work / projectFile.parent_path().filename();
    std::error_code code;
    // Links are copied as links: followed, one to a large folder elsewhere would be copied whole.
    fs::copy(projectFile.parent_path(), copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks, code);
    if (code) {
        error = "cannot copy the project into " + copy.string() + ": " + code.message();
        return {};
    }
    if (!CopyHandsetFiles(resources, PROJECT_NONTOUCH, lcd, copy / DataFolderNames::kThemeData, error))
        return {};
    return copy / projectFile.filename();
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
void Bind(Screen& screen, NonTouchThemeRecord& theme, NonTouchProjectRecord& project, const fs::path& imageFolder)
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
    if (argc != 3 && argc != 4)
        return Fail("usage: write_previews <project file (.kvproj or .kvtpl)> <output folder> [<data folder>]");
    fs::path projectFile = fs::absolute(argv[1]);
    const fs::path output = argv[2];

    CThemeProjectXml projectXml;
    projectXml.SetBaseFolder(projectFile.parent_path());
    int type = -1;
    if (!projectXml.DetectProjectType(projectFile.filename().string(), type))
        return Fail("cannot read the project file " + projectFile.string());
    if (type != PROJECT_NONTOUCH)
        return Fail("not a feature-phone project: " + projectFile.string());
    if (!projectXml.Create(PROJECT_NONTOUCH) || !projectXml.Load(projectFile.filename().string()))
        return Fail("cannot load the project file " + projectFile.string());

    const NonTouchScreenInfo& screenInfo = projectXml.NonTouchRecord()->TargetInfo.ScreenInfo;
    const DataFolderNames::ScreenSize lcd {static_cast<int>(LeadingDecimal(screenInfo.width.Text())),
                                           static_cast<int>(LeadingDecimal(screenInfo.height.Text()))};
    QTemporaryDir work;
    if (!HasHandsetFiles(projectXml.ThemeDataFolder())) {
        const std::optional<fs::path> dataFolder = argc == 4 ? std::optional(fs::path(argv[3])) : ShippedDataFolder();
        if (!dataFolder)
            return Fail("the project lacks the handset files and no data folder was found: name one");
        if (!work.isValid())
            return Fail("cannot make a temporary folder");
        std::string error;
        projectFile = CopyWithHandsetFiles(projectFile, *dataFolder / DataFolderNames::kResources, lcd,
                                           work.path().toStdString(), error);
        if (projectFile.empty())
            return Fail(error);
        projectXml.SetBaseFolder(projectFile.parent_path());
        if (!projectXml.Load(projectFile.filename().string()))
            return Fail("cannot load the project file " + projectFile.string());
    }
    CDeviceThemeXml themeXml;
    themeXml.SetBaseFolder(projectXml.ThemeDataFolder());
    if (!themeXml.Create(PROJECT_NONTOUCH) || !themeXml.Load("theme.xml"))
        return Fail("cannot load " + (projectXml.ThemeDataFolder() / "theme.xml").string());

    NonTouchThemeRecord& theme = *themeXml.NonTouchRecord();
    NonTouchProjectRecord& project = *projectXml.NonTouchRecord();
    const fs::path images = projectXml.ThemeDataFolder();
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
        const fs::path path = output / name;
        if (image.isNull())
            return Fail("the project's screen size is empty");
        if (!CThemeCommon::SaveBitmapAsPng(image, path))
            return Fail("cannot write " + path.string());
        std::printf("%s\n", path.string().c_str());
    }
    return 0;
}
