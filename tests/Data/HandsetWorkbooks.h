#pragma once

// Handset workbooks for the table tests: a sheet with every column of a table, filled with
// values that tell each column and record apart, in the table's own column order or shuffled
// with further columns, written as .xlsx or .xls.

#include "Platform/TestWorkbooks.h"
#include "Support/TempFolder.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct TableColumn {
    std::string name;
    bool text;
};
using TableColumns = std::vector<TableColumn>;

// Texts "<column>#<record>"; integers 1000 × (record + 1) + the column's position.
inline std::string GeneratedText(const std::string& column, int record)
{
    return column + "#" + std::to_string(record);
}

inline int GeneratedInteger(const TableColumns& columns, const std::string& column, int record)
{
    const auto found =
        std::find_if(columns.begin(), columns.end(), [&](const TableColumn& c) { return c.name == column; });
    EXPECT_NE(found, columns.end()) << column;
    return 1000 * (record + 1) + static_cast<int>(found - columns.begin());
}

enum class TableLayout { InOrder, ShuffledWithExtras };
enum class TableFormat { Xlsx, Xls };

// Cells that replace the generated values: one map of column to cell per record.
using RecordCells = std::vector<std::map<std::string, TestCell>>;

inline TestRows TableSheet(const TableColumns& columns, const RecordCells& records,
                           TableLayout layout = TableLayout::InOrder)
{
    std::vector<std::string> header;
    for (const auto& column : columns)
        header.push_back(column.name);
    if (layout == TableLayout::ShuffledWithExtras) {
        std::reverse(header.begin(), header.end());
        std::rotate(header.begin(), header.begin() + static_cast<long>(header.size() / 3), header.end());
        header.insert(header.begin(), "Remarks");
        header.push_back("Owner");
    }
    TestRows rows = {TestRow(header.begin(), header.end())};
    for (int record = 0; record < static_cast<int>(records.size()); ++record) {
        TestRow row;
        for (const auto& name : header) {
            const auto given = records[static_cast<std::size_t>(record)].find(name);
            const auto column =
                std::find_if(columns.begin(), columns.end(), [&](const TableColumn& c) { return c.name == name; });
            if (given != records[static_cast<std::size_t>(record)].end())
                row.push_back(given->second);
            else if (column == columns.end())
                row.push_back("extra");
            else if (column->text)
                row.push_back(GeneratedText(name, record));
            else
                row.push_back(GeneratedInteger(columns, name, record));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Writes the sheet as "<folder>/<sheetName>.kvdb".
inline void WriteTable(const TempFolder& folder, const std::string& sheetName, const TestRows& rows,
                       TableFormat format = TableFormat::Xlsx)
{
    const auto file = folder / (sheetName + ".kvdb");
    if (format == TableFormat::Xlsx)
        WriteXlsx(file, {{"Notes", {{"free text"}}}, {sheetName, rows}});
    else
        folder.Write(sheetName + ".kvdb", XlsBytes({{sheetName, rows}}));
}

// The same columns without one.
inline TableColumns Without(TableColumns columns, const std::string& name)
{
    std::erase_if(columns, [&](const TableColumn& c) { return c.name == name; });
    return columns;
}

// Getters of a table's members, each named by the column it holds.
template <class Table>
struct ColumnChecks {
    std::vector<std::pair<std::string, std::function<std::string(const Table&)>>> texts;
    std::vector<std::pair<std::string, std::function<std::int32_t(const Table&)>>> integers;
};

// A workbook holding exactly the given columns opens in every format and layout, the table binds
// as many columns as the workbook has, and every checked member holds its column's value.
template <class Table>
void ExpectTableReadsEveryColumn(const std::string& sheetName, const TableColumns& columns,
                                 const ColumnChecks<Table>& checks)
{
    for (const TableFormat format : {TableFormat::Xlsx, TableFormat::Xls}) {
        for (const TableLayout layout : {TableLayout::InOrder, TableLayout::ShuffledWithExtras}) {
            SCOPED_TRACE(testing::Message()
                         << "format " << static_cast<int>(format) << ", layout " << static_cast<int>(layout));
            TempFolder folder;
            WriteTable(folder, sheetName, TableSheet(columns, RecordCells(2), layout), format);
            Table table(folder.Path());
            EXPECT_EQ(table.FieldCount(), static_cast<int>(columns.size()));
            ASSERT_TRUE(table.Open()) << table.LastError();
            table.MoveNext();
            ASSERT_FALSE(table.IsEOF());
            for (const auto& [column, get] : checks.texts)
                EXPECT_EQ(get(table), GeneratedText(column, 1)) << column;
            for (const auto& [column, get] : checks.integers)
                EXPECT_EQ(get(table), GeneratedInteger(columns, column, 1)) << column;
            table.MoveNext();
            EXPECT_TRUE(table.IsEOF());
        }
    }
}

// The message of a table that fails to open on a workbook of these columns.
template <class Table>
std::string OpenFailure(const TempFolder& folder, const std::string& sheetName, const TableColumns& columns)
{
    WriteTable(folder, sheetName, TableSheet(columns, RecordCells(1)));
    Table table(folder.Path());
    EXPECT_FALSE(table.Open());
    EXPECT_FALSE(table.IsOpen());
    return table.LastError();
}
