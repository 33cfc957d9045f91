#pragma once

// Text for the generated movies: the outlines of the characters a movie uses, taken from one of
// the generator's fonts, as a glyph font tag, and runs of text laid out with its advances.

#include "Swf.h"

#include <QFont>
#include <QString>

#include <map>

class CSwfGlyphFont {
public:
    // id: the font's character id in the movie.
    CSwfGlyphFont(const QFont& font, std::uint16_t id);

    // A line of text with its baseline's left end at (x, y) twips, height in twips.
    SwfTextRun Run(const QString& text, double x, double y, int height, const QColor& colour);
    // The width of a line at a height, in twips.
    double Width(const QString& text, int height) const;
    // The font tag of every character used so far; define it after the last Run and before the
    // text tags are placed.
    std::string DefineFont() const;

private:
    int Glyph(QChar c);

    QFont m_font; // at the em square's size
    std::vector<CSwfShape> m_glyphs;
    std::vector<double> m_advances; // em units
    std::map<char16_t, int> m_index;
    std::uint16_t m_nId;
};
