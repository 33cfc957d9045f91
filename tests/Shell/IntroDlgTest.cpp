#include "Data/DataFolderNames.h"
#include "Intro/IntroDlg.h"
#include "Platform/Profile.h"
#include "Platform/ScopedProfile.h"
#include "Platform/ShellOpener.h"
#include "Platform/StringTable.h"
#include "Platform/WindowMessage.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

ThemePoint Centre(const ThemeRect& r)
{
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// A view that records what the intro sends it.
struct RecordingView {
    RecordingView()
    {
        messages.Bind(WM_INTRO_COMMAND, [this](MessageParam item, MessageParam) {
            commands.push_back(static_cast<int>(item));
            return 0;
        });
        messages.Bind(WM_AUTO_CHECK_VERSION, [this](MessageParam, MessageParam) {
            ++checks;
            return 0;
        });
    }
    CMessageTarget messages;
    std::vector<int> commands;
    int checks = 0;
};

class IntroDlgTest : public testing::Test {
protected:
    void SetUp() override
    {
        profile.AddRecentFile("/tmp/x/Fish.kvproj");
        profile.AddRecentFile("/home/a/Projects/Bears/Bears.kvproj");
    }

    ScopedProfile scoped;
    CProfile profile;
    RecordingView view;
    CIntroDlg intro {std::filesystem::path(VELUNOR_DATA_FOLDER) / DataFolderNames::kResources, profile, view.messages,
                     nullptr, [] { return false; }};
};

} // namespace

TEST(IntroLayoutTest, RowsFollowTheRecentFilesAndOpenComesAfterThem)
{
    EXPECT_EQ(IntroItemPosition(kIntroOpen, 2).y, 237);
    EXPECT_EQ(IntroItemRect(1, 2), (ThemeRect {283, 212, 197, 24}));
    EXPECT_EQ(IntroItemRect(12, 2), (ThemeRect {466, 237, 197, 24}));
    EXPECT_EQ(IntroItemRect(17, 2), (ThemeRect {291, 380, 74, 73}));
    EXPECT_EQ(IntroItemPosition(17, 2), (ThemePoint {291, 400}));

    struct Case {
        ThemePoint point;
        int hot;
    };
    const Case cases[] = {
        {{290, 190}, 0},
        {{290, 215}, 1},
        {{290, 240}, kIntroOpen},
        {{290, 265}, kIntroNoItem},
        {{290, 290}, kIntroNoItem},
        {{490, 190}, 10},
        {{660, 285}, 13},
        {{140, 390}, 15},
        {{140 + 79 * 3, 450}, 18},
        {{10, 10}, kIntroNoItem},
    };
    for (const Case& c : cases) {
        CIntroState state;
        state.Move(c.point, 2);
        EXPECT_EQ(state.HotItem(), c.hot) << c.point.x << "," << c.point.y;
        EXPECT_EQ(state.ShowFocusBox(), c.hot >= 0 && (c.hot < 15 || c.hot == kIntroOpen));
        EXPECT_EQ(state.GuideHot(), c.hot >= 15 && c.hot <= 18);
    }
}

TEST(IntroLayoutTest, NamesAndTipsAreCutByCharacters)
{
    EXPECT_EQ(IntroRecentRowText("/home/a/TwentyFiveCharacters.kvpr"), "TwentyFiveCharacters...");
    EXPECT_EQ(IntroRecentRowText("C:\\Themes\\Short.kvproj"), "Short.kvproj");
    EXPECT_EQ(IntroRecentRowText("/p/Ääääääääääääääääääää.kvproj"), "Ääääääääääääääääääää...");
    const std::string path = "/home/author/Velunor/MyProjects/A very long theme name/Theme.kvproj";
    EXPECT_EQ(IntroTipText(path), path.substr(0, 53) + "...");
    EXPECT_EQ(IntroTipText("Theme Project Open"), "Theme Project Open");
    EXPECT_EQ(IntroGuideLabel("Quick Start Guide"), "Quick Start\nGuide");
    EXPECT_EQ(IntroGuideLabel("Tutorial"), "Tutorial");
}

TEST(IntroLayoutTest, AReleaseCountsOnlyOnThePressedItemAndHoverWaitsForTheRelease)
{
    CIntroState state;
    state.Move(Centre(IntroItemRect(11, 0)), 0);
    state.Press();
    state.Move(Centre(IntroItemRect(12, 0)), 0);
    EXPECT_EQ(state.HotItem(), 11) << "frozen while the button is down";
    EXPECT_TRUE(state.Release(Centre(IntroItemRect(12, 0)), 0).empty());

    state.Move(Centre(IntroItemRect(kIntroOpen, 0)), 0);
    state.Press();
    const std::vector<IntroAction> actions = state.Release(Centre(IntroItemRect(kIntroOpen, 0)), 0);
    ASSERT_EQ(actions, std::vector<IntroAction> {IntroAction::Command});
    EXPECT_EQ(state.CommandItem(), kIntroOpen);
    EXPECT_EQ(state.HotItem(), kIntroNoItem);

    state.Press();
    EXPECT_EQ(state.Release(Centre(kIntroLink), 0), std::vector<IntroAction> {IntroAction::OpenDeveloperPage});
}

TEST_F(IntroDlgTest, TheFirstPaintAloneAsksForTheUpdateCheck)
{
    intro.ShowIntro();
    intro.grab();
    intro.grab();
    EXPECT_EQ(view.checks, 1);
    EXPECT_EQ(intro.size(), QSize(700, 480)) << "the intro picture's size";
}

TEST_F(IntroDlgTest, ClicksSendTheirItemToTheView)
{
    intro.RenderIntro(); // a paint reads the recent files
    EXPECT_EQ(intro.RecentCount(), 2);
    for (int item : {1, 13, 16, kIntroOpen}) {
        const ThemePoint at = Centre(IntroItemRect(item, 2));
        intro.MouseMove(at);
        intro.MousePress();
        intro.MouseRelease(at);
    }
    EXPECT_EQ(view.commands, (std::vector<int> {1, 13, 16, kIntroOpen}));
}

TEST_F(IntroDlgTest, TheBoxFlipsTheStoredChoiceAndTheLinkOpensTheDeveloperPage)
{
    const ThemePoint box = Centre(kIntroDontShowBox);
    EXPECT_TRUE(intro.State().DontShowAgain()) << "the stored choice is 0 until one is made";
    intro.MousePress();
    intro.MouseRelease(box);
    EXPECT_EQ(profile.ShowIntro(), 1);
    EXPECT_FALSE(intro.State().DontShowAgain());
    intro.MousePress();
    intro.MouseRelease(box);
    EXPECT_EQ(profile.ShowIntro(), 0);

    CRecordingShellOpener opener;
    CScopedShellOpener installed(opener);
    intro.MousePress();
    intro.MouseRelease(Centre(kIntroLink));
    ASSERT_EQ(opener.Opened().size(), 1u);
    EXPECT_EQ(opener.Opened()[0], ResourceString(6036));
}

TEST_F(IntroDlgTest, TheKeyboardCannotCloseIt)
{
    intro.ShowIntro();
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_F4}) {
        QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_F4 ? Qt::AltModifier : Qt::NoModifier);
        QApplication::sendEvent(&intro, &press);
    }
    intro.close();
    EXPECT_TRUE(intro.isVisible());
}

TEST_F(IntroDlgTest, APaintShowsTheRowsAndTheHoveredItemsFocusAndTip)
{
    intro.RenderIntro();
    const QImage plain = intro.RenderIntro();
    intro.MouseMove(Centre(IntroItemRect(0, 2)));
    const QImage hovered = intro.RenderIntro();
    const ThemeRect tipArea = {283, 187 + 30, 380, 20};
    int changed = 0;
    for (int y = tipArea.y; y < tipArea.y + tipArea.height; ++y)
        for (int x = tipArea.x; x < tipArea.x + tipArea.width; ++x)
            changed += plain.pixel(x, y) != hovered.pixel(x, y);
    EXPECT_GT(changed, 100) << "the tip over the row below";
}
