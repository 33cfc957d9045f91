#include "Qmg/QmgFormat.h"

void QmgWriteHeader(std::uint8_t* header, const QmgHeaderFields& fields)
{
    header[0] = 'Q';
    header[1] = 'M';
    header[2] = kQmgVersion;
    header[3] = std::uint8_t(fields.pixelType);
    std::uint8_t flagsA = std::uint8_t(fields.level & 0x1F);
    if (fields.animationFrame)
        flagsA |= 0x80;
    if (fields.keyUsed)
        flagsA |= 0x40;
    if (fields.raw)
        flagsA |= 0x20;
    std::uint8_t flagsB = std::uint8_t(fields.coder & 0x07);
    if (fields.escapeMode && !fields.animationFrame)
        flagsB |= 0x80;
    if (fields.colorLz)
        flagsB |= 0x40;
    if (fields.alphaLz)
        flagsB |= 0x20;
    header[4] = flagsA;
    header[5] = flagsB;
    PutU16LE(header + 6, std::uint32_t(fields.width));
    PutU16LE(header + 8, std::uint32_t(fields.height));
    header[10] = std::uint8_t(fields.extraColumns);
    header[11] = 0;
    if (fields.animationFrame) {
        PutU16LE(header + 16, std::uint32_t(fields.frameCount));
        PutU16LE(header + 18, std::uint32_t(fields.frameNumber));
        PutU16LE(header + 20, std::uint32_t(fields.duration));
        header[22] = std::uint8_t(fields.repeat);
        header[23] = 0;
    }
}
