#pragma once

// What the .xls side of the workbook reader checks before the BIFF reader sees a file.
//
// The BIFF reader allocates every sheet's cells up front from the dimensions the sheet declares,
// for all sheets at once, so a small file can ask for gigabytes. These functions find the
// workbook streams of a compound document and add up the cells their sheets declare, so that
// such a file is refused before it is opened. They only read the bytes given to them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The workbook streams ("Workbook", or "Book" in older files) of a compound document. False with
// a reason when the document is damaged; an empty list when it holds no workbook stream.
[[nodiscard]] bool ReadCompoundWorkbookStreams(std::string_view document, std::vector<std::string>& streams,
                                               std::string& reason);

// The cells that the worksheets of a BIFF stream declare in their dimension records, all sheets
// together. A worksheet without one counts as the whole 65536 x 256 grid: the BIFF reader then
// allocates that.
std::uint64_t DeclaredCellCount(std::string_view stream);
