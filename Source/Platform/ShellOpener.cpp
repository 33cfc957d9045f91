#include "Platform/ShellOpener.h"

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QUrl>

#include <atomic>

namespace {

const QString kOpenerProgram = QStringLiteral("xdg-open");

// The desktop's opener program gets exactly one argument and no shell: a path becomes an
// absolute "file:" address, so no target can be taken for an option or a command.
class CDesktopShellOpener : public IShellOpener {
public:
    bool Open(std::string_view target, std::function<void()> failedLater) override
    {
        if (target.empty())
            return false;
        const QString text = QString::fromUtf8(target.data(), static_cast<qsizetype>(target.size()));
        const QUrl address(text, QUrl::StrictMode);
        const bool hasScheme = address.isValid() && address.scheme().size() > 1;
        const QString argument =
            hasScheme ? address.toString() : QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath()).toString();
        if (!failedLater)
            return QProcess::startDetached(kOpenerProgram, {argument});
        return StartWatched(argument, std::move(failedLater));
    }

private:
    // The opener's exit status tells whether it found a program for the target. The process is
    // released only once it ended: destroying a running QProcess would end the program it opened
    // (the opener may wait for it), so one still running when the designer quits is left to run.
    static bool StartWatched(const QString& argument, std::function<void()> failedLater)
    {
        auto* process = new QProcess;
        process->setProgram(kOpenerProgram);
        process->setArguments({argument});
        process->setStandardOutputFile(QProcess::nullDevice());
        QObject::connect(process, &QProcess::finished, process,
                         [process, failedLater](int exitCode, QProcess::ExitStatus status) {
                             if (status != QProcess::NormalExit || exitCode != 0)
                                 failedLater();
                             process->deleteLater();
                         });
        process->start();
        if (!process->waitForStarted()) {
            delete process;
            return false;
        }
        return true;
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
