#include "Platform/WorkbookXlsReport.h"

#include "Platform/LittleEndian.h"
#include "Platform/Utf8.h"
#include "Platform/Workbook.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr std::size_t kMaxReasonBytes = 1024;
// The largest sheet the format allows.
constexpr std::uint32_t kMaxSheetRows = 65536;
constexpr std::uint32_t kMaxSheetColumns = 256;

} // namespace

void XlsReportWriter::Put32(std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        m_buffer += static_cast<char>((value >> shift) & 0xFF);
}

void XlsReportWriter::PutText(char kind, std::string_view text)
{
    m_buffer += kind;
    Put32(static_cast<std::uint32_t>(text.size()));
    m_buffer += text;
}

void XlsReportWriter::PutTextCell(std::uint32_t row, std::uint32_t column, std::uint32_t text)
{
    PutKind('S');
    Put32(row);
    Put32(column);
    Put32(text);
}

void XlsReportWriter::PutNumberCell(std::uint32_t row, std::uint32_t column, double number)
{
    PutKind('N');
    Put32(row);
    Put32(column);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    Put32(static_cast<std::uint32_t>(bits));
    Put32(static_cast<std::uint32_t>(bits >> 32));
}

bool XlsReportWriter::Flush(bool final)
{
    if (!final && m_buffer.size() < (1u << 16))
        return true;
    std::string_view rest = m_buffer;
    while (!rest.empty()) {
        const ssize_t written = ::write(m_fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    m_buffer.clear();
    return true;
}

XlsReportReader::State XlsReportReader::Take(std::string_view bytes)
{
    m_pending += bytes;
    std::size_t at = 0;
    State state = State::More;
    while (state == State::More && at < m_pending.size()) {
        const std::size_t used = Handle(std::string_view(m_pending).substr(at), state);
        if (used == 0)
            break;
        at += used;
    }
    m_pending.erase(0, at);
    return state;
}

XlsReportReader::State XlsReportReader::Fail(std::string reason)
{
    m_reason = std::move(reason);
    return State::Failed;
}

// Handles the message at the start of bytes and gives its length; 0 while it is incomplete.
std::size_t XlsReportReader::Handle(std::string_view bytes, State& state)
{
    switch (bytes[0]) {
    case 'K':
        state = State::Complete;
        return 1;
    case 'M':
        state = State::MissingSheet;
        return 1;
    case 'T':
    case 'E':
        return HandleText(bytes, state);
    case 'S':
    case 'N':
        return HandleCell(bytes, state);
    default:
        state = Fail("its spreadsheet data is damaged");
        return 1;
    }
}

std::size_t XlsReportReader::HandleText(std::string_view bytes, State& state)
{
    if (bytes.size() < 5)
        return 0;
    const bool reason = bytes[0] == 'E';
    const std::size_t length = ReadU32LE(bytes, 1);
    // A text is refused by its length, before it is buffered.
    if (reason ? length > kMaxReasonBytes : !m_builder.CheckTextSize(length)) {
        state = Fail(reason ? "its spreadsheet data is damaged" : m_builder.Problem());
        return 1;
    }
    if (bytes.size() < 5 + length)
        return 0;
    std::string text(bytes.substr(5, length));
    std::uint32_t index = 0;
    // The child's reasons are this program's own texts; anything else says the report is broken.
    if (reason)
        state = Fail(text.empty() || !IsValidUtf8(text) ? "its spreadsheet data is damaged" : std::move(text));
    else if (!m_builder.AddText(std::move(text), index))
        state = Fail(m_builder.Problem());
    return 5 + length;
}

std::size_t XlsReportReader::HandleCell(std::string_view bytes, State& state)
{
    const bool text = bytes[0] == 'S';
    const std::size_t length = text ? 13 : 17;
    if (bytes.size() < length)
        return 0;
    const std::uint32_t row = ReadU32LE(bytes, 1);
    const std::uint32_t column = ReadU32LE(bytes, 5);
    if (row >= kMaxSheetRows || column >= kMaxSheetColumns || (text && ReadU32LE(bytes, 9) >= m_builder.TextCount())) {
        state = Fail("its spreadsheet data is damaged");
        return length;
    }
    bool added = false;
    if (text) {
        added = m_builder.AddTextCell(row, column, ReadU32LE(bytes, 9));
    } else {
        const std::uint64_t bits = ReadU64LE(bytes, 9);
        double number = 0;
        std::memcpy(&number, &bits, sizeof number);
        added = m_builder.AddNumberCell(row, column, number);
    }
    if (!added)
        state = Fail(m_builder.Problem());
    return length;
}
