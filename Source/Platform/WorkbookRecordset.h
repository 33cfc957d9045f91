#pragma once

// A read-only table over one worksheet of a workbook, one current row at a time.
//
// A derived class gives its workbook file and sheet and binds each column by name to a member in
// ExchangeFields; the members then hold the current row. Use: Open (which reads the whole sheet
// and moves to the first row), MoveFirst, IsEOF, MoveNext, Close. The members keep the values of
// the last row read after the table has passed its last row or was closed. Nothing is cached
// between uses: every Open reads the workbook again.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Worksheet;

// Binds columns to members. ExchangeFields makes the same calls, in the same order, every time.
class CWorkbookFieldExchange {
public:
    // A text column, cut to kMaxTextCharacters characters.
    void Text(std::string_view column, std::string& value);
    // An integer column (an empty cell reads as 0).
    void Integer(std::string_view column, std::int32_t& value);

    // True while the members receive a row (not while the columns are counted or bound).
    bool IsLoading() const { return m_mode == Mode::Load; }

    static constexpr std::size_t kMaxTextCharacters = 255;

private:
    friend class CWorkbookRecordset;

    enum class Mode { Count, Bind, Load };

    CWorkbookFieldExchange(Mode mode, const Worksheet* sheet, std::size_t row, std::vector<int>& columns)
        : m_mode(mode), m_sheet(sheet), m_row(row), m_columns(columns)
    {
    }
    // The sheet position of the next bound column, or -1 while counting or binding.
    int Next(std::string_view column);

    Mode m_mode;
    const Worksheet* m_sheet;
    std::size_t m_row;
    std::vector<int>& m_columns;
    std::size_t m_next = 0;
    std::vector<std::string> m_missing;
    int m_count = 0;
};

// What a scan for a row found.
enum class WorkbookScan { Found, NotFound, Failed };

class CWorkbookRecordset {
public:
    virtual ~CWorkbookRecordset();
    CWorkbookRecordset(const CWorkbookRecordset&) = delete;
    CWorkbookRecordset& operator=(const CWorkbookRecordset&) = delete;

    // Reads the sheet and moves to its first row. False when the workbook cannot be read, has no
    // such sheet or lacks a bound column; LastError() then names the workbook (and the sheet or
    // the column) and the table stays closed.
    [[nodiscard]] bool Open();
    bool IsOpen() const { return m_sheet != nullptr; }
    void Close();

    void MoveFirst();
    void MoveNext();
    // True past the last row, for a sheet without rows, and while the table is closed.
    bool IsEOF() const;

    // Opens the table, moves from the first row until isWanted() holds for the current row or
    // the rows end, and closes it again. The members keep the row found, or the last row read.
    WorkbookScan Scan(const std::function<bool()>& isWanted);

    // The number of bound columns.
    int FieldCount() const;
    const std::string& LastError() const { return m_strError; }

    // The workbook file and the sheet the table reads.
    const std::filesystem::path& WorkbookPath() const { return m_workbookPath; }
    const std::string& SheetName() const { return m_strSheetName; }

protected:
    CWorkbookRecordset(std::filesystem::path workbookPath, std::string sheetName);

    virtual void ExchangeFields(CWorkbookFieldExchange& exchange) = 0;

private:
    void Load();

    std::filesystem::path m_workbookPath;
    std::string m_strSheetName;
    std::unique_ptr<Worksheet> m_sheet;
    std::vector<int> m_columns; // sheet position of each bound column, in exchange order
    std::size_t m_row = 0;
    std::string m_strError;
};
