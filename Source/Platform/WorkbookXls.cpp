#include "Platform/WorkbookXls.h"

#include <unordered_map>
#include <vector>

#include <freexl.h>

#include "Platform/AtomicFile.h"
#include "Platform/Workbook.h"
#include "Platform/WorkbookCompound.h"

namespace {

struct FreexlReason {
    int code;
    const char* reason;
};

// What the failures of freexl mean to the author who made the workbook.
constexpr FreexlReason kFreexlReasons[] = {
    {FREEXL_FILE_NOT_FOUND, "the file cannot be opened"},
    {FREEXL_INSUFFICIENT_MEMORY, "there is not enough memory to read it"},
    {FREEXL_INVALID_CFBF_HEADER, "it is a damaged compound document (its header is invalid)"},
    {FREEXL_BIFF_WORKBOOK_NOT_FOUND, "it holds no workbook"},
    {FREEXL_INVALID_CHARACTER, "a text in it is not valid in its character set"},
    {FREEXL_UNSUPPORTED_CHARSET, "its character set is not supported"},
    {FREEXL_CRAFTED_FILE, "it is severely damaged"},
};

std::string FreexlReasonText(int code)
{
    for (const auto& row : kFreexlReasons)
        if (row.code == code)
            return row.reason;
    return "its spreadsheet data is damaged (error " + std::to_string(code) + ")";
}

class FreexlHandle {
public:
    FreexlHandle() = default;
    ~FreexlHandle()
    {
        if (m_handle)
            freexl_close(m_handle);
    }
    FreexlHandle(const FreexlHandle&) = delete;
    FreexlHandle& operator=(const FreexlHandle&) = delete;

    int Open(const std::filesystem::path& file) { return freexl_open(file.c_str(), &m_handle); }
    const void* Get() const { return m_handle; }

private:
    const void* m_handle = nullptr;
};

// Refuses a file whose sheets declare more cells than the limits allow, before freexl
// allocates them.
bool CheckDeclaredCells(const std::filesystem::path& file, const WorkbookLimits& limits,
                        std::string& error)
{
    std::string bytes;
    if (!ReadWholeFile(file, bytes)) {
        error = WorkbookFailure(file, "the file cannot be read");
        return false;
    }
    std::vector<std::string> streams;
    std::string reason;
    if (!ReadCompoundWorkbookStreams(bytes, streams, reason)) {
        error = WorkbookFailure(file, reason);
        return false;
    }
    if (streams.empty()) {
        error = WorkbookFailure(file, "it holds no workbook");
        return false;
    }
    std::uint64_t cells = 0;
    for (const auto& stream : streams)
        cells += DeclaredCellCount(stream);
    if (cells > limits.maxCells) {
        error = WorkbookFailure(file, "its sheets declare more than " +
                                          std::to_string(limits.maxCells) + " cells");
        return false;
    }
    return true;
}

int SelectSheet(const void* handle, std::string_view sheetName)
{
    unsigned int count = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        return -1;
    std::vector<std::string> names;
    for (unsigned int i = 0; i < count && i <= 0xFFFF; ++i) {
        const char* name = nullptr;
        const bool named = freexl_get_worksheet_name(handle, static_cast<unsigned short>(i),
                                                     &name) == FREEXL_OK && name;
        names.emplace_back(named ? name : "");
    }
    const int found = FindSheetName(names, sheetName);
    if (found < 0 ||
        freexl_select_active_worksheet(handle, static_cast<unsigned short>(found)) != FREEXL_OK)
        return -1;
    return found;
}

bool ReadCells(const void* handle, WorksheetBuilder& builder, int& failure)
{
    unsigned int rows = 0;
    unsigned short columns = 0;
    failure = freexl_worksheet_dimensions(handle, &rows, &columns);
    if (failure != FREEXL_OK)
        return false;
    // A shared string comes back as the same pointer for every cell that uses it.
    std::unordered_map<const char*, std::uint32_t> texts;
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value;
            failure = freexl_get_cell_value(handle, row, column, &value);
            if (failure != FREEXL_OK)
                return false;
            bool added = true;
            switch (value.type) {
            case FREEXL_CELL_INT:
                added = builder.AddNumberCell(row, column, value.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                added = builder.AddNumberCell(row, column, value.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: {
                if (!value.value.text_value)
                    break;
                auto [known, isNew] = texts.try_emplace(value.value.text_value, 0);
                added = (!isNew || builder.AddText(value.value.text_value, known->second)) &&
                        builder.AddTextCell(row, column, known->second);
                break;
            }
            default:
                break;
            }
            if (!added)
                return false;
        }
    }
    return true;
}

} // namespace

bool ReadXlsWorksheet(const std::filesystem::path& file, std::string_view sheetName,
                      const WorkbookLimits& limits, Worksheet& sheet, std::string& error)
{
    if (!CheckDeclaredCells(file, limits, error))
        return false;
    FreexlHandle handle;
    const int opened = handle.Open(file);
    if (opened != FREEXL_OK) {
        error = WorkbookFailure(file, FreexlReasonText(opened));
        return false;
    }
    unsigned int protection = 0;
    if (freexl_get_info(handle.Get(), FREEXL_BIFF_PASSWORD, &protection) == FREEXL_OK &&
        protection == FREEXL_BIFF_OBFUSCATED) {
        error = WorkbookFailure(file, "it is protected by a password");
        return false;
    }
    if (SelectSheet(handle.Get(), sheetName) < 0) {
        error = WorkbookMissingSheet(file, sheetName);
        return false;
    }
    WorksheetBuilder builder(limits);
    int failure = FREEXL_OK;
    if (!ReadCells(handle.Get(), builder, failure)) {
        error = WorkbookFailure(file, failure != FREEXL_OK ? FreexlReasonText(failure)
                                                           : builder.Problem());
        return false;
    }
    sheet = builder.Finish();
    return true;
}
