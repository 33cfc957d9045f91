#include "Platform/Utf8.h"

#include <cstddef>

namespace {

enum class Sequence { Valid, Cut, Invalid };

// The character at the start of text and its length in bytes.
Sequence NextCharacter(std::string_view text, std::size_t& length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    length = 1;
    if (lead < 0x80)
        return Sequence::Valid;
    // The second byte's range rules out overlong forms, surrogates and values above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return Sequence::Invalid;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= text.size())
            return Sequence::Cut;
        const unsigned char next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return Sequence::Invalid;
    }
    return Sequence::Valid;
}

Sequence Check(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 0;
        const Sequence sequence = NextCharacter(text.substr(at), length);
        if (sequence != Sequence::Valid)
            return sequence;
        at += length;
    }
    return Sequence::Valid;
}

} // namespace

bool IsValidUtf8(std::string_view text)
{
    return Check(text) == Sequence::Valid;
}

bool IsValidUtf8Start(std::string_view text)
{
    return Check(text) != Sequence::Invalid;
}
