#pragma once

// One fuzz input through each reader of outside files. Shared by the libFuzzer targets and by the
// unit tests that replay the inputs kept in tests/Fuzz/regressions/<target>. A reader may refuse
// an input; it must neither crash nor leak, and what it accepts must survive its own writer.

#include <cstddef>
#include <cstdint>
#include <string_view>

// XmlDocument: parse, select, take texts, write and parse again.
void XmlDocumentFuzzInput(const std::uint8_t* data, std::size_t size);
// The xlsx reader: the first byte chooses the sheet's name, the rest is the workbook file.
void XlsxFuzzInput(const std::uint8_t* data, std::size_t size);
// The compound-document reader and the survey of its workbook streams.
void CompoundFuzzInput(const std::uint8_t* data, std::size_t size);
// The report of the .xls reader's child process, as the parent reads it: the first byte gives the
// size of the pieces the report arrives in, the rest is the report.
void XlsReportFuzzInput(const std::uint8_t* data, std::size_t size);
// The update check's version page: the first byte chooses the content type, the second whether
// the body was cut at the byte limit, the rest is the body.
void VersionPageFuzzInput(const std::uint8_t* data, std::size_t size);
// The Flash movie reader, and the first, middle and last frames of what it accepts drawn small.
void FlashMovieFuzzInput(const std::uint8_t* data, std::size_t size);
