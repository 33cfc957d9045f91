#include "Platform/WorkbookRecordset.h"

#include "Platform/Workbook.h"

namespace {

// The byte length of the first maxCharacters characters of a UTF-8 text.
std::size_t CharacterPrefix(std::string_view text, std::size_t maxCharacters)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == maxCharacters)
            return i;
    }
    return text.size();
}

std::string MissingColumnsMessage(const std::filesystem::path& file, std::string_view sheet,
                                  const std::vector<std::string>& missing)
{
    std::string message = "The workbook \"" + file.string() + "\" has no column \"" + missing.front() +
                          "\" in its sheet \"" + std::string(sheet) + "\"";
    const std::size_t others = missing.size() - 1;
    if (others == 1)
        message += " (nor one other column it needs)";
    else if (others > 1)
        message += " (nor " + std::to_string(others) + " other columns it needs)";
    return message + ".";
}

} // namespace

int CWorkbookFieldExchange::Next(std::string_view column)
{
    switch (m_mode) {
    case Mode::Count:
        ++m_count;
        return -1;
    case Mode::Bind: {
        const int index = m_sheet->ColumnIndex(column);
        if (index < 0)
            m_missing.emplace_back(column);
        m_columns.push_back(index);
        return -1;
    }
    case Mode::Load:
        return m_next < m_columns.size() ? m_columns[m_next++] : -1;
    }
    return -1;
}

void CWorkbookFieldExchange::Text(std::string_view column, std::string& value)
{
    const int index = Next(column);
    if (m_mode != Mode::Load)
        return;
    value = m_sheet->Text(m_row, index);
    value.resize(CharacterPrefix(value, kMaxTextCharacters));
}

void CWorkbookFieldExchange::Integer(std::string_view column, std::int32_t& value)
{
    const int index = Next(column);
    if (m_mode == Mode::Load)
        value = m_sheet->Integer(m_row, index);
}

CWorkbookRecordset::CWorkbookRecordset(std::filesystem::path workbookPath, std::string sheetName)
    : m_workbookPath(std::move(workbookPath)), m_strSheetName(std::move(sheetName))
{
}

CWorkbookRecordset::~CWorkbookRecordset() = default;

bool CWorkbookRecordset::Open()
{
    Close();
    m_strError.clear();
    auto sheet = std::make_unique<Worksheet>();
    if (!ReadWorksheet(WorkbookPath(), SheetName(), *sheet, m_strError))
        return false;
    std::vector<int> columns;
    CWorkbookFieldExchange bind(CWorkbookFieldExchange::Mode::Bind, sheet.get(), 0, columns);
    ExchangeFields(bind);
    if (!bind.m_missing.empty()) {
        m_strError = MissingColumnsMessage(WorkbookPath(), SheetName(), bind.m_missing);
        return false;
    }
    m_sheet = std::move(sheet);
    m_columns = std::move(columns);
    MoveFirst();
    return true;
}

void CWorkbookRecordset::Close()
{
    m_sheet.reset();
    m_columns.clear();
    m_row = 0;
}

void CWorkbookRecordset::MoveFirst()
{
    m_row = 0;
    Load();
}

void CWorkbookRecordset::MoveNext()
{
    if (IsEOF())
        return;
    ++m_row;
    Load();
}

bool CWorkbookRecordset::IsEOF() const
{
    return !m_sheet || m_row >= m_sheet->RowCount();
}

void CWorkbookRecordset::Load()
{
    if (IsEOF())
        return;
    CWorkbookFieldExchange load(CWorkbookFieldExchange::Mode::Load, m_sheet.get(), m_row, m_columns);
    ExchangeFields(load);
}

WorkbookScan CWorkbookRecordset::Scan(const std::function<bool()>& isWanted)
{
    if (!Open())
        return WorkbookScan::Failed;
    MoveFirst();
    while (!IsEOF() && !isWanted())
        MoveNext();
    const bool found = !IsEOF();
    Close();
    return found ? WorkbookScan::Found : WorkbookScan::NotFound;
}

int CWorkbookRecordset::FieldCount() const
{
    // A counting exchange only counts the calls: it neither reads a sheet nor writes a member.
    std::vector<int> unused;
    CWorkbookFieldExchange count(CWorkbookFieldExchange::Mode::Count, nullptr, 0, unused);
    const_cast<CWorkbookRecordset*>(this)->ExchangeFields(count);
    return count.m_count;
}
