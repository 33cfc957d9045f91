#include "Qmg/QmgRunCoder.h"

#include "Qmg/QmgContext.h"
#include "Qmg/QmgFormat.h"
#include "Qmg/QmgLzStage.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

struct WordEntry {
    std::uint32_t word;
    std::uint32_t further; // occurrences minus 1
    int paletteIndex;      // -1 when not in the palette
};

// The distinct words in order of first appearance, with their counts. The slots start few and
// double whenever they are half full: an image has far fewer distinct words than pixels, and a
// table sized for one word per pixel is megabytes of fresh pages cleared per plane.
class WordTable {
public:
    explicit WordTable(std::size_t words) : m_nShift(64 - kFirstSlotBits), m_slots(std::size_t(1) << kFirstSlotBits, 0)
    {
        m_entries.reserve(std::min<std::size_t>(words, 1 << 20));
    }
    // Index of the word's entry, added when new.
    std::size_t Find(std::uint32_t word)
    {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t slot = Home(word);; slot = (slot + 1) & mask) {
            const std::uint32_t held = m_slots[slot];
            if (held == 0) {
                m_entries.push_back({word, 0, -1});
                m_slots[slot] = std::uint32_t(m_entries.size());
                if (m_entries.size() * 2 >= m_slots.size())
                    Grow();
                return m_entries.size() - 1;
            }
            if (m_entries[held - 1].word == word)
                return held - 1;
        }
    }
    std::vector<WordEntry>& Entries() { return m_entries; }

private:
    static constexpr int kFirstSlotBits = 12;

    std::size_t Home(std::uint32_t word) const { return std::size_t((word * 0x9E3779B97F4A7C15ull) >> m_nShift); }
    void Grow()
    {
        --m_nShift;
        m_slots.assign(m_slots.size() * 2, 0);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t e = 0; e < m_entries.size(); ++e) {
            std::size_t slot = Home(m_entries[e].word);
            while (m_slots[slot] != 0)
                slot = (slot + 1) & mask;
            m_slots[slot] = std::uint32_t(e + 1);
        }
    }

    int m_nShift;
    std::vector<std::uint32_t> m_slots;
    std::vector<WordEntry> m_entries;
};

constexpr std::size_t kBlock = 16;

// Whether one of kBlock counts is above value.
bool AnyAbove(const std::uint32_t* counts, std::uint32_t value)
{
#if defined(__SSE2__)
    // Unsigned order by the signed compare, the top bits flipped.
    const __m128i flip = _mm_set1_epi32(std::int32_t(0x80000000u));
    const __m128i threshold = _mm_xor_si128(_mm_set1_epi32(std::int32_t(value)), flip);
    __m128i above = _mm_setzero_si128();
    for (std::size_t t = 0; t < kBlock; t += 4) {
        const __m128i four = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(counts + t)), flip);
        above = _mm_or_si128(above, _mm_cmpgt_epi32(four, threshold));
    }
    return _mm_movemask_epi8(above) != 0;
#else
    return std::any_of(counts, counts + kBlock, [&](std::uint32_t count) { return count > value; });
#endif
}

// The words occurring at least 3 times, in order of first appearance; when there are more than
// the palette holds, the list is first reordered by the exchange pass below. Words occurring
// less often never move ahead of those, so the pass runs on the candidates alone.
std::vector<std::size_t> ChoosePalette(std::vector<WordEntry>& entries)
{
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].further >= 2)
            chosen.push_back(i);
    if (chosen.size() <= kQmgMaxPalette)
        return chosen;
    std::vector<std::uint32_t> counts(chosen.size());
    for (std::size_t i = 0; i < chosen.size(); ++i)
        counts[i] = entries[chosen[i]].further;
    for (std::size_t i = 0; i < kQmgMaxPalette; ++i) {
        for (std::size_t j = i; j < chosen.size();) {
            // A count above the one at i is rare: blocks without one are passed in one compare
            // of many lanes, which swap nothing, as the exchange would not.
            if (j + kBlock <= chosen.size() && !AnyAbove(counts.data() + j, counts[i])) {
                j += kBlock;
                continue;
            }
            if (counts[i] < counts[j]) {
                std::swap(counts[i], counts[j]);
                std::swap(chosen[i], chosen[j]);
            }
            ++j;
        }
    }
    chosen.resize(kQmgMaxPalette);
    return chosen;
}

} // namespace

void QmgRunStage(const std::uint8_t* plane, std::size_t bytes, std::vector<std::uint8_t>* out)
{
    const std::size_t n = bytes / 4;
    WordTable table(n);
    std::vector<std::uint32_t> entryOf(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t e = table.Find(GetU32LE(plane + 4 * i));
        entryOf[i] = std::uint32_t(e);
        ++table.Entries()[e].further;
    }
    std::vector<WordEntry>& entries = table.Entries();
    for (WordEntry& entry : entries)
        --entry.further;
    const std::vector<std::size_t> palette = ChoosePalette(entries);
    for (std::size_t k = 0; k < palette.size(); ++k)
        entries[palette[k]].paletteIndex = int(k);

    std::vector<std::uint8_t> index, runs;
    std::vector<std::uint32_t> literals;
    index.reserve(n + 16);
    int current = -1; // palette index of the word before, -1 after a literal
    std::size_t repeats = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const WordEntry& entry = entries[entryOf[i]];
        if (current >= 0) {
            if (entry.paletteIndex == current) {
                ++repeats;
                continue;
            }
            QmgPutEscaped(&runs, repeats);
        }
        if (entry.paletteIndex >= 0) {
            QmgPutEscaped(&index, std::size_t(entry.paletteIndex) + 1);
            current = entry.paletteIndex;
            repeats = 0;
        } else {
            index.push_back(0);
            literals.push_back(entry.word);
            current = -1;
        }
    }
    if (current >= 0)
        QmgPutEscaped(&runs, repeats);
    index.insert(index.end(), plane + 4 * n, plane + bytes);
    PadTo4(index);
    PadTo4(runs);

    out->clear();
    out->reserve(16 + 4 * palette.size() + index.size() + runs.size() + 4 * literals.size());
    AppendU32LE(*out, std::uint32_t(palette.size()));
    AppendU32LE(*out, std::uint32_t(index.size()));
    AppendU32LE(*out, std::uint32_t(runs.size()));
    AppendU32LE(*out, std::uint32_t(literals.size()));
    for (std::size_t k : palette)
        AppendU32LE(*out, entries[k].word);
    out->insert(out->end(), index.begin(), index.end());
    out->insert(out->end(), runs.begin(), runs.end());
    for (std::uint32_t word : literals)
        AppendU32LE(*out, word);
}

bool QmgCodeRunPlane(const std::uint8_t* plane, std::size_t bytes, std::vector<std::uint8_t>* out, bool* lzApplied,
                     int lzThreads)
{
    QmgRunStage(plane, bytes, out);
    *lzApplied = false;
    if (out->size() < kQmgLzMinimumInput)
        return true;
    std::vector<std::uint8_t> lz;
    if (!QmgLzStage(out->data(), out->size(), &lz, lzThreads))
        return false;
    if (lz.size() > out->size())
        return true;
    out->swap(lz);
    *lzApplied = true;
    return true;
}

bool QmgCodeRuns(QmgEncodeContext* c, std::vector<std::uint8_t>* image, bool* raw)
{
    const std::size_t pixels = c->Pixels();
    const std::size_t header = std::size_t(c->headerLength);
    const bool lossless = c->mode != 0;
    std::vector<std::uint8_t> colour;
    c->colorLz = c->alphaLz = false;
    if (c->pixelType == 3 || c->pixelType == 4) {
        // The RGB565 plane and the alpha plane are coded apart; only the colour may be raw.
        const std::uint8_t* plane565 = lossless ? c->decodedColor.data() : c->converted.data();
        if (!QmgCodeRunPlane(plane565, pixels * 2, &colour, &c->colorLz, c->lzThreads))
            return false;
        *raw = colour.size() > pixels * 2;
        if (*raw)
            colour.assign(plane565, plane565 + pixels * 2);
        std::vector<std::uint8_t> alpha;
        const std::size_t alphaBytes = std::size_t(c->AlphaStride()) * c->height;
        if (!QmgCodeRunPlane(c->decodedAlpha.data(), alphaBytes, &alpha, &c->alphaLz, c->lzThreads))
            return false;
        image->assign(header, 0);
        PutU32LE(image->data() + 12, std::uint32_t(colour.size()));
        image->insert(image->end(), colour.begin(), colour.end());
        image->insert(image->end(), alpha.begin(), alpha.end());
        return true;
    }
    const std::uint8_t* plane = !lossless     ? c->converted.data()
                                : c->hasAlpha ? c->decodedPixels.data()
                                              : c->decodedColor.data();
    const std::size_t bytes = pixels * std::size_t(c->bytesPerPixel);
    if (!QmgCodeRunPlane(plane, bytes, &colour, &c->colorLz, c->lzThreads))
        return false;
    *raw = colour.size() > bytes;
    image->assign(header, 0);
    if (*raw) {
        image->insert(image->end(), plane, plane + bytes);
    } else {
        image->insert(image->end(), colour.begin(), colour.end());
    }
    return true;
}
