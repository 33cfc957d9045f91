#pragma once

// The bounded queue between the export worker and the progress display: at most 25 lines wait
// at a time; a worker that finds it full waits until the display has taken one, so no line is
// ever lost. Any thread may post; the display takes lines on the user-interface thread.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

class CProgressQueue {
public:
    static constexpr std::size_t kCapacity = 25;

    // Blocks while the queue is full.
    void Post(std::string line);
    // The oldest waiting line, or nullopt at once when none waits.
    std::optional<std::string> Take();
    std::size_t Pending() const;
    void Clear();

private:
    mutable std::mutex m_lock;
    std::condition_variable m_notFull;
    std::deque<std::string> m_lines;
};
