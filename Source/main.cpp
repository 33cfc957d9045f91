// The designer's entry point.
#include "ApplicationLog.h"
#include "KivApp.h"
#include "KivDoc.h"
#include "KivRenderers.h"
#include "KivView.h"
#include "MainFrm.h"
#include "Platform/Prompter.h"
#include "Platform/Widgets/MessageBoxPrompter.h"
#include "ThemeExportParts.h"
#include "TutorialPlayer.h"
#include "UpdateCheck.h"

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
        CThemePackagingPart* packaging = nullptr;
        DocumentParts parts = MakeDocumentParts(frame, packaging);
        parts.tutorial = std::make_unique<CTutorialPlayerPart>();
        parts.updateCheck = std::make_unique<CUpdateCheck>(&frame);
        auto document = std::make_unique<CKivDoc>(frame, &log, std::move(parts));
        packaging->SetDocument(document.get());
        return document;
    };
    documentTemplate.createView = [](CMainFrame& frame, IFrameDocument& document) -> IFrameView* {
        CKivView::Parts parts;
        auto renderers = std::make_unique<CKivRenderers>();
        renderers->SetFrameValues(&frame.SharedValues());
        parts.renderers = std::move(renderers);
        if (auto* kivDocument = dynamic_cast<CKivDoc*>(&document))
            parts.isBusy = [kivDocument] { return kivDocument->IsBusy(); };
        return new CKivView(frame, std::move(parts));
    };
    CKivApp app(std::move(documentTemplate), &log);
    if (!app.InitInstance(QApplication::arguments()))
        return 1;
    return QApplication::exec();
}
