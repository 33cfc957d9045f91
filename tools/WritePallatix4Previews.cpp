#include "WritePallatix4Previews.h"

#include "Data/DataFolder.h"
#include "Data/DataFolderNames.h"
#include "Data/DeviceThemeXml.h"
#include "Data/FrameSharedValues.h"
#include "Data/HandsetFiles.h"
#include "Data/ProjectType.h"
#include "Data/ThemeCommon.h"
#include "Data/ThemeProjectXml.h"
#include "Screens/Pallatix4IdleScreen.h"
#include "Screens/Pallatix4MainMenuScreen.h"
#include "Screens/Pallatix4SubmenuScreen.h"

#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

int Fail(const std::string& message)
{
    std::fprintf(stderr, "write_previews: %s\n", message.c_str());
    return 1;
}

struct Project {
    fs::path themeData;
    CThemeProjectXml projectXml;
    CDeviceThemeXml themeXml;
    CFrameSharedValues frame;
    bool Load(const fs::path& file)
    {
        projectXml.SetBaseFolder(file.parent_path());
        if (!projectXml.Create(PROJECT_ORMO_2X) || !projectXml.Load(file.filename().string()))
            return false;
        themeData = file.parent_path() / DataFolderNames::kThemeData;
        themeXml.SetBaseFolder(themeData);
        if (!themeXml.Create(PROJECT_ORMO_2X) || !themeXml.Load(DataFolderNames::kThemeFile))
            return false;
        const SizeRecord& lcd = themeXml.Pallatix4Record()->Lcd;
        frame.SetMainMenuLayout(CThemeCommon::GetScreenClass(static_cast<int>(LeadingDecimal(lcd.width.Text())),
                                                             static_cast<int>(LeadingDecimal(lcd.height.Text()))));
        // The theme's icons are read through the layout of the handset's class.
        return themeXml.Create(PROJECT_ORMO_2X) &&
               themeXml.Load(DataFolderNames::kThemeFile, frame.GetMainMenuLayout());
    }
    DataFolderNames::ScreenSize Lcd() const
    {
        const SizeRecord& lcd = themeXml.Pallatix4Record()->Lcd;
        return {static_cast<int>(LeadingDecimal(lcd.width.Text())),
                static_cast<int>(LeadingDecimal(lcd.height.Text()))};
    }
    template <class Screen>
    void Bind(Screen& screen, const fs::path& resources)
    {
        screen.m_pThemeRecord = themeXml.Pallatix4Record();
        screen.m_pProjectRecord = projectXml.Pallatix4Record();
        screen.SetImageFolder(themeData);
        screen.SetResourceFolder(resources);
        screen.SetFrameValues(&frame);
    }
};

// The screen's canvas at 100 % over the whole extent of what it draws.
QImage CanvasOf(IScreenRenderer& screen)
{
    const ThemeBounds extent = screen.ContentExtent();
    QImage canvas = NewScreenImage(extent.right - extent.left, extent.bottom - extent.top);
    if (!canvas.isNull())
        screen.Draw(canvas, {-extent.left, -extent.top}, kUnitZoom);
    return canvas;
}

bool CopyOut(const fs::path& from, const fs::path& output)
{
    std::error_code error;
    fs::copy_file(from, output / from.filename(), fs::copy_options::overwrite_existing, error);
    if (error)
        return false;
    std::printf("%s\n", (output / from.filename()).string().c_str());
    return true;
}

} // namespace

int WritePallatix4Previews(const fs::path& projectFile, const fs::path& output,
                           const std::optional<fs::path>& dataFolder)
{
    Project original;
    if (!original.Load(projectFile))
        return Fail("cannot load the project " + projectFile.string() + " and its theme file");
    if (!dataFolder)
        return Fail("no data folder was found for the handset files: name one");
    QTemporaryDir work;
    if (!work.isValid())
        return Fail("cannot make a temporary folder");
    const fs::path copy = fs::path(work.path().toStdString()) / projectFile.parent_path().filename();
    std::error_code error;
    fs::copy(projectFile.parent_path(), copy, fs::copy_options::recursive, error);
    std::string copyError;
    if (error || !CopyHandsetFiles(*dataFolder / DataFolderNames::kResources, PROJECT_ORMO_2X, original.Lcd(),
                                   copy / DataFolderNames::kThemeData, copyError))
        return Fail("cannot copy the project with its handset files: " + (error ? error.message() : copyError));

    Project project;
    if (!project.Load(copy / projectFile.filename()))
        return Fail("cannot load the copy of the project");
    const fs::path resources = fs::path(work.path().toStdString()) / "Resources";
    CPallatix4IdleScreen idle;
    CPallatix4MainMenuScreen mainMenu;
    CPallatix4SubmenuScreen submenu;
    project.Bind(idle, resources);
    project.Bind(mainMenu, resources);
    project.Bind(submenu, resources);
    submenu.SetProjectFileName(projectFile.filename().string());
    if (!idle.SavePreview() || !mainMenu.SavePreview() || !mainMenu.SaveMyApplicationPages() || !submenu.SavePreview())
        return Fail("cannot write the screens of " + projectFile.string());

    fs::create_directories(output, error);
    const fs::path images = project.themeData;
    std::vector<std::string> files = {"IdlePreview.png",      "Idle-Wallpaper.png",   "LockScreenPreview.png",
                                      "Preview_Lock.png",     "Preview_Image.png",    "ThumbnailImage.png",
                                      "Submenu-Contacts.png", "Submenu-Messages.png", "Submenu-Myfiles.png",
                                      "Preview_Tabrix.png"};
    for (int page = 1; page <= mainMenu.Layout().pageCount; ++page) {
        char name[40];
        std::snprintf(name, sizeof name, "MainMenuPage%02d.png", page);
        files.emplace_back(name);
    }
    if (fs::exists(images / "MyApplicationIconPage.png"))
        files.emplace_back("MyApplicationIconPage.png");
    for (const std::string& name : files) {
        if (!CopyOut(images / name, output))
            return Fail("cannot copy " + name + " into " + output.string());
    }
    const std::pair<QImage, const char*> canvases[] = {
        {CanvasOf(mainMenu), "MainMenuCanvas.png"},
        {CanvasOf(submenu), "SubmenuCanvas.png"},
    };
    for (const auto& [image, name] : canvases) {
        if (!CThemeCommon::SaveBitmapAsPng(image, output / name))
            return Fail("cannot write " + (output / name).string());
        std::printf("%s\n", (output / name).string().c_str());
    }
    return 0;
}
