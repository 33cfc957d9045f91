// Writes the screen previews of a project at zoom 1.0 into a folder, so that a person can look at
// what the screens draw without starting the designer: the four screens of a feature phone, the
// idle screen, every main-menu page and the list of a Pallatix 3.0 project, and the screens of a
// Pallatix 4.0 project (WritePallatix4Previews.h).
//
//   write_previews <project file (.kvproj) or showcase (.kvtpl)> <output folder> [<data folder>]
//
// The project is read as the designer opens it: the project file, then "theme.xml" of its
// "ThemeData" folder. The designer copies the handset's default images (the chrome pictures)
// into that folder when it binds a project; when the folder lacks them, as a
// showcase does, the previews are drawn from a temporary copy of the project with the handset
// files of the data folder copied in (the data folder given, else the one shipped with the
// program). The project's own files are not changed.

#include "Data/DataFolder.h"
#include "Data/DataFolderNames.h"
#include "Data/DeviceThemeXml.h"
#include "Data/HandsetFiles.h"
#include "Data/ProjectType.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeProjectXml.h"
#include "NonTouchMenuKeys.h"
#include "Platform/StringTable.h"
#include "Screens/NonTouchDialScreen.h"
#include "Screens/NonTouchIdleScreen.h"
#include "Screens/NonTouchListScreen.h"
#include "Screens/NonTouchMainMenuScreen.h"
#include "Screens/Pallatix3IdleScreen.h"
#include "Screens/Pallatix3MainMenuScreen.h"
#include "Screens/Pallatix3SubmenuScreen.h"
#include "WritePallatix4Previews.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

int Fail(const std::string& message)
{
    std::fprintf(stderr, "write_previews: %s\n", message.c_str());
    return 1;
}

// The handset files of the project type are in the ThemeData folder. A Pallatix 3.0 handset's
// set differs by screen size; its background picture stands for the whole set.
bool HasHandsetFiles(const fs::path& themeData, ProjectType projectType)
{
    std::error_code error;
    if (projectType != PROJECT_NONTOUCH)
        return fs::exists(themeData / kPallatixBackgroundImage, error);
    const auto& files = DataFolderNames::kNonTouchHandsetFiles;
    return std::all_of(std::begin(files), std::end(files),
                       [&](std::string_view name) { return fs::exists(themeData / name, error); });
}

// The project folder copied into work with the handset files of the data folder copied into its
// ThemeData folder; the project file in the copy, or empty with a message in error.
fs::path CopyWithHandsetFiles(const fs::path& projectFile, ProjectType projectType, const fs::path& resources,
                              DataFolderNames::ScreenSize lcd, const fs::path& work, std::string& error)
{
    const fs::path copy = work / projectFile.parent_path().filename();
    std::error_code code;
    // Links are copied as links: followed, one to a large folder elsewhere would be copied whole.
    fs::copy(projectFile.parent_path(), copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks, code);
    if (code) {
        error = "cannot copy the project into " + copy.string() + ": " + code.message();
        return {};
    }
    if (!CopyHandsetFiles(resources, projectType, lcd, copy / DataFolderNames::kThemeData, error))
        return {};
    return copy / projectFile.filename();
}

template <class Screen, class Theme, class Project>
void Bind(Screen& screen, Theme& theme, Project& project, const fs::path& imageFolder)
{
    screen.m_pThemeRecord = &theme;
    screen.m_pProjectRecord = &project;
    screen.SetImageFolder(imageFolder);
}

// The previews of one project, each with the file name it is written under.
using Previews = std::vector<std::pair<QImage, std::string>>;

// The project file and its folder, loaded, with the handset files in place.
struct LoadedProject {
    CThemeProjectXml projectXml;
    CDeviceThemeXml themeXml;
    fs::path imageFolder;
};

Previews NonTouchPreviews(LoadedProject& loaded)
{
    NonTouchThemeRecord& theme = *loaded.themeXml.NonTouchRecord();
    NonTouchProjectRecord& project = *loaded.projectXml.NonTouchRecord();
    const std::vector<std::string> keys = DesignerMenuKeys(theme, project);
    CNonTouchIdleScreen idle;
    CNonTouchMainMenuScreen mainMenu;
    CNonTouchDialScreen dial;
    CNonTouchListScreen list;
    Bind(idle, theme, project, loaded.imageFolder);
    Bind(mainMenu, theme, project, loaded.imageFolder);
    Bind(dial, theme, project, loaded.imageFolder);
    Bind(list, theme, project, loaded.imageFolder);
    mainMenu.SetMenuKeys(&keys);
    mainMenu.SetItemCount(static_cast<int>(LeadingDecimal(theme.MainMenuNum.Text())));
    mainMenu.ResetItems();
    return {
        {idle.RenderPreview(), std::string(kIdlePreviewFile)},
        {mainMenu.RenderPreview(), std::string(kMainMenuPreviewFile)},
        {dial.RenderPreview(), std::string(kDialPreviewFile)},
        {list.RenderPreview(), std::string(kListPreviewFile)},
    };
}

Previews Pallatix3Previews(LoadedProject& loaded)
{
    Pallatix3ThemeRecord& theme = *loaded.themeXml.Pallatix3Record();
    Pallatix3ProjectRecord& project = *loaded.projectXml.Pallatix3Record();
    CPallatix3IdleScreen idle;
    CPallatix3MainMenuScreen mainMenu;
    CPallatix3SubmenuScreen submenu;
    Bind(idle, theme, project, loaded.imageFolder);
    Bind(mainMenu, theme, project, loaded.imageFolder);
    Bind(submenu, theme, project, loaded.imageFolder);
    Previews previews {{idle.RenderPreview(), std::string(kIdlePreviewFile)},
                       {submenu.RenderPreview(), std::string(kListPreviewFile)}};
    mainMenu.Layout();
    for (int page = 0; page < mainMenu.GetPageCount(); ++page)
        previews.emplace_back(mainMenu.RenderPage(page, true), CPallatix3MainMenuScreen::PageImageName(page + 1));
    return previews;
}

// The screens each project type draws; a family without a row has no previews yet.
struct PreviewRow {
    ProjectType projectType;
    Previews (*draw)(LoadedProject& loaded);
};

constexpr PreviewRow kPreviewRows[] = {
    {PROJECT_NONTOUCH, NonTouchPreviews},
    {PROJECT_FEATURE_TOUCH, Pallatix3Previews},
    {PROJECT_ORMO_1X, Pallatix3Previews},
};

// The LCD size as the project file gives it (a feature phone) or the theme file (Pallatix).
DataFolderNames::ScreenSize ProjectLcd(const CThemeProjectXml& projectXml, const fs::path& themeData, ProjectType type)
{
    if (type == PROJECT_NONTOUCH) {
        const NonTouchScreenInfo& screen = projectXml.NonTouchRecord()->TargetInfo.ScreenInfo;
        return {static_cast<int>(LeadingDecimal(screen.width.Text())),
                static_cast<int>(LeadingDecimal(screen.height.Text()))};
    }
    CDeviceThemeXml themeXml;
    themeXml.SetBaseFolder(themeData);
    if (!themeXml.Create(type) || !themeXml.Load("theme.xml"))
        return {};
    const SizeRecord& lcd = themeXml.Pallatix3Record()->Lcd;
    return {static_cast<int>(LeadingDecimal(lcd.width.Text())), static_cast<int>(LeadingDecimal(lcd.height.Text()))};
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

    LoadedProject loaded;
    CThemeProjectXml& projectXml = loaded.projectXml;
    projectXml.SetBaseFolder(projectFile.parent_path());
    ProjectType type = PROJECT_NONTOUCH;
    if (!projectXml.DetectProjectType(projectFile.filename().string(), type))
        return Fail("cannot read the project file " + projectFile.string());
    if (type == PROJECT_ORMO_2X)
        return WritePallatix4Previews(projectFile, output,
                                      argc == 4 ? std::optional(fs::path(argv[3])) : ShippedDataFolder());
    const auto row = std::find_if(std::begin(kPreviewRows), std::end(kPreviewRows),
                                  [&](const PreviewRow& r) { return r.projectType == type; });
    if (row == std::end(kPreviewRows))
        return Fail("no previews for the project type of " + projectFile.string());
    if (!projectXml.Create(type) || !projectXml.Load(projectFile.filename().string()))
        return Fail("cannot load the project file " + projectFile.string());

    // The feature-phone reader names its ThemeData folder; the others keep it beside the file.
    const auto themeDataOf = [&](const fs::path& file) {
        return type == PROJECT_NONTOUCH ? projectXml.ThemeDataFolder()
                                        : file.parent_path() / DataFolderNames::kThemeData;
    };
    QTemporaryDir work;
    if (!HasHandsetFiles(themeDataOf(projectFile), type)) {
        const std::optional<fs::path> dataFolder = argc == 4 ? std::optional(fs::path(argv[3])) : ShippedDataFolder();
        if (!dataFolder)
            return Fail("the project lacks the handset files and no data folder was found: name one");
        if (!work.isValid())
            return Fail("cannot make a temporary folder");
        std::string error;
        projectFile = CopyWithHandsetFiles(projectFile, type, *dataFolder / DataFolderNames::kResources,
                                           ProjectLcd(projectXml, themeDataOf(projectFile), type),
                                           work.path().toStdString(), error);
        if (projectFile.empty())
            return Fail(error);
        projectXml.SetBaseFolder(projectFile.parent_path());
        if (!projectXml.Load(projectFile.filename().string()))
            return Fail("cannot load the project file " + projectFile.string());
    }
    loaded.imageFolder = themeDataOf(projectFile);
    loaded.themeXml.SetBaseFolder(loaded.imageFolder);
    if (!loaded.themeXml.Create(type) || !loaded.themeXml.Load("theme.xml"))
        return Fail("cannot load " + (loaded.imageFolder / "theme.xml").string());

    std::error_code error;
    std::filesystem::create_directories(output, error);
    for (const auto& [image, name] : row->draw(loaded)) {
        const fs::path path = output / name;
        if (image.isNull())
            return Fail("the project's screen size is empty");
        if (!CThemeCommon::SaveBitmapAsPng(image, path))
            return Fail("cannot write " + path.string());
        std::printf("%s\n", path.string().c_str());
    }
    return 0;
}
