#include "Qmg/QmgBlockCoder.h"

#include "Qmg/QmgBitWriter.h"
#include "Qmg/QmgBlockTrial.h"
#include "Qmg/QmgContext.h"
#include "Qmg/QmgPixelPreparation.h"

#include <algorithm>

namespace {

constexpr int kModeLeft = 0, kModeAbove = 1, kModeAboveLeft = 2, kModeFlatLeft = 3;

struct BlockStreams {
    QmgBitWriter main;
    QmgBitWriter classes;
    std::vector<std::uint16_t> words;
    std::size_t suffixCoded = 0;
    std::size_t escaped = 0;
};

int CandidateModes(int bx, int by, int* modes)
{
    if (bx == 0 && by == 0) {
        modes[0] = kModeLeft, modes[1] = kModeAbove, modes[2] = kModeAboveLeft;
        return 3;
    }
    if (by == 0)
        return modes[0] = kModeLeft, 1;
    if (bx == 0)
        return modes[0] = kModeAbove, 1;
    modes[0] = kModeLeft, modes[1] = kModeAbove, modes[2] = kModeAboveLeft;
    return 3;
}

// Trials the candidate modes; returns the winning mode (3 for an all-zero left prediction).
int BestTrial(const QmgBlockPlane& plane, const QmgBlockShape& shape, int bx, int by, const std::uint16_t* source,
              bool quantised, QmgTrial* best)
{
    const int width = plane.width;
    const std::uint16_t* values = plane.values;
    const QmgBook book = plane.alpha ? QmgBook::Alpha : QmgBook::ExactColor;
    int modes[3];
    const int count = CandidateModes(bx, by, modes);
    int bestMode = -1;
    QmgTrial trial;
    for (int m = 0; m < count; ++m) {
        const int mode = modes[m];
        auto at = [&](int x, int y, const std::uint16_t* recon) -> int {
            if (x >= shape.x0 && y >= shape.y0)
                return recon[(y - shape.y0) * 4 + (x - shape.x0)];
            return values[std::size_t(y) * width + x];
        };
        auto predict = [&](int x, int y, const std::uint16_t* recon) -> int {
            switch (mode) {
            case kModeLeft:
                return x == 0 ? -1 : at(x - 1, y, recon);
            case kModeAbove:
                return y == 0 ? -1 : at(x, y - 1, recon);
            default:
                return x == 0 || y == 0 ? -1 : at(x - 1, y - 1, recon);
            }
        };
        QmgRunTrial(shape, source, quantised, book, predict, &trial);
        if (bestMode < 0 || trial.cost < best->cost) {
            *best = trial;
            bestMode = mode;
            if (mode == kModeLeft && trial.allZero)
                return kModeFlatLeft;
        }
    }
    return bestMode;
}

void WriteBlock(const QmgBlockPlane& plane, const QmgBlockShape& shape, int mode, bool quantised, const QmgTrial& trial,
                BlockStreams* s)
{
    s->main.Put(std::uint32_t(mode), 2);
    if (mode == kModeFlatLeft)
        return;
    if (plane.level != 0 && !plane.alpha)
        s->main.Put(quantised ? 1 : 0, 1);
    std::uint16_t mask = 0;
    for (int i = 0; i < shape.Count(); ++i)
        if (trial.codes[std::size_t(i)].lengthClass == kQmgZeroClass)
            mask |= std::uint16_t(1u << i);
    s->words.push_back(mask);
    int i = 0;
    for (int dy = 0; dy < shape.height; ++dy) {
        for (int dx = 0; dx < shape.width; ++dx, ++i) {
            const QmgPixelCode code = trial.codes[std::size_t(i)];
            if (code.lengthClass == kQmgZeroClass)
                continue;
            const bool escape = code.lengthClass == kQmgEscapeClass;
            if (plane.escapeMode)
                s->main.Put(escape ? 1 : 0, 1);
            if (!plane.escapeMode || !escape)
                s->classes.Put(code.lengthClass, 3);
            if (escape) {
                s->words.push_back(trial.recon[std::size_t(dy * 4 + dx)]);
                ++s->escaped;
            } else {
                s->main.Put(code.suffix, code.lengthClass + 1);
                ++s->suffixCoded;
            }
        }
    }
}

} // namespace

bool QmgBlockCoder(const QmgBlockPlane& plane, int leading, std::vector<std::uint8_t>* part, bool* raiseEscape)
{
    const int blocksPerRow = (plane.width + 3) / 4;
    const int blockRows = (plane.height + 3) / 4;
    const std::size_t blocks = std::size_t(blocksPerRow) * std::size_t(blockRows);
    // Worst cases per block: 2 + 1 + 16 x 8 main bits, 16 x 3 class bits, 17 words.
    std::vector<std::uint8_t> mainBytes(blocks * 17 + 8), classBytes(blocks * 6 + 8);
    BlockStreams streams {QmgBitWriter(mainBytes), QmgBitWriter(classBytes), {}, 0, 0};
    streams.words.reserve(blocks * 17 + 2);
    bool keySticky = false;
    std::uint16_t source[16];
    for (int by = 0; by < blockRows; ++by) {
        for (int bx = 0; bx < blocksPerRow; ++bx) {
            QmgBlockShape shape {bx * 4, by * 4, std::min(4, plane.width - bx * 4), std::min(4, plane.height - by * 4)};
            for (int dy = 0; dy < shape.height; ++dy)
                for (int dx = 0; dx < shape.width; ++dx)
                    source[dy * 4 + dx] = plane.values[std::size_t(shape.y0 + dy) * plane.width + shape.x0 + dx];
            std::uint8_t* blockClass = plane.alpha ? nullptr : &plane.classes[std::size_t(by) * blocksPerRow + bx];
            const bool keyCheck = !plane.alpha && plane.keyEnabled;
            // Once a quantised block reproduced the key, every later quantised block is coded exactly.
            if (keyCheck && keySticky && *blockClass == kQmgQuantisedClass)
                *blockClass = kQmgExactClass;
            QmgTrial best;
            int mode = 0;
            bool quantised = false;
            for (;;) {
                quantised = blockClass != nullptr && plane.level != 0 && *blockClass == kQmgQuantisedClass;
                mode = BestTrial(plane, shape, bx, by, source, quantised, &best);
                if (keyCheck && *blockClass == kQmgQuantisedClass && QmgTrialHas(best, shape, plane.key)) {
                    keySticky = true;
                    *blockClass = kQmgExactClass;
                    continue;
                }
                break;
            }
            for (int dy = 0; dy < shape.height; ++dy)
                for (int dx = 0; dx < shape.width; ++dx)
                    plane.values[std::size_t(shape.y0 + dy) * plane.width + shape.x0 + dx] =
                        best.recon[std::size_t(dy * 4 + dx)];
            WriteBlock(plane, shape, mode, quantised, best, &streams);
        }
    }
    *raiseEscape = !plane.alpha && streams.suffixCoded < 2 * streams.escaped;

    streams.main.PadTo4();
    streams.classes.PadTo4();
    if (streams.words.size() % 2 != 0)
        streams.words.push_back(0);
    if (streams.main.overflow || streams.classes.overflow)
        return QmgFail(QMG_ERR_ENCODE_FAILED);
    const std::size_t mainLength = streams.main.Size();
    const std::size_t classLength = streams.classes.Size();
    const std::size_t total = std::size_t(leading) + 8 + mainLength + classLength + 2 * streams.words.size();
    part->assign(total, 0);
    std::uint8_t* out = part->data();
    const std::size_t classOffset = std::size_t(leading) + 8 + mainLength;
    const std::size_t wordOffset = classOffset + classLength;
    PutU32LE(out + leading, std::uint32_t(classOffset));
    PutU32LE(out + leading + 4, std::uint32_t(wordOffset));
    std::copy_n(mainBytes.data(), mainLength, out + leading + 8);
    std::copy_n(classBytes.data(), classLength, out + classOffset);
    for (std::size_t i = 0; i < streams.words.size(); ++i)
        PutU16LE(out + wordOffset + 2 * i, streams.words[i]);
    return true;
}

bool QmgCodeBlocks(QmgEncodeContext* c, std::vector<std::uint8_t>* image, bool* raw)
{
    std::copy(c->color565.begin(), c->color565.end(), c->blockPlane.begin());
    QmgBlockPlane colour;
    colour.values = c->blockPlane.data();
    colour.width = c->codedWidth;
    colour.height = c->height;
    colour.level = c->level;
    colour.classes = c->blockClasses.data();
    colour.keyEnabled = c->keyEnabled;
    colour.key = c->key565;
    colour.escapeMode = c->escape;
    bool raise = false;
    if (!QmgBlockCoder(colour, c->headerLength, image, &raise))
        return false;
    if (raise && !c->escape && c->animation == nullptr) {
        // The second pass codes the first pass's reconstruction, now in escape mode.
        c->escape = true;
        colour.escapeMode = true;
        if (!QmgBlockCoder(colour, c->headerLength, image, &raise))
            return false;
    }
    const std::size_t rawLength = std::size_t(c->headerLength) + c->Pixels() * 2;
    *raw = image->size() > rawLength;
    if (*raw) {
        image->assign(rawLength, 0);
        for (std::size_t i = 0; i < c->Pixels(); ++i)
            PutU16LE(image->data() + c->headerLength + 2 * i, c->blockPlane[i]);
    }
    if (c->hasAlpha || c->animation != nullptr)
        PutU32LE(image->data() + 12, std::uint32_t(image->size()));
    if (!c->hasAlpha)
        return true;
    QmgBlockPlane alpha;
    alpha.values = c->alphaPairs.data();
    alpha.width = c->AlphaStride() / 2;
    alpha.height = c->height;
    alpha.alpha = true;
    std::vector<std::uint8_t> alphaPart;
    bool unused = false;
    if (!QmgBlockCoder(alpha, 0, &alphaPart, &unused))
        return false;
    image->insert(image->end(), alphaPart.begin(), alphaPart.end());
    return true;
}
