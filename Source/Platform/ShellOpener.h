#pragma once

// Opening a file, a folder or a web address with the desktop's default program, behind an
// interface so that tests never launch anything.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class IShellOpener {
public:
    virtual ~IShellOpener() = default;
    // Opens target (an absolute or relative path, or an address with a scheme such as "https:").
    // True when the opener was started. The desktop's opener may still find no program for the
    // target after it started: failedLater, when given, is then called from the calling thread's
    // event loop.
    virtual bool Open(std::string_view target, std::function<void()> failedLater = {}) = 0;
};

// The opener in use: the desktop's unless one was installed.
IShellOpener& CurrentShellOpener();
// Installs an opener (not owned) or, with nullptr, goes back to the desktop's.
void SetCurrentShellOpener(IShellOpener* opener);

// Records what it was asked to open and answers with a set result (tests); with failsLater an
// opener that started reports at once that it found no program.
class CRecordingShellOpener : public IShellOpener {
public:
    explicit CRecordingShellOpener(bool answer = true, bool failsLater = false)
        : m_bAnswer(answer), m_bFailsLater(failsLater)
    {
    }
    bool Open(std::string_view target, std::function<void()> failedLater = {}) override
    {
        m_opened.emplace_back(target);
        if (m_bAnswer && m_bFailsLater && failedLater)
            failedLater();
        return m_bAnswer;
    }
    const std::vector<std::string>& Opened() const { return m_opened; }

private:
    bool m_bAnswer;
    bool m_bFailsLater;
    std::vector<std::string> m_opened;
};

// Installs an opener for the life of a scope (tests).
class CScopedShellOpener {
public:
    explicit CScopedShellOpener(IShellOpener& opener) { SetCurrentShellOpener(&opener); }
    ~CScopedShellOpener() { SetCurrentShellOpener(nullptr); }
    CScopedShellOpener(const CScopedShellOpener&) = delete;
    CScopedShellOpener& operator=(const CScopedShellOpener&) = delete;
};
