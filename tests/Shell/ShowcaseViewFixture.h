#pragma once

// The design view on the feature-phone showcase, as the shell's tests and the screenshot
// programs set it up: a view attached to the main frame, and the showcase's records as the
// project workflow hands them to the view.

#include "Canvas/KivView.h"
#include "Data/OpenProjectRecords.h"
#include "Frame/MainFrm.h"
#include "Platform/Profile.h"
#include "Platform/Prompter.h"
#include "Platform/ScopedProfile.h"
#include "Screens/NonTouchProjectFixture.h"

#include <gtest/gtest.h>

#include <utility>

// A view made of parts, attached to frame; the frame owns it.
inline CKivView* AttachNewView(CMainFrame& frame, CKivView::Parts parts)
{
    auto* view = new CKivView(frame, std::move(parts));
    frame.AttachView(*view);
    return view;
}

// The showcase's project and theme with its image folder, without the main menu's key names.
inline OpenProjectRecords ShowcaseRecords(const NonTouchProjectFixture& fixture)
{
    OpenProjectRecords project;
    project.type = PROJECT_NONTOUCH;
    project.imageFolder = fixture.ThemeData();
    project.pNonTouchProject = &fixture.Project();
    project.pNonTouchTheme = &fixture.Theme();
    return project;
}

// A profile of the test's own, a scripted prompter, the showcase and a main frame that finds its
// program files beside the showcase's resources; the test adds the view made of its parts.
class ShowcaseViewTest : public ::testing::Test {
protected:
    ShowcaseViewTest() { frame.SharedValues().SetProgramPath(fixture.Resources().parent_path()); }

    ScopedProfile scoped;
    CProfile profile;
    CScriptedPrompter prompter;
    CScopedPrompter prompts {prompter};
    NonTouchProjectFixture fixture;
    CMainFrame frame {profile, nullptr};
};
