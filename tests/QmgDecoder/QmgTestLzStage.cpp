/*
 * Undoes the LZ coding of a byte stream. The entry function checks the 12-byte head, cuts the rest
 * into control bits, bytes and 16-bit values, and hands them to a decoder object that reads all
 * three in step. Eight symbols come plain, then groups of eight that are raw, repeated or coded,
 * then up to 12 tail bytes. Readers give zeros past their end and remember it, so truncation is
 * tested once a group and again at the end.
 */
#include "QmgTestLzStage.h"

#include "QmgTestCodeBooks.h"
#include "QmgTestReaders.h"

namespace QmgTest {
namespace {

constexpr std::uint32_t kControlOpening = 0xAD;
constexpr std::uint32_t kControlPreset = 0b0110101; // seven bits after the opening byte
constexpr int kFirstSymbols = 8;                    // stored as they are
constexpr int kGroupSymbols = 8;
constexpr std::uint64_t kMinCoded = 48;

// Good for one Decode: the readers only move forward. The symbol count must be a multiple of 8 and
// at least 8, because groups are written without a bounds check.
class CLzDecoder {
public:
    CLzDecoder(std::span<const std::uint8_t> control, std::span<const std::uint8_t> bytes,
               std::span<const std::uint8_t> values, std::size_t symbolCount)
        : m_control(control), m_bytes(bytes), m_values(values), m_symbols(symbolCount)
    {
    }

    // The opening bits, the first symbols, every group, the tail and the fill of all three
    // streams: empty, or the fault; coded receives the bytes.
    std::string Decode(std::size_t codedLength, std::vector<std::uint8_t>& coded);

private:
    // Empty, or what is wrong with the group whose first symbol is start.
    std::string DecodeGroup(std::size_t start);
    bool Overrun() const { return m_control.Overrun() || m_bytes.Overrun() || m_values.Overrun(); }

    CBitReader m_control;
    CByteReader m_bytes;
    CByteReader m_values;
    std::vector<std::uint16_t> m_symbols;
    // Starting at 1 lets the first group copy its preceding symbol. Raw and repeat groups leave it
    // alone.
    std::size_t m_lastDistance = 1; // of the last coded group's last pair
};

// Control bits choose the kind: 1 is coded, 01 a repeat, 00 raw.
std::string CLzDecoder::DecodeGroup(std::size_t start)
{
    if (!m_control.Bit()) {
        if (m_control.Bit()) { // repeat at the last distance
            // Testing the first symbol covers the group, since i grows while the distance stays.
            // Copying runs front to back, so a distance below 8 rereads symbols just written:
            // distance 1 fills the group with one value.
            if (m_lastDistance > start)
                return "repeat reaches before the first symbol";
            for (std::size_t i = start; i < start + kGroupSymbols; ++i)
                m_symbols[i] = m_symbols[i - m_lastDistance];
        } else { // raw
            for (std::size_t i = start; i < start + kGroupSymbols; ++i)
                m_symbols[i] = m_values.U16();
        }
        return {};
    }
    const unsigned flags = m_bytes.U8(); // bit 7 for the group's first symbol: 1 equals its reference
    std::size_t distance = m_lastDistance;
    for (int symbol = 0; symbol < kGroupSymbols; ++symbol) {
        // A pair opens with one control bit: 1 keeps the current distance, 0 has a second bit
        // choose a byte (1) or a 16-bit value (0).
        if (symbol % 2 == 0 && !m_control.Bit()) {
            if (m_control.Bit()) {
                distance = m_bytes.U8();
                if (distance == 0)
                    return "distance 0";
            } else {
                distance = m_values.U16();
                if (distance < 256)
                    return "long distance " + std::to_string(distance) + " is below 256";
            }
        }
        const std::size_t at = start + symbol;
        const bool same = (flags >> (7 - symbol) & 1) != 0;
        // The literal bit exists only for symbols whose flag is clear; reading it for others would
        // put the control stream out of step.
        if (!same && m_control.Bit()) {
            m_symbols[at] = m_values.U16();
            continue;
        }
        if (distance > at)
            return "symbol " + std::to_string(at) + " refers before the first symbol";
        const std::uint16_t reference = m_symbols[at - distance];
        m_symbols[at] = same ? reference : static_cast<std::uint16_t>(reference ^ XorBookValue(m_bytes.U8()));
    }
    m_lastDistance = distance;
    return {};
}

std::string CLzDecoder::Decode(std::size_t codedLength, std::vector<std::uint8_t>& coded)
{
    if (m_control.Bits(8) != kControlOpening || m_control.Bits(7) != kControlPreset)
        return "control stream lacks its opening bits";
    for (int i = 0; i < kFirstSymbols; ++i)
        m_symbols[i] = m_values.U16();
    for (std::size_t start = kFirstSymbols; start < m_symbols.size(); start += kGroupSymbols) {
        const std::string fault = DecodeGroup(start);
        const std::string group = std::to_string((start - kFirstSymbols) / kGroupSymbols);
        // Tested before the fault, because the zeros of a short stream can themselves raise one,
        // such as distance 0.
        if (Overrun())
            return "streams end early in group " + group;
        if (!fault.empty())
            return "group " + group + ": " + fault;
    }
    coded.clear();
    coded.reserve(codedLength);
    for (const std::uint16_t symbol : m_symbols) {
        coded.push_back(static_cast<std::uint8_t>(symbol));
        coded.push_back(static_cast<std::uint8_t>(symbol >> 8));
    }
    while (coded.size() < codedLength) // the tail
        coded.push_back(m_bytes.U8());
    for (const std::string& fault : {FillFault(m_control, "control stream"), FillFault(m_bytes, "byte stream"),
                                     FillFault(m_values, "value stream")})
        if (!fault.empty())
            return fault;
    return {};
}

} // namespace

Result<std::vector<std::uint8_t>> DecodeLzStage(std::span<const std::uint8_t> stream)
{
    if (stream.size() < 12)
        return Failure {"shorter than its 12-byte head"};
    CByteReader head(stream.first(12));
    const std::uint64_t codedLength = head.U32();
    const std::uint64_t controlLength = head.U32();
    const std::uint64_t byteLength = head.U32();
    if (12 + controlLength + byteLength > stream.size())
        return Failure {"control and byte streams of " + std::to_string(controlLength) + " and " +
                        std::to_string(byteLength) + " bytes run past the stream's " + std::to_string(stream.size())};
    if (codedLength < kMinCoded || codedLength % 4 != 0)
        return Failure {"codes " + std::to_string(codedLength) + " bytes, not a multiple of 4 from 48"};
    // 60 coded bytes round down to 48, giving 24 symbols: 8 plain and two groups. The other 12
    // bytes are the tail.
    const std::uint64_t symbolCount = (codedLength & ~std::uint64_t {15}) / 2;
    const std::uint64_t groups = (symbolCount - kFirstSymbols) / kGroupSymbols;
    // 15 opening bits and at least two bits a group: two groups need 19 bits. This ties the symbol
    // buffer's size to the input before it is allocated.
    if (15 + 2 * groups > 8 * controlLength)
        return Failure {"control stream too short for " + std::to_string(groups) + " groups"};

    CLzDecoder decoder(stream.subspan(12, controlLength), stream.subspan(12 + controlLength, byteLength),
                       stream.subspan(12 + controlLength + byteLength), symbolCount);
    std::vector<std::uint8_t> coded;
    if (const std::string fault = decoder.Decode(codedLength, coded); !fault.empty())
        return Failure {fault};
    return coded;
}

} // namespace QmgTest
