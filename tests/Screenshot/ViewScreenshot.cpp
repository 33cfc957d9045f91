// Shows the main window with the feature-phone Default showcase bound to the design view, for a
// screenshot of the real window (run under xvfb-run; not part of the program). Arguments: the
// seconds until it quits (default 8), the zoom in percent (default 150) and the scene command
// shown (default the idle screen, with its network name selected).

#include "Canvas/KivRenderers.h"
#include "Canvas/KivView.h"
#include "Frame/MainFrm.h"
#include "Platform/Profile.h"
#include "Platform/ScopedProfile.h"
#include "Screens/NonTouchProjectFixture.h"
#include "Shell/ShowcaseViewFixture.h"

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
    CKivView* view = AttachNewView(frame, std::move(parts));
    view->BindProject(ShowcaseRecords(fixture));
    view->SetFixedZoom(argc > 2 ? std::stof(argv[2]) / 100.0f : 1.5f);
    if (argc > 3)
        (void)frame.Commands().Execute(std::stoi(argv[3]));
    else
        view->SelectIdleElement(13);
    frame.show();
    const int seconds = argc > 1 ? std::stoi(argv[1]) : 8;
    QTimer::singleShot(seconds * 1000, &application, &QApplication::quit);
    return QApplication::exec();
}
