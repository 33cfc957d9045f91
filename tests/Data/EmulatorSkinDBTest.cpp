/*
 * Checks a workbook-backed table of phone skins: that each column lands in its field, that a skin
 * is looked up by exact name, and that an unusable workbook is reported with its path. The tests
 * write a workbook into a temporary folder, point a CEmulatorSkinDB at that folder, then read the
 * table's public fields. Those fields hold the row read last, so a failed lookup still leaves
 * values behind, and the tests rely on that.
 */
#include "Data/EmulatorSkinDB.h"
#include "Data/HandsetWorkbooks.h"

#include <gtest/gtest.h>

namespace {

// Position k here stands for Keys[k] in the table, so the order matters as well as the spelling.
// Swapping two names would compare one key's columns with another key's fields.
constexpr const char* kKeys[] = {
    "Select", "Back",    "Send", "End",      "NaviUp",   "NaviDown", "NaviLeft", "NaviRight",
    "Num1",   "Num2",    "Num3", "Num4",     "Num5",     "Num6",     "Num7",     "Num8",
    "Num9",   "NumStar", "Num0", "NumSharp", "HomeMenu", "Lock",     "UnLock",
};

TableColumns SkinColumns()
{
    TableColumns columns = {
        {"ModelName", true},       {"TopSkinImage", true}, {"LeftSkinImage", true}, {"RightSkinImage", true},
        {"BottomSkinImage", true}, {"InputType", true},    {"ScreenWidth", false},  {"ScreenHeight", false},
        {"DrowOffsetX", false},    {"DrowOffsetY", false},
    };
    // Taking each key as a std::string makes key + part a concatenation, for example "Num1" +
    // "Width".
    for (const std::string key : kKeys)
        for (const char* part : {"X", "Y", "Width", "Height"})
            columns.push_back({key + part, false});
    return columns;
}

} // namespace

TEST(EmulatorSkinDBTest, ReadsEveryColumnByName)
{
    using Table = CEmulatorSkinDB;
    ColumnChecks<Table> checks;
    checks.texts = {
        {"ModelName", [](const Table& t) { return t.ModelName; }},
        {"TopSkinImage", [](const Table& t) { return t.TopSkinImage; }},
        {"LeftSkinImage", [](const Table& t) { return t.LeftSkinImage; }},
        {"RightSkinImage", [](const Table& t) { return t.RightSkinImage; }},
        {"BottomSkinImage", [](const Table& t) { return t.BottomSkinImage; }},
        {"InputType", [](const Table& t) { return t.InputType; }},
    };
    checks.integers = {
        {"ScreenWidth", [](const Table& t) { return t.ScreenWidth; }},
        {"ScreenHeight", [](const Table& t) { return t.ScreenHeight; }},
        {"DrowOffsetX", [](const Table& t) { return t.DrowOffsetX; }},
        {"DrowOffsetY", [](const Table& t) { return t.DrowOffsetY; }},
    };
    // Guards the Keys[k] accesses below: a key added on one side only stops the build. It checks
    // the count, not the order.
    static_assert(std::size(kKeys) == SKIN_KEY_COUNT);
    for (int k = 0; k < SKIN_KEY_COUNT; ++k) {
        const std::string key = kKeys[k];
        // k is captured by value because the lambdas are stored and run after the loop, when a
        // reference to k would dangle.
        checks.integers.push_back({key + "X", [k](const Table& t) { return t.Keys[k].X; }});
        checks.integers.push_back({key + "Y", [k](const Table& t) { return t.Keys[k].Y; }});
        checks.integers.push_back({key + "Width", [k](const Table& t) { return t.Keys[k].Width; }});
        checks.integers.push_back({key + "Height", [k](const Table& t) { return t.Keys[k].Height; }});
    }
    // 10 fixed columns plus 23 keys with 4 columns each make 102.
    ASSERT_EQ(SkinColumns().size(), 102u);
    ExpectTableReadsEveryColumn<Table>("EmulatorSkinDB", SkinColumns(), checks);
}

TEST(EmulatorSkinDBTest, FindModelMatchesTheModelNameExactly)
{
    // The names differ only in case or in a trailing space, and DrowOffsetX tells which row the
    // table holds.
    const RecordCells records = {
        {{"ModelName", "QZ-M7781(Tamblo)"}, {"DrowOffsetX", 10}},
        {{"ModelName", "QZ-M7781(tamblo)"}, {"DrowOffsetX", 20}},
        {{"ModelName", "QZ-M7781(Tamblo) "}, {"DrowOffsetX", 30}},
    };
    TempFolder folder;
    WriteTable(folder, "EmulatorSkinDB", TableSheet(SkinColumns(), records, TableLayout::ShuffledWithExtras));
    CEmulatorSkinDB table(folder.Path());
    struct Case {
        const char* wanted;
        WorkbookScan result;
        std::int32_t offset;
    };
    // A miss reads to the end, so the offset is then 30, from the last row. "QZ-M7781" shows that
    // a prefix is no match.
    const Case cases[] = {
        {"QZ-M7781(Tamblo)", WorkbookScan::Found, 10},
        {"QZ-M7781(tamblo)", WorkbookScan::Found, 20},
        {"qz-m7781(tamblo)", WorkbookScan::NotFound, 30},
        {"QZ-M7781", WorkbookScan::NotFound, 30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table.FindModel(c.wanted), c.result) << c.wanted;
        EXPECT_EQ(table.DrowOffsetX, c.offset) << c.wanted;
    }
}

TEST(EmulatorSkinDBTest, UnreadableWorkbooksFailWithTheirName)
{
    TempFolder folder;
    const std::string workbook = (folder / "EmulatorSkinDB.kvdb").string();
    // The replacement differs only in the case of one letter, so column names have to match case
    // too.
    TableColumns misspelt = Without(SkinColumns(), "UnLockHeight");
    misspelt.push_back({"UnlockHeight", false});
    EXPECT_EQ(OpenFailure<CEmulatorSkinDB>(folder, "EmulatorSkinDB", misspelt),
              "The workbook \"" + workbook + "\" has no column \"UnLockHeight\" in its sheet \"EmulatorSkinDB\".");

    struct Case {
        std::string bytes;
        const char* reason;
    };
    // The leading bytes decide which format the reader reports as damaged. The blank after \xE1
    // ends that escape, which would otherwise swallow the "a" of "and".
    const Case cases[] = {
        {"", "the file is empty"},
        {std::string("PK\x03\x04", 4) + "not really a package", "damaged ZIP archive"},
        {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 and nothing more", "damaged compound document"},
    };
    for (const auto& c : cases) {
        folder.Write("EmulatorSkinDB.kvdb", c.bytes);
        CEmulatorSkinDB table(folder.Path());
        EXPECT_EQ(table.FindModel("QZ-M7781(Tamblo)"), WorkbookScan::Failed);
        // rfind with position 0 can only match at the start, so this tests for a prefix.
        EXPECT_EQ(table.LastError().rfind("The workbook \"" + workbook + "\" cannot be read: ", 0), 0u)
            << table.LastError();
        EXPECT_NE(table.LastError().find(c.reason), std::string::npos) << table.LastError();
    }
}
