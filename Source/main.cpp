// The designer's entry point.
#include "ApplicationLog.h"
#include "KivApp.h"
#include "KivDoc.h"
#include "KivRenderers.h"
#include "KivView.h"
#include "MainFrm.h"
#include "Platform/Prompter.h"
#include "Platform/Widgets/MessageBoxPrompter.h"
#include "TutorialPlayer.h"
#include "UpdateCheck.h"
#include "WorkflowShell.h"

#include <QApplication>

#include <memory>

#include <QApplication>

#include <csignal>
#include <memory>

int main(int argc, char** argv)
{
    // A write beyond the file-size limit then fails as a return value (a save says so and keeps
    // the old file) instead of ending the designer with the edits lost.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    CMessageBoxPrompter prompter;
    CScopedPrompter prompts(prompter);
    CApplicationLog log;

    CDocumentTemplate documentTemplate;
    documentTemplate.createDocument = [&log](CMainFrame& frame) {
        DocumentParts parts;
        parts.tutorial = std::make_unique<CTutorialPlayerPart>();
        parts.updateCheck = std::make_unique<CUpdateCheck>(&frame);
        return std::make_unique<CKivDoc>(frame, &log, std::move(parts));
    };
    // The workflow goes before the view that it unbinds, so it is released before the frame.
    std::unique_ptr<CWorkflowShell> workflow;
    documentTemplate.createView = [&workflow, &log](CMainFrame& frame, IFrameDocument& document) -> IFrameView* {
        CKivView::Parts parts;
        parts.renderers = std::make_unique<CKivRenderers>();
        auto* kivDocument = dynamic_cast<CKivDoc*>(&document);
        if (kivDocument)
            parts.isBusy = [kivDocument] { return kivDocument->IsBusy(); };
        auto* view = new CKivView(frame, std::move(parts));
        workflow = std::make_unique<CWorkflowShell>(frame, *view, kivDocument, &log);
        return view;
    };
    CKivApp app(std::move(documentTemplate), &log);
    if (!app.InitInstance(QApplication::arguments())) {
        workflow.reset();
        return 1;
    }
    const int result = QApplication::exec();
    workflow.reset();
    return result;
}
