// The designer's entry point.
#include "ApplicationLog.h"
#include "KivApp.h"
#include "KivDoc.h"
#include "MainFrm.h"
#include "NoProjectView.h"
#include "Platform/Prompter.h"
#include "Platform/Widgets/MessageBoxPrompter.h"
#include "TutorialPlayer.h"
#include "UpdateCheck.h"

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
    // The design view takes this one's place once it is built.
    documentTemplate.createView = [](CMainFrame& frame, IFrameDocument&) -> IFrameView* {
        return new CNoProjectView(frame);
    };
    CKivApp app(std::move(documentTemplate), &log);
    if (!app.InitInstance(QApplication::arguments()))
        return 1;
    return QApplication::exec();
}
