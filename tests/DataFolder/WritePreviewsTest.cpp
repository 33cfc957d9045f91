// The preview tool (tools/WritePreviews.cpp) over showcases of the generated data folder.

#include "DataFolderFixture.h"
#include "Support/TempFolder.h"

#include <QProcess>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace {

namespace fs = std::filesystem;

} // namespace

TEST(WritePreviewsTest, LinksInTheProjectAreNotFollowedWhenItIsCopied)
{
    // A showcase lacks the handset files, so the tool copies it; a link in it to a large folder
    // elsewhere must not be copied as that folder. A file-size limit below the large file's size
    // shows whether it was.
    TempFolder folder;
    const fs::path showcase = GeneratedDataFolder() / "Showcase/NonTouch/176X220/Default";
    fs::copy(showcase, folder / "Default", fs::copy_options::recursive);
    folder.Write("elsewhere/large.bin", std::string(4 << 20, 'x'));
    fs::create_directory_symlink(folder / "elsewhere", folder / "Default/linked");

    QProcess tool;
    tool.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit {2 << 20, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(VELUNOR_WRITE_PREVIEWS, {QString::fromStdString((folder / "Default/Default.kvtpl").string()),
                                        QString::fromStdString((folder / "out").string()),
                                        QString::fromStdString(GeneratedDataFolder().string())});
    ASSERT_TRUE(tool.waitForFinished(120000));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAll().toStdString();
    EXPECT_TRUE(fs::exists(folder / "out/IdlePreview.png"));
    EXPECT_TRUE(fs::is_symlink(folder / "Default/linked")) << "the project stays as it was";
}
