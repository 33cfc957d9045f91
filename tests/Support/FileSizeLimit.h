#pragma once

#include <sys/resource.h>

#include <csignal>

// Limits the size of the files this process writes, for the life of the object: a write past the
// limit fails part-way, as it would on a full disk (permissions do not stop root; this does).
class CScopedFileSizeLimit {
public:
    explicit CScopedFileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~CScopedFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    CScopedFileSizeLimit(const CScopedFileSizeLimit&) = delete;
    CScopedFileSizeLimit& operator=(const CScopedFileSizeLimit&) = delete;

    bool Active() const { return m_active; }

private:
    rlimit m_old {};
    bool m_active = false;
};
