#include "SwfScreenMovies.h"

#include "Platform/FlashMovie.h"
#include "Swf.h"
#include "SwfGlyphFont.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kFramesPerSecond = 12;
constexpr int kFrames = 48;
constexpr int kDropCycle = 24; // frames from a drop's start to its next start; divides kFrames
constexpr int kFallFrames = 14;
constexpr int kDrops = 5;
constexpr int kSparkleFrames = 8;
constexpr int kStillFrame = 9; // drops in the air and a ripple spreading

enum Id : std::uint16_t {
    kBackground = 1,
    kWave,
    kDrop,
    kRipple,
    kStar,
    kSparkle,
    kLock,
    kFont,
    kClock,
    kDate,
    kSlide,
    kShade
};
enum Depth : std::uint16_t {
    kBackgroundDepth = 1,
    kWaveDepth = 2,
    kRippleDepth = 10,
    kDropDepth = 20,
    kSparkleDepth = 30,
    kShadeDepth = 35,
    kLockDepth = 40,
    kTextDepth = 41,
};

// The gradient square's x axis turned to run from rect's top to its bottom.
SwfFill VerticalGradient(const QRectF& rect, std::vector<std::pair<int, QColor>> stops)
{
    SwfFill fill = SwfFill::Gradient(SwfFill::Kind::Linear, rect, std::move(stops));
    fill.matrix =
        QTransform(0, rect.height() / 32768.0, -rect.width() / 32768.0, 0, rect.center().x(), rect.center().y());
    return fill;
}

// A wave across the screen's foot; phase moves its crests. Both ends of the morph have the same
// records, as a morph needs.
CSwfShape Wave(double w, double h, double phase, const QColor& colour)
{
    CSwfShape shape;
    const int fill = shape.AddFill(SwfFill::Solid(colour));
    constexpr int kCrests = 4;
    const double base = h * 0.86, height = h * 0.025;
    auto y = [&](double x) { return base + height * std::sin(phase + x / w * kCrests * 2 * std::numbers::pi); };
    shape.Use(0, fill, 0);
    shape.MoveTo(0, y(0));
    constexpr int kSteps = 16;
    for (int i = 1; i <= kSteps; ++i) {
        const double x0 = w * (i - 1) / kSteps, x1 = w * i / kSteps, xm = (x0 + x1) / 2;
        shape.CurveTo(xm, 2 * y(xm) - (y(x0) + y(x1)) / 2, x1, y(x1));
    }
    shape.LineTo(w, h);
    shape.LineTo(0, h);
    shape.LineTo(0, y(0));
    return shape;
}

// The screen's lower part darkened, as the still wallpapers are, so the dock's white titles read
// over whatever the drops and the wave show there.
CSwfShape DockShade(double w, double h)
{
    CSwfShape shape;
    const QRectF band(0, h * 0.72, w, h * 0.28);
    shape.Rect(band, shape.AddFill(VerticalGradient(
                         band, {{0, QColor(0, 0, 0, 0)}, {89, QColor(0, 0, 0, 150)}, {255, QColor(0, 0, 0, 190)}})));
    return shape;
}

CSwfShape Drop(double r, const Palette& palette)
{
    CSwfShape shape;
    const int body =
        shape.AddFill(SwfFill::Gradient(SwfFill::Kind::Radial, QRectF(-r * 1.2, -r * 0.6, 2 * r, 2 * r),
                                        {{0, palette.light}, {150, palette.accent}, {255, palette.accent2}}));
    const int shine = shape.AddFill(SwfFill::Solid(QColor(255, 255, 255, 170)));
    QPainterPath drop;
    drop.moveTo(0, -2.2 * r);
    drop.cubicTo(r * 0.4, -1.2 * r, r, -0.6 * r, r, 0);
    drop.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 0, -180);
    drop.cubicTo(-r, -0.6 * r, -r * 0.4, -1.2 * r, 0, -2.2 * r);
    shape.Path(drop, body);
    shape.Ellipse(QRectF(-r * 0.55, -r * 0.6, r * 0.35, r * 0.5), shine);
    return shape;
}

CSwfShape Ripple(double r, const QColor& colour)
{
    CSwfShape shape;
    const int line = shape.AddLine({int(SwfTwips(2)), colour});
    shape.Ellipse(QRectF(-r, -r / 4, 2 * r, r / 2), 0, line);
    shape.Ellipse(QRectF(-r * 0.6, -r * 0.15, 1.2 * r, r * 0.3), 0, line);
    return shape;
}

CSwfShape Star(double r, const QColor& colour)
{
    CSwfShape shape;
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
        const double angle = i * std::numbers::pi / 4, length = i % 2 == 0 ? r : r * 0.28;
        const QPointF point(length * std::sin(angle), -length * std::cos(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    shape.Path(star, shape.AddFill(SwfFill::Solid(colour)));
    return shape;
}

// A sprite of its own: the star turns and fades, so each one placed twinkles on its own beat.
std::string SparkleSprite(std::uint16_t id)
{
    std::string tags;
    for (int f = 0; f < kSparkleFrames; ++f) {
        SwfPlacement star;
        star.depth = 1;
        star.move = f > 0;
        if (f == 0)
            star.character = kStar;
        const double scale = 0.4 + 0.6 * std::sin(std::numbers::pi * f / kSparkleFrames);
        star.matrix = QTransform().rotate(f * 90.0 / kSparkleFrames).scale(scale, scale);
        star.colour = SwfColourTransform {{256, 256, 256, int(256 * scale)}, {0, 0, 0, 0}};
        tags += SwfPlace2(star) + SwfShowFrame();
    }
    return SwfDefineSprite(id, kSparkleFrames, tags);
}

CSwfShape Lock(double size, const QColor& colour)
{
    CSwfShape shape;
    const int fill = shape.AddFill(SwfFill::Solid(colour));
    const int line = shape.AddLine({int(size / 7), colour});
    QPainterPath body;
    body.addRoundedRect(QRectF(-size / 2, 0, size, size * 0.75), size / 8, size / 8);
    shape.Path(body, fill);
    QPainterPath shackle;
    shackle.moveTo(-size * 0.3, 0);
    shackle.lineTo(-size * 0.3, -size * 0.2);
    shackle.arcTo(QRectF(-size * 0.3, -size * 0.5, size * 0.6, size * 0.6), 180, -180);
    shackle.lineTo(size * 0.3, 0);
    shape.Path(shackle, 0, line);
    return shape;
}

struct Layout {
    double w, h; // twips
    bool lock;
    bool setting;
};

std::string Definitions(const Layout& l, const Palette& palette, std::string& texts)
{
    const QColor top = l.setting ? palette.accent2 : palette.top;
    CSwfShape background;
    background.Rect(QRectF(0, 0, l.w, l.h),
                    background.AddFill(VerticalGradient(QRectF(0, 0, l.w, l.h), {{0, top}, {255, palette.bottom}})));
    const double r = l.w / 26;
    std::string tags = SwfDefineShape(kBackground, background) +
                       SwfDefineMorph(kWave, Wave(l.w, l.h, 0, WithAlpha(palette.accent, 150)),
                                      Wave(l.w, l.h, std::numbers::pi, WithAlpha(palette.accent2, 190))) +
                       SwfDefineShape(kDrop, Drop(r, palette)) +
                       SwfDefineShape(kRipple, Ripple(r * 2.4, palette.light)) +
                       SwfDefineShape(kStar, Star(r * 0.8, palette.light)) + SparkleSprite(kSparkle) +
                       SwfDefineShape(kShade, DockShade(l.w, l.h));
    if (!l.lock)
        return tags;
    tags += SwfDefineShape(kLock, Lock(l.w / 12, palette.light));
    CSwfGlyphFont font(QFont(QStringLiteral("DejaVu Sans")), kFont);
    const int clockHeight = int(l.w / 5), smallHeight = int(l.w / 18);
    const QString clock = QStringLiteral("12:45"), date = QStringLiteral("Saturday, 19 December"),
                  slide = QStringLiteral("Slide to unlock");
    auto centred = [&](std::uint16_t id, const QString& text, double y, int height) {
        const SwfTextRun run = font.Run(text, (l.w - font.Width(text, height)) / 2, y, height, palette.light);
        texts += SwfDefineText(id, QTransform(), {run});
    };
    centred(kClock, clock, l.h * 0.26, clockHeight);
    centred(kDate, date, l.h * 0.26 + smallHeight * 1.6, smallHeight);
    centred(kSlide, slide, l.h * 0.8, smallHeight);
    return tags + font.DefineFont() + texts;
}

SwfColourTransform Alpha(double alpha)
{
    return SwfColourTransform {{256, 256, 256, int(std::lround(256 * std::clamp(alpha, 0.0, 1.0)))}, {0, 0, 0, 0}};
}

// What changes in frame f: each drop falls for part of its cycle, then its ripple spreads and
// fades where it landed; the wave rolls, the background breathes, the lock screen's text pulses.
std::string FrameChanges(const Layout& l, int f)
{
    std::string tags;
    const bool first = f == 0;
    auto place = [&](std::uint16_t id, std::uint16_t depth, const QTransform& matrix,
                     std::optional<SwfColourTransform> colour = std::nullopt, std::optional<std::uint16_t> ratio = {}) {
        SwfPlacement p;
        p.depth = depth;
        p.move = !first;
        if (first)
            p.character = id;
        p.matrix = matrix;
        p.colour = colour;
        p.ratio = ratio;
        tags += SwfPlace2(p);
    };
    const double breath = std::sin(2 * std::numbers::pi * f / kFrames);
    place(kBackground, kBackgroundDepth, QTransform(),
          SwfColourTransform {{256, 256, 256, 256}, {int(10 * breath), int(6 * breath), int(-8 * breath), 0}});
    const double swing = 1 - std::abs(1 - 2.0 * f / kFrames); // 0 to 1 and back
    place(kWave, kWaveDepth, QTransform(), std::nullopt, std::uint16_t(std::lround(swing * 65535)));
    const int drops = l.setting ? kDrops - 2 : kDrops;
    for (int i = 0; i < drops; ++i) {
        const int t = (f + i * kDropCycle / drops) % kDropCycle;
        const double x = l.w * (0.14 + 0.72 * ((i * 3) % drops) / std::max(1, drops - 1));
        const double landing = l.h * (0.5 + 0.06 * ((i * 2) % 5));
        const double fall = std::min(1.0, t / double(kFallFrames));
        const double y = -l.w / 10 + (landing + l.w / 10) * fall * fall;
        place(kDrop, std::uint16_t(kDropDepth + i), QTransform::fromTranslate(x, y),
              Alpha(t < kFallFrames ? 1.0 : 0.0));
        const double spread = t < kFallFrames ? 0.0 : (t - kFallFrames + 1) / double(kDropCycle - kFallFrames);
        place(kRipple, std::uint16_t(kRippleDepth + i), QTransform(0.3 + spread, 0, 0, 0.3 + spread, x, landing),
              Alpha(t < kFallFrames ? 0.0 : 1.0 - spread));
    }
    if (first) {
        for (int i = 0; i < 3; ++i)
            tags += SwfPlace(kSparkle, std::uint16_t(kSparkleDepth + i),
                             QTransform::fromTranslate(l.w * (0.2 + 0.3 * i), l.h * (0.12 + 0.1 * (i % 2))));
    } else if (f % 3 == 0) {
        // A sparkle started again from its first frame, so the three twinkle out of step.
        const int i = (f / 3) % 3;
        tags += SwfRemove2(std::uint16_t(kSparkleDepth + i)) +
                SwfPlace(kSparkle, std::uint16_t(kSparkleDepth + i),
                         QTransform::fromTranslate(l.w * (0.2 + 0.3 * i), l.h * (0.12 + 0.1 * (i % 2))));
    }
    if (first)
        tags += SwfPlace(kShade, kShadeDepth, QTransform());
    if (l.lock) {
        if (first) {
            tags += SwfPlace(kLock, kLockDepth, QTransform::fromTranslate(l.w / 2, l.h * 0.68));
            tags += SwfPlace(kClock, kTextDepth, QTransform()) + SwfPlace(kDate, kTextDepth + 1, QTransform());
        }
        place(kSlide, kTextDepth + 2, QTransform(),
              Alpha(0.45 + 0.55 * (0.5 + 0.5 * std::cos(4 * std::numbers::pi * f / kFrames))));
    }
    return tags + SwfShowFrame();
}

} // namespace

std::string FlashScreenMovieFile(FlashScreenMovie kind, int width, int height, const Palette& palette)
{
    const Layout layout {SwfTwips(width), SwfTwips(height),
                         kind == FlashScreenMovie::LockScreen || kind == FlashScreenMovie::LockScreenSetting,
                         kind == FlashScreenMovie::IdleWallpaperSetting || kind == FlashScreenMovie::LockScreenSetting};
    std::string texts;
    std::string tags = SwfBackground(palette.bottom) + Definitions(layout, palette, texts);
    for (int f = 0; f < kFrames; ++f)
        tags += FrameChanges(layout, f);
    return SwfMovieFile(SwfCompression::Deflate, width, height, kFramesPerSecond, kFrames, tags);
}

QImage FlashScreenMovieStill(FlashScreenMovie kind, int width, int height, const Palette& palette)
{
    const std::string bytes = FlashScreenMovieFile(kind, width, height, palette);
    CFlashMovie movie;
    if (movie.LoadBytes({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}) != FlashLoadError::None)
        return {};
    movie.GotoFrame(kStillFrame);
    return movie.FrameImage(QSize(width, height));
}
