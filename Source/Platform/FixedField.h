#pragma once

// Fixed-width text fields of the project and theme records.
//
// A field of width N holds a UTF-8 text of at most N-1 bytes followed by a zero; the rest of the
// field is zero too, so two records with the same texts compare equal byte for byte and a record
// is copied with a plain assignment. A text longer than the field is cut at the last character
// boundary that fits: a field never holds half a character and nothing writes past its end.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// A writable view of any field, for the functions that take "a field" whatever its width.
class FieldRef {
public:
    FieldRef(char* data, std::size_t width) : m_data(data), m_width(width) { }

    std::size_t Width() const { return m_width; }
    std::string_view Text() const { return {m_data, ::strnlen(m_data, m_width)}; }
    const char* CStr() const { return m_data; }
    bool Empty() const { return m_data[0] == '\0'; }

    // Replaces the text, cut to Width()-1 bytes at a character boundary; zeroes the rest.
    void Assign(std::string_view text) const;
    void AssignNumber(long value) const { Assign(std::to_string(value)); }
    void Clear() const { std::memset(m_data, 0, m_width); }

private:
    char* m_data;
    std::size_t m_width;
};

template <std::size_t N>
struct FixedField {
    static_assert(N >= 2, "a field holds at least one character and its terminator");
    static constexpr std::size_t Width = N;

    char data[N] = {};

    FieldRef Ref() { return {data, N}; }
    operator FieldRef() { return Ref(); }

    std::string_view Text() const { return {data, ::strnlen(data, N)}; }
    std::string Str() const { return std::string(Text()); }
    const char* CStr() const { return data; }
    bool Empty() const { return data[0] == '\0'; }

    void Assign(std::string_view text) { Ref().Assign(text); }
    void AssignNumber(long value) { Ref().AssignNumber(value); }
    void Clear() { Ref().Clear(); }

    friend bool operator==(const FixedField& a, const FixedField& b) { return a.Text() == b.Text(); }
    friend bool operator==(const FixedField& a, std::string_view b) { return a.Text() == b; }
};

// The widths in use.
using NumberField = FixedField<5>; // a decimal number, -999 to 9999
using ShortField = FixedField<20>; // version, type and colour texts
using NameField = FixedField<128>; // model, platform, input type, skin, font and key names
using PathField = FixedField<255>; // names, paths and file names

// Byte length of the longest prefix of text that fits in maxBytes without splitting a UTF-8
// character.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t maxBytes);

// The leading decimal integer of a text: optional white space, an optional sign and digits. An empty or
// non-numeric text reads as 0; values beyond the range of long saturate.
long LeadingDecimal(std::string_view text);
// The same as an int: values beyond the range of int saturate (a file may hold any digits).
int LeadingInt(std::string_view text);
