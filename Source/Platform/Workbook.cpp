#include "Platform/Workbook.h"

#include "Platform/FixedField.h"
#include "Platform/StoredPath.h"
#include "Platform/Utf8.h"
#include "Platform/WorkbookXls.h"
#include "Platform/WorkbookXlsx.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <fstream>
#include <limits>

namespace {

// A local file header, or the end record of an archive without entries.
bool HasZipSignature(std::string_view head)
{
    return head.starts_with(std::string_view("PK\x03\x04", 4)) || head.starts_with(std::string_view("PK\x05\x06", 4));
}

bool HasCompoundSignature(std::string_view head)
{
    return head.starts_with(std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

std::string NumberText(double value)
{
    // Integers a double holds exactly are written out in full rather than in exponent form.
    constexpr double kExactIntegers = 9007199254740992.0; // 2^53
    if (std::trunc(value) == value && std::fabs(value) < kExactIntegers)
        return std::to_string(static_cast<long long>(value));
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::int32_t ClampToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), kLow, kHigh));
}

// "B12" for row 11 and column 1.
std::string CellName(std::uint32_t row, std::uint32_t column)
{
    std::string letters;
    for (std::uint64_t n = std::uint64_t {column} + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters + std::to_string(std::uint64_t {row} + 1);
}

bool ReadHead(const std::filesystem::path& file, std::string& head)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    head.resize(8);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

bool ReadChecked(const std::filesystem::path& file, std::string_view sheetName, Worksheet& sheet, std::string& error,
                 const WorkbookLimits& limits)
{
    std::error_code status;
    if (!std::filesystem::exists(file, status)) {
        error = WorkbookFailure(file, "the file does not exist");
        return false;
    }
    if (!std::filesystem::is_regular_file(file, status)) {
        error = WorkbookFailure(file, "it is not a file");
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, status);
    if (status) {
        error = WorkbookFailure(file, "its size cannot be read");
        return false;
    }
    if (size == 0) {
        error = WorkbookFailure(file, "the file is empty");
        return false;
    }
    if (size > limits.maxFileBytes) {
        error = WorkbookFailure(file, "the file is larger than " + std::to_string(limits.maxFileBytes) + " bytes");
        return false;
    }
    std::string head;
    if (!ReadHead(file, head)) {
        error = WorkbookFailure(file, "the file cannot be opened");
        return false;
    }
    if (HasZipSignature(head))
        return ReadXlsxWorksheet(file, sheetName, limits, sheet, error);
    if (HasCompoundSignature(head))
        return ReadXlsWorksheet(file, sheetName, limits, sheet, error);
    error = WorkbookFailure(file, "it is neither an .xlsx nor an .xls workbook");
    return false;
}

} // namespace

int Worksheet::ColumnIndex(std::string_view name) const
{
    const auto found = std::find(m_columns.begin(), m_columns.end(), name);
    return found == m_columns.end() ? -1 : static_cast<int>(found - m_columns.begin());
}

const Worksheet::Cell* Worksheet::Find(std::size_t row, int column) const
{
    if (row >= m_rows.size() || column < 0)
        return nullptr;
    const auto& cells = m_rows[row];
    const auto found = std::lower_bound(cells.begin(), cells.end(), static_cast<std::uint32_t>(column),
                                        [](const Cell& cell, std::uint32_t wanted) { return cell.column < wanted; });
    return found != cells.end() && found->column == static_cast<std::uint32_t>(column) ? &*found : nullptr;
}

std::string Worksheet::CellText(const Cell& cell) const
{
    return cell.kind == Kind::Text ? m_texts[cell.text] : NumberText(cell.number);
}

std::string Worksheet::Text(std::size_t row, int column) const
{
    const Cell* cell = Find(row, column);
    return cell ? CellText(*cell) : std::string();
}

std::int32_t Worksheet::Integer(std::size_t row, int column) const
{
    const Cell* cell = Find(row, column);
    if (!cell)
        return 0;
    if (cell->kind == Kind::Number)
        return ClampToInt32(cell->number);
    return ClampToInt32(static_cast<double>(LeadingDecimal(m_texts[cell->text])));
}

bool WorksheetBuilder::CheckTextSize(std::uint64_t bytes)
{
    // An empty text costs a byte too, so that a pool of empty texts is bounded as well.
    if (bytes >= m_limits.maxTextBytes || m_textBytes + bytes + 1 > m_limits.maxTextBytes) {
        m_problem = "its texts exceed " + std::to_string(m_limits.maxTextBytes) + " bytes";
        return false;
    }
    return true;
}

bool WorksheetBuilder::AddText(std::string text, std::uint32_t& index)
{
    if (!CheckTextSize(text.size()))
        return false;
    m_textBytes += text.size() + 1;
    m_invalidTexts.push_back(!IsValidUtf8(text));
    index = static_cast<std::uint32_t>(m_sheet.m_texts.size());
    m_sheet.m_texts.push_back(std::move(text));
    return true;
}

bool WorksheetBuilder::AddTextCell(std::uint32_t row, std::uint32_t column, std::uint32_t text)
{
    if (m_sheet.m_texts[text].empty())
        return true;
    if (m_invalidTexts[text]) {
        m_problem = "the text of its cell " + CellName(row, column) + " is not valid UTF-8";
        return false;
    }
    return AddCell(row, {column, Worksheet::Kind::Text, text, 0});
}

bool WorksheetBuilder::AddNumberCell(std::uint32_t row, std::uint32_t column, double number)
{
    return AddCell(row, {column, Worksheet::Kind::Number, 0, number});
}

bool WorksheetBuilder::AddCell(std::uint32_t row, Worksheet::Cell cell)
{
    auto [cells, added] = m_cells.try_emplace(row);
    if (added && m_cells.size() > m_limits.maxRows) {
        m_problem = "its sheet has more than " + std::to_string(m_limits.maxRows) + " rows";
        return false;
    }
    if (++m_cellCount > m_limits.maxCells) {
        m_problem = "its sheet has more than " + std::to_string(m_limits.maxCells) + " cells";
        return false;
    }
    cells->second.push_back(cell);
    return true;
}

Worksheet WorksheetBuilder::Finish()
{
    for (auto& [row, cells] : m_cells) {
        std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.column < b.column; });
        // Of two cells at one place the later one counts.
        auto kept = cells.begin();
        for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
            const auto next = std::next(cell);
            if (next == cells.end() || next->column != cell->column)
                *kept++ = *cell;
        }
        cells.erase(kept, cells.end());

        if (row == m_cells.begin()->first) {
            m_sheet.m_columns.resize(cells.back().column + 1);
            for (const auto& cell : cells)
                m_sheet.m_columns[cell.column] = m_sheet.CellText(cell);
        } else {
            m_sheet.m_rows.push_back(std::move(cells));
        }
    }
    m_cells.clear();
    return std::move(m_sheet);
}

std::string WorkbookFailure(const std::filesystem::path& file, std::string_view reason)
{
    return "The workbook \"" + file.string() + "\" cannot be read: " + std::string(reason) + ".";
}

std::string WorkbookMissingSheet(const std::filesystem::path& file, std::string_view sheetName)
{
    return "The workbook \"" + file.string() + "\" has no sheet \"" + std::string(sheetName) + "\".";
}

int FindSheetName(const std::vector<std::string>& names, std::string_view sheetName)
{
    const auto exact = std::find(names.begin(), names.end(), sheetName);
    if (exact != names.end())
        return static_cast<int>(exact - names.begin());
    const auto loose = std::find_if(names.begin(), names.end(),
                                    [&](const std::string& name) { return EqualsNoCase(name, sheetName); });
    return loose == names.end() ? -1 : static_cast<int>(loose - names.begin());
}

bool ReadWorksheet(const std::filesystem::path& file, std::string_view sheetName, Worksheet& sheet, std::string& error,
                   const WorkbookLimits& limits)
{
    try {
        return ReadChecked(file, sheetName, sheet, error, limits);
    } catch (const std::exception& failure) {
        // Memory running out while the sheet is collected, mostly.
        error = WorkbookFailure(file, std::string("reading it failed (") + failure.what() + ")");
        return false;
    }
}
