#include "App/DesignViewAssembly.h"
#include "Canvas/ViewPropertyHost.h"
#include "Frame/MainFrm.h"
#include "Panes/PropertyPane.h"
#include "Panes/PropertyWnd.h"
#include "Platform/Profile.h"
#include "Platform/ScopedProfile.h"

#include <gtest/gtest.h>

// The property pane reaches the view only while the assembly lives: a pane left holding a freed
// host would call into it with the next row the author edits.
TEST(DesignViewAssemblyTest, ThePaneHostsAreSetWhileTheAssemblyLivesAndTakenOffAfter)
{
    ScopedProfile scoped;
    CProfile profile;
    CMainFrame frame {profile, nullptr};
    std::unique_ptr<CDesignViewAssembly> assembly = AssembleDesignView(frame);
    frame.AttachView(assembly->View());
    IPropertyPaneHost* host = &assembly->PropertyHost();
    EXPECT_EQ(&frame.PropertyPane().Pane().Host(), host);
    EXPECT_FALSE(assembly->View().IsProjectOpen());
    assembly.reset();
    EXPECT_NE(&frame.PropertyPane().Pane().Host(), host);
}
