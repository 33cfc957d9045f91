// Shows the main window with the feature-phone Default showcase bound to the design view and to
// the animation strip, the strip showing the frames of the main menu's focus background, and
// saves a picture of the window (run under xvfb-run; not part of the program). Arguments: the
// PNG file to write (default strip.png in the current folder) and the element code shown
// (default 12, the focus background).

#include "KivRenderers.h"
#include "KivView.h"
#include "MainFrm.h"
#include "Panes/AnimationCtrl.h"
#include "Panes/AnimationWnd.h"
#include "Platform/Profile.h"
#include "Platform/ScopedProfile.h"
#include "Screens/NonTouchProjectFixture.h"
#include "StripPanes.h"
#include "ViewStripHost.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <memory>
#include <string>

namespace {

// The panes of the picture: only the strip takes part.
class CStripOnlyPanes : public CNoViewPanes {
public:
    explicit CStripOnlyPanes(CStripPanes& strip) : m_strip(strip) { }

    void BindProject(const OpenProjectRecords& project) override { m_strip.BindProject(project); }
    void ShowStripElement(ProjectType type, int code, int item) override { m_strip.ShowStripElement(type, code, item); }
    void SelectStripSlot(ProjectType type, int item, int code) override { m_strip.SelectStripSlot(type, item, code); }
    void SelectStripFrame(std::string_view rowText) override { m_strip.SelectStripFrame(rowText); }
    StripState Strip() const override { return m_strip.Strip(); }
    void RunStripCommand(ProjectType type, StripCommand command) override { m_strip.RunStripCommand(type, command); }

private:
    CStripPanes& m_strip;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ScopedProfile scoped;
    CProfile profile;
    NonTouchProjectFixture fixture;
    if (!fixture.IsLoaded())
        return 1;
    CMainFrame frame(profile, nullptr);
    frame.SharedValues().SetProgramPath(fixture.Resources().parent_path());
    CStripPanes strip(frame.AnimationPane(), frame.SharedValues());
    CKivView::Parts parts;
    parts.renderers = std::make_unique<CKivRenderers>();
    auto panes = std::make_unique<CStripOnlyPanes>(strip);
    CStripOnlyPanes& stripPanes = *panes;
    parts.panes = std::move(panes);
    auto* view = new CKivView(frame, std::move(parts));
    frame.AttachView(*view);
    CViewStripHost host(*view, stripPanes, frame.Commands());
    frame.AnimationPane().Strip().SetHost(&host);
    OpenProjectRecords project;
    project.type = PROJECT_NONTOUCH;
    project.imageFolder = fixture.ThemeData();
    project.pNonTouchProject = &fixture.Project();
    project.pNonTouchTheme = &fixture.Theme();
    view->BindProject(project);
    (void)frame.Commands().Execute(ID_SCENE_MAINMENU);
    view->OnSelectElement(argc > 2 ? std::stoi(argv[2]) : 12);
    frame.show();
    const std::string file = argc > 1 ? argv[1] : "strip.png";
    QTimer::singleShot(1500, &application, [&] {
        frame.grab().save(QString::fromStdString(file), "PNG");
        QApplication::quit();
    });
    return QApplication::exec();
}
