#pragma once

// The report of the .xls reader's child process (Platform/WorkbookXls.h): the child reads the
// sheet with freexl and writes it over a pipe, cell by cell; the parent checks every message and
// keeps to the limits itself, since what a damaged file made of the child cannot be trusted.
//
// The report is a sequence of messages, each a kind byte and its fields (little-endian):
//   'T' length:u32 bytes            a new text; texts are numbered from 0 in order
//   'S' row:u32 column:u32 text:u32 a cell holding a text
//   'N' row:u32 column:u32 value:f64 a cell holding a number
//   'K'                             the sheet is complete
//   'M'                             the workbook has no such sheet
//   'E' length:u32 bytes            the reason the workbook cannot be read
// 'K', 'M' and 'E' end the report.

#include <cstdint>
#include <string>
#include <string_view>

class WorksheetBuilder;

// The child's side: messages are buffered and written to a file descriptor.
class XlsReportWriter {
public:
    explicit XlsReportWriter(int fd) : m_fd(fd) { }

    // A 'T' or an 'E' message.
    void PutText(char kind, std::string_view text);
    // A 'K' or an 'M' message.
    void PutKind(char kind) { m_buffer += kind; }
    void PutTextCell(std::uint32_t row, std::uint32_t column, std::uint32_t text);
    void PutNumberCell(std::uint32_t row, std::uint32_t column, double number);

    // Writes what is buffered once there is enough of it (or always, when final); false when
    // the pipe would not take it.
    [[nodiscard]] bool Flush(bool final = false);

private:
    void Put32(std::uint32_t value);

    int m_fd;
    std::string m_buffer;
};

// The parent's side: the report as it arrives, in pieces of any size, into a WorksheetBuilder.
class XlsReportReader {
public:
    explicit XlsReportReader(WorksheetBuilder& builder) : m_builder(builder) { }

    // More: the report has not ended yet. Failed: it ended with a reason, or broke a rule of the
    // protocol or the builder's limits (Reason() says which).
    enum class State { More, Complete, MissingSheet, Failed };

    // Takes what arrived and handles every complete message in it.
    State Take(std::string_view bytes);
    const std::string& Reason() const { return m_reason; }

private:
    State Fail(std::string reason);
    std::size_t Handle(std::string_view bytes, State& state);
    std::size_t HandleText(std::string_view bytes, State& state);
    std::size_t HandleCell(std::string_view bytes, State& state);

    WorksheetBuilder& m_builder;
    std::string m_pending;
    std::string m_reason;
};
