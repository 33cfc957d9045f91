#include "Platform/PropertyRows.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// The checked form of a value the user gave, or nullopt when the row cannot hold it.
std::optional<QString> AcceptedValue(const CPropertyRow& row, const QString& value)
{
    if (!row.IsEnabled() || row.IsReadOnly())
        return std::nullopt;
    switch (row.Kind()) {
    case PropertyKind::Group:
        return std::nullopt;
    case PropertyKind::Text:
    case PropertyKind::File:
        return value;
    case PropertyKind::Number: {
        bool ok = false;
        const int number = value.trimmed().toInt(&ok, 10);
        if (!ok)
            return std::nullopt;
        return QString::number(number);
    }
    case PropertyKind::Boolean:
        if (value != kTrue && value != kFalse)
            return std::nullopt;
        return value;
    case PropertyKind::Choice:
        if (!row.AllowsEdit() && !row.Options().contains(value))
            return std::nullopt;
        return value;
    case PropertyKind::Colour: {
        const auto rgb = ParseColourText(value);
        if (!rgb)
            return std::nullopt;
        return ColourText(*rgb);
    }
    case PropertyKind::Font:
        if (value.trimmed().isEmpty())
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

CPropertyRow* FindBelow(CPropertyRow& row, std::initializer_list<QString> path)
{
    if (RowPathIs(row, path))
        return &row;
    for (int n = 0; n < row.SubRowCount(); ++n) {
        if (CPropertyRow* found = FindBelow(*row.SubRow(n), path))
            return found;
    }
    return nullptr;
}

} // namespace

CPropertyRow::CPropertyRow(PropertyKind kind, QString name, QString value, QString description)
    : m_kind(kind), m_strName(std::move(name)), m_strValue(std::move(value)), m_strDescription(std::move(description))
{
    if (kind == PropertyKind::Boolean) {
        m_options = {kTrue, kFalse};
        m_bAllowEdit = false;
    }
}

CPropertyRow* CPropertyRow::SubRow(int n) const
{
    if (n < 0 || n >= SubRowCount())
        return nullptr;
    return m_subRows[static_cast<size_t>(n)].get();
}

CPropertyRow* CPropertyRow::AddSubRow(std::unique_ptr<CPropertyRow> row)
{
    row->m_pParent = this;
    m_subRows.push_back(std::move(row));
    return m_subRows.back().get();
}

void CPropertyRow::AddOption(const QString& option)
{
    if (!m_options.contains(option))
        m_options.append(option);
}

void CPropertyRow::SetButton(QString caption, std::function<void(CPropertyRow&)> clicked)
{
    m_strButtonCaption = std::move(caption);
    m_onButton = std::move(clicked);
}

bool CPropertyRow::IsReadOnly() const
{
    return !m_bAllowEdit && (m_kind == PropertyKind::Text || m_kind == PropertyKind::Number);
}

void CPropertyRow::SetSpinLimits(int minimum, int maximum)
{
    m_bSpin = true;
    m_nSpinMinimum = std::min(minimum, maximum);
    m_nSpinMaximum = std::max(minimum, maximum);
}

std::optional<int> CPropertyRow::IntValue() const
{
    bool ok = false;
    const int number = m_strValue.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

std::optional<std::uint32_t> CPropertyRow::ColourValue() const
{
    return ParseColourText(m_strValue);
}

bool RowPathIs(const CPropertyRow& row, std::initializer_list<QString> path)
{
    const CPropertyRow* at = &row;
    for (auto name = std::rbegin(path); name != std::rend(path); ++name) {
        if (at == nullptr || at->Name() != *name)
            return false;
        at = at->Parent();
    }
    return path.size() > 0;
}

QString ToDialogFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList entries;
    for (qsizetype n = 0; n + 1 < parts.size(); n += 2) {
        const QString patterns = QString(parts[n + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        entries.append(parts[n] + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return entries.join(QStringLiteral(";;"));
}

QString ColourText(std::uint32_t rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xffffffu, 6, 16, QLatin1Char('0'));
}

std::optional<std::uint32_t> ParseColourText(const QString& text)
{
    if (text.size() != 7 || text[0] != QLatin1Char('#'))
        return std::nullopt;
    bool ok = false;
    const uint rgb = text.mid(1).toUInt(&ok, 16);
    // toUInt accepts a sign or spaces; every one of the six must be a hex digit.
    const bool allHex = std::all_of(text.begin() + 1, text.end(), [](QChar c) {
        return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
    });
    if (!ok || !allHex)
        return std::nullopt;
    return rgb;
}

void CPropertyRows::RemoveAll()
{
    // The rows live until the observer has let go of them; the current row goes with them, so no
    // selection change names it afterwards.
    const std::vector<std::unique_ptr<CPropertyRow>> gone = std::move(m_rows);
    m_rows.clear();
    m_pCurrent = nullptr;
    if (m_observer.rowsReset)
        m_observer.rowsReset();
}

CPropertyRow* CPropertyRows::AddRow(std::unique_ptr<CPropertyRow> row)
{
    m_rows.push_back(std::move(row));
    CPropertyRow* added = m_rows.back().get();
    if (m_observer.rowAdded)
        m_observer.rowAdded(*added);
    return added;
}

CPropertyRow* CPropertyRows::AddSubRow(CPropertyRow& parent, std::unique_ptr<CPropertyRow> row)
{
    CPropertyRow* added = parent.AddSubRow(std::move(row));
    if (m_observer.rowAdded)
        m_observer.rowAdded(*added);
    return added;
}

CPropertyRow* CPropertyRows::Row(int n) const
{
    if (n < 0 || n >= RowCount())
        return nullptr;
    return m_rows[static_cast<size_t>(n)].get();
}

CPropertyRow* CPropertyRows::Find(std::initializer_list<QString> path) const
{
    for (const auto& row : m_rows) {
        if (CPropertyRow* found = FindBelow(*row, path))
            return found;
    }
    return nullptr;
}

void CPropertyRows::SetCurrent(CPropertyRow* row)
{
    CPropertyRow* old = m_pCurrent;
    if (row == old)
        return;
    m_pCurrent = row;
    if (m_observer.currentChanged)
        m_observer.currentChanged(row, old);
    if (m_onSelection)
        m_onSelection(row, old);
}

void CPropertyRows::SetValue(CPropertyRow& row, const QString& value)
{
    row.m_strValue = value;
    row.m_bModified = false;
    Updated(row);
}

EditResult CPropertyRows::EditValue(CPropertyRow& row, const QString& value)
{
    const std::optional<QString> accepted = AcceptedValue(row, value);
    if (!accepted) {
        // The widget may show the refused text; it goes back to the stored value.
        Updated(row);
        return EditResult::Refused;
    }
    if (*accepted == row.m_strValue)
        return EditResult::Unchanged;
    row.m_strValue = *accepted;
    NotifyChanged(row);
    return EditResult::Changed;
}

void CPropertyRows::NotifyChanged(CPropertyRow& row)
{
    row.m_bModified = true;
    Updated(row);
    if (m_onChanged)
        m_onChanged(row);
}

void CPropertyRows::Enable(CPropertyRow& row, bool enable)
{
    row.m_bEnabled = enable;
    Updated(row);
}

void CPropertyRows::Show(CPropertyRow& row, bool show)
{
    row.m_bVisible = show;
    Updated(row);
}

void CPropertyRows::Expand(CPropertyRow& row, bool expand)
{
    row.m_bExpanded = expand;
    Updated(row);
}

QString CPropertyRows::FileChooserStart(const CPropertyRow& row) const
{
    QString folder = row.FileFolder().isEmpty() ? m_strFileFolder : row.FileFolder();
    if (folder.isEmpty())
        return row.Value();
    // The stored value is a name inside the project; only that name is proposed.
    const QString name = row.Value().mid(row.Value().lastIndexOf(QRegularExpression(QStringLiteral("[/\\\\]"))) + 1);
    if (name.isEmpty())
        return folder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + name;
}

void CPropertyRows::Updated(CPropertyRow& row)
{
    if (m_observer.rowUpdated)
        m_observer.rowUpdated(row);
}
