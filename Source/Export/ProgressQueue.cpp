#include "Export/ProgressQueue.h"

void CProgressQueue::Post(std::string line)
{
    std::unique_lock<std::mutex> guard(m_lock);
    m_notFull.wait(guard, [this] { return m_lines.size() < kCapacity; });
    m_lines.push_back(std::move(line));
}

std::optional<std::string> CProgressQueue::Take()
{
    std::optional<std::string> line;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (m_lines.empty())
            return std::nullopt;
        line = std::move(m_lines.front());
        m_lines.pop_front();
    }
    m_notFull.notify_one();
    return line;
}

std::size_t CProgressQueue::Pending() const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_lines.size();
}

void CProgressQueue::Clear()
{
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_lines.clear();
    }
    m_notFull.notify_all();
}
