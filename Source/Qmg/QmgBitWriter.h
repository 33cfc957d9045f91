#pragma once
// Bit order: most significant bit first. The first bit put lands in bit 7 of the first byte;
// a value of n bits is put from its bit n-1 down to bit 0.

#include <cstddef>
#include <cstdint>
#include <vector>

struct QmgBitWriter {
    // Writes into `bytes`, which must already have its full capacity as its size; Finish() cuts
    // it to the bytes written. Writing past the capacity sets the sticky overflow flag.
    explicit QmgBitWriter(std::vector<std::uint8_t>& bytes) : bytes(bytes) { }

    // Puts the low `count` (1..16) bits of value.
    void Put(std::uint32_t value, int count)
    {
        pending = (pending << count) | (value & ((1u << count) - 1));
        pendingBits += count;
        while (pendingBits >= 8) {
            pendingBits -= 8;
            Store(std::uint8_t(pending >> pendingBits));
        }
    }
    // Zero bits up to the next byte boundary.
    void Flush()
    {
        if (pendingBits > 0)
            Put(0, 8 - pendingBits);
    }
    void PadTo4()
    {
        Flush();
        while (position % 4 != 0)
            Store(0);
    }
    void Finish() { bytes.resize(overflow ? 0 : position); }
    std::size_t Size() const { return position; }

    std::vector<std::uint8_t>& bytes;
    std::size_t position = 0;
    std::uint64_t pending = 0;
    int pendingBits = 0;
    bool overflow = false;

private:
    void Store(std::uint8_t byte)
    {
        if (position < bytes.size()) {
            bytes[position++] = byte;
        } else {
            overflow = true;
        }
    }
};
