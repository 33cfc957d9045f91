#pragma once

// The Flash setting dialog without its window: for one of the four Flash movies of a Pallatix 4.0
// theme (idle wallpaper, lock screen and their setting screens) the movie and resource folder
// chosen, the texts and player place of the dialog, and what Apply, Clear and Cancel write into
// the project's "ThemeData" folder and the project record.
//
// The resource folder chosen is copied only on Apply, through a staging folder, so the old one is
// never deleted before the new one was read, and a choice that is not applied changes no file.

#include "Data/ThemeValues.h"

#include <QImage>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

struct ImageSlotRecord;
struct Pallatix4ProjectRecord;
struct Pallatix4ThemeRecord;

enum class FlashSettingKind : int {
    IdleWallpaper = 0,
    IdleWallpaperSetting = 1,
    LockScreen = 2,
    LockScreenSetting = 3,
    None = 4,
};

// The kind whose grid group is named groupName ("Idle Wallpaper", "Idle Wallpaper Setting",
// "Lock Screen", "Lock Screen Setting"); None for any other name.
FlashSettingKind FlashSettingKindOfGroup(const QString& groupName);

// The project record's Flash slot of a kind (nullptr for None).
ImageSlotRecord* FlashSettingSlot(Pallatix4ProjectRecord& project, FlashSettingKind kind);

// How Cancel (or closing the window) ends.
enum class FlashSettingEnd {
    Applied,   // the changes were applied: the dialog ends as with Apply
    Discarded, // nothing was written
    StayOpen,  // the author went back to the dialog
};

class CFlashSettingModel {
public:
    // screenType is the screen-size class of the theme's LCD: 3 (240 x 400), 4 (320 x 480) or 5
    // (480 x 800); the dialog lays out any other class as 3.
    CFlashSettingModel(FlashSettingKind kind, int screenType, Pallatix4ProjectRecord& project,
                       const Pallatix4ThemeRecord& theme, std::filesystem::path themeDataFolder);

    FlashSettingKind Kind() const { return m_kind; }
    // The player's place in the dialog's client area, also the snapshot's.
    ThemeRect PlayerRect() const;
    int FileHelpTextId() const;
    // The information box's caption: the kind's caption and "Information".
    QString InformationCaption() const;
    // "Flash Setting - " and the movie's name.
    QString WindowTitle() const;
    // Kinds 0 and 2 publish a snapshot of the playing movie as the still preview.
    bool TakesSnapshot() const;

    const std::string& MovieName() const { return m_strMovieName; }
    const std::string& ResourceFolderName() const { return m_strResourceFolder; }
    // The movie to play; empty without one.
    std::filesystem::path MoviePath() const;
    // The boxes' texts: "ThemeData" and the name, each empty without a name. What the author types
    // into the boxes changes neither the names nor what Apply writes.
    const QString& FileBoxText() const { return m_strFileBox; }
    const QString& SubDirBoxText() const { return m_strSubDirBox; }
    bool IsChanged() const { return m_bChanged; }

    // "..." of File: the movie chosen is imported into "ThemeData" (asking when a file of its name
    // is there). False when nothing changed (cancelled, or the import failed, which was told).
    bool ChooseMovie(const std::filesystem::path& chosen);
    // "..." of SubDir: the folder chosen becomes the kind's resource folder, to be copied on Apply
    // after the author agreed to replace the old one. A folder that is already the kind's asks
    // nothing and copies nothing. False when nothing changed.
    bool ChooseResourceFolder(const std::filesystem::path& chosen);
    // "Clear": no movie and no resource folder. False when there was neither.
    bool Clear();

    // "Apply", with the player's picture at player size for the kinds that take a snapshot.
    // False (after telling the author) when the resource folder could not be copied; nothing is
    // written then and the dialog stays open.
    [[nodiscard]] bool Apply(const QImage& snapshot);
    // "Cancel" or closing the window; asks first when anything changed. snapshot gives the
    // player's picture when the author chooses to apply.
    FlashSettingEnd Cancel(const std::function<QImage()>& snapshot);

private:
    void SaveSnapshot(const QImage& snapshot) const;
    void WriteNamesToProject();
    void PublishSnapshot();
    void ShowNames();

    FlashSettingKind m_kind;
    int m_nScreenType;
    Pallatix4ProjectRecord& m_project;
    const Pallatix4ThemeRecord& m_theme;
    std::filesystem::path m_strThemeDataFolder;
    std::string m_strMovieName;
    std::string m_strResourceFolder;
    QString m_strFileBox;
    QString m_strSubDirBox;
    // The folder whose plain files become the resource folder on Apply; none: keep the folder.
    std::optional<std::filesystem::path> m_pendingResourceSource;
    bool m_bChanged = false;
};
