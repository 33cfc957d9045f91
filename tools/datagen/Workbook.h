#pragma once

// Writes a workbook of one worksheet as an .xlsx package: the header row names the columns in the
// order the first row lists them, every further row is one record. Texts go to the shared strings,
// numbers into the cells. The package's entries carry a fixed date, so the bytes depend on the rows
// alone.

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class WorkbookRow {
public:
    void Text(std::string column, std::string value) { m_cells.emplace_back(std::move(column), std::move(value)); }
    void Number(std::string column, long value) { m_cells.emplace_back(std::move(column), value); }

    using Cell = std::pair<std::string, std::variant<std::string, long>>;
    const std::vector<Cell>& Cells() const { return m_cells; }

private:
    std::vector<Cell> m_cells;
};

// False with a message when a row's columns differ from the first row's or the package cannot be
// written.
[[nodiscard]] bool BuildWorkbook(std::string_view sheetName, const std::vector<WorkbookRow>& rows, std::string& bytes,
                                 std::string& error);
