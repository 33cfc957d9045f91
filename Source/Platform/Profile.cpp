#include "Platform/Profile.h"

#include "Platform/CommandIds.h"

#include <QSettings>
#include <QString>

#include <algorithm>

namespace {

QSettings Store()
{
    return QSettings(QStringLiteral("Zorvane"), QStringLiteral("Velunor"));
}

std::string ReadText(const char* key)
{
    return Store().value(QLatin1String(key)).toString().toStdString();
}

int ReadInteger(const char* key)
{
    return Store().value(QLatin1String(key), 0).toInt();
}

void WriteInteger(const char* key, int value)
{
    Store().setValue(QLatin1String(key), value);
}

QString RecentKey(int index)
{
    return QStringLiteral("Recent File List/File%1").arg(index + 1);
}

} // namespace

std::string CProfile::ProgramPath() const
{
    return ReadText("Settings/ProgramPath");
}

std::string CProfile::DataBasePath() const
{
    return ReadText("Settings/DataBasePath");
}

std::string CProfile::StoredVersion() const
{
    return ReadText("Settings/Version");
}

int CProfile::ApplicationLook() const
{
    return ReadInteger("Workspace/ApplicationLook");
}

void CProfile::SetApplicationLook(int look)
{
    WriteInteger("Workspace/ApplicationLook", look);
}

QByteArray CProfile::WorkspaceState() const
{
    return Store().value(QStringLiteral("Workspace/State")).toByteArray();
}

void CProfile::SetWorkspaceState(const QByteArray& state)
{
    Store().setValue(QStringLiteral("Workspace/State"), state);
}

int CProfile::CreateIntro() const
{
    return ReadInteger("Intro/CreateIntro");
}

int CProfile::ShowIntro() const
{
    return ReadInteger("Intro/Show");
}

void CProfile::SetShowIntro(int show)
{
    WriteInteger("Intro/Show", show);
}

int CProfile::AutoCheckUpdate() const
{
    return ReadInteger("CheckUpdate/Auto");
}

void CProfile::SetAutoCheckUpdate(int automatic)
{
    WriteInteger("CheckUpdate/Auto", automatic);
}

std::vector<std::string> CProfile::RecentFiles() const
{
    QSettings store = Store();
    std::vector<std::string> files;
    for (int i = 0; i < kRecentFileCount; ++i) {
        const QString file = store.value(RecentKey(i)).toString();
        if (!file.isEmpty())
            files.push_back(file.toStdString());
    }
    return files;
}

void CProfile::AddRecentFile(std::string_view path)
{
    if (path.empty())
        return;
    std::vector<std::string> files = RecentFiles();
    std::erase(files, path);
    files.insert(files.begin(), std::string(path));
    if (files.size() > static_cast<std::size_t>(kRecentFileCount))
        files.resize(kRecentFileCount);
    StoreRecentFiles(files);
}

void CProfile::RemoveRecentFile(std::string_view path)
{
    std::vector<std::string> files = RecentFiles();
    std::erase(files, path);
    StoreRecentFiles(files);
}

void CProfile::StoreRecentFiles(const std::vector<std::string>& files)
{
    QSettings store = Store();
    for (int i = 0; i < kRecentFileCount; ++i) {
        if (i < static_cast<int>(files.size()))
            store.setValue(RecentKey(i), QString::fromStdString(files[i]));
        else
            store.remove(RecentKey(i));
    }
}
