#include "Platform/ZipWriter.h"
#include "Support/FileSizeLimit.h"
#include "Support/TempFolder.h"
#include "Support/ZipContent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

std::string Repeated(std::size_t size)
{
    std::string text;
    while (text.size() < size)
        text += "theme bytes " + std::to_string(text.size()) + "\n";
    text.resize(size);
    return text;
}

TEST(ZipWriterTest, EntriesKeepOrderMethodNamesAndBytes)
{
    TempFolder folder;
    const auto big = folder.Write("work/a.qmg", Repeated(5000));
    const auto empty = folder.Write("work/empty.bin", "");
    const auto inner = folder.Write("work/IdleRsrc/x.png", Repeated(300));
    const auto archive = folder / "out.qhx";

    ZipWriter writer;
    ASSERT_TRUE(writer.Create(archive));
    ASSERT_TRUE(writer.AddWithOwnName(big));
    ASSERT_TRUE(writer.AddWithOwnName(empty));
    ASSERT_TRUE(writer.AddWithOwnName(folder / "work/IdleRsrc"));
    ASSERT_TRUE(writer.AddFile(inner, "IdleRsrc\\x.png"));
    ASSERT_TRUE(writer.Close());

    const std::vector<ZipEntry> entries = ReadZipEntries(archive);
    ASSERT_THAT(ZipEntryNames(entries), ElementsAre("a.qmg", "empty.bin", "IdleRsrc/", "IdleRsrc/x.png"));
    EXPECT_EQ(entries[0].method, 0);
    EXPECT_EQ(entries[0].bytes, Repeated(5000));
    EXPECT_EQ(entries[1].bytes, "");
    EXPECT_EQ(entries[3].method, 8);
    EXPECT_EQ(entries[3].bytes, Repeated(300));
}

TEST(ZipWriterTest, OpenAppendsAfterTheOldEntries)
{
    TempFolder folder;
    const auto first = folder.Write("one.txt", "1");
    const auto second = folder.Write("EULA.txt", "2");
    const auto archive = folder / "out.qhx";
    {
        ZipWriter writer;
        ASSERT_TRUE(writer.Create(archive));
        ASSERT_TRUE(writer.AddWithOwnName(first));
        ASSERT_TRUE(writer.Close());
    }
    ZipWriter writer;
    ASSERT_TRUE(writer.Open(archive));
    ASSERT_TRUE(writer.AddFile(second, "EULA.txt"));
    ASSERT_TRUE(writer.AddBytes("from memory", "Info\\note.txt"));
    ASSERT_TRUE(writer.Close());

    const std::vector<ZipEntry> entries = ReadZipEntries(archive);
    ASSERT_THAT(ZipEntryNames(entries), ElementsAre("one.txt", "EULA.txt", "Info/note.txt"));
    EXPECT_EQ(entries[1].bytes, "2");
    EXPECT_EQ(entries[2].bytes, "from memory");
}

TEST(ZipWriterTest, FailuresReportFalseAndKeepTheOldArchive)
{
    TempFolder folder;
    const auto archive = folder.Write("out.qhx", "old archive");
    const auto file = folder.Write("a.bin", Repeated(200000));

    struct Case {
        const char* what;
        bool (*run)(ZipWriter&, const std::filesystem::path& file);
    };
    const Case cases[] = {
        {"missing file",
         [](ZipWriter& w, const std::filesystem::path& f) {
             return w.AddFile(f.parent_path() / "missing.bin", "missing.bin");
         }},
        {"empty name", [](ZipWriter& w, const std::filesystem::path& f) { return w.AddFile(f, ""); }},
        {"duplicate name",
         [](ZipWriter& w, const std::filesystem::path& f) { return w.AddFile(f, "a.bin") && w.AddFile(f, "a.bin"); }},
    };
    for (const Case& c : cases) {
        ZipWriter writer;
        ASSERT_TRUE(writer.Create(archive));
        EXPECT_FALSE(c.run(writer, file)) << c.what;
        EXPECT_FALSE(writer.Close()) << c.what;
        EXPECT_EQ(ReadFileBytes(archive), "old archive") << c.what;
    }

    // A full disk: the close cannot write the archive.
    ZipWriter writer;
    ASSERT_TRUE(writer.Create(archive));
    ASSERT_TRUE(writer.AddFile(file, "a.bin", ZipCompression::Store));
    {
        CScopedFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(writer.Close());
    }
    EXPECT_EQ(ReadFileBytes(archive), "old archive");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2) << "no temporary file left";
}

TEST(ZipWriterTest, OpenRefusesAMissingArchive)
{
    TempFolder folder;
    ZipWriter writer;
    EXPECT_FALSE(writer.Open(folder / "none.qhx"));
    EXPECT_FALSE(writer.Close());
}

} // namespace
