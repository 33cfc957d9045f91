#pragma once

// What the .xls side of the workbook reader checks in a BIFF workbook stream before the BIFF
// reader sees it. It only reads the bytes given to it.
//
// The BIFF reader allocates every sheet's cells up front from the dimensions the sheet declares,
// for all sheets at once, so a small file can ask for gigabytes; and it takes a damaged sheet
// without a word, giving whatever cells it could read. So the worksheets' records are walked
// here: the cells they declare are added up, and a sheet whose records cannot be right is named
// as damage.

#include <cstdint>
#include <string>
#include <string_view>

struct BiffStreamSurvey {
    // The cells that the worksheets declare in their dimension records, all sheets together. A
    // worksheet without one counts as the whole 65536 x 256 grid: the BIFF reader then allocates
    // that.
    std::uint64_t declaredCells = 0;
    // Why a worksheet is damaged, as a phrase ("a sheet is cut short"); empty when none was found.
    // A worksheet is damaged when it does not end within the stream, when a cell record has a
    // length its kind cannot have, when a cell lies outside the declared dimensions, or when the
    // last row the dimensions declare holds neither a cell nor a row record.
    std::string damage;
};

BiffStreamSurvey SurveyBiffStream(std::string_view stream);
