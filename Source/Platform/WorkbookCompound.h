#pragma once

// The workbook streams of a compound document, for the .xls side of the workbook reader to check
// (Platform/WorkbookBiff.h) before the BIFF reader sees the file. Only the bytes given are read.

#include <string>
#include <string_view>
#include <vector>

// The workbook streams ("Workbook", or "Book" in older files) of a compound document. False with
// a reason when the document is damaged; an empty list when it holds no workbook stream.
[[nodiscard]] bool ReadCompoundWorkbookStreams(std::string_view document, std::vector<std::string>& streams,
                                               std::string& reason);
