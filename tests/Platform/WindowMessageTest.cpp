#include "Platform/WindowMessage.h"

#include <gtest/gtest.h>

TEST(WindowMessageTest, KeepsTheProgramsNumbers)
{
    const std::pair<WindowMessage, unsigned> numbers[] = {
        {WM_SELECT_ELEMENT, 2000},     {WM_ELEMENT_DBLCLK, 2001}, {WM_SHOW_SCREEN, 2002},
        {WM_PROPERTY_APPLIED, 2004},   {WM_FRAME_SELECTED, 2005}, {WM_INTRO_COMMAND, 2006},
        {WM_AUTO_CHECK_VERSION, 2007},
    };
    for (const auto& [message, number] : numbers)
        EXPECT_EQ(static_cast<unsigned>(message), number);
}

TEST(WindowMessageTest, SendRunsTheBoundHandlerWithItsParameters)
{
    CMessageTarget view;
    MessageParam seenW = 0;
    MessageParam seenL = 0;
    view.Bind(WM_SELECT_ELEMENT, [&](MessageParam w, MessageParam l) {
        seenW = w;
        seenL = l;
        return MessageResult {5};
    });

    EXPECT_EQ(view.Send(WM_SELECT_ELEMENT, -1, 9), 5);
    EXPECT_EQ(seenW, -1);
    EXPECT_EQ(seenL, 9);
    EXPECT_TRUE(view.Handles(WM_SELECT_ELEMENT));
    EXPECT_FALSE(view.Handles(WM_SHOW_SCREEN));
    EXPECT_EQ(view.Send(WM_SHOW_SCREEN, 1), 0);
}

TEST(WindowMessageTest, AHandlerMayRebindItsOwnMessage)
{
    CMessageTarget view;
    view.Bind(WM_INTRO_COMMAND, [&](MessageParam, MessageParam) {
        view.Bind(WM_INTRO_COMMAND, [](MessageParam, MessageParam) { return MessageResult {2}; });
        return MessageResult {1};
    });
    EXPECT_EQ(view.Send(WM_INTRO_COMMAND), 1);
    EXPECT_EQ(view.Send(WM_INTRO_COMMAND), 2);
}
