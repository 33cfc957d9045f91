#include "App/KivApp.h"
#include "Frame/KivDoc.h"
#include "Frame/MainFrm.h"
#include "Frame/NoProjectView.h"
#include "Platform/Prompter.h"
#include "Platform/ScopedProfile.h"

#include <QImage>

#include <gtest/gtest.h>

// The program as it starts today: the document with the view that opens no project.
TEST(NoProjectViewTest, StartsWithAnEmptyCanvasAndCannotOpenAProject)
{
    ScopedProfile scoped;
    TempFolder data;
    TempFolder locks;
    ScopedProfile::Set("Settings/ProgramPath", QString::fromStdString((data.Path() / "").string()));
    data.Write("a.kvproj", "<ThemeProject/>");
    CScriptedPrompter prompter;
    CScopedPrompter prompts(prompter);
    CDocumentTemplate documentTemplate;
    documentTemplate.createDocument = [](CMainFrame& frame) { return std::make_unique<CKivDoc>(frame, nullptr); };
    documentTemplate.createView = [](CMainFrame& frame, IFrameDocument&) -> IFrameView* {
        return new CNoProjectView(frame);
    };

    CKivApp app(documentTemplate, nullptr, locks.Path().string());
    ASSERT_TRUE(app.InitInstance({"velunor", QString::fromStdString((data / "a.kvproj").string())}));
    EXPECT_EQ(prompter.Texts(), std::vector<std::string> {"Can not open project."});
    IFrameView* view = app.MainFrame()->ActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsProjectOpen());
    EXPECT_EQ(app.MainFrame()->centralWidget(), view->Widget());

    view->Widget()->resize(8, 8);
    const QImage canvas = view->Widget()->grab().toImage();
    EXPECT_EQ(canvas.pixel(4, 4), app.MainFrame()->CanvasBackgroundColor());
}
