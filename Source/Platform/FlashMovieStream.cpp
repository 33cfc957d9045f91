#include "Platform/FlashMovieStream.h"

std::uint8_t CFlashStream::U8()
{
    Align();
    if (!m_bOk || Position() >= m_bytes.size()) {
        m_bOk = false;
        return 0;
    }
    const std::uint8_t value = m_bytes[Position()];
    m_nBit += 8;
    return value;
}

std::uint16_t CFlashStream::U16()
{
    const unsigned low = U8();
    return static_cast<std::uint16_t>(low | (unsigned(U8()) << 8));
}

std::uint32_t CFlashStream::U32()
{
    const std::uint32_t low = U16();
    return low | (std::uint32_t(U16()) << 16);
}

std::span<const unsigned char> CFlashStream::Bytes(std::size_t count)
{
    Align();
    if (!m_bOk || count > m_bytes.size() - Position()) {
        m_bOk = false;
        return {};
    }
    const std::span<const unsigned char> out = m_bytes.subspan(Position(), count);
    m_nBit += count * 8;
    return out;
}

std::string CFlashStream::String()
{
    std::string out;
    for (std::uint8_t c = U8(); m_bOk && c != 0; c = U8())
        out += char(c);
    return out;
}

std::uint32_t CFlashStream::Bits(int count)
{
    if (count < 0 || count > 32 || !m_bOk || m_nBit + std::size_t(count) > m_bytes.size() * 8) {
        m_bOk = false;
        return 0;
    }
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i, ++m_nBit)
        value = (value << 1) | ((m_bytes[m_nBit / 8] >> (7 - m_nBit % 8)) & 1u);
    return value;
}

std::int32_t CFlashStream::SignedBits(int count)
{
    const std::uint32_t raw = Bits(count);
    if (count <= 0 || count > 32)
        return 0;
    if (count == 32)
        return static_cast<std::int32_t>(raw);
    const std::uint32_t sign = 1u << (count - 1);
    return static_cast<std::int32_t>(raw ^ sign) - static_cast<std::int32_t>(sign);
}

QRectF CFlashStream::Rect()
{
    Align();
    const int bits = static_cast<int>(Bits(5));
    const double xMin = SignedBits(bits);
    const double xMax = SignedBits(bits);
    const double yMin = SignedBits(bits);
    const double yMax = SignedBits(bits);
    Align();
    return QRectF(QPointF(xMin, yMin), QPointF(xMax, yMax));
}

// The format's x' = x scaleX + y skew1 + tx, y' = x skew0 + y scaleY + ty is Qt's row-vector
// matrix with m12 = skew0 and m21 = skew1.
QTransform CFlashStream::Matrix()
{
    Align();
    double scaleX = 1.0, scaleY = 1.0, skew0 = 0.0, skew1 = 0.0;
    if (Bits(1)) {
        const int bits = static_cast<int>(Bits(5));
        scaleX = FixedBits(bits);
        scaleY = FixedBits(bits);
    }
    if (Bits(1)) {
        const int bits = static_cast<int>(Bits(5));
        skew0 = FixedBits(bits);
        skew1 = FixedBits(bits);
    }
    const int bits = static_cast<int>(Bits(5));
    const double tx = SignedBits(bits);
    const double ty = SignedBits(bits);
    Align();
    return QTransform(scaleX, skew0, skew1, scaleY, tx, ty);
}

FlashColourTransform CFlashStream::ColourTransform(bool withAlpha)
{
    Align();
    FlashColourTransform out;
    const bool hasAdd = Bits(1) != 0;
    const bool hasMult = Bits(1) != 0;
    const int bits = static_cast<int>(Bits(4));
    const int channels = withAlpha ? 4 : 3;
    if (hasMult) {
        for (int i = 0; i < channels; ++i)
            out.mult[i] = SignedBits(bits) / 256.0;
    }
    if (hasAdd) {
        for (int i = 0; i < channels; ++i)
            out.add[i] = SignedBits(bits);
    }
    Align();
    return out;
}

QColor CFlashStream::Rgb()
{
    const int r = U8();
    const int g = U8();
    return QColor(r, g, U8());
}

QColor CFlashStream::Rgba()
{
    const int r = U8();
    const int g = U8();
    const int b = U8();
    return QColor(r, g, b, U8());
}
