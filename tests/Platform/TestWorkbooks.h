#pragma once

// Small workbooks made by the tests: .xlsx packages written with libzip from XML texts, and .xls
// files (one BIFF8 workbook stream inside a compound document) written from rows of cells. The
// .xls writer holds only what a reader needs for sheets of texts and numbers: shared strings,
// text and number cells, and each sheet's dimensions.

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct TestCell {
    enum class Kind { Empty, Text, Number };
    Kind kind = Kind::Empty;
    std::string text;
    double number = 0;

    TestCell() = default;
    TestCell(const char* value) : kind(Kind::Text), text(value) { }
    TestCell(std::string value) : kind(Kind::Text), text(std::move(value)) { }
    TestCell(double value) : kind(Kind::Number), number(value) { }
    TestCell(int value) : kind(Kind::Number), number(value) { }
};
using TestRow = std::vector<TestCell>;
using TestRows = std::vector<TestRow>;
using TestSheets = std::vector<std::pair<std::string, TestRows>>;
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

inline void WriteZip(const std::filesystem::path& file, const ZipEntries& entries)
{
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr) << "zip error " << error;
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        ASSERT_NE(source, nullptr);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
}

inline std::string XmlEscaped(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

inline std::string ColumnLetters(std::size_t column)
{
    std::string letters;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

inline std::string NumberXml(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The XML of a sheet whose texts are shared strings (appended to sharedStrings) or, without a
// list, inline strings.
inline std::string SheetXml(const TestRows& rows, std::vector<std::string>* sharedStrings)
{
    std::string xml = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                      "<sheetData>";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        xml += "<row r=\"" + std::to_string(r + 1) + "\">";
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const TestCell& cell = rows[r][c];
            const std::string reference = ColumnLetters(c) + std::to_string(r + 1);
            if (cell.kind == TestCell::Kind::Number) {
                xml += "<c r=\"" + reference + "\"><v>" + NumberXml(cell.number) + "</v></c>";
            } else if (cell.kind == TestCell::Kind::Text && sharedStrings) {
                sharedStrings->push_back(cell.text);
                xml +=
                    "<c r=\"" + reference + "\" t=\"s\"><v>" + std::to_string(sharedStrings->size() - 1) + "</v></c>";
            } else if (cell.kind == TestCell::Kind::Text) {
                xml += "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
                       XmlEscaped(cell.text) + "</t></is></c>";
            }
        }
        xml += "</row>";
    }
    return xml + "</sheetData></worksheet>";
}

inline std::string SharedStringsXml(const std::vector<std::string>& strings)
{
    std::string xml = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    for (const auto& text : strings)
        xml += "<si><t xml:space=\"preserve\">" + XmlEscaped(text) + "</t></si>";
    return xml + "</sst>";
}

inline constexpr const char* kTestPackageRels =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";

// The parts of a package with one sheet per entry of sheets.
inline ZipEntries XlsxParts(const TestSheets& sheets, bool sharedStrings = true)
{
    const std::string relationshipType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    ZipEntries parts = {{"_rels/.rels", kTestPackageRels}};
    std::string workbook = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                           "<sheets>";
    std::string relationships =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    std::vector<std::string> strings;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const std::string id = "rId" + std::to_string(i + 1);
        const std::string part = "worksheets/sheet" + std::to_string(i + 1) + ".xml";
        workbook += "<sheet name=\"" + XmlEscaped(sheets[i].first) + "\" sheetId=\"" + std::to_string(i + 1) +
                    "\" r:id=\"" + id + "\"/>";
        relationships +=
            "<Relationship Id=\"" + id + "\" Type=\"" + relationshipType + "worksheet\" Target=\"" + part + "\"/>";
        parts.emplace_back("xl/" + part, SheetXml(sheets[i].second, sharedStrings ? &strings : nullptr));
    }
    if (sharedStrings) {
        relationships += "<Relationship Id=\"rIdStrings\" Type=\"" + relationshipType +
                         "sharedStrings\" Target=\"sharedStrings.xml\"/>";
        parts.emplace_back("xl/sharedStrings.xml", SharedStringsXml(strings));
    }
    parts.emplace_back("xl/workbook.xml", workbook + "</sheets></workbook>");
    parts.emplace_back("xl/_rels/workbook.xml.rels", relationships + "</Relationships>");
    return parts;
}

inline void WriteXlsx(const std::filesystem::path& file, const TestSheets& sheets, bool sharedStrings = true)
{
    WriteZip(file, XlsxParts(sheets, sharedStrings));
}

namespace testxls {

inline void Put16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

inline void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

inline void PutDouble(std::string& out, double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Put32(out, static_cast<std::uint32_t>(bits));
    Put32(out, static_cast<std::uint32_t>(bits >> 32));
}

inline void Record(std::string& out, std::uint16_t type, const std::string& body)
{
    EXPECT_LE(body.size(), 8224u) << "a record of the test writer is too long";
    Put16(out, type);
    Put16(out, static_cast<std::uint32_t>(body.size()));
    out += body;
}

inline std::string Bof(std::uint16_t kind)
{
    std::string body;
    Put16(body, 0x0600); // BIFF8
    Put16(body, kind);   // 0x0005 workbook globals, 0x0010 worksheet
    Put16(body, 0x0DBB);
    Put16(body, 0x07CC);
    Put32(body, 0);
    Put32(body, 6);
    return body;
}

// UTF-16 code units of a UTF-8 text (the tests use characters of the basic plane only).
inline std::u16string Utf16(const std::string& text)
{
    std::u16string units;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        units += static_cast<char16_t>(code);
        i += static_cast<std::size_t>(length);
    }
    return units;
}

// The workbook stream: globals with one sheet entry per sheet and the shared strings, then the
// sheets. declaredRows and declaredColumns, when not 0, replace the dimensions of every sheet;
// without withDimensions the sheets have no dimension record.
inline std::string WorkbookStream(const TestSheets& sheets, std::uint32_t declaredRows = 0,
                                  std::uint16_t declaredColumns = 0, bool withDimensions = true)
{
    std::string stream;
    Record(stream, 0x0809, Bof(0x0005));
    std::string codePage;
    Put16(codePage, 0x04B0); // UTF-16
    Record(stream, 0x0042, codePage);
    std::vector<std::size_t> offsetFields;
    for (const auto& [name, rows] : sheets) {
        const std::u16string units = Utf16(name);
        std::string body;
        Put32(body, 0); // the sheet's offset, filled in below
        body += '\0';   // visible
        body += '\0';   // worksheet
        body += static_cast<char>(units.size());
        body += '\1'; // UTF-16 characters
        for (const char16_t unit : units)
            Put16(body, unit);
        offsetFields.push_back(stream.size() + 4);
        Record(stream, 0x0085, body);
    }
    std::vector<std::string> strings;
    for (const auto& sheet : sheets)
        for (const auto& row : sheet.second)
            for (const auto& cell : row)
                if (cell.kind == TestCell::Kind::Text)
                    strings.push_back(cell.text);
    std::string sst;
    Put32(sst, static_cast<std::uint32_t>(strings.size()));
    Put32(sst, static_cast<std::uint32_t>(strings.size()));
    for (const auto& text : strings) {
        const std::u16string units = Utf16(text);
        Put16(sst, static_cast<std::uint32_t>(units.size()));
        sst += '\1';
        for (const char16_t unit : units)
            Put16(sst, unit);
    }
    Record(stream, 0x00FC, sst);
    Record(stream, 0x000A, {});

    std::uint32_t nextString = 0;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const std::uint32_t offset = static_cast<std::uint32_t>(stream.size());
        std::memcpy(&stream[offsetFields[s]], &offset, 4); // the tests run on little-endian hosts
        const TestRows& rows = sheets[s].second;
        std::size_t columns = 0;
        for (const auto& row : rows)
            columns = std::max(columns, row.size());
        Record(stream, 0x0809, Bof(0x0010));
        std::string dimensionRecord;
        Put32(dimensionRecord, 0);
        Put32(dimensionRecord, declaredRows ? declaredRows : static_cast<std::uint32_t>(rows.size()));
        Put16(dimensionRecord, 0);
        Put16(dimensionRecord, declaredColumns ? declaredColumns : static_cast<std::uint32_t>(columns));
        Put16(dimensionRecord, 0);
        if (withDimensions)
            Record(stream, 0x0200, dimensionRecord);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const TestCell& cell = rows[r][c];
                if (cell.kind == TestCell::Kind::Empty)
                    continue;
                std::string body;
                Put16(body, static_cast<std::uint32_t>(r));
                Put16(body, static_cast<std::uint32_t>(c));
                Put16(body, 0);
                if (cell.kind == TestCell::Kind::Text) {
                    Put32(body, nextString++);
                    Record(stream, 0x00FD, body);
                } else {
                    PutDouble(body, cell.number);
                    Record(stream, 0x0203, body);
                }
            }
        }
        Record(stream, 0x000A, {});
    }
    return stream;
}

// A compound document (512-byte sectors) holding stream as its "Workbook" stream. The stream is
// padded to the mini-stream cutoff so that it lies in ordinary sectors.
inline std::string CompoundDocument(std::string stream)
{
    const std::size_t size = std::max<std::size_t>(stream.size(), 4096);
    stream.resize((size + 511) / 512 * 512, '\0');
    const std::uint32_t streamSectors = static_cast<std::uint32_t>(stream.size() / 512);
    std::uint32_t tableSectors = 1;
    while (tableSectors * 128 < tableSectors + 1 + streamSectors)
        ++tableSectors;
    EXPECT_LE(tableSectors, 109u) << "the test writer keeps its table in the header's list";
    const std::uint32_t directorySector = tableSectors;
    const std::uint32_t firstStreamSector = tableSectors + 1;

    std::string document("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    document += std::string(16, '\0');
    Put16(document, 0x003E);
    Put16(document, 0x0003);
    Put16(document, 0xFFFE);
    Put16(document, 9);
    Put16(document, 6);
    document += std::string(6, '\0');
    Put32(document, 0);
    Put32(document, tableSectors);
    Put32(document, directorySector);
    Put32(document, 0);
    Put32(document, 0x1000);
    Put32(document, 0xFFFFFFFE); // no mini table
    Put32(document, 0);
    Put32(document, 0xFFFFFFFE); // no list sectors
    Put32(document, 0);
    for (std::uint32_t i = 0; i < 109; ++i)
        Put32(document, i < tableSectors ? i : 0xFFFFFFFF);

    std::string table;
    for (std::uint32_t i = 0; i < tableSectors; ++i)
        Put32(table, 0xFFFFFFFD);
    Put32(table, 0xFFFFFFFE);
    for (std::uint32_t i = 0; i < streamSectors; ++i)
        Put32(table, i + 1 < streamSectors ? firstStreamSector + i + 1 : 0xFFFFFFFE);
    table.resize(tableSectors * 512, '\xFF');

    const auto entry = [](const std::u16string& name, char type, std::uint32_t child, std::uint32_t start,
                          std::uint32_t length) {
        std::string bytes;
        for (const char16_t unit : name)
            Put16(bytes, unit);
        bytes.resize(64, '\0');
        Put16(bytes, name.empty() ? 0 : static_cast<std::uint32_t>((name.size() + 1) * 2));
        bytes += type;
        bytes += '\1';
        Put32(bytes, 0xFFFFFFFF);
        Put32(bytes, 0xFFFFFFFF);
        Put32(bytes, child);
        bytes += std::string(36, '\0');
        Put32(bytes, start);
        Put32(bytes, length);
        Put32(bytes, 0);
        return bytes;
    };
    std::string directory = entry(u"Root Entry", 5, 1, 0xFFFFFFFE, 0) +
                            entry(u"Workbook", 2, 0xFFFFFFFF, firstStreamSector, static_cast<std::uint32_t>(size));
    directory += entry(u"", 0, 0xFFFFFFFF, 0, 0) + entry(u"", 0, 0xFFFFFFFF, 0, 0);
    return document + table + directory + stream;
}

} // namespace testxls

inline std::string XlsBytes(const TestSheets& sheets, std::uint32_t declaredRows = 0, std::uint16_t declaredColumns = 0,
                            bool withDimensions = true)
{
    return testxls::CompoundDocument(testxls::WorkbookStream(sheets, declaredRows, declaredColumns, withDimensions));
}
