#pragma once

// The .xlsx side of the workbook reader (Platform/Workbook.h).
//
// The package's relationships lead to the workbook part, whose sheet list gives the sheet's part
// and the shared strings. Cells are read from the sheet's data: shared, inline and formula texts,
// numbers and booleans; error cells read as empty. Every part is inflated only within
// WorkbookLimits::maxPartBytes, and parsed only when its elements are within maxPartElements.

#include <filesystem>
#include <string>
#include <string_view>

struct WorkbookLimits;
class Worksheet;

[[nodiscard]] bool ReadXlsxWorksheet(const std::filesystem::path& file, std::string_view sheetName,
                                     const WorkbookLimits& limits, Worksheet& sheet, std::string& error);
