#pragma once

// Makes sure only one copy of the program runs for a user: the first copy holds a lock file in
// the user's runtime folder until it ends. A lock left behind by a copy that crashed names a
// process that no longer runs and is taken over by the next start.

#include <QLockFile>

#include <memory>
#include <string>

class CSingleInstance {
public:
    // folder: where the lock file lives; empty for the user's runtime folder.
    explicit CSingleInstance(const std::string& name, const std::string& folder = {});
    ~CSingleInstance();
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // True when this object now holds the lock (or held it already); false while another live
    // copy holds it or the lock file cannot be made.
    [[nodiscard]] bool Acquire();

    std::string LockFilePath() const { return m_path; }

private:
    std::string m_path;
    std::unique_ptr<QLockFile> m_lock;
};
