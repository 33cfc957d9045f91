#include "Workbook.h"

#include <zip.h>

#include <deque>
#include <map>

namespace {

// 2010-01-01 00:00:00 UTC: the date of every entry.
constexpr time_t kEntryDate = 1262304000;

std::string Escaped(std::string_view text)
{
    std::string result;
    for (char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

std::string ColumnLetters(std::size_t column)
{
    std::string letters;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), char('A' + (n - 1) % 26));
    return letters;
}

class SharedStrings {
public:
    std::size_t Index(const std::string& text)
    {
        const auto [it, added] = m_index.emplace(text, m_texts.size());
        if (added)
            m_texts.push_back(text);
        return it->second;
    }
    std::string Part() const
    {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                          "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"" +
                          std::to_string(m_texts.size()) + "\" uniqueCount=\"" + std::to_string(m_texts.size()) + "\">";
        for (const std::string& text : m_texts)
            xml += "<si><t xml:space=\"preserve\">" + Escaped(text) + "</t></si>";
        return xml + "</sst>";
    }

private:
    std::map<std::string, std::size_t> m_index;
    std::vector<std::string> m_texts;
};

std::string CellXml(std::size_t row, std::size_t column, const WorkbookRow::Cell& cell, SharedStrings& strings)
{
    const std::string reference = ColumnLetters(column) + std::to_string(row + 1);
    if (const auto* text = std::get_if<std::string>(&cell.second)) {
        if (text->empty())
            return {};
        return "<c r=\"" + reference + "\" t=\"s\"><v>" + std::to_string(strings.Index(*text)) + "</v></c>";
    }
    return "<c r=\"" + reference + "\"><v>" + std::to_string(std::get<long>(cell.second)) + "</v></c>";
}

bool SheetPart(const std::vector<WorkbookRow>& rows, SharedStrings& strings, std::string& xml, std::string& error)
{
    xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
          "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    if (!rows.empty()) {
        const auto& header = rows.front().Cells();
        xml += "<row r=\"1\">";
        for (std::size_t c = 0; c < header.size(); ++c)
            xml += CellXml(0, c, {header[c].first, header[c].first}, strings);
        xml += "</row>";
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const auto& cells = rows[r].Cells();
            if (cells.size() != header.size()) {
                error = "A workbook row has " + std::to_string(cells.size()) + " columns, the header " +
                        std::to_string(header.size());
                return false;
            }
            xml += "<row r=\"" + std::to_string(r + 2) + "\">";
            for (std::size_t c = 0; c < cells.size(); ++c) {
                if (cells[c].first != header[c].first) {
                    error =
                        "A workbook row has the column " + cells[c].first + " where the header has " + header[c].first;
                    return false;
                }
                xml += CellXml(r + 1, c, cells[c], strings);
            }
            xml += "</row>";
        }
    }
    xml += "</sheetData></worksheet>";
    return true;
}

std::string WorkbookPart(std::string_view sheetName)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
           "<sheets><sheet name=\"" +
           Escaped(sheetName) + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
}

constexpr const char* kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/sharedStrings.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
    "</Types>";

constexpr const char* kPackageRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";

constexpr const char* kWorkbookRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
    "Target=\"sharedStrings.xml\"/></Relationships>";

// The package built in memory.
class Package {
public:
    Package()
    {
        zip_error_t error;
        zip_error_init(&error);
        m_source = zip_source_buffer_create(nullptr, 0, 0, &error);
        if (m_source) {
            zip_source_keep(m_source);
            m_archive = zip_open_from_source(m_source, ZIP_TRUNCATE, &error);
        }
        zip_error_fini(&error);
    }
    ~Package()
    {
        if (m_archive)
            zip_discard(m_archive);
        if (m_source)
            zip_source_free(m_source);
    }

    bool Add(const char* name, const std::string& content)
    {
        m_contents.push_back(content); // the archive reads the bytes when it closes
        const std::string& bytes = m_contents.back();
        zip_source_t* entry = zip_source_buffer(m_archive, bytes.data(), bytes.size(), 0);
        if (!entry)
            return false;
        const zip_int64_t index = zip_file_add(m_archive, name, entry, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(entry);
            return false;
        }
        return zip_file_set_mtime(m_archive, zip_uint64_t(index), kEntryDate, 0) == 0 &&
               zip_set_file_compression(m_archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 6) == 0;
    }

    bool Close(std::string& bytes)
    {
        if (!m_archive || zip_close(m_archive) != 0)
            return false;
        m_archive = nullptr;
        if (zip_source_open(m_source) != 0)
            return false;
        zip_source_seek(m_source, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(m_source);
        zip_source_seek(m_source, 0, SEEK_SET);
        bytes.resize(size > 0 ? std::size_t(size) : 0);
        const zip_int64_t read = zip_source_read(m_source, bytes.data(), bytes.size());
        zip_source_close(m_source);
        return read == size;
    }

    bool Valid() const { return m_archive != nullptr; }

private:
    zip_source_t* m_source = nullptr;
    zip_t* m_archive = nullptr;
    std::deque<std::string> m_contents;
};

} // namespace

bool BuildWorkbook(std::string_view sheetName, const std::vector<WorkbookRow>& rows, std::string& bytes,
                   std::string& error)
{
    SharedStrings strings;
    std::string sheet;
    if (!SheetPart(rows, strings, sheet, error))
        return false;
    Package package;
    if (!package.Valid()) {
        error = "Can not make the workbook package " + std::string(sheetName);
        return false;
    }
    const bool added =
        package.Add("[Content_Types].xml", kContentTypes) && package.Add("_rels/.rels", kPackageRelationships) &&
        package.Add("xl/workbook.xml", WorkbookPart(sheetName)) &&
        package.Add("xl/_rels/workbook.xml.rels", kWorkbookRelationships) &&
        package.Add("xl/worksheets/sheet1.xml", sheet) && package.Add("xl/sharedStrings.xml", strings.Part());
    if (!added || !package.Close(bytes)) {
        error = "Can not write the workbook package " + std::string(sheetName);
        return false;
    }
    return true;
}
