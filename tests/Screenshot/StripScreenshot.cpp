// Shows the main window with the feature-phone Default showcase bound to the design view and to
// the animation strip, the strip showing the frames of the main menu's focus background (given
// six frames of a moving dot for the picture, the third one picked), and saves a picture of the
// window (run under xvfb-run; not part of the program). Arguments: the PNG file to write (default
// strip.png in the current folder) and "touch" for a Pallatix 3.0 project at 240 x 400 with the
// strip showing the main menu's first page instead.

#include "Canvas/KivRenderers.h"
#include "Canvas/KivView.h"
#include "Canvas/ViewStripHost.h"
#include "Frame/MainFrm.h"
#include "Frame/StripPanes.h"
#include "Panes/AnimationCtrl.h"
#include "Panes/AnimationWnd.h"
#include "Platform/Profile.h"
#include "Platform/ScopedProfile.h"
#include "Screens/NonTouchProjectFixture.h"
#include "Screens/Pallatix3ProjectFixture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace {

// The panes of the picture: only the strip takes part.
class CStripOnlyPanes : public CNoViewPanes {
public:
    explicit CStripOnlyPanes(CStripPanes& strip) : m_strip(strip) { }

    void BindProject(const CProjectModel& model) override { m_strip.BindProject(model); }
    void ShowStripElement(ProjectType type, int code, int item) override { m_strip.ShowStripElement(type, code, item); }
    void SelectStripSlot(ProjectType type, int item, int code) override { m_strip.SelectStripSlot(type, item, code); }
    void SelectStripFrame(std::string_view rowText) override { m_strip.SelectStripFrame(rowText); }
    SStripCommandState Strip() const override { return m_strip.Strip(); }
    void RunStripCommand(ProjectType type, StripImageCommand command) override
    {
        m_strip.RunStripCommand(type, command);
    }

private:
    CStripPanes& m_strip;
};

// Six 60 x 60 frames of a dot that moves round, written into the project's images.
void GiveFocusBackgroundFrames(NonTouchProjectFixture& fixture)
{
    constexpr int kFrames = 6;
    AnimObjectHeader& anim = fixture.Project().AnimObjectInfo.MenuIconAnimObj.FocusBgAnimObj;
    anim.frames.assign(kFrames, {});
    anim.frame.AssignNumber(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        QImage image(60, 60, QImage::Format_ARGB32);
        image.fill(qRgb(40, 90, 160));
        QPainter painter(&image);
        painter.setBrush(QColor::fromHsv(i * 60, 200, 255));
        painter.drawEllipse(QPointF(30 + 18 * std::cos(i * 1.047), 30 + 18 * std::sin(i * 1.047)), 9, 9);
        const std::string name = "FocusFrame" + std::to_string(i + 1) + ".png";
        image.save(QString::fromStdString((fixture.ThemeData() / name).string()), "PNG");
        AnimFrameRecord& frame = anim.frames[static_cast<std::size_t>(i)];
        frame.index.AssignNumber(i + 1);
        frame.image.src.Assign(name);
        frame.image.type.Assign("PNG");
        frame.image.width.Assign("60");
        frame.image.height.Assign("60");
        frame.posx.Assign("0");
        frame.posy.Assign("0");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ScopedProfile scoped;
    CProfile profile;
    const bool touch = argc > 2 && std::string(argv[2]) == "touch";
    std::optional<NonTouchProjectFixture> featurePhone;
    std::optional<Pallatix3ProjectFixture> touchPhone;
    OpenProjectRecords project;
    std::filesystem::path resources;
    if (touch) {
        touchPhone.emplace(DataFolderNames::ScreenSize {240, 400});
        if (!touchPhone->IsLoaded())
            return 1;
        project.type = static_cast<ProjectType>(touchPhone->ProjectType());
        project.imageFolder = touchPhone->ThemeData();
        project.pPallatix3Project = &touchPhone->Project();
        project.pPallatix3Theme = &touchPhone->Theme();
        resources = touchPhone->Resources();
    } else {
        featurePhone.emplace();
        if (!featurePhone->IsLoaded())
            return 1;
        GiveFocusBackgroundFrames(*featurePhone);
        project.type = PROJECT_NONTOUCH;
        project.imageFolder = featurePhone->ThemeData();
        project.pNonTouchProject = &featurePhone->Project();
        project.pNonTouchTheme = &featurePhone->Theme();
        resources = featurePhone->Resources();
    }
    CMainFrame frame(profile, nullptr);
    frame.SharedValues().SetProgramPath(resources.parent_path());
    frame.SharedValues().SetLastMainMenuItem(34); // a feature-touch handset's applications, less one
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
    view->BindProject(project);
    frame.show();
    view->OnSceneCommand(Scene::MainMenu);
    if (touch) {
        view->OnSelectElement(6); // the main menu's first page
    } else {
        view->OnSelectElement(12); // the focus background
        frame.AnimationPane().Strip().SelectFrame("Animation 3");
    }
    const std::string file = argc > 1 ? argv[1] : "strip.png";
    QTimer::singleShot(1500, &application, [&] {
        frame.grab().save(QString::fromStdString(file), "PNG");
        QApplication::quit();
    });
    return QApplication::exec();
}
