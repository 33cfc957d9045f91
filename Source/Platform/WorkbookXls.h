#pragma once

// The BIFF side of the workbook reader (Platform/Workbook.h): a workbook inside a compound
// document, read through freexl in a short-lived child process, so that a damaged file that
// makes freexl fail ends the child and not the designer (the call then fails with a message;
// a child that takes longer than 30 seconds is ended too). Before that, the sheets' records
// are walked (Platform/WorkbookBiff.h): a file whose sheets declare more cells than
// WorkbookLimits::maxCells, or whose sheets are damaged, is refused. Texts, numbers, and dates
// and times in their text form are read; a password-protected workbook is refused.

#include <filesystem>
#include <string>
#include <string_view>

struct WorkbookLimits;
class Worksheet;

[[nodiscard]] bool ReadXlsWorksheet(const std::filesystem::path& file, std::string_view sheetName,
                                    const WorkbookLimits& limits, Worksheet& sheet, std::string& error);
