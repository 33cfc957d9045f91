#include "Platform/TestWorkbooks.h"
#include "Platform/Workbook.h"
#include "Support/MemoryBound.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

namespace {

constexpr const char* kMainNamespace = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";

ZipEntries OneSheetPackage(const std::string& sheetXml, const std::string& sharedStringsXml)
{
    ZipEntries parts = XlsxParts({{"Models", {}}});
    for (auto& [name, bytes] : parts) {
        if (name == "xl/worksheets/sheet1.xml")
            bytes = sheetXml;
        else if (name == "xl/sharedStrings.xml")
            bytes = sharedStringsXml;
    }
    return parts;
}

Worksheet ReadOk(const std::filesystem::path& file, std::string_view sheetName = "Models")
{
    Worksheet sheet;
    std::string error;
    EXPECT_TRUE(ReadWorksheet(file, sheetName, sheet, error)) << error;
    return sheet;
}

std::string ReadError(const std::filesystem::path& file, const WorkbookLimits& limits = {})
{
    Worksheet sheet;
    std::string error;
    EXPECT_FALSE(ReadWorksheet(file, "Models", sheet, error, limits)) << file;
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_EQ(sheet.RowCount(), 0u);
    return error;
}

} // namespace

TEST(WorkbookTest, XlsxCellsReadAsTextsAndIntegers)
{
    // The header row is row 2 and starts in column B; row 4 holds only a formatted empty cell;
    // row 6 has its cells out of order, one of them twice (the later one counts).
    const std::string sharedStrings =
        std::string("<sst ") + kMainNamespace +
        ">"
        "<si><t>Text</t></si><si><t>Rich</t></si><si><t>QZ-M7781</t></si>"
        "<si><r><t>Tam</t></r><r><rPr><b/></rPr><t>blo</t></r><rPh><t>x</t></rPh></si>"
        "<si><t>a_x000A_b_x005F_x0041_</t></si><si><t>42</t></si><si><t>Second</t></si></sst>";
    const std::string sheetXml =
        std::string("<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                    "<x:sheetData>"
                    "<x:row r=\"2\"><x:c r=\"B2\" t=\"s\"><x:v>0</x:v></x:c><x:c "
                    "t=\"s\"><x:v>1</x:v></x:c>") +
        "<x:c t=\"inlineStr\"><x:is><x:t>Inline</x:t></x:is></x:c>"
        "<x:c t=\"inlineStr\"><x:is><x:t>Int</x:t></x:is></x:c>"
        "<x:c t=\"inlineStr\"><x:is><x:t>Fraction</x:t></x:is></x:c>"
        "<x:c t=\"inlineStr\"><x:is><x:t>Negative</x:t></x:is></x:c>"
        "<x:c t=\"inlineStr\"><x:is><x:t>Exponent</x:t></x:is></x:c>"
        "<x:c t=\"inlineStr\"><x:is><x:t>Big</x:t></x:is></x:c>"
        "<x:c t=\"inlineStr\"><x:is><x:t>Bool</x:t></x:is></x:c>"
        "<x:c t=\"inlineStr\"><x:is><x:t>Formula</x:t></x:is></x:c>"
        "<x:c t=\"inlineStr\"><x:is><x:t>Error</x:t></x:is></x:c>"
        "<x:c t=\"inlineStr\"><x:is><x:t>Escaped</x:t></x:is></x:c>"
        "<x:c t=\"inlineStr\"><x:is><x:t>NumberText</x:t></x:is></x:c>"
        "<x:c r=\"O2\"><x:v>7</x:v></x:c></x:row>"
        "<x:row r=\"3\"><x:c r=\"B3\" t=\"s\"><x:v>2</x:v></x:c><x:c r=\"C3\" "
        "t=\"s\"><x:v>3</x:v></x:c>"
        "<x:c r=\"D3\" t=\"inlineStr\"><x:is><x:t xml:space=\"preserve\">  spaced "
        "</x:t></x:is></x:c>"
        "<x:c r=\"E3\"><x:v>3</x:v></x:c><x:c r=\"F3\"><x:v>2.5</x:v></x:c>"
        "<x:c r=\"G3\"><x:v>-7.9</x:v></x:c><x:c r=\"H3\"><x:v>1.2E3</x:v></x:c>"
        "<x:c r=\"I3\"><x:v>1e12</x:v></x:c><x:c r=\"J3\" t=\"b\"><x:v>1</x:v></x:c>"
        "<x:c r=\"K3\" t=\"str\"><x:f>A1</x:f><x:v>12 apples</x:v></x:c>"
        "<x:c r=\"L3\" t=\"e\"><x:v>#N/A</x:v></x:c><x:c r=\"M3\" t=\"s\"><x:v>4</x:v></x:c>"
        "<x:c r=\"N3\" t=\"s\"><x:v>5</x:v></x:c></x:row>"
        "<x:row r=\"4\"><x:c r=\"B4\" s=\"1\"/></x:row>"
        "<x:row r=\"6\"><x:c r=\"E6\"><x:v>5</x:v></x:c><x:c r=\"B6\" t=\"s\"><x:v>6</x:v></x:c>"
        "<x:c r=\"E6\"><x:v>0</x:v></x:c></x:row>"
        "</x:sheetData></x:worksheet>";
    TempFolder folder;
    WriteZip(folder / "cells.kvdb", OneSheetPackage(sheetXml, sharedStrings));
    const Worksheet sheet = ReadOk(folder / "cells.kvdb");

    const std::vector<std::string> header = {"",         "Text",     "Rich",     "Inline",     "Int",
                                             "Fraction", "Negative", "Exponent", "Big",        "Bool",
                                             "Formula",  "Error",    "Escaped",  "NumberText", "7"};
    EXPECT_EQ(sheet.Columns(), header);
    ASSERT_EQ(sheet.RowCount(), 2u);

    struct Case {
        const char* column;
        std::string text;
        std::int32_t integer;
    };
    const Case cases[] = {
        {"Text", "QZ-M7781", 0},    {"Rich", "Tamblo", 0},
        {"Inline", "  spaced ", 0}, {"Int", "3", 3},
        {"Fraction", "2.5", 2},     {"Negative", "-7.9", -7},
        {"Exponent", "1200", 1200}, {"Big", "1000000000000", INT32_MAX},
        {"Bool", "1", 1},           {"Formula", "12 apples", 12},
        {"Error", "", 0},           {"Escaped", "a\nb_x0041_", 0},
        {"NumberText", "42", 42},
    };
    for (const auto& c : cases) {
        const int column = sheet.ColumnIndex(c.column);
        ASSERT_GE(column, 0) << c.column;
        EXPECT_EQ(sheet.Text(0, column), c.text) << c.column;
        EXPECT_EQ(sheet.Integer(0, column), c.integer) << c.column;
    }
    EXPECT_EQ(sheet.Text(1, sheet.ColumnIndex("Text")), "Second");
    EXPECT_EQ(sheet.Text(1, sheet.ColumnIndex("Int")), "0");
    EXPECT_EQ(sheet.Text(1, sheet.ColumnIndex("Rich")), "");
    EXPECT_EQ(sheet.ColumnIndex("Missing"), -1);
}

TEST(WorkbookTest, XlsxSheetIsFoundThroughTheRelationships)
{
    // The wanted sheet is the second, stored under a name of its own and named by an absolute
    // target; the workbook part is not where most packages keep it.
    const std::string relationships =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/worksheet\" Target=\"sheets/first.xml\"/>"
        "<Relationship Id=\"rId7\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/worksheet\" Target=\"/book/data/../sheets/skins.xml\"/>"
        "</Relationships>";
    const std::string workbook = std::string("<workbook ") + kMainNamespace +
                                 " xmlns:rel=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                 "relationships\"><sheets>"
                                 "<sheet name=\"Other\" sheetId=\"1\" rel:id=\"rId1\"/>"
                                 "<sheet name=\"EmulatorSkinDB\" sheetId=\"2\" rel:id=\"rId7\"/></sheets></workbook>";
    const ZipEntries parts = {
        {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"r\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                        "relationships/officeDocument\" Target=\"/book/main.xml\"/></Relationships>"},
        {"book/main.xml", workbook},
        {"book/_rels/main.xml.rels", relationships},
        {"book/sheets/first.xml", SheetXml({{"Wrong"}, {"sheet"}}, nullptr)},
        {"book/sheets/skins.xml", SheetXml({{"ModelName"}, {"QZ-M7781(Tamblo)"}}, nullptr)},
    };
    TempFolder folder;
    WriteZip(folder / "skins.kvdb", parts);

    for (const char* name : {"EmulatorSkinDB", "emulatorskindb"}) {
        const Worksheet sheet = ReadOk(folder / "skins.kvdb", name);
        ASSERT_EQ(sheet.RowCount(), 1u) << name;
        EXPECT_EQ(sheet.Text(0, sheet.ColumnIndex("ModelName")), "QZ-M7781(Tamblo)") << name;
    }
}

TEST(WorkbookTest, BothFormatsGiveTheSameSheetWhateverTheFileIsNamed)
{
    const TestRows rows = {
        {"ModelNo", "Width", "Note", "Unicode"},
        {7781, 240, 2.5, "Ünïcødé ✓"},
        {"A1", "320", TestCell(), "x"},
        {},
        {"B2", -5, "t", TestCell()},
    };
    TempFolder folder;
    WriteXlsx(folder / "shared.xls", {{"Other", {{"x"}}}, {"Models", rows}});
    WriteXlsx(folder / "inline.kvdb", {{"Models", rows}}, false);
    folder.Write("biff.xlsx", XlsBytes({{"Other", {{"x"}}}, {"Models", rows}}));

    for (const char* name : {"shared.xls", "inline.kvdb", "biff.xlsx"}) {
        SCOPED_TRACE(name);
        const Worksheet sheet = ReadOk(folder / name);
        EXPECT_EQ(sheet.Columns(), (std::vector<std::string> {"ModelNo", "Width", "Note", "Unicode"}));
        ASSERT_EQ(sheet.RowCount(), 3u);
        EXPECT_EQ(sheet.Text(0, 0), "7781");
        EXPECT_EQ(sheet.Integer(0, 1), 240);
        EXPECT_EQ(sheet.Text(0, 2), "2.5");
        EXPECT_EQ(sheet.Text(0, 3), "Ünïcødé ✓");
        EXPECT_EQ(sheet.Text(1, 0), "A1");
        EXPECT_EQ(sheet.Integer(1, 1), 320);
        EXPECT_EQ(sheet.Text(1, 2), "");
        EXPECT_EQ(sheet.Integer(1, 2), 0);
        EXPECT_EQ(sheet.Integer(2, 1), -5);
        EXPECT_EQ(sheet.Text(2, 3), "");
    }
}

TEST(WorkbookTest, TextsThatAreNotUtf8AreRefusedNamingTheCell)
{
    TempFolder folder;
    const TestRows rows = {{"ModelNo", "Note"}, {"QZ-1", "fine"}, {"QZ-2", "caf\xE9"}};
    WriteXlsx(folder / "shared.kvdb", {{"Models", rows}});
    WriteXlsx(folder / "inline.kvdb", {{"Models", rows}}, false);
    const std::string sheetStart = std::string("<worksheet ") + kMainNamespace + "><sheetData>";
    WriteZip(folder / "formula.kvdb",
             OneSheetPackage(sheetStart + "<row r=\"1\"><c r=\"A1\" t=\"str\"><f>A2</f><v>\xED\xA0\x80</v></c>"
                                          "</row></sheetData></worksheet>",
                             SharedStringsXml({})));
    for (const char* file : {"shared.kvdb", "inline.kvdb"}) {
        const std::string error = ReadError(folder / file);
        EXPECT_NE(error.find("the text of its cell B3 is not valid UTF-8"), std::string::npos) << file << ": " << error;
    }
    const std::string error = ReadError(folder / "formula.kvdb");
    EXPECT_NE(error.find("the text of its cell A1 is not valid UTF-8"), std::string::npos) << error;

    // The shared strings serve every sheet: a broken text of another sheet is not this one's.
    WriteXlsx(folder / "other.kvdb", {{"Other", {{"\xFF"}}}, {"Models", {{"ModelNo"}, {"QZ-1 \xE2\x9C\x93"}}}});
    const Worksheet sheet = ReadOk(folder / "other.kvdb");
    ASSERT_EQ(sheet.RowCount(), 1u);
    EXPECT_EQ(sheet.Text(0, 0), "QZ-1 \xE2\x9C\x93");
}

TEST(WorkbookTest, MissingSheetIsNamed)
{
    TempFolder folder;
    WriteXlsx(folder / "a.kvdb", {{"Other", {{"x"}}}});
    folder.Write("b.kvdb", XlsBytes({{"Other", {{"x"}}}}));
    for (const char* name : {"a.kvdb", "b.kvdb"}) {
        const std::string error = ReadError(folder / name);
        EXPECT_NE(error.find("has no sheet \"Models\""), std::string::npos) << error;
    }
}

TEST(WorkbookTest, UnreadableFilesFailWithAMessageNamingTheFile)
{
    TempFolder folder;
    const TestSheets sheets = {{"Models", {{"Name"}, {"value"}}}};
    WriteXlsx(folder / "valid.xlsx", sheets);
    const std::string xlsx = ReadFileBytes(folder / "valid.xlsx");
    const std::string xls = XlsBytes(sheets);
    // The directory's first table sector points past the end of the file.
    std::string brokenChain = xls;
    brokenChain[512 + 4] = '\x70';
    // One cell record a byte longer than its kind allows: the BIFF reader would read out of bounds
    // and crash (in a process of its own), but the file is refused before it sees it.
    std::string stream = testxls::WorkbookStream(
        {{"Other", {{"x", 1}}},
         {"Models", {{"Name", "Width", "Note"}, {"A", 240, "n"}, {7781, "320", 2.5}, {"Ünï", -1, "t"}}}});
    int begins = 0;
    int textCells = 0;
    for (std::size_t at = 0; at + 4 <= stream.size();) {
        const unsigned type = static_cast<unsigned char>(stream[at]) | static_cast<unsigned char>(stream[at + 1]) << 8;
        begins += type == 0x0809;
        if (type == 0x00FD && begins == 3 && ++textCells == 2)
            stream[at + 2] = 11;
        at += 4 + (static_cast<unsigned char>(stream[at + 2]) | static_cast<unsigned char>(stream[at + 3]) << 8);
    }
    folder.Write("reader-crash.kvdb", testxls::CompoundDocument(stream));

    const auto package = [](const std::string& sheetXml) {
        return OneSheetPackage(sheetXml, SharedStringsXml({"Name"}));
    };
    const std::string sheetStart = std::string("<worksheet ") + kMainNamespace + "><sheetData>";
    const ZipEntries noWorkbook = {{"readme.txt", "hello"}};
    ZipEntries noSheetPart = XlsxParts(sheets);
    std::erase_if(noSheetPart, [](const auto& part) { return part.first == "xl/worksheets/sheet1.xml"; });
    ZipEntries badXml = XlsxParts(sheets);
    for (auto& part : badXml)
        if (part.first == "xl/workbook.xml")
            part.second = "<workbook><sheets>";

    WriteZip(folder / "no-workbook.kvdb", noWorkbook);
    WriteZip(folder / "no-sheet-part.kvdb", noSheetPart);
    WriteZip(folder / "bad-xml.kvdb", badXml);
    WriteZip(folder / "bad-string.kvdb",
             package(sheetStart + "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>9</v></c></row></sheetData></worksheet>"));
    WriteZip(folder / "bad-reference.kvdb",
             package(sheetStart + "<row r=\"1\"><c r=\"A0\"><v>1</v></c></row></sheetData></worksheet>"));
    folder.Write("empty.kvdb", "");
    folder.Write("garbage.kvdb", "ModelNo;ModelName\nQZ;Tamblo\n");
    folder.Write("truncated-zip.kvdb", xlsx.substr(0, xlsx.size() / 2));
    folder.Write("zip-garbage.kvdb", std::string("PK\x03\x04", 4) + std::string(300, 'z'));
    folder.Write("truncated-xls.kvdb", xls.substr(0, 1100));
    folder.Write("compound-garbage.kvdb", xls.substr(0, 8) + std::string(700, '\x11'));
    folder.Write("broken-chain.kvdb", brokenChain);
    std::filesystem::create_directory(folder / "folder.kvdb");

    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"missing.kvdb", "the file does not exist"},
        {"folder.kvdb", "it is not a file"},
        {"empty.kvdb", "the file is empty"},
        {"garbage.kvdb", "neither an .xlsx nor an .xls workbook"},
        {"truncated-zip.kvdb", "damaged ZIP archive"},
        {"zip-garbage.kvdb", "damaged ZIP archive"},
        {"no-workbook.kvdb", "it has no workbook part"},
        {"no-sheet-part.kvdb", "of its sheet is missing"},
        {"bad-xml.kvdb", "is not well-formed XML"},
        {"bad-string.kvdb", "shared string that does not exist"},
        {"bad-reference.kvdb", "invalid reference"},
        {"truncated-xls.kvdb", "damaged compound document"},
        {"compound-garbage.kvdb", "damaged compound document"},
        {"broken-chain.kvdb", "damaged compound document"},
        {"reader-crash.kvdb", "its spreadsheet data is damaged"},
    };
    for (const auto& c : cases) {
        const std::string error = ReadError(folder / c.file);
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
    }
}

// Damage that the BIFF reader passes over leaves it reading fewer rows than the file holds.
TEST(WorkbookTest, DamagedXlsSheetsAreRefusedRatherThanReadInPart)
{
    TestRows rows = {{"ModelNo", "ModelName", "ScreenWidth", "Visable"}};
    for (int i = 0; i < 20; ++i)
        rows.push_back({"QZ-" + std::to_string(i), "Name" + std::to_string(i), 176 + i, 1});
    const std::string stream = testxls::WorkbookStream({{"Models", rows}});
    const std::size_t sheetEnd = stream.size() - 4; // before the sheet's EOF record
    // The length of the first text cell of the sheet, a byte too short: the records after it are
    // read out of step.
    std::string shortRecord = stream;
    shortRecord[stream.find(std::string("\xFD\x00\x0A\x00\x01\x00", 6)) + 2] = 9;

    TempFolder folder;
    folder.Write("rows.kvdb", XlsBytes({{"Models", rows}}, 30));
    folder.Write("cut.kvdb", testxls::CompoundDocument(stream.substr(0, sheetEnd)));
    folder.Write("length.kvdb", testxls::CompoundDocument(shortRecord));
    struct Case {
        const char* file;
        const char* reason;
    };
    constexpr Case kCases[] = {
        {"rows.kvdb", "a sheet declares rows up to 30 but holds rows only up to 21"},
        {"cut.kvdb", "a sheet is cut short"},
        {"length.kvdb", "a cell record of a sheet has a length its kind cannot have"},
    };
    for (const Case& c : kCases) {
        const std::string error = ReadError(folder / c.file);
        EXPECT_NE(error.find("its spreadsheet data is damaged (" + std::string(c.reason) + ")"), std::string::npos)
            << c.file << ": " << error;
    }

    // Bytes of the sheet changed at random: each such file is refused or read whole.
    const std::string good = XlsBytes({{"Models", rows}});
    const std::size_t streamStart = good.size() - std::max<std::size_t>(stream.size(), 4096);
    std::mt19937 random(30);
    int partial = 0;
    for (int n = 0; n < 200; ++n) {
        std::string bad = good;
        for (int k = 0, changes = 1 + static_cast<int>(random() % 4); k < changes; ++k)
            bad[streamStart + random() % stream.size()] = static_cast<char>(random());
        folder.Write("mutant.kvdb", bad);
        Worksheet sheet;
        std::string error;
        if (ReadWorksheet(folder / "mutant.kvdb", "Models", sheet, error) && sheet.RowCount() < 20)
            ++partial;
    }
    EXPECT_EQ(partial, 0);
}

TEST(WorkbookTest, OversizedWorkbooksAreRefusedBeforeTheyAreRead)
{
    TempFolder folder;
    // Sheets that declare more cells than any table holds: the BIFF reader would allocate
    // every declared cell, for every sheet.
    folder.Write("declared.kvdb", XlsBytes({{"Models", {{"Name"}}}, {"More", {{"x"}}}}, 65536, 256));
    // A sheet part that inflates to more than the part limit.
    ZipEntries inflating = XlsxParts({{"Models", {{"Name"}}}});
    for (auto& part : inflating)
        if (part.first == "xl/worksheets/sheet1.xml")
            part.second.insert(part.second.find("<sheetData>"), std::size_t {17} << 20, ' ');
    WriteZip(folder / "inflating.kvdb", inflating);
    EXPECT_NE(ReadError(folder / "declared.kvdb").find("declare more than 2097152 cells"), std::string::npos);
    EXPECT_NE(ReadError(folder / "inflating.kvdb").find("is larger than 16777216 bytes"), std::string::npos);

    const TestRows rows = {{"Name", "Size"}, {"a long text", 1}, {"another long text", 2}};
    WriteXlsx(folder / "small.xlsx", {{"Models", rows}});
    folder.Write("small.xls", XlsBytes({{"Models", rows}}));
    struct Case {
        WorkbookLimits limits;
        const char* reason;
    };
    const Case cases[] = {
        {{.maxFileBytes = 100}, "the file is larger than 100 bytes"},
        {{.maxCells = 5}, "more than 5 cells"},
        {{.maxRows = 2}, "more than 2 rows"},
        {{.maxTextBytes = 20}, "its texts exceed 20 bytes"},
    };
    for (const char* file : {"small.xlsx", "small.xls"}) {
        for (const auto& c : cases) {
            const std::string error = ReadError(folder / file, c.limits);
            EXPECT_NE(error.find(c.reason), std::string::npos) << file << ": " << error;
        }
    }
    folder.Write("declared-small.kvdb", XlsBytes({{"Models", rows}}, 100, 10));
    EXPECT_NE(ReadError(folder / "declared-small.kvdb", {.maxCells = 999}).find("declare more than"),
              std::string::npos);
}

// Hostile workbooks that once took gigabytes from a few kilobytes. Each is read in a child whose
// memory is bounded, so that a fault that comes back fails here instead of taking the machine's.
TEST(WorkbookTest, SmallHostileWorkbooksAreRefusedWithinABoundedMemory)
{
    TempFolder folder;
    constexpr std::uint64_t kBound = 512u << 20;
    // Twelve sheets without a dimension record: the BIFF reader allocates the whole grid of each.
    TestSheets undeclared;
    for (int i = 0; i < 12; ++i)
        undeclared.push_back({i == 0 ? "Models" : "Sheet" + std::to_string(i), {{"x"}}});
    folder.Write("undeclared.kvdb", XlsBytes(undeclared, 0, 0, false));
    // A shared-string table of millions of empty strings: each a node of the parser, and a text.
    ZipEntries strings = XlsxParts({{"Models", {{"Name"}}}});
    for (auto& part : strings) {
        if (part.first == "xl/sharedStrings.xml") {
            std::string many = "<sst>";
            for (int i = 0; i < 3'000'000; ++i)
                many += "<si/>";
            part.second = many + "<si><t>Name</t></si></sst>";
        }
    }
    WriteZip(folder / "strings.kvdb", strings);

    struct Case {
        const char* file;
        const char* reason;
    };
    constexpr Case kCases[] = {
        {"undeclared.kvdb", "its sheets declare more than 2097152 cells"},
        {"strings.kvdb", "has more than 1048576 elements"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        const int result = RunUnderMemoryBound(kBound, [&] {
            Worksheet sheet;
            std::string error;
            const bool read = ReadWorksheet(folder / c.file, "Models", sheet, error);
            return !read && error.find(c.reason) != std::string::npos ? 0 : 1;
        });
        EXPECT_EQ(result, 0);
    }
}

TEST(WorkbookTest, TheXlsReaderProcessHasItsMemoryBounded)
{
    // A sheet that declares the whole grid, with the cell check lifted: the BIFF reader's own
    // process must fail within its bound, not grow with what the file declares.
    TempFolder folder;
    TestRows grid(65536);
    grid.front() = {"Name"};
    grid.back() = {"x"};
    folder.Write("grid.kvdb", XlsBytes({{"Models", grid}}, 65536, 256));
    constexpr std::uint64_t kReaderBytes = 64u << 20;
    const int result = RunUnderMemoryBound(1024u << 20, [&] {
        Worksheet sheet;
        std::string error;
        const WorkbookLimits limits {.maxCells = UINT64_MAX, .maxReaderBytes = kReaderBytes};
        const bool read = ReadWorksheet(folder / "grid.kvdb", "Models", sheet, error, limits);
        return !read && PeakChildResidentGrowth() < 2 * kReaderBytes ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
}
