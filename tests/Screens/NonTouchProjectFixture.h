#pragma once

// A feature-phone project for the screen tests: the Default showcase of the generated data folder
// (240 x 320 unless a test asks for another screen size) copied into a temporary project folder,
// the handset's default images copied into its "ThemeData" folder as the view does when it binds
// a project, and project and theme loaded through the file objects as the view loads them. The
// screens get a temporary "Resources" folder of their own, so the previews they write land there.
//
// Tests take what they check from the loaded records (positions, sizes, fonts, styles, image
// names) and from the project's images; where a test needs something the showcase lacks, it
// changes the loaded records itself.

#include "Data/DataFolderNames.h"
#include "Data/DeviceThemeXml.h"
#include "Data/ThemeProjectXml.h"
#include "Support/TempFolder.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <filesystem>
#include <string>
#include <vector>

class NonTouchProjectFixture {
public:
    static constexpr DataFolderNames::ScreenSize kDefaultLcd = {240, 320};

    explicit NonTouchProjectFixture(DataFolderNames::ScreenSize lcd = kDefaultLcd);

    // The project and theme files loaded and the handset files copied; the tests check it first.
    bool IsLoaded() const { return m_bLoaded; }
    NonTouchThemeRecord& Theme() const { return *m_theme.NonTouchRecord(); }
    NonTouchProjectRecord& Project() const { return *m_project.NonTouchRecord(); }
    std::filesystem::path ThemeData() const { return m_folder.Path() / "Project" / "ThemeData"; }
    std::filesystem::path Resources() const { return m_folder.Path() / "Data" / "Resources"; }
    // The application key of each main-menu position, as the view fills its text slots.
    const std::vector<std::string>& MenuKeys() const { return m_keys; }

    // What the project record gives, in LCD pixels.
    int Width() const;
    int Height() const;
    QRect Indicator() const;
    QRect Softkey() const;
    QRect TitleBar() const;
    QRect ListArea() const;
    // The theme's main-menu item count.
    int MenuItems() const;

    // A further image in the project's "ThemeData" folder.
    void AddImage(const std::string& name, const QImage& image) const;
    // Takes the handset's default images out of the "ThemeData" folder again.
    void RemoveHandsetFiles() const;

    // Records and folders, as the view binds a renderer after a load.
    template <class Screen>
    void Bind(Screen& screen) const
    {
        screen.m_pThemeRecord = &Theme();
        screen.m_pProjectRecord = &Project();
        screen.SetImageFolder(ThemeData());
        screen.SetResourceFolder(Resources());
    }

private:
    DataFolderNames::ScreenSize m_lcd;
    TempFolder m_folder;
    CThemeProjectXml m_project;
    CDeviceThemeXml m_theme;
    std::vector<std::string> m_keys;
    bool m_bLoaded = false;
};

// A record number: its leading decimal integer.
int FieldNumber(const NumberField& field);
QRect RectOf(const RectRecord& rect);
// The posx and posy of any record part that has them.
template <class Position>
QPoint PointOf(const Position& position)
{
    return {FieldNumber(position.posx), FieldNumber(position.posy)};
}
