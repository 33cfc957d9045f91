// Shows the main window with the feature-phone Default showcase bound to the design view, for a
// screenshot of the real window (run under xvfb-run; not part of the program). Quits after the
// number of seconds given as the first argument (default 8).

#include "KivRenderers.h"
#include "KivView.h"
#include "MainFrm.h"
#include "Platform/Profile.h"
#include "Platform/ScopedProfile.h"
#include "Screens/NonTouchProjectFixture.h"

#include <QApplication>
#include <QTimer>

#include <memory>
#include <string>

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
    CKivView::Parts parts;
    parts.renderers = std::make_unique<CKivRenderers>();
    auto* view = new CKivView(frame, std::move(parts));
    frame.AttachView(*view);
    OpenProjectRecords project;
    project.type = PROJECT_NONTOUCH;
    project.imageFolder = fixture.ThemeData();
    project.pNonTouchProject = &fixture.Project();
    project.pNonTouchTheme = &fixture.Theme();
    view->BindProject(project);
    view->SetFixedZoom(1.5f);
    view->SelectIdleElement(13);
    frame.show();
    const int seconds = argc > 1 ? std::stoi(argv[1]) : 8;
    QTimer::singleShot(seconds * 1000, &application, &QApplication::quit);
    return QApplication::exec();
}
