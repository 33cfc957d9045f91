#include "Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kPi = 3.14159265358979323846;

QColor Rgb(unsigned value)
{
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

Palette MakePalette(unsigned top, unsigned bottom, unsigned accent, unsigned accent2, unsigned light, unsigned dark)
{
    return {Rgb(top), Rgb(bottom), Rgb(accent), Rgb(accent2), Rgb(light), Rgb(dark)};
}

const ShowcaseStyle kNonTouchStyles[] = {
    {"Default", MakePalette(0x2B5F9E, 0x0E2547, 0x3C8DE0, 0x7FD1F2, 0xEAF4FF, 0x0B1B33), Motif::Petals, 11},
    {"Bear", MakePalette(0xF6D8AE, 0xD99A5B, 0x8B5A2B, 0xE07A5F, 0xFFF6E8, 0x4A2C14), Motif::Bears, 23},
    {"GreenCaterpillar", MakePalette(0xC9EBA0, 0x5FA34A, 0x3E8E2F, 0xF2C14E, 0xF7FFEA, 0x1F4A17), Motif::Caterpillar,
     37},
    {"Halloween", MakePalette(0x3B1F5C, 0x120A1F, 0xF28C28, 0x9B5DE5, 0xFFE8CC, 0x0B0612), Motif::Halloween, 41},
    {"Sea", MakePalette(0x64C8E8, 0x0B4F7C, 0x1A8FC4, 0xF7D488, 0xEFFBFF, 0x06304C), Motif::Sea, 53},
};

const ShowcaseStyle kPallatixStyles[] = {
    {"Default", MakePalette(0x3A4E8C, 0x101829, 0x4C7BD9, 0x5FD3C8, 0xEEF2FF, 0x0A0F1E), Motif::Petals, 61},
    {"Lattice", MakePalette(0xE9ECF2, 0xB8C2D6, 0x5B6C94, 0xE76F51, 0xFFFFFF, 0x222B3D), Motif::Lattice, 67},
    {"Line", MakePalette(0x1F2933, 0x0B1015, 0x2EC4B6, 0xFF9F1C, 0xF1FAF9, 0x05080A), Motif::Lines, 71},
    {"National flags", MakePalette(0xF4F1E8, 0xD9D2C0, 0xC0392B, 0x2856A3, 0xFFFFFF, 0x1B1B1B), Motif::Flags, 79},
    {"Truck", MakePalette(0x8ED1F5, 0xF2E6C9, 0xE4572E, 0x29335C, 0xFFFDF5, 0x1E2230), Motif::Trucks, 83},
    {"Waterdrop", MakePalette(0x7BC4E2, 0x1D4E6E, 0x38A3D1, 0xB8F2FF, 0xF2FCFF, 0x0A2233), Motif::Drops, 97},
};

QPointF At(const QRectF& r, double x, double y)
{
    return {r.left() + r.width() * x, r.top() + r.height() * y};
}
QRectF Part(const QRectF& r, double x, double y, double w, double h)
{
    return {r.left() + r.width() * x, r.top() + r.height() * y, r.width() * w, r.height() * h};
}

void FillGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(r, gradient);
}

// --- Wallpaper motifs -------------------------------------------------------------------------

void DrawPetals(QPainter& p, const QRectF& r, const Palette& c, CRandom& random)
{
    const double unit = std::min(r.width(), r.height());
    for (int i = 0; i < 7; ++i) {
        const QPointF centre = At(r, random.Range(-0.1, 1.1), random.Range(0.0, 1.0));
        const double radius = unit * random.Range(0.18, 0.5);
        QRadialGradient glow(centre, radius);
        glow.setColorAt(0, WithAlpha(i % 2 ? c.accent2 : c.accent, 110));
        glow.setColorAt(1, WithAlpha(c.accent, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(centre, radius, radius);
    }
    // Two soft waves across the lower half.
    for (int band = 0; band < 2; ++band) {
        QPainterPath wave;
        const double base = r.top() + r.height() * (0.62 + 0.14 * band);
        wave.moveTo(r.left(), base);
        for (int k = 0; k <= 24; ++k) {
            const double x = r.left() + r.width() * k / 24.0;
            wave.lineTo(x, base + unit * 0.05 * std::sin(k * 0.55 + band * 1.7 + random.Unit() * 0.2));
        }
        wave.lineTo(r.right(), r.bottom());
        wave.lineTo(r.left(), r.bottom());
        p.setBrush(WithAlpha(band ? c.accent2 : c.accent, 70 + 40 * band));
        p.drawPath(wave);
    }
}

void DrawBear(QPainter& p, const QPointF& centre, double size, const Palette& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    p.drawEllipse(centre + QPointF(-size * 0.62, -size * 0.62), size * 0.3, size * 0.3);
    p.drawEllipse(centre + QPointF(size * 0.62, -size * 0.62), size * 0.3, size * 0.3);
    p.drawEllipse(centre, size, size * 0.9);
    p.setBrush(Mix(c.accent, c.light, 0.55));
    p.drawEllipse(centre + QPointF(0, size * 0.3), size * 0.42, size * 0.32);
    p.setBrush(c.dark);
    p.drawEllipse(centre + QPointF(-size * 0.35, -size * 0.12), size * 0.1, size * 0.12);
    p.drawEllipse(centre + QPointF(size * 0.35, -size * 0.12), size * 0.1, size * 0.12);
    p.drawEllipse(centre + QPointF(0, size * 0.18), size * 0.13, size * 0.09);
    p.setBrush(WithAlpha(c.accent2, 150));
    p.drawEllipse(centre + QPointF(-size * 0.6, size * 0.15), size * 0.14, size * 0.09);
    p.drawEllipse(centre + QPointF(size * 0.6, size * 0.15), size * 0.14, size * 0.09);
}

void DrawBears(QPainter& p, const QRectF& r, const Palette& c, CRandom& random)
{
    const double unit = std::min(r.width(), r.height());
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
        p.setBrush(WithAlpha(c.light, 90));
        const QPointF dot = At(r, random.Unit(), random.Unit());
        p.drawEllipse(dot, unit * 0.02, unit * 0.02);
    }
    p.setBrush(WithAlpha(c.accent2, 60));
    p.drawEllipse(At(r, 0.5, 1.05), r.width() * 0.9, r.height() * 0.35);
    DrawBear(p, At(r, 0.5, 0.62), unit * 0.26, c);
    DrawBear(p, At(r, 0.16, 0.2), unit * 0.09, c);
    DrawBear(p, At(r, 0.86, 0.3), unit * 0.07, c);
}

void DrawCaterpillar(QPainter& p, const QRectF& r, const Palette& c, CRandom& random)
{
    const double unit = std::min(r.width(), r.height());
    p.setPen(Qt::NoPen);
    // Leaves.
    for (int i = 0; i < 5; ++i) {
        QPainterPath leaf;
        const QPointF base = At(r, random.Range(0.0, 1.0), random.Range(0.05, 0.45));
        const double size = unit * random.Range(0.12, 0.24);
        leaf.moveTo(base);
        leaf.quadTo(base + QPointF(size, -size * 0.8), base + QPointF(size * 1.8, 0));
        leaf.quadTo(base + QPointF(size, size * 0.8), base);
        p.setBrush(WithAlpha(Mix(c.accent, c.light, 0.3), 120));
        p.drawPath(leaf);
    }
    // The caterpillar: segments along a gentle curve.
    const int segments = 7;
    for (int k = segments - 1; k >= 0; --k) {
        const double t = k / double(segments - 1);
        const QPointF centre = At(r, 0.18 + 0.62 * t, 0.72 - 0.06 * std::sin(t * kPi * 2));
        const double radius = unit * (k == segments - 1 ? 0.1 : 0.082);
        p.setBrush(k % 2 ? c.accent : Mix(c.accent, c.light, 0.25));
        p.drawEllipse(centre, radius, radius);
        if (k == segments - 1) {
            p.setBrush(c.light);
            p.drawEllipse(centre + QPointF(radius * 0.35, -radius * 0.2), radius * 0.28, radius * 0.28);
            p.setBrush(c.dark);
            p.drawEllipse(centre + QPointF(radius * 0.45, -radius * 0.2), radius * 0.13, radius * 0.13);
            p.setBrush(c.accent2);
            p.drawEllipse(centre + QPointF(radius * 0.1, -radius * 1.05), radius * 0.16, radius * 0.16);
            p.drawEllipse(centre + QPointF(radius * 0.7, -radius * 0.95), radius * 0.16, radius * 0.16);
        }
    }
}

void DrawHalloween(QPainter& p, const QRectF& r, const Palette& c, CRandom& random)
{
    const double unit = std::min(r.width(), r.height());
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        p.setBrush(WithAlpha(c.light, 60 + int(random.Unit() * 140)));
        const double size = unit * random.Range(0.004, 0.012);
        p.drawEllipse(At(r, random.Unit(), random.Range(0.0, 0.6)), size, size);
    }
    // Moon.
    p.setBrush(Mix(c.light, c.accent, 0.15));
    p.drawEllipse(At(r, 0.74, 0.18), unit * 0.14, unit * 0.14);
    p.setBrush(WithAlpha(c.top, 220));
    p.drawEllipse(At(r, 0.79, 0.15), unit * 0.12, unit * 0.12);
    // Hills and pumpkins.
    p.setBrush(c.dark);
    p.drawEllipse(At(r, 0.3, 1.0), r.width() * 0.7, r.height() * 0.2);
    p.drawEllipse(At(r, 0.9, 1.02), r.width() * 0.5, r.height() * 0.16);
    const QPointF pumpkins[] = {At(r, 0.32, 0.8), At(r, 0.66, 0.84)};
    for (int i = 0; i < 2; ++i) {
        const double size = unit * (i ? 0.1 : 0.14);
        const QPointF centre = pumpkins[i];
        p.setBrush(c.accent);
        p.drawEllipse(centre + QPointF(-size * 0.45, 0), size * 0.6, size * 0.75);
        p.drawEllipse(centre + QPointF(size * 0.45, 0), size * 0.6, size * 0.75);
        p.setBrush(Mix(c.accent, c.light, 0.2));
        p.drawEllipse(centre, size * 0.6, size * 0.8);
        p.setBrush(Mix(c.accent2, c.dark, 0.3));
        p.drawRect(QRectF(centre.x() - size * 0.08, centre.y() - size * 1.05, size * 0.16, size * 0.3));
        p.setBrush(c.dark);
        QPainterPath face;
        face.moveTo(centre + QPointF(-size * 0.35, -size * 0.15));
        face.lineTo(centre + QPointF(-size * 0.2, -size * 0.35));
        face.lineTo(centre + QPointF(-size * 0.05, -size * 0.15));
        face.moveTo(centre + QPointF(size * 0.05, -size * 0.15));
        face.lineTo(centre + QPointF(size * 0.2, -size * 0.35));
        face.lineTo(centre + QPointF(size * 0.35, -size * 0.15));
        face.moveTo(centre + QPointF(-size * 0.4, size * 0.2));
        face.quadTo(centre + QPointF(0, size * 0.55), centre + QPointF(size * 0.4, size * 0.2));
        face.quadTo(centre + QPointF(0, size * 0.35), centre + QPointF(-size * 0.4, size * 0.2));
        p.drawPath(face);
    }
}

void DrawFish(QPainter& p, const QPointF& centre, double size, const QColor& color, bool left)
{
    const double d = left ? -1 : 1;
    QPainterPath fish;
    fish.moveTo(centre + QPointF(d * size, 0));
    fish.quadTo(centre + QPointF(0, -size * 0.6), centre + QPointF(-d * size * 0.6, 0));
    fish.lineTo(centre + QPointF(-d * size, -size * 0.4));
    fish.lineTo(centre + QPointF(-d * size, size * 0.4));
    fish.lineTo(centre + QPointF(-d * size * 0.6, 0));
    fish.quadTo(centre + QPointF(0, size * 0.6), centre + QPointF(d * size, 0));
    p.setBrush(color);
    p.drawPath(fish);
}

void DrawSea(QPainter& p, const QRectF& r, const Palette& c, CRandom& random)
{
    const double unit = std::min(r.width(), r.height());
    p.setPen(Qt::NoPen);
    // Light rays.
    for (int i = 0; i < 4; ++i) {
        QPainterPath ray;
        const double x = r.left() + r.width() * (0.1 + 0.25 * i);
        ray.moveTo(x, r.top());
        ray.lineTo(x + r.width() * 0.12, r.top());
        ray.lineTo(x + r.width() * 0.02, r.top() + r.height() * 0.7);
        ray.lineTo(x - r.width() * 0.1, r.top() + r.height() * 0.7);
        p.setBrush(WithAlpha(c.light, 28));
        p.drawPath(ray);
    }
    for (int i = 0; i < 14; ++i) {
        const double size = unit * random.Range(0.008, 0.025);
        p.setPen(QPen(WithAlpha(c.light, 150), std::max(1.0, size * 0.3)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(At(r, random.Unit(), random.Unit()), size, size);
    }
    p.setPen(Qt::NoPen);
    DrawFish(p, At(r, 0.3, 0.45), unit * 0.09, c.accent2, false);
    DrawFish(p, At(r, 0.72, 0.3), unit * 0.06, Mix(c.accent2, c.light, 0.4), true);
    DrawFish(p, At(r, 0.6, 0.6), unit * 0.05, c.accent, true);
    // Sand and weeds.
    p.setBrush(Mix(c.accent2, c.bottom, 0.3));
    p.drawEllipse(At(r, 0.5, 1.08), r.width() * 0.8, r.height() * 0.14);
    for (int i = 0; i < 6; ++i) {
        QPainterPath weed;
        const QPointF foot = At(r, 0.08 + 0.17 * i, 0.98);
        weed.moveTo(foot);
        weed.cubicTo(foot + QPointF(unit * 0.06, -unit * 0.12), foot + QPointF(-unit * 0.06, -unit * 0.2),
                     foot + QPointF(unit * 0.02, -unit * 0.3));
        p.setPen(
            QPen(WithAlpha(Mix(c.accent, QColor(40, 160, 90), 0.6), 200), unit * 0.018, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(weed);
    }
    p.setPen(Qt::NoPen);
}

void DrawLattice(QPainter& p, const QRectF& r, const Palette& c, CRandom& random)
{
    const double unit = std::min(r.width(), r.height());
    const double step = unit * 0.16;
    for (double y = r.top() - step; y < r.bottom() + step; y += step) {
        for (double x = r.left() - step; x < r.right() + step; x += step) {
            const int shade = int(random.Unit() * 4);
            QPainterPath diamond;
            diamond.moveTo(x, y - step * 0.45);
            diamond.lineTo(x + step * 0.45, y);
            diamond.lineTo(x, y + step * 0.45);
            diamond.lineTo(x - step * 0.45, y);
            diamond.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(shade == 0 ? WithAlpha(c.accent2, 120) : WithAlpha(c.accent, 25 + shade * 25));
            p.drawPath(diamond);
        }
    }
    p.setPen(QPen(WithAlpha(c.light, 160), std::max(1.0, unit * 0.006)));
    for (double d = -r.height(); d < r.width() + r.height(); d += step) {
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d - r.height(), r.bottom()));
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
    }
    p.setPen(Qt::NoPen);
}

void DrawLines(QPainter& p, const QRectF& r, const Palette& c, CRandom& random)
{
    const double unit = std::min(r.width(), r.height());
    for (int i = 0; i < 16; ++i) {
        const double y = r.top() + r.height() * random.Range(0.05, 0.95);
        const double thickness = unit * random.Range(0.004, 0.03);
        const QColor color = i % 3 == 0 ? c.accent2 : c.accent;
        p.setPen(QPen(WithAlpha(color, 80 + int(random.Unit() * 150)), thickness, Qt::SolidLine, Qt::RoundCap));
        const double x0 = r.left() + r.width() * random.Range(-0.3, 0.5);
        p.drawLine(QPointF(x0, y), QPointF(x0 + r.width() * random.Range(0.4, 1.2), y - r.height() * 0.15));
    }
    p.setPen(Qt::NoPen);
}

void DrawFlags(QPainter& p, const QRectF& r, const Palette& c, CRandom& random)
{
    const QColor colors[] = {c.accent, c.accent2, QColor(0xF2, 0xC1, 0x4E), QColor(0x2E, 0x8B, 0x57), c.dark};
    const double unit = std::min(r.width(), r.height());
    for (int row = 0; row < 3; ++row) {
        const double y0 = r.top() + r.height() * (0.12 + 0.3 * row);
        QPainterPath string;
        string.moveTo(r.left() - 10, y0);
        string.quadTo(r.center().x(), y0 + unit * 0.12, r.right() + 10, y0);
        p.setPen(QPen(WithAlpha(c.dark, 120), std::max(1.0, unit * 0.005)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(string);
        p.setPen(Qt::NoPen);
        const int flags = 7;
        for (int k = 0; k < flags; ++k) {
            const double t = (k + 0.5) / flags;
            const QPointF top = string.pointAtPercent(t);
            const double w = r.width() / flags * 0.62;
            const QColor color = colors[int(random.Unit() * 5)];
            QPainterPath flag;
            flag.moveTo(top - QPointF(w / 2, 0));
            flag.lineTo(top + QPointF(w / 2, 0));
            flag.lineTo(top + QPointF(0, w * 1.1));
            flag.closeSubpath();
            p.setBrush(color);
            p.drawPath(flag);
            p.setBrush(WithAlpha(c.light, 160));
            p.drawRect(QRectF(top.x() - w / 2, top.y() + w * 0.16, w, w * 0.12));
        }
    }
}

void DrawTruck(QPainter& p, const QPointF& base, double size, const Palette& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    p.drawRoundedRect(QRectF(base.x() - size, base.y() - size * 0.9, size * 1.35, size * 0.75), size * 0.06,
                      size * 0.06);
    p.setBrush(c.accent2);
    p.drawRoundedRect(QRectF(base.x() + size * 0.42, base.y() - size * 0.68, size * 0.55, size * 0.53), size * 0.1,
                      size * 0.1);
    p.setBrush(c.light);
    p.drawRoundedRect(QRectF(base.x() + size * 0.62, base.y() - size * 0.6, size * 0.28, size * 0.2), size * 0.04,
                      size * 0.04);
    for (double x : {-0.65, -0.2, 0.7}) {
        p.setBrush(c.dark);
        p.drawEllipse(QPointF(base.x() + size * x, base.y() - size * 0.1), size * 0.16, size * 0.16);
        p.setBrush(c.light);
        p.drawEllipse(QPointF(base.x() + size * x, base.y() - size * 0.1), size * 0.06, size * 0.06);
    }
}

void DrawTrucks(QPainter& p, const QRectF& r, const Palette& c, CRandom& random)
{
    const double unit = std::min(r.width(), r.height());
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(WithAlpha(c.light, 200));
        const QPointF centre = At(r, random.Unit(), random.Range(0.05, 0.35));
        const double size = unit * random.Range(0.05, 0.09);
        p.drawEllipse(centre, size * 1.6, size);
        p.drawEllipse(centre + QPointF(size, -size * 0.4), size, size * 0.8);
    }
    p.setBrush(Mix(c.bottom, c.accent2, 0.15));
    p.drawRect(Part(r, 0, 0.7, 1, 0.3));
    p.setBrush(Mix(c.dark, c.bottom, 0.2));
    p.drawRect(Part(r, 0, 0.74, 1, 0.12));
    p.setBrush(c.light);
    for (int k = 0; k < 8; ++k)
        p.drawRect(Part(r, k / 7.0 - 0.03, 0.795, 0.06, 0.012));
    DrawTruck(p, At(r, 0.45, 0.77), unit * 0.28, c);
}

void DrawDrops(QPainter& p, const QRectF& r, const Palette& c, CRandom& random)
{
    const double unit = std::min(r.width(), r.height());
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 22; ++i) {
        const QPointF centre = At(r, random.Unit(), random.Unit());
        const double size = unit * random.Range(0.02, 0.09);
        QPainterPath drop;
        drop.moveTo(centre + QPointF(0, -size * 1.6));
        drop.cubicTo(centre + QPointF(size * 0.4, -size * 0.9), centre + QPointF(size, -size * 0.3),
                     centre + QPointF(size, size * 0.2));
        drop.arcTo(QRectF(centre.x() - size, centre.y() - size * 0.8, size * 2, size * 2), 0, -180);
        drop.cubicTo(centre + QPointF(-size, -size * 0.3), centre + QPointF(-size * 0.4, -size * 0.9),
                     centre + QPointF(0, -size * 1.6));
        QLinearGradient fill(centre - QPointF(size, size), centre + QPointF(size, size));
        fill.setColorAt(0, WithAlpha(c.light, 170));
        fill.setColorAt(1, WithAlpha(c.accent, 120));
        p.setBrush(fill);
        p.drawPath(drop);
        p.setBrush(WithAlpha(QColor(255, 255, 255), 180));
        p.drawEllipse(centre + QPointF(-size * 0.35, -size * 0.05), size * 0.18, size * 0.28);
    }
}

void DrawMotif(QPainter& p, const QRectF& r, const ShowcaseStyle& style, CRandom& random)
{
    const Palette& c = style.palette;
    switch (style.motif) {
    case Motif::Petals:
        DrawPetals(p, r, c, random);
        break;
    case Motif::Bears:
        DrawBears(p, r, c, random);
        break;
    case Motif::Caterpillar:
        DrawCaterpillar(p, r, c, random);
        break;
    case Motif::Halloween:
        DrawHalloween(p, r, c, random);
        break;
    case Motif::Sea:
        DrawSea(p, r, c, random);
        break;
    case Motif::Lattice:
        DrawLattice(p, r, c, random);
        break;
    case Motif::Lines:
        DrawLines(p, r, c, random);
        break;
    case Motif::Flags:
        DrawFlags(p, r, c, random);
        break;
    case Motif::Trucks:
        DrawTrucks(p, r, c, random);
        break;
    case Motif::Drops:
        DrawDrops(p, r, c, random);
        break;
    }
}

// --- Glyphs, drawn in a box of 100 x 100 units ------------------------------------------------

void RoundRect(QPainterPath& path, double x, double y, double w, double h, double radius)
{
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
}

void Ring(QPainterPath& path, double cx, double cy, double outer, double inner)
{
    path.addEllipse(QPointF(cx, cy), outer, outer);
    path.addEllipse(QPointF(cx, cy), inner, inner);
}

QPainterPath PersonPath(double cx, double scale)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, 34), 14 * scale, 14 * scale);
    path.moveTo(cx - 26 * scale, 82);
    path.cubicTo(cx - 26 * scale, 54, cx + 26 * scale, 54, cx + 26 * scale, 82);
    path.closeSubpath();
    return path;
}

QPainterPath ClockPath(bool bells)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    Ring(path, 50, 54, 34, 27);
    path.addRect(47, 32, 6, 24);
    path.addRect(47, 51, 20, 6);
    if (bells) {
        path.addEllipse(QPointF(24, 20), 10, 10);
        path.addEllipse(QPointF(76, 20), 10, 10);
    }
    return path;
}

// The filled outline of a glyph. Shapes that need holes use the odd-even rule.
QPainterPath GlyphPath(Glyph glyph)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    switch (glyph) {
    case Glyph::Phone:
        path.moveTo(26, 14);
        path.lineTo(40, 14);
        path.lineTo(46, 32);
        path.lineTo(37, 40);
        path.cubicTo(42, 52, 48, 58, 60, 63);
        path.lineTo(68, 54);
        path.lineTo(86, 60);
        path.lineTo(86, 74);
        path.cubicTo(80, 86, 66, 88, 52, 80);
        path.cubicTo(36, 70, 24, 56, 16, 40);
        path.cubicTo(12, 28, 16, 18, 26, 14);
        break;
    case Glyph::Person:
        return PersonPath(50, 1.0);
    case Glyph::People: {
        path = PersonPath(38, 0.9);
        path.setFillRule(Qt::WindingFill);
        path.addPath(PersonPath(64, 0.8).translated(0, 4));
        return path;
    }
    case Glyph::Envelope:
        RoundRect(path, 14, 26, 72, 50, 6);
        path.moveTo(18, 30);
        path.lineTo(50, 56);
        path.lineTo(82, 30);
        path.lineTo(82, 36);
        path.lineTo(50, 62);
        path.lineTo(18, 36);
        path.closeSubpath();
        break;
    case Glyph::Log:
        for (int k = 0; k < 3; ++k) {
            path.addEllipse(QPointF(22, 28 + k * 22), 6, 6);
            RoundRect(path, 34, 24 + k * 22, 50, 8, 4);
        }
        break;
    case Glyph::Note:
        path.addEllipse(QPointF(34, 72), 13, 10);
        path.addEllipse(QPointF(70, 64), 13, 10);
        path.addRect(42, 22, 6, 50);
        path.addRect(78, 14, 6, 50);
        path.moveTo(42, 22);
        path.lineTo(84, 14);
        path.lineTo(84, 26);
        path.lineTo(42, 34);
        path.closeSubpath();
        path.setFillRule(Qt::WindingFill);
        break;
    case Glyph::Globe:
        Ring(path, 50, 50, 36, 30);
        path.addEllipse(QPointF(50, 50), 14, 30);
        path.addEllipse(QPointF(50, 50), 9, 30);
        path.addRect(14, 47, 72, 6);
        break;
    case Glyph::Play:
        path.moveTo(32, 20);
        path.lineTo(80, 50);
        path.lineTo(32, 80);
        path.closeSubpath();
        break;
    case Glyph::Folder:
        path.moveTo(14, 28);
        path.lineTo(40, 28);
        path.lineTo(46, 36);
        path.lineTo(86, 36);
        path.lineTo(86, 78);
        path.lineTo(14, 78);
        path.closeSubpath();
        break;
    case Glyph::Calendar:
        RoundRect(path, 16, 22, 68, 62, 8);
        path.addRect(22, 40, 56, 38);
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col)
                path.addRect(28 + col * 17, 46 + row * 15, 10, 9);
        path.addRect(30, 14, 8, 16);
        path.addRect(62, 14, 8, 16);
        break;
    case Glyph::Camera:
        RoundRect(path, 12, 32, 76, 48, 8);
        path.addRect(36, 24, 28, 12);
        Ring(path, 50, 56, 17, 10);
        break;
    case Glyph::Picture:
        RoundRect(path, 14, 22, 72, 56, 6);
        path.addRect(20, 28, 60, 44);
        path.moveTo(22, 70);
        path.lineTo(42, 46);
        path.lineTo(56, 62);
        path.lineTo(64, 54);
        path.lineTo(78, 70);
        path.closeSubpath();
        path.addEllipse(QPointF(66, 38), 6, 6);
        break;
    case Glyph::Gear:
        for (int k = 0; k < 8; ++k) {
            const double a = k * kPi / 4;
            path.addPolygon(QPolygonF({QPointF(50 + 38 * std::cos(a - 0.2), 50 + 38 * std::sin(a - 0.2)),
                                       QPointF(50 + 38 * std::cos(a + 0.2), 50 + 38 * std::sin(a + 0.2)),
                                       QPointF(50 + 26 * std::cos(a + 0.32), 50 + 26 * std::sin(a + 0.32)),
                                       QPointF(50 + 26 * std::cos(a - 0.32), 50 + 26 * std::sin(a - 0.32))}));
        }
        path.setFillRule(Qt::WindingFill);
        path.addEllipse(QPointF(50, 50), 28, 28);
        {
            QPainterPath hole;
            hole.addEllipse(QPointF(50, 50), 11, 11);
            return path.subtracted(hole);
        }
    case Glyph::Radio:
        RoundRect(path, 14, 36, 72, 46, 8);
        Ring(path, 36, 59, 13, 7);
        path.addRect(58, 48, 20, 5);
        path.addRect(58, 60, 20, 5);
        path.moveTo(26, 36);
        path.lineTo(70, 14);
        path.lineTo(72, 19);
        path.lineTo(34, 36);
        path.closeSubpath();
        break;
    case Glyph::Gamepad:
        RoundRect(path, 10, 34, 80, 38, 19);
        path.addRect(24, 48, 18, 6);
        path.addRect(30, 42, 6, 18);
        path.addEllipse(QPointF(66, 46), 5, 5);
        path.addEllipse(QPointF(76, 56), 5, 5);
        break;
    case Glyph::Mic:
        RoundRect(path, 38, 12, 24, 46, 12);
        path.setFillRule(Qt::WindingFill);
        path.moveTo(26, 44);
        path.cubicTo(26, 76, 74, 76, 74, 44);
        path.lineTo(68, 44);
        path.cubicTo(68, 68, 32, 68, 32, 44);
        path.closeSubpath();
        path.addRect(47, 68, 6, 14);
        path.addRect(34, 82, 32, 6);
        break;
    case Glyph::Memo:
        RoundRect(path, 20, 14, 60, 72, 6);
        for (int k = 0; k < 4; ++k)
            path.addRect(28, 28 + k * 13, k == 3 ? 26 : 44, 5);
        break;
    case Glyph::Checklist:
        for (int k = 0; k < 3; ++k) {
            path.addRect(16, 22 + k * 22, 12, 12);
            path.addRect(19, 25 + k * 22, 6, 6);
            RoundRect(path, 36, 24 + k * 22, 48, 8, 4);
        }
        break;
    case Glyph::Calculator:
        RoundRect(path, 22, 12, 56, 76, 8);
        path.addRect(30, 20, 40, 16);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                path.addRect(30 + col * 14, 42 + row * 14, 10, 10);
        break;
    case Glyph::Pin:
        path.moveTo(50, 88);
        path.cubicTo(30, 62, 22, 50, 22, 38);
        path.cubicTo(22, 22, 34, 12, 50, 12);
        path.cubicTo(66, 12, 78, 22, 78, 38);
        path.cubicTo(78, 50, 70, 62, 50, 88);
        path.addEllipse(QPointF(50, 38), 11, 11);
        break;
    case Glyph::Magnifier:
        Ring(path, 42, 42, 26, 18);
        path.setFillRule(Qt::WindingFill);
        path.addPolygon(QPolygonF({QPointF(58, 64), QPointF(64, 58), QPointF(86, 80), QPointF(80, 86)}));
        break;
    case Glyph::Key:
        Ring(path, 32, 50, 18, 8);
        path.setFillRule(Qt::WindingFill);
        path.addRect(48, 46, 38, 8);
        path.addRect(70, 54, 7, 12);
        path.addRect(80, 54, 6, 9);
        break;
    case Glyph::Clock:
        return ClockPath(false);
    case Glyph::Alarm:
        return ClockPath(true);
    case Glyph::Share:
        path.setFillRule(Qt::WindingFill);
        path.addEllipse(QPointF(28, 50), 11, 11);
        path.addEllipse(QPointF(70, 26), 11, 11);
        path.addEllipse(QPointF(70, 74), 11, 11);
        path.addPolygon(QPolygonF({QPointF(28, 46), QPointF(70, 22), QPointF(72, 28), QPointF(30, 52)}));
        path.addPolygon(QPolygonF({QPointF(30, 46), QPointF(72, 70), QPointF(70, 76), QPointF(28, 54)}));
        break;
    case Glyph::PlayBox:
        RoundRect(path, 12, 24, 76, 52, 14);
        path.moveTo(42, 36);
        path.lineTo(64, 50);
        path.lineTo(42, 64);
        path.closeSubpath();
        break;
    case Glyph::Bubble:
        path.addEllipse(QRectF(12, 16, 76, 56));
        path.setFillRule(Qt::WindingFill);
        path.addPolygon(QPolygonF({QPointF(28, 62), QPointF(44, 68), QPointF(22, 86)}));
        break;
    case Glyph::Book:
        path.moveTo(14, 22);
        path.cubicTo(30, 18, 42, 20, 48, 28);
        path.lineTo(48, 82);
        path.cubicTo(42, 76, 30, 74, 14, 78);
        path.closeSubpath();
        path.moveTo(86, 22);
        path.cubicTo(70, 18, 58, 20, 52, 28);
        path.lineTo(52, 82);
        path.cubicTo(58, 76, 70, 74, 86, 78);
        path.closeSubpath();
        break;
    case Glyph::News:
        RoundRect(path, 14, 18, 72, 64, 6);
        path.addRect(22, 26, 56, 14);
        path.addRect(22, 46, 26, 28);
        for (int k = 0; k < 4; ++k)
            path.addRect(54, 46 + k * 8, 24, 4);
        break;
    case Glyph::Chat:
        path.setFillRule(Qt::WindingFill);
        path.addRoundedRect(QRectF(10, 16, 54, 38), 12, 12);
        path.addPolygon(QPolygonF({QPointF(20, 50), QPointF(32, 50), QPointF(18, 64)}));
        path.addRoundedRect(QRectF(38, 42, 52, 34), 12, 12);
        path.addPolygon(QPolygonF({QPointF(72, 72), QPointF(82, 72), QPointF(86, 86)}));
        break;
    case Glyph::Bag:
        RoundRect(path, 18, 36, 64, 48, 6);
        Ring(path, 50, 36, 16, 10);
        path.addRect(30, 36, 40, 6);
        break;
    case Glyph::Tv:
        RoundRect(path, 12, 28, 76, 50, 8);
        path.addRect(20, 34, 60, 38);
        path.addPolygon(QPolygonF(
            {QPointF(36, 12), QPointF(50, 28), QPointF(64, 12), QPointF(60, 10), QPointF(50, 22), QPointF(40, 10)}));
        path.addRect(34, 80, 32, 6);
        break;
    case Glyph::Star:
        for (int k = 0; k < 10; ++k) {
            const double a = -kPi / 2 + k * kPi / 5;
            const double radius = k % 2 ? 16 : 38;
            const QPointF point(50 + radius * std::cos(a), 54 + radius * std::sin(a));
            if (k == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        path.closeSubpath();
        break;
    case Glyph::Cup:
        path.moveTo(20, 40);
        path.lineTo(70, 40);
        path.cubicTo(70, 70, 60, 82, 45, 82);
        path.cubicTo(30, 82, 20, 70, 20, 40);
        path.setFillRule(Qt::WindingFill);
        Ring(path, 72, 54, 12, 6);
        path.addRect(36, 14, 6, 18);
        path.addRect(50, 18, 6, 16);
        break;
    case Glyph::Cloud:
        path.setFillRule(Qt::WindingFill);
        path.addEllipse(QPointF(36, 58), 20, 18);
        path.addEllipse(QPointF(58, 46), 24, 24);
        path.addEllipse(QPointF(74, 62), 14, 14);
        path.addRect(36, 58, 38, 18);
        break;
    case Glyph::Waves: {
        QPainterPath arcs;
        for (int k = 0; k < 3; ++k) {
            const double radius = 18 + k * 18;
            const QRectF circle(30 - radius, 50 - radius, 2 * radius, 2 * radius);
            arcs.arcMoveTo(circle, -50);
            arcs.arcTo(circle, -50, 100);
        }
        QPainterPathStroker stroker;
        stroker.setWidth(8);
        stroker.setCapStyle(Qt::RoundCap);
        QPainterPath waves = stroker.createStroke(arcs);
        waves.addEllipse(QPointF(30, 50), 7, 7);
        waves.setFillRule(Qt::WindingFill);
        return waves;
    }
    case Glyph::Document:
        path.moveTo(24, 12);
        path.lineTo(62, 12);
        path.lineTo(78, 28);
        path.lineTo(78, 88);
        path.lineTo(24, 88);
        path.closeSubpath();
        for (int k = 0; k < 4; ++k)
            path.addRect(32, 38 + k * 11, 38, 5);
        break;
    case Glyph::Sim:
        path.moveTo(26, 12);
        path.lineTo(62, 12);
        path.lineTo(76, 26);
        path.lineTo(76, 88);
        path.lineTo(26, 88);
        path.closeSubpath();
        RoundRect(path, 36, 44, 30, 32, 4);
        break;
    case Glyph::Home:
        path.moveTo(50, 14);
        path.lineTo(88, 48);
        path.lineTo(78, 48);
        path.lineTo(78, 86);
        path.lineTo(22, 86);
        path.lineTo(22, 48);
        path.lineTo(12, 48);
        path.closeSubpath();
        path.addRect(42, 60, 16, 26);
        break;
    case Glyph::Grid:
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                path.addRoundedRect(QRectF(16 + col * 25, 16 + row * 25, 18, 18), 4, 4);
        break;
    case Glyph::Plus:
        path.addRect(44, 18, 12, 64);
        path.addRect(18, 44, 64, 12);
        path.setFillRule(Qt::WindingFill);
        break;
    case Glyph::Bluetooth:
        path.moveTo(46, 10);
        path.lineTo(72, 32);
        path.lineTo(56, 50);
        path.lineTo(72, 68);
        path.lineTo(46, 90);
        path.lineTo(46, 58);
        path.lineTo(30, 72);
        path.lineTo(26, 66);
        path.lineTo(44, 50);
        path.lineTo(26, 34);
        path.lineTo(30, 28);
        path.lineTo(46, 42);
        path.closeSubpath();
        break;
    case Glyph::Check:
        path.moveTo(16, 52);
        path.lineTo(28, 40);
        path.lineTo(42, 54);
        path.lineTo(74, 22);
        path.lineTo(86, 34);
        path.lineTo(42, 78);
        path.closeSubpath();
        break;
    case Glyph::Back:
        path.moveTo(14, 46);
        path.lineTo(44, 18);
        path.lineTo(44, 34);
        path.cubicTo(70, 34, 86, 50, 86, 80);
        path.cubicTo(76, 62, 64, 56, 44, 56);
        path.lineTo(44, 74);
        path.closeSubpath();
        break;
    case Glyph::Lock:
    case Glyph::Unlock: {
        const bool locked = glyph == Glyph::Lock;
        QPainterPath body;
        body.addRoundedRect(QRectF(22, 44, 56, 42), 6, 6);
        QPainterPath shackle;
        shackle.addRoundedRect(QRectF(32, locked ? 14 : 6, 36, 44), 18, 18);
        QPainterPath inner;
        inner.addRoundedRect(QRectF(40, locked ? 22 : 14, 20, 36), 10, 10);
        shackle = shackle.subtracted(inner);
        if (!locked) {
            QPainterPath gap;
            gap.addRect(58, 30, 12, 14);
            shackle = shackle.subtracted(gap);
        }
        QPainterPath hole;
        hole.addEllipse(QPointF(50, 62), 6, 6);
        hole.addRect(47, 62, 6, 12);
        return body.united(shackle).subtracted(hole);
    }
    }
    return path;
}

} // namespace

std::uint32_t CRandom::Next()
{
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}

const ShowcaseStyle& NonTouchShowcaseStyle(int index)
{
    return kNonTouchStyles[std::clamp(index, 0, int(std::size(kNonTouchStyles)) - 1)];
}

const ShowcaseStyle& PallatixShowcaseStyle(int index)
{
    return kPallatixStyles[std::clamp(index, 0, int(std::size(kPallatixStyles)) - 1)];
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

namespace {

double Luminance(const QColor& c)
{
    auto linear = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text that must read well on small screens keeps a margin over the 3:1 the gallery asks for.
constexpr double kReadable = 4.5;
// A label of a few pixels is mostly its own ink and antialiased edge: it reads only on a
// background much darker or lighter than that.
constexpr double kReadableSmall = 8.0;

QColor Towards(const QColor& color, const QColor& text, const QColor& end)
{
    QColor result = color;
    for (int step = 1; step <= 20 && Contrast(result, text) < kReadable; ++step)
        result = Mix(color, end, step / 20.0);
    return result;
}

} // namespace

QColor UnderWhiteText(const QColor& color)
{
    return Towards(color, QColor(255, 255, 255), QColor(0, 0, 0));
}

QColor TextOn(const QColor& background)
{
    const QColor white(255, 255, 255);
    const QColor dark(0x1E, 0x22, 0x28);
    return Contrast(white, background) >= Contrast(dark, background) ? white : dark;
}

QColor WithAlpha(const QColor& color, int alpha)
{
    QColor result = color;
    result.setAlpha(std::clamp(alpha, 0, 255));
    return result;
}

std::string HexColor(const QColor& color)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%02x%02x%02x", color.red(), color.green(), color.blue());
    return text;
}

QImage NewImage(int width, int height, const QColor& fill)
{
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

void PrepareLightPainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QImage Wallpaper(const ShowcaseStyle& style, int width, int height, int variant)
{
    QImage image = NewImage(width, height, style.palette.bottom);
    QPainter painter(&image);
    PrepareLightPainter(painter);
    const QRectF area(0, 0, width, height);
    FillGradient(painter, area, style.palette.top, style.palette.bottom);
    CRandom random(style.seed * 7919u + std::uint32_t(variant) * 104729u + 1u);
    DrawMotif(painter, area, style, random);
    // A soft vignette keeps the chrome readable at the top and bottom.
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, WithAlpha(style.palette.dark, 70));
    shade.setColorAt(0.18, WithAlpha(style.palette.dark, 0));
    shade.setColorAt(0.85, WithAlpha(style.palette.dark, 0));
    shade.setColorAt(1, WithAlpha(style.palette.dark, 60));
    painter.fillRect(area, shade);
    return image;
}

void DrawGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& color)
{
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / 100.0, box.height() / 100.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(GlyphPath(glyph));
    painter.restore();
}

QImage AppIcon(const ShowcaseStyle& style, Glyph glyph, int hueStep, int width, int height, IconLook look)
{
    QImage image = NewImage(width, height);
    QPainter painter(&image);
    PrepareLightPainter(painter);
    const double side = std::min(width, height);
    const double inset = side * (look == IconLook::Unfocused ? 0.12 : 0.06);
    const QRectF tile((width - side) / 2 + inset, (height - side) / 2 + inset, side - 2 * inset, side - 2 * inset);
    QColor base = style.palette.accent.toHsv();
    base.setHsv((base.hue() + hueStep * 29) % 360, std::min(255, base.saturation() + 10), base.value());
    if (look == IconLook::Unfocused)
        base = Mix(base, style.palette.dark, 0.25);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, Mix(base, QColor(255, 255, 255), look == IconLook::Focused ? 0.35 : 0.2));
    fill.setColorAt(1, Mix(base, style.palette.dark, 0.2));
    const double radius = tile.width() * 0.24;
    painter.setPen(Qt::NoPen);
    painter.setBrush(WithAlpha(style.palette.dark, 60));
    painter.drawRoundedRect(tile.translated(0, side * 0.03), radius, radius);
    painter.setBrush(fill);
    painter.drawRoundedRect(tile, radius, radius);
    if (look == IconLook::Focused) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(style.palette.light, std::max(1.0, side * 0.04)));
        painter.drawRoundedRect(tile.adjusted(side * 0.02, side * 0.02, -side * 0.02, -side * 0.02), radius, radius);
        painter.setPen(Qt::NoPen);
    }
    // A gloss over the upper half.
    QLinearGradient gloss(tile.topLeft(), QPointF(tile.left(), tile.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(gloss);
    painter.drawRoundedRect(QRectF(tile.left(), tile.top(), tile.width(), tile.height() / 2), radius, radius);
    const double g = tile.width() * 0.22;
    DrawGlyph(painter, glyph, tile.adjusted(g, g, -g, -g), QColor(255, 255, 255, 240));
    return image;
}

QImage NinePatch(const QImage& body, const QMargins& stretch, const QMargins& content)
{
    const int w = body.width();
    const int h = body.height();
    QImage image = NewImage(w + 2, h + 2);
    {
        QPainter painter(&image);
        painter.drawImage(1, 1, body);
    }
    const QRgb mark = 0xFF000000u;
    // Nothing may reach the guide border but the marks.
    for (int x = 0; x < w + 2; ++x) {
        image.setPixel(x, 0, 0);
        image.setPixel(x, h + 1, 0);
    }
    for (int y = 0; y < h + 2; ++y) {
        image.setPixel(0, y, 0);
        image.setPixel(w + 1, y, 0);
    }
    for (int x = stretch.left(); x < w - stretch.right(); ++x)
        image.setPixel(x + 1, 0, mark);
    for (int y = stretch.top(); y < h - stretch.bottom(); ++y)
        image.setPixel(0, y + 1, mark);
    for (int x = content.left(); x < w - content.right(); ++x)
        image.setPixel(x + 1, h + 1, mark);
    for (int y = content.top(); y < h - content.bottom(); ++y)
        image.setPixel(w + 1, y + 1, mark);
    return image;
}

QImage GlossBar(int width, int height, const QColor& color, double radius)
{
    QImage image = NewImage(width, height);
    QPainter painter(&image);
    PrepareLightPainter(painter);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, Mix(color, QColor(255, 255, 255, color.alpha()), 0.28));
    fill.setColorAt(0.5, color);
    fill.setColorAt(1, Mix(color, QColor(0, 0, 0, color.alpha()), 0.22));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    if (radius > 0)
        painter.drawRoundedRect(QRectF(0, 0, width, height), radius, radius);
    else
        painter.drawRect(QRectF(0, 0, width, height));
    return image;
}

QImage WithDockShade(QImage wallpaper)
{
    QPainter p(&wallpaper);
    const QRectF band(0, wallpaper.height() * 0.72, wallpaper.width(), wallpaper.height() * 0.28);
    QLinearGradient shade(band.topLeft(), band.bottomLeft());
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(0.35, QColor(0, 0, 0, 150));
    shade.setColorAt(1, QColor(0, 0, 0, 190));
    p.fillRect(band, shade);
    p.end();
    return wallpaper;
}

namespace {

QColor MeanColour(const QImage& image, const QRect& area)
{
    const QImage part = image.copy(area.intersected(image.rect())).convertToFormat(QImage::Format_ARGB32);
    if (part.isNull())
        return QColor(0, 0, 0);
    double red = 0, green = 0, blue = 0;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            const QRgb pixel = part.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    }
    const double count = double(part.width()) * part.height();
    return QColor(int(red / count), int(green / count), int(blue / count));
}

} // namespace

QImage VeiledForText(QImage image, const QRect& area, int alpha)
{
    const QColor mean = MeanColour(image, area);
    if (Contrast(TextOn(mean), mean) >= kReadableSmall)
        return image;
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(0, 0, 0, std::clamp(alpha, 0, 255)));
    p.end();
    return image;
}

QColor TextOnImage(const QImage& image, const QRect& area)
{
    return TextOn(MeanColour(image, area));
}
