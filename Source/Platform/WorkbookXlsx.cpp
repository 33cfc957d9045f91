#include "Platform/WorkbookXlsx.h"

#include "Platform/StoredPath.h"
#include "Platform/Workbook.h"

#include <pugixml.hpp>
#include <zip.h>

#include <charconv>
#include <map>
#include <optional>
#include <vector>

namespace {

// Whitespace-only text is kept where it is an element's only content: a cell may hold a space.
constexpr unsigned kXmlOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// The largest sheet the format allows.
constexpr std::uint32_t kMaxSheetRows = 1048576;
constexpr std::uint32_t kMaxSheetColumns = 16384;

// Elements are matched by local name: writers differ in the namespace prefixes they use.
std::string_view LocalName(std::string_view name)
{
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool IsNamed(pugi::xml_node node, std::string_view localName)
{
    return node.type() == pugi::node_element && LocalName(node.name()) == localName;
}

pugi::xml_node Child(pugi::xml_node node, std::string_view localName)
{
    for (pugi::xml_node child : node.children())
        if (IsNamed(child, localName))
            return child;
    return {};
}

// The relationship id of a sheet is the "id" attribute of the relationships namespace.
std::string_view RelationshipId(pugi::xml_node sheet)
{
    for (pugi::xml_attribute attribute : sheet.attributes()) {
        const std::string_view name = attribute.name();
        if (name.find(':') != std::string_view::npos && LocalName(name) == "id")
            return attribute.value();
    }
    return {};
}

std::string FolderOf(std::string_view partName)
{
    const auto slash = partName.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(partName.substr(0, slash));
}

// A relationship target is relative to the folder of its source part, or starts at the package
// root with "/". A target that climbs above the root names no part.
std::optional<std::string> ResolvePartName(std::string_view sourceFolder, std::string_view target)
{
    std::vector<std::string_view> steps;
    const auto addSteps = [&steps](std::string_view path) {
        while (!path.empty()) {
            const auto slash = path.find('/');
            const std::string_view step = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            if (step.empty() || step == ".")
                continue;
            if (step == "..") {
                if (steps.empty())
                    return false;
                steps.pop_back();
            } else {
                steps.push_back(step);
            }
        }
        return true;
    };
    if (!target.starts_with('/') && !addSteps(sourceFolder))
        return std::nullopt;
    if (!addSteps(target) || steps.empty())
        return std::nullopt;
    std::string name;
    for (const auto step : steps) {
        if (!name.empty())
            name += '/';
        name += step;
    }
    return name;
}

void AppendUtf8(std::string& text, char32_t code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Characters that XML cannot carry are written as "_xHHHH_" ("_x005F_" for the underscore).
std::string DecodeEscapes(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned code = 0;
        if (text[i] == '_' && i + 7 <= text.size() && text[i + 1] == 'x' && text[i + 6] == '_') {
            const char* digits = text.data() + i + 2;
            const auto parsed = std::from_chars(digits, digits + 4, code, 16);
            if (parsed.ec == std::errc() && parsed.ptr == digits + 4 && (code < 0xD800 || code > 0xDFFF)) {
                AppendUtf8(decoded, code);
                i += 6;
                continue;
            }
        }
        decoded += text[i];
    }
    return decoded;
}

// The text of a shared or inline string: its plain text, or its runs one after another
// (phonetic hints are not part of the text).
std::string StringItemText(pugi::xml_node item)
{
    std::string text;
    for (pugi::xml_node child : item.children()) {
        if (IsNamed(child, "t"))
            text += child.child_value();
        else if (IsNamed(child, "r"))
            text += Child(child, "t").child_value();
    }
    return DecodeEscapes(text);
}

// "B12" gives row 11 and column 1.
bool ParseCellReference(std::string_view reference, std::uint32_t& row, std::uint32_t& column)
{
    std::size_t i = 0;
    std::uint32_t letters = 0;
    for (; i < reference.size() && i < 4; ++i) {
        const char c = reference[i];
        if (c < 'A' || c > 'Z')
            break;
        letters = letters * 26 + static_cast<std::uint32_t>(c - 'A' + 1);
    }
    std::uint32_t number = 0;
    const auto parsed = std::from_chars(reference.data() + i, reference.data() + reference.size(), number);
    if (i == 0 || letters > kMaxSheetColumns || parsed.ec != std::errc() ||
        parsed.ptr != reference.data() + reference.size() || number == 0 || number > kMaxSheetRows)
        return false;
    row = number - 1;
    column = letters - 1;
    return true;
}

bool ParseRowNumber(std::string_view text, std::uint32_t& row)
{
    std::uint32_t number = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || number == 0 || number > kMaxSheetRows)
        return false;
    row = number - 1;
    return true;
}

// The tags in XML text that open an element (not an end tag, a comment, a declaration or an
// instruction). A "<" inside a comment or a CDATA section may be counted too: the count is a bound.
std::uint64_t ElementCount(std::string_view bytes)
{
    std::uint64_t count = 0;
    for (std::size_t at = bytes.find('<'); at != std::string_view::npos && at + 1 < bytes.size();
         at = bytes.find('<', at + 1)) {
        const char next = bytes[at + 1];
        if (next != '/' && next != '?' && next != '!')
            ++count;
    }
    return count;
}

bool ParseNumber(std::string_view text, double& number)
{
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size();
}

class XlsxReader {
public:
    XlsxReader(const std::filesystem::path& file, const WorkbookLimits& limits)
        : m_file(file), m_limits(limits), m_builder(limits)
    {
    }
    ~XlsxReader()
    {
        if (m_archive)
            zip_discard(m_archive);
    }
    XlsxReader(const XlsxReader&) = delete;
    XlsxReader& operator=(const XlsxReader&) = delete;

    bool Read(std::string_view sheetName, Worksheet& sheet, std::string& error);

private:
    struct Relationship {
        std::string type;
        std::string target;
    };
    using Relationships = std::map<std::string, Relationship, std::less<>>;

    enum class PartState { Read, Missing, Failed };

    bool Fail(std::string_view reason);
    PartState ReadPart(const std::string& name, std::string& bytes);
    PartState LoadPart(const std::string& name, pugi::xml_document& document);
    bool LoadRelationships(const std::string& partName, Relationships& relationships);
    bool OpenArchive();
    bool FindWorkbookPart(std::string& workbookPart);
    bool FindSheetParts(const std::string& workbookPart, std::string_view sheetName, std::string& sheetPart,
                        std::string& sharedStringsPart);
    bool LoadSharedStrings(const std::string& partName);
    bool LoadSheet(const std::string& sheetPart);
    bool ReadCells(pugi::xml_node sheetData);
    bool ReadCell(pugi::xml_node cell, std::uint32_t row, std::uint32_t column);

    const std::filesystem::path& m_file;
    const WorkbookLimits& m_limits;
    zip_t* m_archive = nullptr;
    WorksheetBuilder m_builder;
    std::uint32_t m_sharedStrings = 0; // the first texts of the builder's pool
    std::string m_error;
};

bool XlsxReader::Fail(std::string_view reason)
{
    m_error = WorkbookFailure(m_file, reason);
    return false;
}

XlsxReader::PartState XlsxReader::ReadPart(const std::string& name, std::string& bytes)
{
    // Part names are compared without regard to case.
    const zip_int64_t index = zip_name_locate(m_archive, name.c_str(), ZIP_FL_NOCASE);
    if (index < 0)
        return PartState::Missing;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
        Fail("its part \"" + name + "\" is damaged");
        return PartState::Failed;
    }
    const std::string tooLarge =
        "its part \"" + name + "\" is larger than " + std::to_string(m_limits.maxPartBytes) + " bytes";
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > m_limits.maxPartBytes) {
        Fail(tooLarge);
        return PartState::Failed;
    }
    zip_file_t* part = zip_fopen_index(m_archive, static_cast<zip_uint64_t>(index), 0);
    if (!part) {
        Fail("its part \"" + name + "\" cannot be opened (" + zip_error_strerror(zip_get_error(m_archive)) + ")");
        return PartState::Failed;
    }
    // The stated size is not trusted: reading stops once the limit is passed.
    bytes.clear();
    char chunk[1 << 16];
    zip_int64_t count = 0;
    while ((count = zip_fread(part, chunk, sizeof chunk)) > 0) {
        if (bytes.size() + static_cast<std::size_t>(count) > m_limits.maxPartBytes) {
            zip_fclose(part);
            Fail(tooLarge);
            return PartState::Failed;
        }
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
    const std::string readError = count < 0 ? zip_file_strerror(part) : std::string();
    if (zip_fclose(part) != 0 && count >= 0)
        count = -1;
    if (count < 0) {
        Fail("its part \"" + name + "\" is damaged" + (readError.empty() ? std::string() : " (" + readError + ")"));
        return PartState::Failed;
    }
    return PartState::Read;
}

XlsxReader::PartState XlsxReader::LoadPart(const std::string& name, pugi::xml_document& document)
{
    std::string bytes;
    const PartState state = ReadPart(name, bytes);
    if (state != PartState::Read)
        return state;
    // Each element costs the parser a node, many times its bytes: a part of millions of tiny
    // elements is refused before it is parsed.
    if (ElementCount(bytes) > m_limits.maxPartElements) {
        Fail("its part \"" + name + "\" has more than " + std::to_string(m_limits.maxPartElements) + " elements");
        return PartState::Failed;
    }
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size(), kXmlOptions);
    if (!parsed) {
        Fail("its part \"" + name + "\" is not well-formed XML (" + parsed.description() + " at byte " +
             std::to_string(parsed.offset) + ")");
        return PartState::Failed;
    }
    return PartState::Read;
}

// The relationships of a part lie in "_rels/<name>.rels" beside it; a part may have none.
bool XlsxReader::LoadRelationships(const std::string& partName, Relationships& relationships)
{
    const std::string folder = FolderOf(partName);
    const std::string name =
        (folder.empty() ? "" : folder + "/") + "_rels/" + partName.substr(partName.rfind('/') + 1) + ".rels";
    pugi::xml_document document;
    const PartState state = LoadPart(name, document);
    if (state == PartState::Failed)
        return false;
    for (pugi::xml_node node : Child(document, "Relationships").children()) {
        if (IsNamed(node, "Relationship") && !EqualsNoCase(node.attribute("TargetMode").value(), "External"))
            relationships.try_emplace(node.attribute("Id").value(),
                                      Relationship {node.attribute("Type").value(), node.attribute("Target").value()});
    }
    return true;
}

bool XlsxReader::FindWorkbookPart(std::string& workbookPart)
{
    // The package's relationships name the workbook; packages without them keep it here.
    workbookPart = "xl/workbook.xml";
    Relationships relationships;
    if (!LoadRelationships("", relationships))
        return false;
    for (const auto& [id, relationship] : relationships) {
        if (relationship.type.ends_with("/officeDocument")) {
            const auto name = ResolvePartName("", relationship.target);
            if (!name)
                return Fail("its package names no valid workbook part");
            workbookPart = *name;
            break;
        }
    }
    return true;
}

bool XlsxReader::LoadSharedStrings(const std::string& partName)
{
    pugi::xml_document document;
    const PartState state = LoadPart(partName, document);
    if (state == PartState::Failed)
        return false;
    for (pugi::xml_node item : Child(document, "sst").children()) {
        if (!IsNamed(item, "si"))
            continue;
        std::uint32_t index = 0;
        if (!m_builder.AddText(StringItemText(item), index))
            return Fail(m_builder.Problem());
    }
    m_sharedStrings = static_cast<std::uint32_t>(m_builder.TextCount());
    return true;
}

bool XlsxReader::ReadCell(pugi::xml_node cell, std::uint32_t row, std::uint32_t column)
{
    const std::string_view type = cell.attribute("t").value();
    const std::string_view value = Child(cell, "v").child_value();
    bool added = true;
    std::uint32_t text = 0;
    double number = 0;
    if (type == "s") {
        std::uint32_t index = 0;
        const auto parsed = std::from_chars(value.data(), value.data() + value.size(), index);
        if (parsed.ec != std::errc() || parsed.ptr != value.data() + value.size() || index >= m_sharedStrings)
            return Fail("a cell of its sheet names a shared string that does not exist");
        added = m_builder.AddTextCell(row, column, index);
    } else if (type == "inlineStr") {
        added = m_builder.AddText(StringItemText(Child(cell, "is")), text) && m_builder.AddTextCell(row, column, text);
    } else if (type == "e" || value.empty()) {
        // An error value or a cell without one (a formula never calculated) is empty.
    } else if (type == "b") {
        added = m_builder.AddNumberCell(row, column, value == "1" ? 1 : 0);
    } else if (type != "str" && type != "d" && ParseNumber(value, number)) {
        added = m_builder.AddNumberCell(row, column, number);
    } else {
        // A formula's text result, a date in text form, or a number that does not parse.
        added = m_builder.AddText(DecodeEscapes(value), text) && m_builder.AddTextCell(row, column, text);
    }
    return added || Fail(m_builder.Problem());
}

bool XlsxReader::ReadCells(pugi::xml_node sheetData)
{
    // Rows and cells without a reference follow the one before.
    std::uint32_t row = 0;
    bool firstRow = true;
    for (pugi::xml_node rowNode : sheetData.children()) {
        if (!IsNamed(rowNode, "row"))
            continue;
        const pugi::xml_attribute number = rowNode.attribute("r");
        if (number) {
            if (!ParseRowNumber(number.value(), row))
                return Fail("a row of its sheet has an invalid number");
        } else if (!firstRow && ++row >= kMaxSheetRows) {
            return Fail("its sheet has more rows than a sheet can hold");
        }
        firstRow = false;
        std::uint32_t column = 0;
        bool firstCell = true;
        for (pugi::xml_node cell : rowNode.children()) {
            if (!IsNamed(cell, "c"))
                continue;
            const pugi::xml_attribute reference = cell.attribute("r");
            if (reference) {
                std::uint32_t cellRow = 0;
                if (!ParseCellReference(reference.value(), cellRow, column))
                    return Fail("a cell of its sheet has an invalid reference");
                if (number && cellRow != row)
                    return Fail("a cell of its sheet lies outside its row");
                row = cellRow;
            } else if (!firstCell && ++column >= kMaxSheetColumns) {
                return Fail("its sheet has more columns than a sheet can hold");
            }
            firstCell = false;
            if (!ReadCell(cell, row, column))
                return false;
        }
    }
    return true;
}

bool XlsxReader::OpenArchive()
{
    int zipError = 0;
    m_archive = zip_open(m_file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (m_archive)
        return true;
    zip_error_t details;
    zip_error_init_with_code(&details, zipError);
    Fail(std::string("it is a damaged ZIP archive (") + zip_error_strerror(&details) + ")");
    zip_error_fini(&details);
    return false;
}

bool XlsxReader::FindSheetParts(const std::string& workbookPart, std::string_view sheetName, std::string& sheetPart,
                                std::string& sharedStringsPart)
{
    pugi::xml_document workbook;
    const PartState state = LoadPart(workbookPart, workbook);
    if (state == PartState::Missing)
        return Fail("it has no workbook part");
    Relationships relationships;
    if (state == PartState::Failed || !LoadRelationships(workbookPart, relationships))
        return false;

    std::vector<std::string> names;
    std::vector<std::string_view> ids;
    for (pugi::xml_node node : Child(Child(workbook, "workbook"), "sheets").children()) {
        if (IsNamed(node, "sheet")) {
            names.emplace_back(node.attribute("name").value());
            ids.push_back(RelationshipId(node));
        }
    }
    const int found = FindSheetName(names, sheetName);
    if (found < 0) {
        m_error = WorkbookMissingSheet(m_file, sheetName);
        return false;
    }
    const std::string folder = FolderOf(workbookPart);
    const auto relationship = relationships.find(ids[static_cast<std::size_t>(found)]);
    const auto name =
        relationship == relationships.end() ? std::nullopt : ResolvePartName(folder, relationship->second.target);
    if (!name)
        return Fail("its sheet \"" + names[static_cast<std::size_t>(found)] + "\" has no part");
    sheetPart = *name;

    for (const auto& [id, shared] : relationships) {
        if (shared.type.ends_with("/sharedStrings")) {
            const auto sharedName = ResolvePartName(folder, shared.target);
            if (!sharedName)
                return Fail("its shared strings have no valid part");
            sharedStringsPart = *sharedName;
            break;
        }
    }
    return true;
}

bool XlsxReader::LoadSheet(const std::string& sheetPart)
{
    pugi::xml_document document;
    const PartState state = LoadPart(sheetPart, document);
    if (state == PartState::Missing)
        return Fail("the part \"" + sheetPart + "\" of its sheet is missing");
    return state == PartState::Read && ReadCells(Child(Child(document, "worksheet"), "sheetData"));
}

bool XlsxReader::Read(std::string_view sheetName, Worksheet& sheet, std::string& error)
{
    std::string workbookPart;
    std::string sheetPart;
    std::string sharedStringsPart;
    const bool ok = OpenArchive() && FindWorkbookPart(workbookPart) &&
                    FindSheetParts(workbookPart, sheetName, sheetPart, sharedStringsPart) &&
                    (sharedStringsPart.empty() || LoadSharedStrings(sharedStringsPart)) && LoadSheet(sheetPart);
    if (!ok) {
        error = m_error;
        return false;
    }
    sheet = m_builder.Finish();
    return true;
}

} // namespace

bool ReadXlsxWorksheet(const std::filesystem::path& file, std::string_view sheetName, const WorkbookLimits& limits,
                       Worksheet& sheet, std::string& error)
{
    XlsxReader reader(file, limits);
    return reader.Read(sheetName, sheet, error);
}
