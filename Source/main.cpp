// The designer's entry point.
#include <memory>

#include <QApplication>

#include "ApplicationLog.h"
#include "KivApp.h"
#include "KivDoc.h"
#include "MainFrm.h"
#include "KivView.h"
#include "Platform/Prompter.h"
#include "Platform/Widgets/MessageBoxPrompter.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    CMessageBoxPrompter prompter;
    CScopedPrompter prompts(prompter);
    CApplicationLog log;

    CDocumentTemplate documentTemplate;
    documentTemplate.createDocument = [&log](CMainFrame& frame) { return std::make_unique<CKivDoc>(frame, &log); };
    documentTemplate.createView = [](CMainFrame& frame, IFrameDocument& document) -> IFrameView* {
        CKivView::Parts parts;
        if (auto* kivDocument = dynamic_cast<CKivDoc*>(&document))
            parts.isBusy = [kivDocument] { return kivDocument->IsBusy(); };
        return new CKivView(frame, std::move(parts));
    };
    CKivApp app(std::move(documentTemplate), &log);
    if (!app.InitInstance(QApplication::arguments()))
        return 1;
    return QApplication::exec();
}
