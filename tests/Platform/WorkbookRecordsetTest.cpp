#include "Platform/TestWorkbooks.h"
#include "Platform/WorkbookRecordset.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class CModelsRecordset final : public CWorkbookRecordset {
public:
    explicit CModelsRecordset(const std::filesystem::path& workbook) : CWorkbookRecordset(workbook, "Models") { }

    std::string Name;
    std::int32_t Width = 0;
    std::string Note;

private:
    void ExchangeFields(CWorkbookFieldExchange& exchange) override
    {
        exchange.Text("Name", Name);
        exchange.Integer("Width", Width);
        exchange.Text("Note", Note);
    }
};

struct Row {
    std::string name;
    std::int32_t width;
    std::string note;
    friend bool operator==(const Row&, const Row&) = default;
};

std::vector<Row> ReadAll(CModelsRecordset& table)
{
    std::vector<Row> rows;
    for (table.MoveFirst(); !table.IsEOF(); table.MoveNext())
        rows.push_back({table.Name, table.Width, table.Note});
    return rows;
}

} // namespace

TEST(WorkbookRecordsetTest, ColumnsAreBoundByNameInAnyOrderAndFurtherColumnsAreIgnored)
{
    const TestRows rows = {
        {"Extra", "Note", "Width", "Name", "More"},
        {"x", "first", 240, "A", 1},
        {"y", TestCell(), TestCell(), "B", 2}, // empty cells read as empty and 0
        {"z", 12, "176", 7781, 3},             // numbers in text columns, text in a number column
    };
    TempFolder folder;
    WriteXlsx(folder / "models.xlsx", {{"Models", rows}});
    folder.Write("models.xls", XlsBytes({{"Models", rows}}));
    const std::vector<Row> expected = {{"A", 240, "first"}, {"B", 0, ""}, {"7781", 176, "12"}};
    for (const char* file : {"models.xlsx", "models.xls"}) {
        CModelsRecordset table(folder / file);
        EXPECT_EQ(table.FieldCount(), 3);
        ASSERT_TRUE(table.Open()) << table.LastError();
        EXPECT_EQ(table.Name, "A") << "Open moves to the first row";
        EXPECT_EQ(ReadAll(table), expected) << file;
    }
}

TEST(WorkbookRecordsetTest, MissingColumnsFailNamingTheWorkbookTheSheetAndTheColumn)
{
    TempFolder folder;
    WriteXlsx(folder / "models.kvdb", {{"Models", {{"name", "Name", "Extra"}, {"a", "b", "c"}}}});
    CModelsRecordset table(folder / "models.kvdb");
    EXPECT_FALSE(table.Open());
    EXPECT_EQ(table.LastError(), "The workbook \"" + (folder / "models.kvdb").string() +
                                     "\" has no column \"Width\" in its sheet \"Models\" (nor one "
                                     "other column it needs).");
    EXPECT_FALSE(table.IsOpen());
    EXPECT_TRUE(table.IsEOF());
    EXPECT_EQ(table.Name, "") << "nothing was read";
}

TEST(WorkbookRecordsetTest, MembersKeepTheLastRowPastTheEndAndAfterClose)
{
    TempFolder folder;
    WriteXlsx(folder / "models.kvdb", {{"Models", {{"Name", "Width", "Note"}, {"A", 1, "a"}, {"B", 2, "b"}}}});
    CModelsRecordset table(folder / "models.kvdb");
    ASSERT_TRUE(table.Open());
    table.MoveNext();
    EXPECT_EQ(table.Name, "B");
    table.MoveNext();
    EXPECT_TRUE(table.IsEOF());
    table.MoveNext();
    table.Close();
    table.MoveFirst();
    EXPECT_TRUE(table.IsEOF());
    EXPECT_EQ((Row {table.Name, table.Width, table.Note}), (Row {"B", 2, "b"}));

    // A sheet without rows opens at its end and leaves the members as they were.
    WriteXlsx(folder / "models.kvdb", {{"Models", {{"Name", "Width", "Note"}}}});
    ASSERT_TRUE(table.Open());
    EXPECT_TRUE(table.IsEOF());
    EXPECT_EQ(table.Name, "B");
}

TEST(WorkbookRecordsetTest, ScanStopsAtTheFirstMatchOrAtTheLastRow)
{
    TempFolder folder;
    WriteXlsx(folder / "models.kvdb",
              {{"Models", {{"Name", "Width", "Note"}, {"A", 1, ""}, {"B", 2, ""}, {"B", 3, ""}, {"C", 4, ""}}}});
    CModelsRecordset table(folder / "models.kvdb");
    EXPECT_EQ(table.Scan([&] { return table.Name == "B"; }), WorkbookScan::Found);
    EXPECT_EQ(table.Width, 2);
    EXPECT_FALSE(table.IsOpen());
    EXPECT_EQ(table.Scan([&] { return table.Name == "b"; }), WorkbookScan::NotFound);
    EXPECT_EQ(table.Width, 4);

    CModelsRecordset missing(folder / "none.kvdb");
    EXPECT_EQ(missing.Scan([] { return true; }), WorkbookScan::Failed);
    EXPECT_NE(missing.LastError().find("none.kvdb\" cannot be read: the file does not exist"), std::string::npos)
        << missing.LastError();
}

TEST(WorkbookRecordsetTest, LongTextsAreCutToTheirCharacterLimit)
{
    std::string longText;
    for (int i = 0; i < 300; ++i)
        longText += "é";
    TempFolder folder;
    WriteXlsx(folder / "models.kvdb", {{"Models", {{"Name", "Width", "Note"}, {longText, 1, "short"}}}});
    CModelsRecordset table(folder / "models.kvdb");
    ASSERT_TRUE(table.Open());
    EXPECT_EQ(table.Name.size(), 255u * 2) << "255 characters of two bytes each";
    EXPECT_EQ(table.Name, longText.substr(0, 510));
    EXPECT_EQ(table.Note, "short");
}
