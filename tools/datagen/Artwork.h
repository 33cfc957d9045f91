#pragma once

// The generator's drawing: palettes and motifs of the showcases, wallpapers, application icons
// and their glyphs, and the small helpers the chrome is built from. Everything is drawn with
// QPainter into 32-bit images from fixed numbers, so the same call gives the same pixels.

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QRectF>

#include <cstdint>
#include <string>
#include <string_view>

class QPainter;

// A small deterministic random source (xorshift), seeded by the caller.
class CRandom {
public:
    explicit CRandom(std::uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) { }
    std::uint32_t Next();
    double Unit() { return (Next() >> 8) / 16777216.0; } // [0, 1)
    double Range(double low, double high) { return low + (high - low) * Unit(); }

private:
    std::uint32_t m_state;
};

struct Palette {
    QColor top;     // wallpaper, upper colour
    QColor bottom;  // wallpaper, lower colour
    QColor accent;  // the showcase's main colour: icons, focus, bars
    QColor accent2; // its second colour
    QColor light;   // highlights and text on dark
    QColor dark;    // bars and text on light
};

enum class Motif { Petals, Bears, Caterpillar, Halloween, Sea, Lattice, Lines, Flags, Trucks, Drops };

struct ShowcaseStyle {
    std::string_view name;
    Palette palette;
    Motif motif;
    std::uint32_t seed;
};

// The styles of the five feature-phone showcases and of the six Pallatix showcases, by index.
const ShowcaseStyle& NonTouchShowcaseStyle(int index);
const ShowcaseStyle& PallatixShowcaseStyle(int index);

QColor Mix(const QColor& a, const QColor& b, double t);
QColor WithAlpha(const QColor& color, int alpha);
// The colour darkened (towards black) until white text on it reads: a contrast of 4.5:1 or more.
QColor UnderWhiteText(const QColor& color);
// White or near-black (0x1E2228), whichever reads better on the background.
QColor TextOn(const QColor& background);
// The same for a text on a part of an image: on the mean colour of its pixels there.
QColor TextOnImage(const QImage& image, const QRect& area);
// "0xRRGGBB" in lower case, as the Pallatix records hold colours.
std::string HexColor(const QColor& color);

// A new ARGB image filled with a colour (transparent by default).
QImage NewImage(int width, int height, const QColor& fill = QColor(0, 0, 0, 0));
// A painter with antialiasing on, for the generator's images.
void PrepareLightPainter(QPainter& painter);

// A wallpaper of the showcase; variant shifts the motif (animation frames, other sizes).
QImage Wallpaper(const ShowcaseStyle& style, int width, int height, int variant = 0);
// The image under a black veil of the opacity (0 to 255) when neither white nor near-black text
// would read on the area well enough for labels a few pixels high (a contrast of 8:1 on its mean
// colour): a mid-tone background made dark enough for white.
QImage VeiledForText(QImage image, const QRect& area, int alpha);
// A touch phone's wallpaper: its lower part shaded, where the dock's white titles stand.
QImage WithDockShade(QImage wallpaper);

// The pictures drawn on application icons and buttons.
enum class Glyph {
    Phone,
    Person,
    People,
    Envelope,
    Log,
    Note,
    Globe,
    Play,
    Folder,
    Calendar,
    Camera,
    Picture,
    Gear,
    Radio,
    Gamepad,
    Mic,
    Memo,
    Checklist,
    Calculator,
    Pin,
    Magnifier,
    Key,
    Clock,
    Share,
    PlayBox,
    Bubble,
    Book,
    News,
    Chat,
    Bag,
    Tv,
    Star,
    Cup,
    Cloud,
    Waves,
    Document,
    Sim,
    Home,
    Grid,
    Alarm,
    Plus,
    Bluetooth,
    Check,
    Back,
    Lock,
    Unlock,
};

// The glyph in box, in colour.
void DrawGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& color);

enum class IconLook { Plain, Focused, Unfocused };

// An application icon: a rounded tile in the showcase's colours, turned by hue, with the glyph.
QImage AppIcon(const ShowcaseStyle& style, Glyph glyph, int hueStep, int width, int height,
               IconLook look = IconLook::Plain);

// body framed by the one-pixel guide border of a nine-patch image: the stretchable band is what
// lies inside stretch (from each side of body), the content area what lies inside content.
QImage NinePatch(const QImage& body, const QMargins& stretch, const QMargins& content);

// A rounded bar with a soft vertical gradient of colour.
QImage GlossBar(int width, int height, const QColor& color, double radius = 0);
