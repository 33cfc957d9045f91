#pragma once

// A record number as the canvas reads it: the field's leading decimal integer, 0 when there is
// none, held to the range of int.

#include "Platform/FixedField.h"

#include <algorithm>
#include <climits>
#include <string_view>

inline int RecordNumber(std::string_view text)
{
    return static_cast<int>(std::clamp<long>(LeadingDecimal(text), INT_MIN, INT_MAX));
}
