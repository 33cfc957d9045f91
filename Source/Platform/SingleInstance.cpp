#include "Platform/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

CSingleInstance::CSingleInstance(const std::string& name, const std::string& folder)
{
    const QString base = folder.empty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                                        : QString::fromStdString(folder);
    m_path = QDir(base).filePath(QString::fromStdString(name) + QStringLiteral(".lock")).toStdString();
    m_lock = std::make_unique<QLockFile>(QString::fromStdString(m_path));
    // Only a lock whose process is gone is stale: a copy that runs for hours keeps its lock.
    m_lock->setStaleLockTime(0);
}

CSingleInstance::~CSingleInstance() = default;

bool CSingleInstance::Acquire()
{
    return m_lock->isLocked() || m_lock->tryLock(0);
}
