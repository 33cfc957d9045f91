#pragma once

// How a pane reaches the design view: the main frame's active view, asked at every send, so a
// pane made before the view (or kept while the frame changes views) still finds the current one.

#include "Platform/WindowMessage.h"

#include <functional>

// Answers the active view's message target; nullptr while the frame has no view.
using ActiveViewMessages = std::function<CMessageTarget*()>;

// Sends the message to the active view and answers its result; 0 when there is no view.
inline MessageResult SendToActiveView(const ActiveViewMessages& view, WindowMessage message, MessageParam wParam = 0,
                                      MessageParam lParam = 0)
{
    CMessageTarget* target = view ? view() : nullptr;
    return target ? target->Send(message, wParam, lParam) : MessageResult {0};
}
