// The Flash player where it plays for the user, for screenshots under xvfb-run: the Pallatix 4.0
// emulator locked on the Flash showcase's lock screen, and a tutorial chapter, each grabbed at two
// moments of its movie. Run as: FlashScreenshot <output folder>.

#include "Data/EmulatorSkinDB.h"
#include "Emulation/EmulatorFlashLockScreen.h"
#include "Intro/TutorialPanel.h"
#include "Intro/TutorialPlayer.h"
#include "Screens/Pallatix4IdleScreen.h"
#include "Screens/Pallatix4MainMenuScreen.h"
#include "Screens/Pallatix4ProjectFixture.h"
#include "Screens/Pallatix4SubmenuScreen.h"
#include "Screens/Windows/TouchEmulatorWnd.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>

#include <iostream>

namespace {

namespace names = DataFolderNames;
const std::filesystem::path kData = VELUNOR_DATA_FOLDER;

void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void Save(QWidget& widget, const QString& folder, const char* name)
{
    widget.grab().save(folder + "/" + name);
}

void ClickAt(QWidget& window, ThemePoint at)
{
    const QPointF point(at.x, at.y);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, point, window.mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    }
}

void ShootEmulatorLockScreen(const QString& folder)
{
    Pallatix4ProjectFixture fixture({320, 480}, "Waterdrop");
    CPallatix4IdleScreen idle;
    CPallatix4MainMenuScreen menu;
    CPallatix4SubmenuScreen submenu;
    fixture.Bind(idle);
    fixture.Bind(menu);
    fixture.Bind(submenu);
    (void)menu.SavePreview();
    CEmulatorFlashLockScreen flash;
    CPallatix4EmulatorWnd window(idle, menu, submenu, &flash);
    flash.SetWindow(&window);
    CEmulatorSkinDB skins(kData / names::kDataBase);
    window.Core().SetEmulatorFolder(kData / names::kResources);
    window.Core().SetProjectFolder(fixture.ThemeData().parent_path());
    (void)window.Core().InitEmulator(skins, false);
    window.ShowEmulator();
    Wait(300);
    for (const TouchHitArea& area : window.Core().HitAreas()) {
        if (area.slot == TouchHitSlot::Lock)
            ClickAt(window, {area.rect.x + area.rect.width / 2, area.rect.y + area.rect.height / 2});
    }
    Wait(700);
    Save(window, folder, "emulator-flash-lock-1.png");
    Wait(1500);
    Save(window, folder, "emulator-flash-lock-2.png");
    window.close();
}

void ShootTutorialChapter(const QString& folder)
{
    CTutorialPlayer player(kData);
    player.show();
    QTreeWidget& tree = player.ChapterTree();
    const QList<QTreeWidgetItem*> found =
        tree.findItems(QStringLiteral("Edit Idle Wallpaper"), Qt::MatchExactly | Qt::MatchRecursive);
    if (!found.isEmpty())
        tree.setCurrentItem(found.first());
    // The panel's play button, as the user starts a chapter.
    const ThemeRect play = player.Panel().PartRect(TUTORIAL_PLAY);
    const QPoint at(CTutorialPlayer::kMovieWidth + play.x + play.width / 2, play.y + play.height / 2);
    player.PressAt(at);
    player.ReleaseAt(at);
    Wait(1000);
    Save(player, folder, "tutorial-chapter-1.png");
    Wait(4200);
    Save(player, folder, "tutorial-chapter-2.png");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: FlashScreenshot <output folder>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    ShootEmulatorLockScreen(folder);
    ShootTutorialChapter(folder);
    return 0;
}
