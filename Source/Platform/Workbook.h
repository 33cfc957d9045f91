#pragma once

// Worksheets read from workbook files: the handset tables are spreadsheets.
//
// A workbook is either an .xlsx workbook (a ZIP package of XML parts) or a BIFF
// workbook inside a compound document (.xls); which one is decided from the file's first bytes,
// never from its name. One worksheet, chosen by name, is presented as a table: its first row that
// holds a value names the columns, and every further row that holds a value is one record.
//
// Reading is bounded by WorkbookLimits: a file, package part, sheet or text beyond them is
// refused with a message, never read in part. Every failure is a return value with a message that
// names the workbook file (and the sheet where one is missing); no exception leaves these
// functions.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct WorkbookLimits {
    std::uint64_t maxFileBytes = 64u << 20;   // the workbook file
    std::uint64_t maxPartBytes = 16u << 20;   // one part of an .xlsx package, inflated
    std::uint64_t maxCells = 1u << 21;        // cells holding a value; for .xls the cells that the
                                              // sheets declare, which the BIFF reader allocates
    std::uint64_t maxRows = 65536;            // rows holding a value, the header row included
    std::uint64_t maxTextBytes = 64u << 20;   // the distinct texts of the sheet together
    std::uint64_t maxPartElements = 1u << 20; // elements of one .xlsx part, counted before it is
                                              // parsed (each costs the parser a node)
    std::uint64_t maxReaderBytes = 1u << 30;  // memory the .xls reader's process may take
};

class Worksheet {
public:
    // The header row: the name of each column by position; empty for a column without a name.
    const std::vector<std::string>& Columns() const { return m_columns; }
    // Position of the first column of exactly that name, -1 when there is none.
    int ColumnIndex(std::string_view name) const;

    // Records below the header row, in sheet order.
    std::size_t RowCount() const { return m_rows.size(); }

    // A cell as text: empty for an empty cell; a number as its shortest decimal text, an
    // integral one without a fraction ("3", not "3.0").
    std::string Text(std::size_t row, int column) const;
    // A cell as a 32-bit integer: a number cut toward zero and clamped, a text by its leading
    // decimal integer, an empty cell 0.
    std::int32_t Integer(std::size_t row, int column) const;

private:
    friend class WorksheetBuilder;

    enum class Kind : std::uint8_t { Text, Number };
    struct Cell {
        std::uint32_t column = 0;
        Kind kind = Kind::Number;
        std::uint32_t text = 0; // index into m_texts
        double number = 0;
    };

    const Cell* Find(std::size_t row, int column) const;
    std::string CellText(const Cell& cell) const;

    std::vector<std::string> m_columns;
    std::vector<std::vector<Cell>> m_rows; // cells holding a value, by column
    std::vector<std::string> m_texts;
};

// Reads the sheet named sheetName (the exact name, else the first that equals it without regard
// to ASCII case). False with a message in error when the file cannot be read, is not a workbook, is
// damaged, exceeds the limits or has no such sheet.
[[nodiscard]] bool ReadWorksheet(const std::filesystem::path& file, std::string_view sheetName, Worksheet& sheet,
                                 std::string& error, const WorkbookLimits& limits = {});

// For the format readers --------------------------------------------------------------------

// Collects the cells of one sheet and turns them into a Worksheet, keeping to the limits.
// Rows and columns count from 0; cells may arrive in any order, and a later cell at the same
// place replaces the earlier one. A method that returns false has set Problem().
//
// A text that is not valid UTF-8 is refused when a cell uses it, naming the cell: the texts are
// keys (model names matched with a project's target, image and font names), so a repaired text
// would fail to match without a word, while the author can mend the cell once told where it is.
// A pool text that no cell uses (the shared strings serve every sheet) is not judged.
class WorksheetBuilder {
public:
    explicit WorksheetBuilder(const WorkbookLimits& limits) : m_limits(limits) { }

    // Adds a text to the sheet's pool and gives its index.
    [[nodiscard]] bool AddText(std::string text, std::uint32_t& index);
    // Whether a text of that many bytes would still fit in the pool.
    [[nodiscard]] bool CheckTextSize(std::uint64_t bytes);
    std::size_t TextCount() const { return m_sheet.m_texts.size(); }

    // A cell holding the pool text of that index (an empty text leaves the cell empty); false for
    // a text that is not valid UTF-8.
    [[nodiscard]] bool AddTextCell(std::uint32_t row, std::uint32_t column, std::uint32_t text);
    [[nodiscard]] bool AddNumberCell(std::uint32_t row, std::uint32_t column, double number);

    // What exceeded the limits, as a phrase ("it has more than 65536 rows").
    const std::string& Problem() const { return m_problem; }

    Worksheet Finish();

private:
    bool AddCell(std::uint32_t row, Worksheet::Cell cell);

    const WorkbookLimits& m_limits;
    Worksheet m_sheet;
    std::vector<bool> m_invalidTexts; // by pool index
    std::map<std::uint32_t, std::vector<Worksheet::Cell>> m_cells;
    std::uint64_t m_cellCount = 0;
    std::uint64_t m_textBytes = 0;
    std::string m_problem;
};

// The messages of the format readers, so that every failure reads alike.
std::string WorkbookFailure(const std::filesystem::path& file, std::string_view reason);
std::string WorkbookMissingSheet(const std::filesystem::path& file, std::string_view sheetName);

// The position of the sheet to read among names, chosen as ReadWorksheet says; -1 for none.
int FindSheetName(const std::vector<std::string>& names, std::string_view sheetName);
