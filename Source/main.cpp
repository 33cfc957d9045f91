// The designer's entry point.
#include "App/ApplicationLog.h"
#include "App/DesignViewAssembly.h"
#include "App/KivApp.h"
#include "App/WorkflowShell.h"
#include "Canvas/KivRenderers.h"
#include "Canvas/ViewStripHost.h"
#include "Data/DataFolder.h"
#include "Emulation/EmulatorLauncher.h"
#include "ExportShell/ThemeExportParts.h"
#include "Frame/KivDoc.h"
#include "Frame/MainFrm.h"
#include "Intro/IntroCommands.h"
#include "Intro/NewReleaseCheck.h"
#include "Intro/TutorialPlayer.h"
#include "Panes/FlashSettingProperty.h"
#include "Panes/PropertyWnd.h"
#include "Platform/AllocatorTuning.h"
#include "Platform/Profile.h"
#include "Platform/Prompter.h"
#include "Platform/Widgets/MessageBoxPrompter.h"
#include "Project/CreateTheme.h"
#include "Project/ShowcasePreview.h"

#include <QApplication>

#include <csignal>
#include <memory>

int main(int argc, char** argv)
{
    // A write beyond the file-size limit then fails as a return value (a save says so and keeps
    // the old file) instead of ending the designer with the edits lost.
    std::signal(SIGXFSZ, SIG_IGN);
    TuneAllocatorForLargeImageBuffers();
    QApplication application(argc, argv);
    CMessageBoxPrompter prompter;
    CScopedPrompter prompts(prompter);
    CApplicationLog log;

    CDocumentTemplate documentTemplate;
    IUpdateCheck* updateCheck = nullptr;
    documentTemplate.createDocument = [&log, &updateCheck](CMainFrame& frame) {
        CThemePackagingPart* packaging = nullptr;
        DocumentParts parts = MakeDocumentParts(frame, packaging);
        parts.tutorial = std::make_unique<CTutorialPlayerPart>();
        parts.updateCheck = std::make_unique<CNewReleaseCheck>(&frame);
        updateCheck = parts.updateCheck.get();
        auto document = std::make_unique<CKivDoc>(frame, &log, std::move(parts));
        packaging->SetDocument(document.get());
        return document;
    };
    // The workflow goes before the view that it unbinds, so it is released before the frame.
    std::unique_ptr<CWorkflowShell> workflow;
    std::unique_ptr<CIntroCommands> intro;
    std::unique_ptr<CEmulatorLauncher> emulators;
    std::unique_ptr<CDesignViewAssembly> designView;
    documentTemplate.createView = [&workflow, &intro, &emulators, &updateCheck, &log,
                                   &designView](CMainFrame& frame, IFrameDocument& document) -> IFrameView* {
        DesignViewOptions options;
        options.showIntro = [&intro] {
            if (intro)
                intro->ShowIntro();
        };
        auto* kivDocument = dynamic_cast<CKivDoc*>(&document);
        if (kivDocument)
            options.isBusy = [kivDocument] { return kivDocument->IsBusy(); };
        designView = AssembleDesignView(frame, std::move(options));
        CKivView* view = &designView->View();
        CKivRenderers& screens = designView->Screens();
        designView->StripHost().SetFlashSettingRunner(
            [&frame](FlashSettingKind kind) { return RunFlashSettingDialogFor(frame.PropertyPane().Pane(), kind); });
        workflow = std::make_unique<CWorkflowShell>(frame, *view, kivDocument, &log);
        workflow->SetNewProjectDialog([&frame](const NewProjectChoice& preset) {
            const std::filesystem::path data = frame.SharedValues().GetProgramPath();
            const std::filesystem::path dataBase = EffectiveDataBasePath(CProfile().DataBasePath(), data);
            return RunNewThemeDialogs(&frame, preset, data, dataBase,
                                      [&frame, dataBase](ProjectType family, const std::filesystem::path& showcase,
                                                         const std::string& model) {
                                          return RenderShowcasePreview(family, showcase, model,
                                                                       frame.SharedValues().GetResourcesPath(),
                                                                       dataBase, frame.SharedValues());
                                      });
        });
        emulators = std::make_unique<CEmulatorLauncher>(frame, *view, screens);
        workflow->SetEmulatorCloser([&emulators] { emulators->CloseEmulator(); });
        intro = std::make_unique<CIntroCommands>(
            frame, *view, updateCheck, [&workflow](ProjectType family) { workflow->NewProject(family); }, &log);
        return view;
    };
    CKivApp app(std::move(documentTemplate), &log);
    // The view's helpers go before the view and the frame they serve.
    const auto release = [&] {
        intro.reset();
        emulators.reset();
        workflow.reset();
        designView.reset();
    };
    if (!app.InitInstance(QApplication::arguments())) {
        release();
        return 1;
    }
    const int result = QApplication::exec();
    release();
    return result;
}
