#include "Fuzz/ReaderFuzzInputs.h"

#include "Fuzz/FuzzFile.h"
#include "Platform/FlashMovie.h"
#include "Platform/Utf8.h"
#include "Platform/VersionPage.h"
#include "Platform/Workbook.h"
#include "Platform/WorkbookBiff.h"
#include "Platform/WorkbookCompound.h"
#include "Platform/WorkbookXlsReport.h"
#include "Platform/WorkbookXlsx.h"
#include "Platform/XmlDocument.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string_view Bytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace

void XmlDocumentFuzzInput(const std::uint8_t* data, std::size_t size)
{
    XmlDocument document;
    if (!document.LoadText(Bytes(data, size), "fuzz.xml"))
        return;
    constexpr const char* kPaths[] = {"/ThemeProject/TargetInfo/Platform", "//AnimImage", "/*/*[@index='1']"};
    // No reference in the text can make it longer than the file.
    if (document.Root().Text().size() > size)
        std::abort();
    for (const char* path : kPaths)
        (void)document.SelectNode(path).Text();
    // What was read must be written so that it reads again.
    XmlDocument again;
    if (!again.LoadText(document.ToText()))
        std::abort();
}

void XlsxFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return;
    // The first byte names the sheet: the program's own workbooks and the usual first sheet.
    constexpr const char* kSheets[] = {"Sheet1", "EmulatorSkinDB", "ZorvaneNonTouchModelDB", "ZorvanePallatix3ModelDB",
                                       "ZorvanePallatix4ModelDB"};
    const char* sheetName = kSheets[data[0] % std::size(kSheets)];
    const CFuzzFile file("fuzz.xlsx", Bytes(data + 1, size - 1));
    // Small limits keep each run short; they are the same checks at a smaller scale.
    WorkbookLimits limits;
    limits.maxPartBytes = 1u << 20;
    limits.maxCells = 1u << 14;
    limits.maxTextBytes = 1u << 20;
    Worksheet sheet;
    std::string error;
    if (ReadXlsxWorksheet(file.Path(), sheetName, limits, sheet, error)) {
        for (std::size_t row = 0; row < sheet.RowCount(); ++row)
            for (int column = 0; column < static_cast<int>(sheet.Columns().size()); ++column) {
                (void)sheet.Integer(row, column);
                (void)sheet.Text(row, column);
            }
    } else if (error.empty()) {
        std::abort();
    }
}

void CompoundFuzzInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> streams;
    std::string reason;
    if (!ReadCompoundWorkbookStreams(Bytes(data, size), streams, reason)) {
        if (reason.empty())
            std::abort();
        return;
    }
    for (const std::string& stream : streams)
        (void)SurveyBiffStream(stream);
}

void XlsReportFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return;
    const std::size_t piece = data[0] == 0 ? size : data[0];
    std::string_view report = Bytes(data + 1, size - 1);
    WorkbookLimits limits;
    limits.maxCells = 1u << 14;
    limits.maxTextBytes = 1u << 20;
    WorksheetBuilder builder(limits);
    XlsReportReader reader(builder);
    XlsReportReader::State state = XlsReportReader::State::More;
    while (state == XlsReportReader::State::More && !report.empty()) {
        const std::size_t length = std::min(piece, report.size());
        state = reader.Take(report.substr(0, length));
        report.remove_prefix(length);
    }
    if (state == XlsReportReader::State::Failed && reader.Reason().empty())
        std::abort();
    if (state != XlsReportReader::State::Complete)
        return;
    const Worksheet sheet = builder.Finish();
    for (const std::string& column : sheet.Columns())
        if (!IsValidUtf8(column))
            std::abort();
    for (std::size_t row = 0; row < sheet.RowCount(); ++row)
        for (int column = 0; column < static_cast<int>(sheet.Columns().size()) + 1; ++column) {
            (void)sheet.Integer(row, column);
            if (!IsValidUtf8(sheet.Text(row, column)))
                std::abort();
        }
}

void VersionPageFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return;
    constexpr const char* kContentTypes[] = {
        "",
        "text/html",
        "text/html; charset=utf-8",
        "text/html; charset=\"ISO-8859-1\"",
        "text/html; charset=utf-16le",
        "text/html; charset=UTF-16",
        "text/html; charset=utf-32",
        "text/html; charset=windows-1252",
        "text/html; charset=shift_jis",
        "text/html; charset=x-unknown",
        "text/html; charset=",
        "; charset",
    };
    const char* contentType = kContentTypes[data[0] % std::size(kContentTypes)];
    const std::string_view body = Bytes(data + 2, size - 2);
    // Odd: the body was read up to the byte limit, and may end inside a character.
    const std::size_t limit = data[1] % 2 ? body.size() : body.size() + 1;
    const VersionPage page = ParseVersionPage(body, contentType, limit);
    if (!IsValidUtf8(page.strCurrentVersion) || page.strCurrentVersion.find('<') != std::string::npos ||
        page.nRelease < 0)
        std::abort();
}

void FlashMovieFuzzInput(const std::uint8_t* data, std::size_t size)
{
    CFlashMovie movie;
    if (movie.LoadBytes({data, size}) != FlashLoadError::None)
        return;
    const int last = std::max(0, movie.TotalFrames() - 1);
    for (int frame : {0, last / 2, last}) {
        movie.GotoFrame(frame);
        if (movie.FrameImage(QSize(24, 32)).isNull())
            std::abort();
    }
}
