#include "Platform/WorkbookXls.h"

#include "Platform/AtomicFile.h"
#include "Platform/Workbook.h"
#include "Platform/WorkbookBiff.h"
#include "Platform/WorkbookCompound.h"
#include "Platform/WorkbookXlsReport.h"

#include <fcntl.h>
#include <freexl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

// freexl reads damaged files out of bounds, so it runs in a child process of its own: a file
// that makes it crash or hang ends the child, never the designer. The child reports the sheet
// over a pipe, cell by cell (Platform/WorkbookXlsReport.h); the parent checks every message and
// keeps to the limits itself.

namespace {

constexpr auto kReadTimeout = std::chrono::seconds(30);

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

// Refuses a file whose sheets declare more cells than the limits allow (freexl allocates every
// declared cell of every sheet when it opens a file), and a file whose sheets are damaged in a way
// that freexl would pass over, reading fewer cells than the file holds.
bool CheckWorkbookStreams(const std::filesystem::path& file, const WorkbookLimits& limits, std::string& reason)
{
    std::string bytes;
    if (!ReadWholeFile(file, bytes)) {
        reason = "the file cannot be read";
        return false;
    }
    std::vector<std::string> streams;
    if (!ReadCompoundWorkbookStreams(bytes, streams, reason))
        return false;
    if (streams.empty()) {
        reason = "it holds no workbook";
        return false;
    }
    std::uint64_t cells = 0;
    std::string damage;
    for (const auto& stream : streams) {
        BiffStreamSurvey survey = SurveyBiffStream(stream);
        cells += survey.declaredCells;
        if (damage.empty())
            damage = std::move(survey.damage);
    }
    if (cells > limits.maxCells) {
        reason = "its sheets declare more than " + std::to_string(limits.maxCells) + " cells";
        return false;
    }
    if (!damage.empty()) {
        reason = "its spreadsheet data is damaged (" + damage + ")";
        return false;
    }
    return true;
}

// The child's side ----------------------------------------------------------------------------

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

bool SelectSheet(const void* handle, std::string_view sheetName)
{
    unsigned int count = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        return false;
    std::vector<std::string> names;
    for (unsigned int i = 0; i < count && i <= 0xFFFF; ++i) {
        const char* name = nullptr;
        const bool named =
            freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) == FREEXL_OK && name;
        names.emplace_back(named ? name : "");
    }
    const int found = FindSheetName(names, sheetName);
    return found >= 0 && freexl_select_active_worksheet(handle, static_cast<unsigned short>(found)) == FREEXL_OK;
}

// Writes the cells of the active sheet; false when writing failed. failure is set when freexl
// failed.
bool ReportCells(const void* handle, XlsReportWriter& report, int& failure)
{
    unsigned int rows = 0;
    unsigned short columns = 0;
    failure = freexl_worksheet_dimensions(handle, &rows, &columns);
    if (failure != FREEXL_OK)
        return true;
    // A shared string comes back as the same pointer for every cell that uses it.
    std::unordered_map<const char*, std::uint32_t> texts;
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value;
            failure = freexl_get_cell_value(handle, row, column, &value);
            if (failure != FREEXL_OK)
                return true;
            switch (value.type) {
            case FREEXL_CELL_INT:
                report.PutNumberCell(row, column, value.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                report.PutNumberCell(row, column, value.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                if (const char* text = value.value.text_value) {
                    const auto [known, added] = texts.try_emplace(text, static_cast<std::uint32_t>(texts.size()));
                    if (added)
                        report.PutText('T', text);
                    report.PutTextCell(row, column, known->second);
                }
                break;
            default:
                break;
            }
            if (!report.Flush())
                return false;
        }
    }
    return true;
}

void ReportSheet(const std::filesystem::path& file, std::string_view sheetName, XlsReportWriter& report)
{
    FreexlHandle handle;
    const int opened = handle.Open(file);
    unsigned int protection = 0;
    int failure = FREEXL_OK;
    if (opened != FREEXL_OK) {
        report.PutText('E', FreexlReasonText(opened));
    } else if (!handle.Get()) {
        // Success without a workbook to read: the file is damaged, whatever freexl says.
        report.PutText('E', "its spreadsheet data is damaged");
    } else if (freexl_get_info(handle.Get(), FREEXL_BIFF_PASSWORD, &protection) == FREEXL_OK &&
               protection == FREEXL_BIFF_OBFUSCATED) {
        report.PutText('E', "it is protected by a password");
    } else if (!SelectSheet(handle.Get(), sheetName)) {
        report.PutKind('M');
    } else if (!ReportCells(handle.Get(), report, failure)) {
        return;
    } else if (failure != FREEXL_OK) {
        report.PutText('E', FreexlReasonText(failure));
    } else {
        report.PutKind('K');
    }
    // A pipe that will not take the report leaves the parent with an incomplete one, which it
    // refuses.
    (void)report.Flush(true);
}

// The address space the process holds now, in bytes; 0 when it cannot be read.
std::uint64_t AddressSpaceBytes()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long long pages = 0;
    const bool read = statm && std::fscanf(statm, "%llu", &pages) == 1;
    if (statm)
        std::fclose(statm);
    return read ? pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) : 0;
}

// freexl allocates what a file declares; a file that declares more than the checks see (they
// cannot know every way) must still not take the machine's memory. The bound is on top of what
// the child already holds, so it also works where a sanitizer has reserved a large space.
void BoundMemory(std::uint64_t bytes)
{
    const std::uint64_t held = AddressSpaceBytes();
    if (held == 0)
        return;
    rlimit limit {};
    if (::getrlimit(RLIMIT_AS, &limit) != 0)
        return;
    // A bound the process already has and that is tighter stays.
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, static_cast<rlim_t>(held + bytes));
    ::setrlimit(RLIMIT_AS, &limit);
}

[[noreturn]] void RunChild(const std::filesystem::path& file, std::string_view sheetName, int fd,
                           std::uint64_t memoryBytes)
{
    std::signal(SIGPIPE, SIG_IGN);
    BoundMemory(memoryBytes);
    // What the child might print about a file it failed on is of no use to anyone.
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0)
        ::dup2(quiet, STDERR_FILENO);
    try {
        XlsReportWriter report(fd);
        ReportSheet(file, sheetName, report);
    } catch (...) {
        ::_exit(2);
    }
    ::_exit(0);
}

// The parent's side ---------------------------------------------------------------------------

// Reads the child's report until it ends, the pipe closes or the deadline passes.
XlsReportReader::State ReadReport(int fd, XlsReportReader& reader, bool& timedOut)
{
    const auto deadline = std::chrono::steady_clock::now() + kReadTimeout;
    char chunk[1 << 16];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            return XlsReportReader::State::Failed;
        }
        pollfd wait = {fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue; // the deadline is checked above
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return XlsReportReader::State::More; // the report ended early
        const auto state = reader.Take(std::string_view(chunk, static_cast<std::size_t>(count)));
        if (state != XlsReportReader::State::More)
            return state;
    }
}

} // namespace

bool ReadXlsWorksheet(const std::filesystem::path& file, std::string_view sheetName, const WorkbookLimits& limits,
                      Worksheet& sheet, std::string& error)
{
    std::string reason;
    if (!CheckWorkbookStreams(file, limits, reason)) {
        error = WorkbookFailure(file, reason);
        return false;
    }
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        error = WorkbookFailure(file, "no reader could be started for it");
        return false;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        RunChild(file, sheetName, pipeEnds[1], limits.maxReaderBytes);
    }
    ::close(pipeEnds[1]);
    if (child < 0) {
        ::close(pipeEnds[0]);
        error = WorkbookFailure(file, "no reader could be started for it");
        return false;
    }

    WorksheetBuilder builder(limits);
    XlsReportReader reader(builder);
    bool timedOut = false;
    const XlsReportReader::State state = ReadReport(pipeEnds[0], reader, timedOut);
    ::close(pipeEnds[0]);
    // The child has nothing left to do once its report is read (or refused).
    ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }

    switch (state) {
    case XlsReportReader::State::Complete:
        sheet = builder.Finish();
        return true;
    case XlsReportReader::State::MissingSheet:
        error = WorkbookMissingSheet(file, sheetName);
        return false;
    case XlsReportReader::State::Failed:
        error = WorkbookFailure(file, timedOut ? "reading it took too long" : reader.Reason());
        return false;
    case XlsReportReader::State::More:
        break;
    }
    error = WorkbookFailure(file, "its spreadsheet data is damaged (the reader stopped on it)");
    return false;
}
