#include "Platform/ShellOpener.h"
#include "Support/TempFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The desktop's opener program replaced, for the life of the object, by a script that ends with
// exitCode, found first on the search path.
class FakeOpenerProgram {
public:
    explicit FakeOpenerProgram(int exitCode) : m_previousPath(qgetenv("PATH"))
    {
        const fs::path script = m_folder.Write("xdg-open", "#!/bin/sh\nexit " + std::to_string(exitCode) + "\n");
        fs::permissions(script, fs::perms::owner_all);
        qputenv("PATH", QByteArray::fromStdString(m_folder.Path().string()) + ":" + m_previousPath);
    }
    ~FakeOpenerProgram() { qputenv("PATH", m_previousPath); }
    FakeOpenerProgram(const FakeOpenerProgram&) = delete;
    FakeOpenerProgram& operator=(const FakeOpenerProgram&) = delete;

private:
    TempFolder m_folder;
    QByteArray m_previousPath;
};

// Serves the event loop until done is set or a second has passed.
void ServeUntil(const bool& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 1000) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

} // namespace

TEST(DesktopShellOpenerTest, AnOpenerThatFindsNoProgramIsToldLater)
{
    for (const int exitCode : {0, 3}) {
        SCOPED_TRACE(exitCode);
        FakeOpenerProgram program(exitCode);
        bool failed = false;
        ASSERT_TRUE(CurrentShellOpener().Open("/tmp/Velunor_User_Guide.html", [&failed] { failed = true; }));
        // A clean end stays silent for the whole second.
        ServeUntil(failed);
        EXPECT_EQ(failed, exitCode != 0);
    }
}
