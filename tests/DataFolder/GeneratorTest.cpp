// The generator gives the same bytes on every run, and the build's data folder is its output.

#include "DataFolderFixture.h"
#include "Platform/AtomicFile.h"
#include "Support/TempFolder.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

bool RunGenerator(const fs::path& output, std::string& messages)
{
    QProcess generator;
    generator.setProcessChannelMode(QProcess::MergedChannels);
    generator.start(QString::fromStdString(VELUNOR_DATAGEN), {QString::fromStdString(output.string())});
    const bool finished = generator.waitForFinished(120000);
    messages = generator.readAll().toStdString();
    return finished && generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0;
}

// The first difference between two folders: a file only one has, or the first file whose bytes
// differ; empty when they are equal.
std::string FirstDifference(const fs::path& a, const fs::path& b)
{
    const auto filesA = FilesBelow(a);
    const auto filesB = FilesBelow(b);
    if (filesA != filesB)
        return "the folders list different files (" + std::to_string(filesA.size()) + " and " +
               std::to_string(filesB.size()) + ")";
    for (const fs::path& file : filesA) {
        std::string bytesA, bytesB;
        if (!ReadWholeFile(a / file, bytesA) || !ReadWholeFile(b / file, bytesB) || bytesA != bytesB)
            return file.string();
    }
    return {};
}

} // namespace

TEST(GeneratorTest, TwoRunsGiveTheSameBytesAsTheBuildsDataFolder)
{
    TempFolder temp;
    std::string messages;
    ASSERT_TRUE(RunGenerator(temp / "first", messages)) << messages;
    ASSERT_TRUE(RunGenerator(temp / "second", messages)) << messages;
    EXPECT_EQ(FirstDifference(temp / "first", temp / "second"), "");
    EXPECT_EQ(FirstDifference(temp / "first", GeneratedDataFolder()), "");
}

TEST(GeneratorTest, RefusesToRunWithoutAnOutputFolder)
{
    QProcess generator;
    generator.start(QString::fromStdString(VELUNOR_DATAGEN), QStringList {});
    ASSERT_TRUE(generator.waitForFinished(30000));
    EXPECT_NE(generator.exitCode(), 0);
}
