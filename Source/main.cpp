// The designer's entry point.
#include <QApplication>

#include "KivApp.h"
#include "Platform/Prompter.h"
#include "Platform/Widgets/MessageBoxPrompter.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    CMessageBoxPrompter prompter;
    CScopedPrompter prompts(prompter);
    // The document and the view join the template once they exist.
    CKivApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return 1;
    return QApplication::exec();
}
