#include "Platform/ShellOpener.h"

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QUrl>

#include <atomic>

namespace {

// The desktop's opener program gets exactly one argument and no shell: a path becomes an
// absolute "file:" address, so no target can be taken for an option or a command.
class CDesktopShellOpener : public IShellOpener {
public:
    bool Open(std::string_view target) override
    {
        if (target.empty())
            return false;
        const QString text = QString::fromUtf8(target.data(), static_cast<qsizetype>(target.size()));
        const QUrl address(text, QUrl::StrictMode);
        const bool hasScheme = address.isValid() && address.scheme().size() > 1;
        const QString argument =
            hasScheme ? address.toString() : QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath()).toString();
        return QProcess::startDetached(QStringLiteral("xdg-open"), {argument});
    }
};

CDesktopShellOpener g_desktopOpener;
std::atomic<IShellOpener*> g_opener {nullptr};

} // namespace

IShellOpener& CurrentShellOpener()
{
    IShellOpener* opener = g_opener.load();
    return opener ? *opener : g_desktopOpener;
}

void SetCurrentShellOpener(IShellOpener* opener)
{
    g_opener.store(opener);
}
