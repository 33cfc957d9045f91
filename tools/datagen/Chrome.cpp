#include "Chrome.h"

#include "Artwork.h"
#include "Platform/StringTable.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace {

namespace names = DataFolderNames;

constexpr int kSkinNameFirstId = names::kSkinFirstId;

// Base colours of the fifty skins, in name order ("Aqua", "Bud", ... "Default Orange").
constexpr unsigned kSkinBases[names::kSkinCount] = {
    0x1CA7B8, 0x8CC63F, 0x8D7B5A, 0x5B5F97, 0x5C8DB8, 0xB8233F, 0x6B4226, 0xA3B8E6, 0x4C3C8C, 0xF28E1C,
    0x1B2440, 0xD2A65A, 0x4E9A3A, 0xC77DDB, 0x7E3FB5, 0x9AA5B1, 0x3FA34D, 0xC9A227, 0x5DAA2E, 0xE8368F,
    0xD6336C, 0xF25C05, 0x7FB800, 0xE8D12A, 0xE0245E, 0xF28DB2, 0x3F7FD9, 0x18D1A3, 0x16325C, 0x7A5230,
    0xF57C00, 0xE46A12, 0x7B3FA0, 0x4F6D7A, 0x7B1E3A, 0xC41E3A, 0xB0305A, 0x8E98A3, 0x4AA3E0, 0xA9C8E0,
    0x76B852, 0x21A0C4, 0x3D7A3D, 0xE0457B, 0x6FA8C6, 0x9A6A3C, 0xD8B43C, 0x2F6FBF, 0x3A9A4E, 0xE3772B,
};

int K(int value, ScreenSize lcd)
{
    return std::max(1, int(std::lround(value * lcd.width / 240.0)));
}

QColor Dark(const QColor& color, double t)
{
    return Mix(color, QColor(0, 0, 0), t);
}
QColor Light(const QColor& color, double t)
{
    return Mix(color, QColor(255, 255, 255), t);
}

QImage Painted(int width, int height, const std::function<void(QPainter&, QRectF)>& draw)
{
    QImage image = NewImage(width, height);
    QPainter painter(&image);
    PrepareLightPainter(painter);
    painter.setPen(Qt::NoPen);
    draw(painter, QRectF(0, 0, width, height));
    return image;
}

QImage GlyphTile(int width, int height, Glyph glyph, const QColor& color, double fraction = 0.7)
{
    return Painted(width, height, [&](QPainter& p, QRectF r) {
        const double side = std::min(r.width(), r.height()) * fraction;
        DrawGlyph(p, glyph, QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side), color);
    });
}

// Digits as seven-segment bars: crisp at any size and the same on every machine.
void DrawSegmentDigit(QPainter& p, int digit, const QRectF& box, const QColor& color)
{
    static constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const double w = box.width();
    const double h = box.height();
    const double t = std::max(1.0, w * 0.18);
    const QRectF bars[7] = {
        {box.left() + t / 2, box.top(), w - t, t},                 // a
        {box.right() - t, box.top() + t / 2, t, h / 2 - t / 2},    // b
        {box.right() - t, box.top() + h / 2, t, h / 2 - t / 2},    // c
        {box.left() + t / 2, box.bottom() - t, w - t, t},          // d
        {box.left(), box.top() + h / 2, t, h / 2 - t / 2},         // e
        {box.left(), box.top() + t / 2, t, h / 2 - t / 2},         // f
        {box.left() + t / 2, box.top() + h / 2 - t / 2, w - t, t}, // g
    };
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (int s = 0; s < 7; ++s) {
        if (kSegments[digit % 10] & (1u << s))
            p.drawRoundedRect(bars[s], t / 2, t / 2);
    }
}

// "12:45" in segment digits across the box.
void DrawClock(QPainter& p, const QRectF& box, const QColor& color)
{
    const int digits[4] = {1, 2, 4, 5};
    const double dw = box.width() / 4.6;
    double x = box.left();
    for (int i = 0; i < 4; ++i) {
        DrawSegmentDigit(p, digits[i], QRectF(x, box.top(), dw * 0.8, box.height()), color);
        x += dw;
        if (i == 1) {
            const double r = std::max(1.0, dw * 0.1);
            p.drawEllipse(QPointF(x + dw * 0.2, box.top() + box.height() * 0.3), r, r);
            p.drawEllipse(QPointF(x + dw * 0.2, box.top() + box.height() * 0.7), r, r);
            x += dw * 0.6;
        }
    }
}

QImage Battery(int width, int height, double fill, const QColor& frame, const QColor& inside)
{
    return Painted(width, height, [&](QPainter& p, QRectF r) {
        const double nub = std::max(2.0, r.width() * 0.08);
        const QRectF body(r.left() + 0.5, r.top() + r.height() * 0.12, r.width() - nub - 1, r.height() * 0.76);
        p.setPen(QPen(frame, std::max(1.0, r.height() * 0.09)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(body, 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(frame);
        p.drawRect(QRectF(body.right(), r.top() + r.height() * 0.35, nub, r.height() * 0.3));
        const QRectF level = body.adjusted(2, 2, -2, -2);
        p.setBrush(inside);
        p.drawRect(QRectF(level.left(), level.top(), level.width() * fill, level.height()));
    });
}

QImage SignalBars(int width, int height, int bars, const QColor& on, const QColor& off)
{
    return Painted(width, height, [&](QPainter& p, QRectF r) {
        const double w = r.width() / 5.0;
        for (int b = 0; b < 5; ++b) {
            const double h = r.height() * (0.3 + 0.175 * b);
            p.setBrush(b < bars ? on : off);
            p.drawRoundedRect(QRectF(r.left() + b * w + w * 0.15, r.bottom() - h, w * 0.7, h), 1, 1);
        }
    });
}

QImage Gradient(int width, int height, const QColor& top, const QColor& bottom, double radius = 0)
{
    return Painted(width, height, [&](QPainter& p, QRectF r) {
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        p.setBrush(fill);
        if (radius > 0)
            p.drawRoundedRect(r, radius, radius);
        else
            p.drawRect(r);
    });
}

// A band of gradient from top to top + height in an image that is transparent above it: the
// quick panel's notification area, drawn over the whole panel after its labels.
QImage Band(int width, int top, int height, const QColor& upper, const QColor& lower)
{
    return Painted(width, top + height, [&](QPainter& p, QRectF r) {
        const QRectF band(0, top, r.width(), height);
        QLinearGradient fill(band.topLeft(), band.bottomLeft());
        fill.setColorAt(0, upper);
        fill.setColorAt(1, lower);
        p.setBrush(fill);
        p.drawRect(band);
    });
}

// A small keyboard picture for the input screen.
QImage Keyboard(ScreenSize lcd)
{
    return Painted(lcd.width, lcd.height, [&](QPainter& p, QRectF r) {
        p.fillRect(r, QColor(0xF4, 0xF5, 0xF7));
        const double top = r.height() * 0.52;
        p.fillRect(QRectF(0, top, r.width(), r.height() - top), QColor(0x2B, 0x2F, 0x36));
        const int rows[] = {10, 9, 7};
        const double keyH = (r.height() - top) / 4.6;
        for (int row = 0; row < 3; ++row) {
            const double keyW = r.width() / 10.0;
            const double x0 = (r.width() - rows[row] * keyW) / 2;
            for (int k = 0; k < rows[row]; ++k) {
                p.setBrush(QColor(0x4A, 0x50, 0x5A));
                p.drawRoundedRect(QRectF(x0 + k * keyW + 2, top + 6 + row * (keyH + 4), keyW - 4, keyH), 3, 3);
            }
        }
        p.setBrush(QColor(0x4A, 0x50, 0x5A));
        p.drawRoundedRect(QRectF(r.width() * 0.25, top + 6 + 3 * (keyH + 4), r.width() * 0.5, keyH), 3, 3);
        p.setBrush(QColor(0xD5, 0xDA, 0xE2));
        p.drawRoundedRect(QRectF(8, 8 + r.height() * 0.08, r.width() - 16, r.height() * 0.3), 4, 4);
    });
}

QImage ListPicture(int width, int height, int rows, const QColor& accent)
{
    return Painted(width, height, [&](QPainter& p, QRectF r) {
        p.fillRect(r, QColor(255, 255, 255));
        const double rowH = r.height() / rows;
        for (int i = 0; i < rows; ++i) {
            const double y = i * rowH;
            p.setBrush(Light(accent, 0.55));
            p.drawEllipse(QPointF(rowH * 0.55, y + rowH / 2), rowH * 0.3, rowH * 0.3);
            p.setBrush(QColor(0x44, 0x48, 0x50));
            p.drawRoundedRect(QRectF(rowH * 1.1, y + rowH * 0.3, r.width() * (0.35 + 0.05 * (i % 4)), rowH * 0.16), 2,
                              2);
            p.setBrush(QColor(0xA0, 0xA6, 0xB0));
            p.drawRoundedRect(QRectF(rowH * 1.1, y + rowH * 0.58, r.width() * 0.25, rowH * 0.12), 2, 2);
            p.setBrush(QColor(0xE3, 0xE6, 0xEB));
            p.drawRect(QRectF(0, y + rowH - 1, r.width(), 1));
        }
    });
}

QImage Widget(int index, ScreenSize lcd)
{
    const QColor base = QColor::fromHsv((index * 67 + 200) % 360, 120, 220, 220);
    return Painted(K(110, lcd), K(80, lcd), [&](QPainter& p, QRectF r) {
        p.setBrush(WithAlpha(QColor(0x10, 0x14, 0x1C), 150));
        p.drawRoundedRect(r, r.height() * 0.15, r.height() * 0.15);
        const Glyph glyphs[] = {Glyph::Clock, Glyph::Cloud, Glyph::Calendar, Glyph::Note, Glyph::Memo};
        const double side = r.height() * 0.55;
        DrawGlyph(p, glyphs[index % 5], QRectF(r.left() + r.height() * 0.2, r.center().y() - side / 2, side, side),
                  base);
        // The clock takes what the glyph leaves of the width, so its last digit stays on the widget.
        const double clockLeft = r.left() + r.height() * 0.8;
        DrawClock(p,
                  QRectF(clockLeft, r.center().y() - r.height() * 0.15, r.right() - clockLeft - r.height() * 0.08,
                         r.height() * 0.3),
                  QColor(255, 255, 255, 230));
    });
}

QImage NumberedDot(int number, int size, const QColor& color, bool focused)
{
    return Painted(size, size, [&](QPainter& p, QRectF r) {
        p.setBrush(focused ? color : WithAlpha(QColor(255, 255, 255), 110));
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        if (focused && number > 0) {
            p.setBrush(QColor(255, 255, 255));
            const double d = r.width() * 0.14;
            for (int k = 0; k < number; ++k) {
                const double a = k * 2 * 3.14159265 / number;
                p.drawEllipse(r.center() + QPointF(std::cos(a), std::sin(a)) * (number > 1 ? r.width() * 0.22 : 0), d,
                              d);
            }
        }
    });
}

QImage NinePatchButton(int size, const QColor& color)
{
    const QImage body = GlossBar(size, size, color, size * 0.25);
    const int edge = size / 3;
    return NinePatch(body, QMargins(edge, edge, edge, edge), QMargins(edge / 2, edge / 2, edge / 2, edge / 2));
}

const QColor kStatusBlue(0x1B, 0x2D, 0x4F);

using HandsetDraw = QImage (*)(ScreenSize);

struct HandsetPiece {
    std::string_view name;
    HandsetDraw draw;
};

#define PIECE(name, ...)                                                                                               \
    {                                                                                                                  \
        name, []([[maybe_unused]] ScreenSize lcd) -> QImage { __VA_ARGS__ }                                            \
    }

const HandsetPiece kPallatix3Pieces[] = {
    PIECE("PallatixBG.png", return Gradient(lcd.width, lcd.height, QColor(255, 255, 255), QColor(0xE6, 0xE9, 0xEF));),
    PIECE("TimeImage.png", return Painted(K(40, lcd), K(14, lcd),
                                          [](QPainter& p, QRectF r) { DrawClock(p, r, QColor(255, 255, 255)); });),
    PIECE("StatusBarVertical_Default.png", return StatusBar(lcd.width, K(24, lcd), kStatusBlue);),
    PIECE("StatusBarHorizontal_Default.png", return StatusBar(lcd.height, K(24, lcd), kStatusBlue);),
    PIECE("StatusBarVerticalIdle_Default.png", return StatusBar(lcd.width, K(24, lcd), WithAlpha(kStatusBlue, 110));),
    PIECE("StatusBarHorizontalIdle_Default.png",
          return StatusBar(lcd.height, K(24, lcd), WithAlpha(kStatusBlue, 110));),
    PIECE("Edit_Button.png", return ButtonImage(K(40, lcd), K(20, lcd), QColor(0x3E, 0x5C, 0x8C), false);),
    PIECE("Page_Focus_01.png", return NumberedDot(1, K(16, lcd), QColor(0x4C, 0x9A, 0xE8), true);),
    PIECE("Page_Focus_02.png", return NumberedDot(2, K(16, lcd), QColor(0x4C, 0x9A, 0xE8), true);),
    PIECE("Page_Focus_03.png", return NumberedDot(3, K(16, lcd), QColor(0x4C, 0x9A, 0xE8), true);),
    PIECE("Page_Focus_04.png", return NumberedDot(4, K(16, lcd), QColor(0x4C, 0x9A, 0xE8), true);),
    PIECE("Page_Focus_05.png", return NumberedDot(5, K(16, lcd), QColor(0x4C, 0x9A, 0xE8), true);),
    PIECE("Page_Focus_06.png", return NumberedDot(6, K(16, lcd), QColor(0x4C, 0x9A, 0xE8), true);),
    PIECE("Page_Unfocus.png", return NumberedDot(0, K(16, lcd), QColor(0x4C, 0x9A, 0xE8), false);),
    PIECE("ShortCutmenu_BG.png",
          return Gradient(lcd.width, K(70, lcd), QColor(0x30, 0x36, 0x42, 200), QColor(0x10, 0x12, 0x18, 230));),
    PIECE("widget_01.png", return Widget(0, lcd);),
    PIECE("widget_02.png", return Widget(1, lcd);),
    PIECE("widget_03.png", return Widget(2, lcd);),
    PIECE("widget_04.png", return Widget(3, lcd);),
    PIECE("widget_05.png", return Widget(4, lcd);),
    PIECE("Softkey_Add.png", return GlyphTile(K(24, lcd), K(24, lcd), Glyph::Plus, QColor(255, 255, 255));),
    PIECE("Softkey_Zoom.png", return GlyphTile(K(24, lcd), K(24, lcd), Glyph::Magnifier, QColor(255, 255, 255));),
    PIECE("TabLeftLighting.png",
          return Gradient(K(10, lcd), K(36, lcd), QColor(255, 255, 255, 160), QColor(255, 255, 255, 20));),
    PIECE("TabRightLighting.png",
          return Gradient(K(10, lcd), K(36, lcd), QColor(255, 255, 255, 160), QColor(255, 255, 255, 20));),
    PIECE("VerticalInputMode.png", return Keyboard(lcd);),
    PIECE("MorePanel_Menu_Press.png", return GlossBar(K(70, lcd), K(44, lcd), QColor(255, 255, 255, 200), K(8, lcd));),
    PIECE("Quickpanel_BG.png", return Gradient(lcd.width, lcd.height * 55 / 100, QColor(0x1A, 0x1E, 0x26, 240),
                                               QColor(0x2C, 0x32, 0x3E, 240));),
    PIECE("Quickpanel_Press.png", return GlossBar(lcd.width / 3, K(56, lcd), QColor(255, 255, 255, 200));),
    // The notifications begin below the row of switches ("QuickpanelNotiStartYPos").
    PIECE("Quickpanel_Noti.png",
          return Band(lcd.width, K(90, lcd), K(70, lcd), QColor(0x34, 0x3B, 0x48), QColor(0x22, 0x27, 0x30));),
    PIECE("Idle_Normal.png", return GlyphTile(80, 80, Glyph::Home, QColor(0x3E, 0x5C, 0x8C), 0.6);),
    PIECE("Idle_Pressed.png", return GlyphTile(80, 80, Glyph::Home, QColor(0xE8, 0x7A, 0x2E), 0.6);),
    PIECE("Menu_Normal.png", return GlyphTile(80, 80, Glyph::Grid, QColor(0x3E, 0x5C, 0x8C), 0.6);),
    PIECE("Menu_Pressed.png", return GlyphTile(80, 80, Glyph::Grid, QColor(0xE8, 0x7A, 0x2E), 0.6);),
    PIECE("List_Normal.png", return GlyphTile(80, 80, Glyph::Log, QColor(0x3E, 0x5C, 0x8C), 0.6);),
    PIECE("List_Pressed.png", return GlyphTile(80, 80, Glyph::Log, QColor(0xE8, 0x7A, 0x2E), 0.6);),
    PIECE("00_button_normal_bg.9.png", return NinePatchButton(K(36, lcd), QColor(0x4C, 0x9A, 0xE8));),
    PIECE("00_button_gray_bg.9.png", return NinePatchButton(K(36, lcd), QColor(0xB8, 0xBE, 0xC8));),
    // KEL3 only.
    PIECE("StatusBarVertical_KEL3.png", return StatusBar(lcd.width, K(24, lcd), QColor(0x00, 0x2F, 0x67));),
    PIECE("StatusBarHorizontal_KEL3.png", return StatusBar(lcd.height, K(24, lcd), QColor(0x00, 0x2F, 0x67));),
    // Dark under its white label on any wallpaper.
    PIECE("Edit_Button_Idle.png", return ButtonImage(K(40, lcd), K(20, lcd), QColor(0, 0, 0, 150), false);),
    PIECE("Page_Focus_01_Idle.png", return NumberedDot(1, K(14, lcd), QColor(255, 255, 255, 230), true);),
    PIECE("Page_Focus_02_Idle.png", return NumberedDot(2, K(14, lcd), QColor(255, 255, 255, 230), true);),
    PIECE("Page_Focus_03_Idle.png", return NumberedDot(3, K(14, lcd), QColor(255, 255, 255, 230), true);),
    PIECE("Page_Focus_04_Idle.png", return NumberedDot(4, K(14, lcd), QColor(255, 255, 255, 230), true);),
    PIECE("Page_Focus_05_Idle.png", return NumberedDot(5, K(14, lcd), QColor(255, 255, 255, 230), true);),
    PIECE("Page_Unfocus_Idle.png", return NumberedDot(0, K(14, lcd), QColor(255, 255, 255), false);),
    PIECE("ShortCutMenu_Mainmenu_BG.png",
          return Gradient(lcd.width, K(62, lcd), QColor(255, 255, 255), QColor(0xD8, 0xDD, 0xE6));),
    PIECE("ShortCutMenu_Mainmenu_Pressed_BG.png",
          return Gradient(lcd.width / 3, K(62, lcd), QColor(255, 255, 255), QColor(0xC8, 0xCE, 0xD8));),
    PIECE("ShortCutMenu_Mainmenu_Line.png",
          return Gradient(std::max(2, K(2, lcd)), K(50, lcd), QColor(255, 255, 255, 40), QColor(255, 255, 255, 200));),
    // Dark enough under the white dock titles on any wallpaper.
    PIECE("ShortCutMenu_Idle_BG.png",
          return Gradient(lcd.width, K(62, lcd), QColor(0x20, 0x24, 0x2C, 200), QColor(0x08, 0x0A, 0x0E, 235));),
    PIECE("ShortCutMenu_Idle_Line.png",
          return Gradient(std::max(2, K(2, lcd)), K(50, lcd), QColor(255, 255, 255, 20), QColor(255, 255, 255, 140));),
    PIECE("Mainmenu_Icon_top_BG.png",
          return Gradient(K(78, lcd), K(50, lcd), QColor(255, 255, 255), QColor(0xDD, 0xE2, 0xEA), K(8, lcd));),
    PIECE("Mainmenu_Icon_bottom_BG.png",
          return Gradient(K(78, lcd), K(22, lcd), QColor(0xEE, 0xF1, 0xF5), QColor(0xD2, 0xD8, 0xE2), K(6, lcd));),
};

QImage LockClock(ScreenSize lcd)
{
    return Painted(lcd.width, lcd.height, [&](QPainter& p, QRectF r) {
        const QRectF panel(r.width() * 0.08, r.height() * 0.12, r.width() * 0.84, r.height() * 0.2);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(panel, panel.height() * 0.2, panel.height() * 0.2);
        DrawClock(
            p,
            panel.adjusted(panel.width() * 0.12, panel.height() * 0.18, -panel.width() * 0.12, -panel.height() * 0.18),
            QColor(255, 255, 255, 235));
        const QRectF slider(r.width() * 0.12, r.height() * 0.84, r.width() * 0.76, r.height() * 0.07);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(slider, slider.height() / 2, slider.height() / 2);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QRectF(slider.left() + 3, slider.top() + 3, slider.height() - 6, slider.height() - 6));
        DrawGlyph(p, Glyph::Lock,
                  QRectF(slider.right() - slider.height(), slider.top() + slider.height() * 0.15, slider.height() * 0.7,
                         slider.height() * 0.7),
                  QColor(255, 255, 255, 200));
    });
}

const HandsetPiece kPallatix4Pieces[] = {
    PIECE("PallatixBG.png", return Gradient(lcd.width, lcd.height, QColor(255, 255, 255), QColor(0xEC, 0xEF, 0xF4));),
    PIECE("PallatixBGCloudy.png", return Painted(lcd.width, lcd.height,
                                                 [](QPainter& p, QRectF r) {
                                                     QLinearGradient fill(r.topLeft(), r.bottomLeft());
                                                     // Dark enough under the white titles on any wallpaper.
                                                     fill.setColorAt(0, QColor(0, 0, 0, 150));
                                                     fill.setColorAt(0.5, QColor(0, 0, 0, 110));
                                                     fill.setColorAt(1, QColor(0, 0, 0, 200));
                                                     p.fillRect(r, fill);
                                                     p.setBrush(QColor(255, 255, 255, 22));
                                                     for (int k = 0; k < 5; ++k)
                                                         p.drawEllipse(QPointF(r.width() * (0.1 + 0.2 * k),
                                                                               r.height() * (0.2 + 0.15 * (k % 3))),
                                                                       r.width() * 0.3, r.width() * 0.12);
                                                 });),
    PIECE("StatusBarVertical.png", return StatusBar(lcd.width, K(24, lcd), QColor(0x0B, 0x0E, 0x14, 200));),
    PIECE("StatusBarHorizontal.png", return StatusBar(lcd.height, K(24, lcd), QColor(0x0B, 0x0E, 0x14, 200));),
    PIECE("PageDotFocus.png", return PageDot(K(10, lcd), QColor(255, 255, 255), true);),
    PIECE("PageDotUnfocus.png", return PageDot(K(10, lcd), QColor(255, 255, 255), false);),
    PIECE("PageBoxFocus.png", return GlyphTile(K(14, lcd), K(10, lcd), Glyph::Home, QColor(255, 255, 255), 0.95);),
    PIECE("PageBoxUnfocus.png",
          return GlyphTile(K(14, lcd), K(10, lcd), Glyph::Home, QColor(255, 255, 255, 120), 0.95);),
    PIECE("LockscreenClock.png", return LockClock(lcd);),
    PIECE("ContactsHeaderBG.png",
          return Gradient(lcd.width, K(44, lcd), QColor(255, 255, 255), QColor(0xE2, 0xE6, 0xEC));),
    PIECE("ContactsHeaderButton.png", return ButtonImage(K(56, lcd), K(28, lcd), QColor(255, 255, 255), false);),
    PIECE("ContactsListTop.png", return Gradient(lcd.width, K(6, lcd), QColor(0, 0, 0, 60), QColor(0, 0, 0, 0));),
    PIECE("ContactsListBottom.png", return Gradient(lcd.width, K(6, lcd), QColor(0, 0, 0, 0), QColor(0, 0, 0, 60));),
    PIECE("ContactsFooterBG.png",
          return Gradient(lcd.width, K(50, lcd), QColor(255, 255, 255), QColor(0xDA, 0xDF, 0xE6));),
    PIECE("ContactsFooterTab.png",
          return ButtonImage(lcd.width / 3 - K(4, lcd), K(40, lcd), QColor(255, 255, 255), false);),
    PIECE("MessagesFooterButton.png", return ButtonImage(K(44, lcd), K(30, lcd), QColor(255, 255, 255), false);),
    PIECE("MessagesFooterSegmentLeft.png", return ButtonImage(K(80, lcd), K(30, lcd), QColor(255, 255, 255), false);),
    PIECE("MessagesFooterSegmentRight.png", return ButtonImage(K(80, lcd), K(30, lcd), QColor(255, 255, 255), true);),
    PIECE("MessagesList.png", return ListPicture(lcd.width, lcd.height * 6 / 10, 6, QColor(0x38, 0xA3, 0xD1));),
    PIECE("MyFilesFooterButton.png", return ButtonImage(K(50, lcd), K(34, lcd), QColor(255, 255, 255), false);),
    PIECE("MyFilesList.png", return ListPicture(lcd.width, lcd.height * 6 / 10, 7, QColor(0xE4, 0x9A, 0x2E));),
    PIECE("Idle_Normal.png", return GlyphTile(80, 80, Glyph::Home, QColor(0x3E, 0x5C, 0x8C), 0.6);),
    PIECE("Idle_Pressed.png", return GlyphTile(80, 80, Glyph::Home, QColor(0xE8, 0x7A, 0x2E), 0.6);),
    PIECE("Menu_Normal.png", return GlyphTile(80, 80, Glyph::Grid, QColor(0x3E, 0x5C, 0x8C), 0.6);),
    PIECE("Menu_Pressed.png", return GlyphTile(80, 80, Glyph::Grid, QColor(0xE8, 0x7A, 0x2E), 0.6);),
    PIECE("List_Normal.png", return GlyphTile(80, 80, Glyph::Log, QColor(0x3E, 0x5C, 0x8C), 0.6);),
    PIECE("List_Pressed.png", return GlyphTile(80, 80, Glyph::Log, QColor(0xE8, 0x7A, 0x2E), 0.6);),
    PIECE("00_button_normal_bg.9.png", return NinePatchButton(K(36, lcd), QColor(0x4C, 0x9A, 0xE8));),
    PIECE("00_button_gray_bg.9.png", return NinePatchButton(K(36, lcd), QColor(0xB8, 0xBE, 0xC8));),
};

// Feature-phone chrome is drawn for a 240-wide screen; the renderers scale it.
// The outline drawn over the signal bars: five rising bar frames in one colour.
QImage SignalOutline(const QColor& colour)
{
    return Painted(24, 16, [colour](QPainter& p, QRectF r) {
        const double w = r.width() / 5.0;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, 1));
        for (int b = 0; b < 5; ++b) {
            const double h = r.height() * (0.3 + 0.175 * b);
            p.drawRect(QRectF(b * w + w * 0.15, r.bottom() - h, w * 0.7, h - 0.5));
        }
    });
}

const HandsetPiece kNonTouchPieces[] = {
    PIECE("RSSIImage.png", return SignalBars(24, 16, 5, QColor(255, 255, 255), QColor(255, 255, 255));),
    PIECE("RSSIWhiteOutline.png", return SignalOutline(QColor(255, 255, 255, 200));),
    PIECE("RSSIBlackOutline.png", return SignalOutline(QColor(0, 0, 0, 200));),
    PIECE("TimeAndBatteryImage.png", return Painted(64, 16,
                                                    [](QPainter& p, QRectF) {
                                                        DrawClock(p, QRectF(0, 2, 34, 12), QColor(255, 255, 255));
                                                        p.drawImage(QPointF(38, 0),
                                                                    Battery(26, 16, 0.75, QColor(255, 255, 255),
                                                                            QColor(0x7C, 0xE0, 0x6A)));
                                                    });),
    PIECE("CenterCheck.png", return GlyphTile(24, 24, Glyph::Check, QColor(255, 255, 255), 0.8);),
    PIECE("AnimationStyle.png", return Painted(200, 64,
                                               [](QPainter& p, QRectF r) {
                                                   p.setBrush(QColor(255, 255, 255, 40));
                                                   p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 10, 10);
                                                   for (int k = 0; k < 4; ++k)
                                                       DrawGlyph(p, Glyph::Envelope,
                                                                 QRectF(16 + k * 44, 12 + (k % 2) * 6, 36, 36),
                                                                 QColor(255, 255, 255, 90 + 50 * k));
                                               });),
};

#undef PIECE

template <std::size_t N>
QImage Find(const HandsetPiece (&pieces)[N], std::string_view file, ScreenSize lcd)
{
    for (const HandsetPiece& piece : pieces) {
        if (piece.name == file)
            return piece.draw(lcd);
    }
    return {};
}

} // namespace

SkinColors SkinColorsOf(int skin)
{
    const unsigned value = kSkinBases[std::clamp(skin, 0, names::kSkinCount - 1)];
    const QColor base((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    // Headers, tabs and soft keys carry white titles.
    const QColor readable = UnderWhiteText(base);
    return {readable, Light(base, 0.82), QColor(255, 255, 255)};
}

int SkinIndexOf(std::string_view name)
{
    for (int i = 0; i < names::kSkinCount; ++i) {
        if (ResourceString(kSkinNameFirstId + i) == name)
            return i;
    }
    return -1;
}

QImage SkinImage(std::string_view file, const SkinColors& colors, ScreenSize lcd)
{
    const QColor base = colors.base;
    // Low enough to be stretched to any list row's height.
    const int bar = K(24, lcd);
    const auto patch = [](const QImage& body, int edge) {
        return NinePatch(body, QMargins(edge, edge, edge, edge), QMargins(edge, 2, edge, 2));
    };
    if (file == "TabBG.9.png")
        return patch(Gradient(K(40, lcd), bar, Dark(base, 0.25), Dark(base, 0.45)), K(6, lcd));
    if (file == "TabFocusBG.9.png")
        return patch(Gradient(K(40, lcd), bar, Light(base, 0.25), base, K(4, lcd)), K(8, lcd));
    if (file == "StatusBarBGHeader.9.png")
        return patch(Gradient(K(40, lcd), bar, Light(base, 0.15), Dark(base, 0.15)), K(4, lcd));
    if (file == "StatusBarBGTitlePage.9.png")
        return patch(Gradient(K(40, lcd), K(30, lcd), colors.light, Light(base, 0.6)), K(4, lcd));
    if (file == "MorePanelBG.9.png")
        return patch(Gradient(K(60, lcd), K(120, lcd), WithAlpha(Dark(base, 0.35), 235),
                              WithAlpha(Dark(base, 0.6), 245), K(10, lcd)),
                     K(14, lcd));
    if (file == "MorePanelBGClosed.png" || file == "MorePanelBGPressed.png") {
        const bool pressed = file == "MorePanelBGPressed.png";
        return Painted(K(60, lcd), K(16, lcd), [&](QPainter& p, QRectF r) {
            p.setBrush(pressed ? Light(base, 0.3) : Dark(base, 0.35));
            p.drawRoundedRect(r.adjusted(0, 0, 0, r.height() * 0.5), r.height() * 0.5, r.height() * 0.5);
            p.setBrush(colors.text);
            p.drawRoundedRect(
                QRectF(r.center().x() - r.width() * 0.2, r.height() * 0.4, r.width() * 0.4, r.height() * 0.18), 2, 2);
        });
    }
    if (file == "SoftKeyLeftText.png" || file == "SoftKeyRightText.png")
        return ButtonImage(K(78, lcd), K(40, lcd), base, false);
    if (file == "SoftKeyLeftIcon.png" || file == "SoftKeyRightIcon.png")
        return ButtonImage(K(52, lcd), K(40, lcd), Dark(base, 0.15), false);
    return {};
}

QImage NonTouchHandsetImage(std::string_view file)
{
    return Find(kNonTouchPieces, file, {240, 320});
}
QImage Pallatix3HandsetImage(std::string_view file, ScreenSize lcd)
{
    return Find(kPallatix3Pieces, file, lcd);
}
QImage Pallatix4HandsetImage(std::string_view file, ScreenSize lcd)
{
    return Find(kPallatix4Pieces, file, lcd);
}

QImage BatteryIcon(int level, int width, int height, const Palette& palette)
{
    const double fill = std::clamp((level - 1) / 5.0, 0.06, 1.0);
    const QColor inside = level <= 1   ? QColor(0xE5, 0x48, 0x48)
                          : level == 2 ? QColor(0xF2, 0xB1, 0x34)
                                       : palette.accent2;
    return Battery(width, height, fill, palette.light, inside);
}

QImage SignalIcon(int kind, int width, int height, const Palette& palette)
{
    if (kind <= 5)
        return SignalBars(width, height, kind, palette.light, WithAlpha(palette.light, 70));
    const Glyph glyphs[] = {Glyph::Star, Glyph::Magnifier, Glyph::Sim, Glyph::Lock};
    return GlyphTile(width, height, glyphs[std::clamp(kind - 6, 0, 3)], palette.light, 0.95);
}

QImage StatusBar(int width, int height, const QColor& color)
{
    return Gradient(width, height, Light(color, 0.12), Dark(color, 0.25));
}

QImage ButtonImage(int width, int height, const QColor& color, bool pressed)
{
    return Painted(width, height, [&](QPainter& p, QRectF r) {
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, pressed ? Dark(color, 0.12) : Light(color, 0.22));
        fill.setColorAt(1, pressed ? Light(color, 0.1) : Dark(color, 0.12));
        p.setPen(QPen(Dark(color, 0.35), 1));
        p.setBrush(fill);
        const double radius = std::min(r.width(), r.height()) * 0.22;
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    });
}

QImage PageDot(int size, const QColor& color, bool focused)
{
    return Painted(size, size, [&](QPainter& p, QRectF r) {
        p.setBrush(focused ? color : WithAlpha(color, 90));
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
    });
}
