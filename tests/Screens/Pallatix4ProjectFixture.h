#pragma once

// A Pallatix 4.0 project for the screen tests: a showcase of the generated data folder (the first
// one, 320 x 480, unless a test asks for another) copied into a temporary project folder with the
// handset's images in its "ThemeData" folder, loaded through the file objects as the view loads
// it, and the main frame's values set for the handset's screen class. The screens get a temporary
// "Resources" folder of their own.

#include "Data/DataFolderNames.h"
#include "Data/DeviceThemeXml.h"
#include "Data/FrameSharedValues.h"
#include "Data/ThemeProjectXml.h"
#include "Screens/IScreenRenderer.h"
#include "Support/TempFolder.h"

#include <QImage>

#include <filesystem>
#include <string>

class Pallatix4ProjectFixture {
public:
    static constexpr DataFolderNames::ScreenSize kDefaultLcd = {320, 480};

    explicit Pallatix4ProjectFixture(DataFolderNames::ScreenSize lcd = kDefaultLcd, std::string showcase = "Default");

    bool IsLoaded() const { return m_bLoaded; }
    Pallatix4ThemeRecord& Theme() const { return *m_theme.Pallatix4Record(); }
    Pallatix4ProjectRecord& Project() const { return *m_project.Pallatix4Record(); }
    CFrameSharedValues& Frame() { return m_frame; }
    std::filesystem::path ThemeData() const { return m_folder.Path() / "Project" / "ThemeData"; }
    std::filesystem::path Resources() const { return m_folder.Path() / "Data" / "Resources"; }
    int Width() const { return m_lcd.width; }
    int Height() const { return m_lcd.height; }

    void AddImage(const std::string& name, const QImage& image) const;

    template <class Screen>
    void Bind(Screen& screen)
    {
        screen.m_pThemeRecord = &Theme();
        screen.m_pProjectRecord = &Project();
        screen.SetImageFolder(ThemeData());
        screen.SetResourceFolder(Resources());
        screen.SetFrameValues(&m_frame);
    }

private:
    DataFolderNames::ScreenSize m_lcd;
    TempFolder m_folder;
    CThemeProjectXml m_project;
    CDeviceThemeXml m_theme;
    CFrameSharedValues m_frame;
    bool m_bLoaded = false;
};

// An element chosen in the panes: an element code and the item within it.
inline ElementChoice Choice(int code, int item = 0)
{
    ElementChoice choice;
    choice.nCode = code;
    choice.nItem = item;
    return choice;
}

// A plain image of one colour.
QImage FilledImage(int width, int height, QRgb colour);
