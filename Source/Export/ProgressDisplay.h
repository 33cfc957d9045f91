#pragma once

// What the export dialog's progress list shows, without the widget: lines in, rows out. A line
// "Done!!" is appended to the current row; any other line starts a new row. While nothing new
// arrives, every tick adds a dot to the current row, and a row of 90 characters or more goes on
// in a new row "."; the end line or a failed line stops the dots.

#include <string>
#include <vector>

class CProgressDisplay {
public:
    static constexpr std::size_t kRowWidth = 90;

    void Reset();
    void Show(const std::string& line);
    // One 300 ms step without a new line.
    void Tick();

    const std::vector<std::string>& Rows() const { return m_rows; }
    // The row that receives dots and "Done!!"; -1 before the first line.
    int CurrentRow() const { return int(m_rows.size()) - 1; }
    bool IsStopped() const { return m_bStopped; }
    bool IsFailed() const { return m_bFailed; }
    bool IsSucceeded() const { return m_bStopped && !m_bFailed; }

private:
    std::vector<std::string> m_rows;
    bool m_bStopped = false;
    bool m_bFailed = false;
};
