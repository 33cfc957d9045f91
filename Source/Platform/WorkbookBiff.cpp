#include "Platform/WorkbookBiff.h"

#include "Platform/LittleEndian.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A BIFF stream is a sequence of records: a type, a length and the body. A substream runs from
// its BOF record (whose body gives the substream's kind) to its EOF record; substreams may nest (a
// chart in a sheet). The dimension record gives the first row, the row after the last, the first
// column and the column after the last: in 32-bit rows from BIFF8 on, 16-bit before.
constexpr std::uint16_t kDimensions = 0x0200;
constexpr std::uint16_t kEarlyDimensions = 0x0000;
constexpr std::uint16_t kEndOfFile = 0x000A;
constexpr std::uint16_t kRow = 0x0208;
constexpr std::uint16_t kWorksheet = 0x0010;
constexpr std::uint64_t kWholeGrid = std::uint64_t {65536} * 256;

// The BOF record of each BIFF version: 2, 3, 4, and 5 to 8.
bool IsBofRecord(std::uint16_t type)
{
    return type == 0x0009 || type == 0x0209 || type == 0x0409 || type == 0x0809;
}

// The records that put cells in a worksheet (from BIFF3 on); each starts with the row and the
// column of its (first) cell. A record of several adjacent cells holds perCell bytes a cell and
// ends in its last column.
struct CellRecordKind {
    std::uint16_t type;
    std::uint16_t length;  // the one length it can have; 0 when it varies
    std::uint16_t minimum; // the shortest it can be
    std::uint16_t perCell; // 0: one cell
};

constexpr CellRecordKind kCellRecords[] = {
    {0x00FD, 10, 10, 0}, // a text of the shared strings
    {0x0203, 14, 14, 0}, // a number
    {0x027E, 10, 10, 0}, // a packed number
    {0x0201, 6, 6, 0},   // a formatted blank
    {0x0205, 8, 8, 0},   // a truth value or an error
    {0x0204, 0, 8, 0},   // a text of its own
    {0x00D6, 0, 8, 0},   // a text with formatting runs
    {0x0006, 0, 6, 0},   // a formula
    {0x00BD, 0, 12, 6},  // packed numbers of adjacent cells
    {0x00BE, 0, 8, 2},   // formatted blanks of adjacent cells
};

const CellRecordKind* FindCellRecord(std::uint16_t type)
{
    const auto found = std::find_if(std::begin(kCellRecords), std::end(kCellRecords),
                                    [type](const CellRecordKind& kind) { return kind.type == type; });
    return found == std::end(kCellRecords) ? nullptr : found;
}

struct Dimensions {
    std::uint32_t firstRow = 0;
    std::uint32_t endRow = 0;
    std::uint32_t firstColumn = 0;
    std::uint32_t endColumn = 0;
};

std::optional<Dimensions> ReadDimensions(std::uint16_t type, std::string_view body)
{
    if (type == kDimensions && body.size() >= 14)
        return Dimensions {ReadU32LE(body, 0), ReadU32LE(body, 4), ReadU16LE(body, 8), ReadU16LE(body, 10)};
    if (body.size() >= 8 && (type == kEarlyDimensions || body.size() >= 10))
        return Dimensions {ReadU16LE(body, 0), ReadU16LE(body, 2), ReadU16LE(body, 4), ReadU16LE(body, 6)};
    return std::nullopt;
}

struct Substream {
    bool worksheet = false;
    std::optional<Dimensions> declared;
    std::optional<std::uint32_t> lastRow; // the greatest row of a cell or a row record
};

class StreamWalk {
public:
    BiffStreamSurvey Walk(std::string_view stream);

private:
    void Open(std::string_view body)
    {
        Substream opened;
        opened.worksheet = body.size() >= 4 && ReadU16LE(body, 2) == kWorksheet;
        m_open.push_back(opened);
    }
    void Close();
    void TakeCells(std::uint16_t type, std::string_view body);
    void Damage(std::string reason)
    {
        if (m_survey.damage.empty())
            m_survey.damage = std::move(reason);
    }

    std::vector<Substream> m_open;
    BiffStreamSurvey m_survey;
};

void StreamWalk::Close()
{
    const Substream sheet = m_open.back();
    m_open.pop_back();
    if (!sheet.worksheet)
        return;
    // The reader allocates the rows and columns from 0 to the end of what is declared.
    m_survey.declaredCells +=
        sheet.declared ? std::uint64_t {sheet.declared->endRow} * sheet.declared->endColumn : kWholeGrid;
    // Writers declare the rows they write, so a declared last row that holds nothing is the sign
    // of records lost to damage: the reader would take the rows before them without a word.
    if (sheet.declared && sheet.declared->endRow > sheet.declared->firstRow &&
        (!sheet.lastRow || *sheet.lastRow + 1 < sheet.declared->endRow))
        Damage("a sheet declares rows up to " + std::to_string(sheet.declared->endRow) + " but holds " +
               (sheet.lastRow ? "rows only up to " + std::to_string(*sheet.lastRow + 1) : std::string("no rows")));
}

void StreamWalk::TakeCells(std::uint16_t type, std::string_view body)
{
    Substream& sheet = m_open.back();
    if (type == kRow && body.size() >= 2) {
        sheet.lastRow = std::max(sheet.lastRow.value_or(0), std::uint32_t {ReadU16LE(body, 0)});
        return;
    }
    const CellRecordKind* kind = FindCellRecord(type);
    if (!kind)
        return;
    const std::size_t length = body.size();
    if ((kind->length && length != kind->length) || length < kind->minimum ||
        (kind->perCell && (length - 6) % kind->perCell != 0)) {
        Damage("a cell record of a sheet has a length its kind cannot have");
        return;
    }
    const std::uint32_t row = ReadU16LE(body, 0);
    const std::uint32_t first = ReadU16LE(body, 2);
    std::uint32_t last = first;
    if (kind->perCell) {
        last = ReadU16LE(body, length - 2);
        if (last != first + (length - 6) / kind->perCell - 1) {
            Damage("a cell record of a sheet has a length its kind cannot have");
            return;
        }
    }
    const auto& declared = sheet.declared;
    if (declared && (row < declared->firstRow || row >= declared->endRow || first < declared->firstColumn ||
                     last >= declared->endColumn)) {
        Damage("a cell of a sheet lies outside the sheet's declared dimensions");
        return;
    }
    sheet.lastRow = std::max(sheet.lastRow.value_or(0), row);
}

BiffStreamSurvey StreamWalk::Walk(std::string_view stream)
{
    for (std::size_t at = 0; at + 4 <= stream.size();) {
        const std::uint16_t type = ReadU16LE(stream, at);
        const std::size_t length = ReadU16LE(stream, at + 2);
        const std::string_view body = stream.substr(at + 4, length);
        at += 4 + length;
        if (body.size() < length)
            break;
        if (IsBofRecord(type) && length >= 4)
            Open(body);
        else if (m_open.empty())
            continue;
        else if (type == kEndOfFile)
            Close();
        else if (!m_open.back().worksheet)
            continue;
        else if (type != kDimensions && type != kEarlyDimensions)
            TakeCells(type, body);
        else if (const auto declared = ReadDimensions(type, body))
            m_open.back().declared = declared;
    }
    // A stream cut off inside a sheet still has the sheet allocated.
    if (!m_open.empty())
        Damage("a sheet is cut short");
    while (!m_open.empty())
        Close();
    return std::move(m_survey);
}

} // namespace

BiffStreamSurvey SurveyBiffStream(std::string_view stream)
{
    return StreamWalk().Walk(stream);
}
