#include "Platform/FixedField.h"

#include <algorithm>
#include <cctype>
#include <limits>

std::size_t Utf8PrefixLength(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text.size();
    std::size_t length = maxBytes;
    // Back up over continuation bytes (10xxxxxx) so the cut falls before a lead byte.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

void FieldRef::Assign(std::string_view text) const
{
    const std::size_t length = Utf8PrefixLength(text, m_width - 1);
    std::memmove(m_data, text.data(), length);
    std::memset(m_data + length, 0, m_width - length);
}

long LeadingDecimal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    constexpr long limit = std::numeric_limits<long>::max() / 10 - 1;
    long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        if (value > limit)
            return negative ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

int LeadingInt(std::string_view text)
{
    return static_cast<int>(
        std::clamp<long>(LeadingDecimal(text), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
