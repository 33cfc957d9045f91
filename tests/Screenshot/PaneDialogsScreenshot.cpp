// Shows the skin picker (a KEL3 handset, "Gold" selected, then a click on "Default Orange") and
// the Flash setting dialog of a 480 x 800 lock screen with a movie of the data folder's showcases,
// and saves each window's picture (run under xvfb-run; not part of the program). Argument: the
// folder the pictures are written to (default the current folder).

#include "Data/DataFolderNames.h"
#include "Data/PallatixProjectRecords.h"
#include "Data/PallatixThemeRecords.h"
#include "Panes/FlashSettingDlg.h"
#include "Panes/SelectSkinDialog.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <string>

namespace {

void Save(QWidget& window, const QString& file)
{
    window.show();
    QApplication::processEvents();
    window.grab().save(file);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString target = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const std::filesystem::path data = VELUNOR_DATA_FOLDER;
    const std::filesystem::path resources = data / DataFolderNames::kResources;

    CSelectSkinDialog skins(resources, 2, "Gold");
    Save(skins, target + "/skin-picker-gold.png");
    skins.ClickPicture(QPoint(430, 170));
    Save(skins, target + "/skin-picker-default-orange.png");

    QTemporaryDir themeData;
    QDirIterator movies(QString::fromStdString((data / "Showcase").string()), {QStringLiteral("LockScreen.swf")},
                        QDir::Files, QDirIterator::Subdirectories);
    Pallatix4ProjectRecord project;
    Pallatix4ThemeRecord theme;
    theme.Lcd.width.Assign("480");
    theme.Lcd.height.Assign("800");
    if (movies.hasNext()) {
        const QString movie = movies.next();
        QFile::copy(movie, themeData.filePath(QStringLiteral("lock.swf")));
        project.TargetInfo.LockScreenInfo.LockScreenFlash.src.Assign("lock.swf");
    }
    project.TargetInfo.LockScreenInfo.LockScreenFlash.subDir.Assign("LockRsrc");
    CFlashSettingDlg flash(FlashSettingKind::LockScreen, 5, project, theme, themeData.path().toStdString());
    Save(flash, target + "/flash-setting-lock-screen.png");
    CFlashSettingDlg setting(FlashSettingKind::IdleWallpaperSetting, 4, project, theme, themeData.path().toStdString());
    Save(setting, target + "/flash-setting-idle-setting-320x480.png");
    return 0;
}
