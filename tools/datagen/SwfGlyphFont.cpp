#include "SwfGlyphFont.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

constexpr int kEmSquare = 1024;

} // namespace

CSwfGlyphFont::CSwfGlyphFont(const QFont& font, std::uint16_t id) : m_font(font), m_nId(id)
{
    m_font.setPixelSize(kEmSquare);
}

int CSwfGlyphFont::Glyph(QChar c)
{
    const auto found = m_index.find(c.unicode());
    if (found != m_index.end())
        return found->second;
    QPainterPath outline;
    outline.addText(0, 0, m_font, QString(c));
    CSwfShape glyph;
    glyph.Path(outline, 1);
    m_glyphs.push_back(glyph);
    m_advances.push_back(QFontMetricsF(m_font).horizontalAdvance(c));
    const int index = int(m_glyphs.size()) - 1;
    m_index.emplace(c.unicode(), index);
    return index;
}

SwfTextRun CSwfGlyphFont::Run(const QString& text, double x, double y, int height, const QColor& colour)
{
    SwfTextRun run;
    run.font = m_nId;
    run.colour = colour;
    run.height = height;
    run.x = x;
    run.y = y;
    for (QChar c : text.left(255)) {
        const int glyph = Glyph(c);
        run.glyphs.emplace_back(glyph, int(std::lround(m_advances[std::size_t(glyph)] * height / kEmSquare)));
    }
    return run;
}

double CSwfGlyphFont::Width(const QString& text, int height) const
{
    return QFontMetricsF(m_font).horizontalAdvance(text) * height / kEmSquare;
}

std::string CSwfGlyphFont::DefineFont() const
{
    return SwfDefineFont(m_nId, m_glyphs);
}
