#include "Export/ProgressDisplay.h"

#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

void CProgressDisplay::Reset()
{
    m_rows.clear();
    m_bStopped = false;
    m_bFailed = false;
}

void CProgressDisplay::Show(const std::string& line)
{
    if (line == ResourceString(kStringDone) && !m_rows.empty())
        m_rows.back() += line;
    else
        m_rows.push_back(line);
    if (line.find(ResourceString(kStringFail)) != std::string::npos) {
        m_bStopped = true;
        m_bFailed = true;
    } else if (line == ResourceString(kStringEnd)) {
        m_bStopped = true;
    }
}

void CProgressDisplay::Tick()
{
    if (m_bStopped || m_rows.empty())
        return;
    if (m_rows.back().size() >= kRowWidth)
        m_rows.push_back(".");
    else
        m_rows.back() += ".";
}
