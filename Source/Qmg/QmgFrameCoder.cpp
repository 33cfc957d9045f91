#include "Qmg/QmgFrameCoder.h"

#include "Qmg/QmgBitWriter.h"
#include "Qmg/QmgBlockCoder.h"
#include "Qmg/QmgBlockTrial.h"
#include "Qmg/QmgContext.h"
#include "Qmg/QmgPixelPreparation.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kMacroblock = 16;
constexpr int kWorstSearchCost = 195840; // 256 pixels of 3 x 255
constexpr int kInterVectorBits = 19, kInterStillBits = 4, kIntraBits = 1;

struct Vector {
    int dx = 0, dy = 0;
    int Length() const { return std::abs(dx) + std::abs(dy); }
    bool Zero() const { return dx == 0 && dy == 0; }
};

struct SubBlock {
    bool inside = false;    // its top-left value lies in the plane
    bool predicted = false; // wholly inside: coded with a mode; else stored as it is
    bool quantised = false;
    int mode = 0;
    QmgBlockShape shape;
    QmgTrial trial;
};

struct Candidate {
    bool inter = false;
    int cost = 0;
    std::uint16_t buffer[kMacroblock * kMacroblock] = {};
    SubBlock sub[16];
};

class FrameCoder {
public:
    FrameCoder(const QmgFramePlane& plane, QmgFrameStreams* streams)
        : m_plane(plane), m_streams(streams), m_bits(streams->bits)
    {
    }
    bool Run();

private:
    std::size_t At(int x, int y) const { return std::size_t(y) * m_plane.width + x; }
    bool Quantised(int x, int y) const
    {
        return !m_plane.alpha && m_plane.level != 0 &&
               m_plane.classes[std::size_t(y / 4) * ((m_plane.width + 3) / 4) + x / 4] == kQmgQuantisedClass;
    }
    int PixelCost(std::uint16_t a, std::uint16_t b, bool quantised) const;
    int SearchCost(int x0, int y0, int w, int h, Vector v, int limit, const bool* quantised) const;
    int Search(int x0, int y0, int w, int h, Vector* best) const;
    void CodeCandidate(int x0, int y0, int w, int h, Vector v, Candidate* candidate) const;
    void Write(int x0, int y0, Vector v, const Candidate& candidate);

    const QmgFramePlane& m_plane;
    QmgFrameStreams* m_streams;
    QmgBitWriter m_bits;
};

int FrameCoder::PixelCost(std::uint16_t a, std::uint16_t b, bool quantised) const
{
    if (m_plane.alpha)
        return std::abs((a >> 8) - (b >> 8)) + std::abs((a & 0xFF) - (b & 0xFF));
    const int dr = std::abs(QmgRed8(a) - QmgRed8(b));
    const int dg = std::abs(QmgGreen8(a) - QmgGreen8(b));
    const int db = std::abs(QmgBlue8(a) - QmgBlue8(b));
    return quantised ? dr / 16 + dg / 16 + db / 16 : dr / 8 + dg / 4 + db / 8;
}

// Cost of the macroblock's in-plane values against the previous frame at v; stops once above
// the limit, which no longer matters.
int FrameCoder::SearchCost(int x0, int y0, int w, int h, Vector v, int limit, const bool* quantised) const
{
    int cost = 0;
    for (int y = y0; y < y0 + h; ++y, quantised += kMacroblock) {
        const std::uint16_t* now = m_plane.current + At(x0, y);
        const std::uint16_t* before = m_plane.previous + At(x0 + v.dx, y + v.dy);
        for (int x = 0; x < w; ++x)
            cost += PixelCost(now[x], before[x], quantised[x]);
        if (cost > limit)
            break;
    }
    return cost;
}

// Exhaustive search over the displaced 16x16 blocks lying wholly inside the plane; ties go to
// the shorter vector.
int FrameCoder::Search(int x0, int y0, int w, int h, Vector* best) const
{
    int bestCost = kWorstSearchCost;
    *best = {};
    bool quantised[kMacroblock * kMacroblock];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            quantised[y * kMacroblock + x] = Quantised(x0 + x, y0 + y);
    for (int dy = 1 - m_plane.rangeY; dy <= m_plane.rangeY; ++dy) {
        if (y0 + dy < 0 || y0 + dy + kMacroblock - 1 >= m_plane.height)
            continue;
        for (int dx = 1 - m_plane.rangeX; dx <= m_plane.rangeX; ++dx) {
            if (x0 + dx < 0 || x0 + dx + kMacroblock - 1 >= m_plane.width)
                continue;
            const Vector v {dx, dy};
            if (bestCost == 0 && v.Length() >= best->Length())
                continue;
            const int cost = SearchCost(x0, y0, w, h, v, bestCost, quantised);
            if (cost < bestCost || (cost == bestCost && v.Length() < best->Length())) {
                bestCost = cost;
                *best = v;
            }
        }
    }
    return bestCost;
}

void FrameCoder::CodeCandidate(int x0, int y0, int w, int h, Vector v, Candidate* c) const
{
    const QmgBook book = m_plane.alpha ? QmgBook::Alpha : QmgBook::ExactColor;
    c->cost = c->inter ? (v.Zero() ? kInterStillBits : kInterVectorBits) : kIntraBits;
    const int modeBits = c->inter ? 3 : 2;
    std::uint16_t source[16];
    for (int s = 0; s < 16; ++s) {
        SubBlock& sub = c->sub[s];
        const int sx = x0 + (s % 4) * 4, sy = y0 + (s / 4) * 4;
        sub.inside = sx < x0 + w && sy < y0 + h;
        if (!sub.inside)
            continue;
        sub.shape = {sx, sy, std::min(4, x0 + w - sx), std::min(4, y0 + h - sy)};
        sub.predicted = sub.shape.width == 4 && sub.shape.height == 4;
        sub.quantised = Quantised(sx, sy);
        for (int dy = 0; dy < sub.shape.height; ++dy)
            for (int dx = 0; dx < sub.shape.width; ++dx)
                source[dy * 4 + dx] = m_plane.current[At(sx + dx, sy + dy)];
        if (!sub.predicted) {
            for (int i = 0; i < 16; ++i)
                sub.trial.recon[std::size_t(i)] = source[i];
            c->cost += 2;
        } else {
            int modes[5];
            int count = 0;
            const bool first = sx == 0 && sy == 0;
            if (first || (sx > 0 && sy > 0)) {
                modes[count++] = 0, modes[count++] = 1, modes[count++] = 2;
            } else {
                modes[count++] = sx == 0 ? 1 : 0;
            }
            if (c->inter)
                modes[count++] = 4, modes[count++] = 6;
            sub.mode = -1;
            QmgTrial trial;
            for (int m = 0; m < count; ++m) {
                const int mode = modes[m];
                auto at = [&](int x, int y, const std::uint16_t* recon) -> int {
                    if (x >= sx && y >= sy)
                        return recon[(y - sy) * 4 + (x - sx)];
                    if (x >= x0 && y >= y0)
                        return c->buffer[(y - y0) * kMacroblock + (x - x0)];
                    return m_plane.current[At(x, y)];
                };
                auto predict = [&](int x, int y, const std::uint16_t* recon) -> int {
                    switch (mode) {
                    case 0:
                        return x == 0 ? -1 : at(x - 1, y, recon);
                    case 1:
                        return y == 0 ? -1 : at(x, y - 1, recon);
                    case 2:
                        return x == 0 || y == 0 ? -1 : at(x - 1, y - 1, recon);
                    case 4:
                        return m_plane.previous[At(x, y)];
                    default:
                        return m_plane.previous[At(x + v.dx, y + v.dy)];
                    }
                };
                QmgRunTrial(sub.shape, source, sub.quantised, book, predict, &trial);
                if (sub.mode < 0 || trial.cost < sub.trial.cost) {
                    sub.trial = trial;
                    sub.mode = mode;
                    if (trial.allZero && (mode == 0 || mode == 4 || mode == 6)) {
                        sub.mode = mode == 0 ? 3 : mode == 4 ? 5 : 7;
                        break;
                    }
                }
            }
            c->cost += sub.trial.cost + modeBits;
        }
        for (int dy = 0; dy < sub.shape.height; ++dy)
            for (int dx = 0; dx < sub.shape.width; ++dx)
                c->buffer[(sy - y0 + dy) * kMacroblock + (sx - x0 + dx)] = sub.trial.recon[std::size_t(dy * 4 + dx)];
    }
}

void FrameCoder::Write(int x0, int y0, Vector v, const Candidate& c)
{
    if (c.inter) {
        m_bits.Put(0b10, 2);
        if (v.Zero()) {
            m_bits.Put(1, 1);
        } else {
            m_bits.Put(0, 1);
            m_bits.Put(std::uint32_t(v.dx + 127), 8);
            m_bits.Put(std::uint32_t(v.dy + 63), 7);
            m_bits.Put(0, 1);
        }
    } else {
        m_bits.Put(0, 1);
    }
    for (const SubBlock& sub : c.sub) {
        if (!sub.inside)
            continue;
        if (!sub.predicted) {
            for (int dy = 0; dy < sub.shape.height; ++dy)
                for (int dx = 0; dx < sub.shape.width; ++dx)
                    m_streams->escapes.push_back(sub.trial.recon[std::size_t(dy * 4 + dx)]);
            continue;
        }
        m_bits.Put(std::uint32_t(sub.mode), c.inter ? 3 : 2);
        if (!m_plane.alpha && m_plane.level != 0)
            m_bits.Put(sub.quantised ? 1 : 0, 1);
        if (sub.mode == 3 || sub.mode == 5 || sub.mode == 7)
            continue;
        for (int i = 0; i < 16; ++i) {
            const QmgPixelCode code = sub.trial.codes[std::size_t(i)];
            if (code.lengthClass == kQmgZeroClass) {
                m_bits.Put(1, 1);
                continue;
            }
            m_bits.Put(0, 1);
            m_bits.Put(code.lengthClass, 3);
            if (code.lengthClass == kQmgEscapeClass) {
                m_streams->escapes.push_back(sub.trial.recon[std::size_t(i)]);
            } else {
                m_bits.Put(code.suffix, code.lengthClass + 1);
            }
        }
    }
    for (int dy = 0; dy < kMacroblock; ++dy)
        for (int dx = 0; dx < kMacroblock; ++dx)
            if (x0 + dx < m_plane.width && y0 + dy < m_plane.height)
                m_plane.current[At(x0 + dx, y0 + dy)] = c.buffer[dy * kMacroblock + dx];
}

bool FrameCoder::Run()
{
    Candidate inter, intra;
    inter.inter = true;
    for (int y0 = 0; y0 < m_plane.height; y0 += kMacroblock) {
        for (int x0 = 0; x0 < m_plane.width; x0 += kMacroblock) {
            const int w = std::min(kMacroblock, m_plane.width - x0);
            const int h = std::min(kMacroblock, m_plane.height - y0);
            const bool whole = w == kMacroblock && h == kMacroblock;
            for (;;) {
                Vector v;
                const int cost = Search(x0, y0, w, h, &v);
                if (whole && cost == 0) {
                    if (v.Zero()) {
                        m_bits.Put(0b11, 2);
                    } else {
                        m_bits.Put(0b100, 3);
                        m_bits.Put(std::uint32_t(v.dx + 127), 8);
                        m_bits.Put(std::uint32_t(v.dy + 63), 7);
                        m_bits.Put(1, 1);
                    }
                    for (int dy = 0; dy < kMacroblock; ++dy)
                        std::copy_n(m_plane.previous + At(x0 + v.dx, y0 + dy + v.dy), kMacroblock,
                                    m_plane.current + At(x0, y0 + dy));
                    break;
                }
                CodeCandidate(x0, y0, w, h, v, &intra);
                if (whole)
                    CodeCandidate(x0, y0, w, h, v, &inter);
                const Candidate& chosen = whole && inter.cost < intra.cost ? inter : intra;
                bool reclassified = false;
                if (!m_plane.alpha && m_plane.keyEnabled && m_plane.level != 0) {
                    for (const SubBlock& sub : chosen.sub) {
                        if (!sub.inside || !sub.quantised || !QmgTrialHas(sub.trial, sub.shape, m_plane.key))
                            continue;
                        m_plane.classes[std::size_t(sub.shape.y0 / 4) * ((m_plane.width + 3) / 4) + sub.shape.x0 / 4] =
                            kQmgExactClass;
                        reclassified = true;
                    }
                }
                if (reclassified)
                    continue;
                Write(x0, y0, v, chosen);
                break;
            }
        }
    }
    m_bits.PadTo4();
    m_bits.Finish();
    if (m_bits.overflow)
        return false;
    if (m_streams->escapes.size() % 2 != 0)
        m_streams->escapes.push_back(0);
    return true;
}

void AppendEscapes(const QmgFrameStreams& streams, std::vector<std::uint8_t>* out)
{
    out->insert(out->end(), streams.bits.begin(), streams.bits.end());
    for (std::uint16_t value : streams.escapes)
        AppendU16LE(*out, value);
}

} // namespace

bool QmgCodeFrameDifference(const QmgFramePlane& plane, QmgFrameStreams* streams)
{
    const std::size_t macroblocks = std::size_t((plane.width + 15) / 16) * std::size_t((plane.height + 15) / 16);
    // Worst case per macroblock: 19 + 16 x (3 + 1 + 16 x 11) bits, 256 escapes.
    streams->bits.assign(macroblocks * 363 + 8, 0);
    streams->escapes.clear();
    streams->escapes.reserve(macroblocks * 256 + 2);
    FrameCoder coder(plane, streams);
    return coder.Run() || QmgFail(QMG_ERR_ENCODE_FAILED);
}

bool QmgCodeAnimationFrame(QmgEncodeContext* c, std::vector<std::uint8_t>* image, bool* raw)
{
    QmgAnimation* animation = c->animation;
    if (c->codedWidth != animation->width || c->height != animation->height) {
        QmgFail(QMG_ERR_FRAME_SIZE);
        return QmgFail(QMG_ERR_ENCODE_FAILED);
    }
    if (animation->framesDone >= animation->frameCount)
        return QmgFail(QMG_ERR_ENCODE_FAILED);
    if (animation->framesDone == 0) {
        if (!QmgCodeBlocks(c, image, raw))
            return false;
        animation->prevColor = c->blockPlane;
        if (c->hasAlpha)
            animation->prevAlpha = c->alphaPairs;
        return true;
    }
    const std::size_t pixels = c->Pixels();
    std::copy(c->color565.begin(), c->color565.end(), c->blockPlane.begin());
    QmgFramePlane colour;
    colour.current = c->blockPlane.data();
    colour.previous = animation->prevColor.data();
    colour.width = c->codedWidth;
    colour.height = c->height;
    colour.level = c->level;
    colour.classes = c->blockClasses.data();
    colour.keyEnabled = c->keyEnabled;
    colour.key = c->key565;
    colour.rangeX = animation->rangeX;
    colour.rangeY = animation->rangeY;
    QmgFrameStreams streams;
    if (!QmgCodeFrameDifference(colour, &streams))
        return false;
    image->assign(kQmgFrameHeaderLength + 8, 0);
    PutU32LE(image->data() + kQmgFrameHeaderLength, std::uint32_t(image->size() + streams.bits.size()));
    AppendEscapes(streams, image);
    const std::size_t rawLength = kQmgFrameHeaderLength + pixels * 2;
    *raw = image->size() > rawLength;
    if (*raw) {
        image->assign(rawLength, 0);
        for (std::size_t i = 0; i < pixels; ++i)
            PutU16LE(image->data() + kQmgFrameHeaderLength + 2 * i, c->blockPlane[i]);
    }
    PutU32LE(image->data() + 12, std::uint32_t(image->size()));
    animation->prevColor = c->blockPlane;
    if (!c->hasAlpha)
        return true;

    QmgFramePlane alpha;
    alpha.current = c->alphaPairs.data();
    alpha.previous = animation->prevAlpha.data();
    alpha.width = c->AlphaStride() / 2;
    alpha.height = c->height;
    alpha.alpha = true;
    alpha.rangeX = animation->rangeX;
    alpha.rangeY = animation->rangeY;
    if (!QmgCodeFrameDifference(alpha, &streams))
        return false;
    const std::size_t start = image->size();
    image->resize(start + 8, 0);
    PutU32LE(image->data() + start + 4, std::uint32_t(8 + streams.bits.size()));
    AppendEscapes(streams, image);
    PutU32LE(image->data() + start, std::uint32_t(image->size() - start));
    animation->prevAlpha = c->alphaPairs;
    return true;
}
