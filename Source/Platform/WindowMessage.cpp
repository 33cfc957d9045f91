#include "Platform/WindowMessage.h"

#include <utility>

void CMessageTarget::Bind(WindowMessage message, Handler handler)
{
    m_handlers[message] = std::move(handler);
}

bool CMessageTarget::Handles(WindowMessage message) const
{
    return m_handlers.count(message) != 0;
}

MessageResult CMessageTarget::Send(WindowMessage message, MessageParam wParam, MessageParam lParam) const
{
    const auto handler = m_handlers.find(message);
    // A copy, so that a handler may rebind its own message while it runs.
    return handler == m_handlers.end() ? 0 : Handler(handler->second)(wParam, lParam);
}
