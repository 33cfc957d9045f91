#pragma once

// The string table: every text the user sees and the element vocabulary, looked up by id.
// The rows live in Resource/StringTable.inc.

#include <string>
#include <string_view>

// The text of a string id; empty for an id the table does not hold.
std::string_view ResourceString(int id);

// The text as an owned string, for building messages.
inline std::string LoadResourceString(int id)
{
    return std::string(ResourceString(id));
}
