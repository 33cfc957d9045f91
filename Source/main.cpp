// The designer's entry point.
#include "ApplicationLog.h"
#include "KivApp.h"
#include "KivDoc.h"
#include "MainFrm.h"
#include "NoProjectView.h"
#include "Platform/Prompter.h"
#include "Platform/Widgets/MessageBoxPrompter.h"
#include "ThemeExportParts.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    CMessageBoxPrompter prompter;
    CScopedPrompter prompts(prompter);
    CApplicationLog log;

    CDocumentTemplate documentTemplate;
    documentTemplate.createDocument = [&log](CMainFrame& frame) {
        CThemePackagingPart* packaging = nullptr;
        auto document = std::make_unique<CKivDoc>(frame, &log, MakeDocumentParts(frame, packaging));
        packaging->SetDocument(document.get());
        return document;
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
