#pragma once

// The window messages that panes and dialogs send to the design view, with their numbers, and
// the target that receives them.
//
// A sender calls Send on the active view's target; the handler runs at once, on the UI thread,
// and its answer is Send's result. A message without a handler answers 0.

#include <cstdint>
#include <functional>
#include <map>

enum WindowMessage : unsigned {
    WM_SELECT_ELEMENT = 2000, // element chosen in the tree; wParam the element code, -1 none
    WM_ELEMENT_DBLCLK = 2001, // element double-clicked in the tree; ignored
    WM_SHOW_SCREEN = 2002,    // screen chosen in the preview pane; wParam the scene
    // 2003 is not used.
    WM_PROPERTY_APPLIED = 2004,   // after every applied property edit
    WM_FRAME_SELECTED = 2005,     // strip selection or frame count changed; wParam the frame
    WM_INTRO_COMMAND = 2006,      // intro-screen action; wParam the item
    WM_AUTO_CHECK_VERSION = 2007, // start-up update check
};

using MessageParam = std::intptr_t;
using MessageResult = std::intptr_t;

class CMessageTarget {
public:
    using Handler = std::function<MessageResult(MessageParam wParam, MessageParam lParam)>;

    // Makes handler the one that receives message, replacing an earlier one.
    void Bind(WindowMessage message, Handler handler);
    bool Handles(WindowMessage message) const;

    // Runs the message's handler and answers its result; 0 when the message has none.
    MessageResult Send(WindowMessage message, MessageParam wParam = 0, MessageParam lParam = 0) const;

private:
    std::map<WindowMessage, Handler> m_handlers;
};
