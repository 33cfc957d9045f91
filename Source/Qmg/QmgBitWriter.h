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

    // Puts the low `count` (1..16) bits of value. The bits are stored 32 at a time: a store per
    // byte is a loop whose length changes with every put, and its end a mispredicted branch.
    void Put(std::uint32_t value, int count)
    {
        pending = (pending << count) | (value & ((1u << count) - 1));
        pendingBits += count;
        if (pendingBits >= 32) {
            pendingBits -= 32;
            StoreWord(std::uint32_t(pending >> pendingBits));
        }
    }
    // Zero bits up to the next byte boundary, and every whole byte stored.
    void Flush()
    {
        if (pendingBits % 8 != 0)
            Put(0, 8 - pendingBits % 8);
        while (pendingBits >= 8) {
            pendingBits -= 8;
            Store(std::uint8_t(pending >> pendingBits));
        }
    }
    void PadTo4()
    {
        Flush();
        // A store past the capacity does not move on: the loop ends at the overflow.
        while (position % 4 != 0 && !overflow)
            Store(0);
    }
    void Finish() { bytes.resize(overflow ? 0 : position); }
    // The bytes stored: all of them after Flush().
    std::size_t Size() const { return position; }

    std::vector<std::uint8_t>& bytes;
    std::size_t position = 0;
    std::uint64_t pending = 0;
    int pendingBits = 0;
    bool overflow = false;

private:
    void StoreWord(std::uint32_t word)
    {
        if (position + 4 <= bytes.size()) {
            bytes[position] = std::uint8_t(word >> 24);
            bytes[position + 1] = std::uint8_t(word >> 16);
            bytes[position + 2] = std::uint8_t(word >> 8);
            bytes[position + 3] = std::uint8_t(word);
            position += 4;
            return;
        }
        for (int shift = 24; shift >= 0; shift -= 8)
            Store(std::uint8_t(word >> shift));
    }
    void Store(std::uint8_t byte)
    {
        if (position < bytes.size()) {
            bytes[position++] = byte;
        } else {
            overflow = true;
        }
    }
};
