#pragma once

// The string table and UTF-8 texts as QString, for the calls into Qt.

#include <QString>

#include <string_view>

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The text of string id as a QString; empty for an id the table does not hold.
QString ResourceText(int id);
