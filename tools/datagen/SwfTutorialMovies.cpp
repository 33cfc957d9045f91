#include "SwfTutorialMovies.h"

#include "Artwork.h"
#include "Swf.h"
#include "SwfGlyphFont.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kFramesPerSecond = 10;
constexpr int kFrames = 60;
constexpr int kStepFrames = kFrames / 3;

enum Id : std::uint16_t {
    kBackground = 1,
    kWindow,
    kTreeRow,
    kPhone,
    kPointer,
    kCaptionBox,
    kFont,
    kTitle,
    kSubtitle,
    kFirstCaption,    // one text per caption or step line from here
    kHighlight = 100, // one frame per step's target from here
};
enum Depth : std::uint16_t {
    kBackgroundDepth = 1,
    kWindowDepth = 2,
    kPhoneDepth = 3,
    kTreeDepth = 10,
    kHighlightDepth = 30,
    kCaptionBoxDepth = 40,
    kCaptionDepth = 41,
    kTitleDepth = 50,
    kPointerDepth = 60,
};

struct Chapter {
    QString family; // "ormo 2.x Phone"
    QString step;   // "Step2. Edit Idle"; empty for an intro
    QString title;  // "Edit Idle Wallpaper", or "Tutorial" for an intro
    bool intro = false;
};

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

Chapter ChapterOf(std::string_view name)
{
    QString path = Text(name);
    path.chop(4); // ".swf"
    const QStringList parts = path.split('/');
    Chapter chapter;
    if (parts.size() < 3) {
        chapter.family = path.endsWith(QStringLiteral(" Intro")) ? path.chopped(6) : path;
        chapter.title = QStringLiteral("Tutorial");
        chapter.intro = true;
        return chapter;
    }
    chapter.family = parts[0];
    chapter.step = parts[1];
    chapter.title = parts[2].mid(parts[2].indexOf('_') + 1);
    return chapter;
}

// The step folders of a family, in table order, each once.
QStringList StepsOf(const QString& family, const std::vector<std::string_view>& all)
{
    QStringList steps;
    for (std::string_view name : all) {
        const Chapter chapter = ChapterOf(name);
        if (!chapter.intro && chapter.family == family && !steps.contains(chapter.step))
            steps.append(chapter.step);
    }
    return steps;
}

// The program's window: ribbon, element tree, canvas and property pane, as rectangles.
struct Window {
    QRectF frame, ribbon, tree, canvas, properties;
};

Window WindowIn(double w, double h)
{
    Window win;
    win.frame = QRectF(SwfTwips(40), SwfTwips(120), w - SwfTwips(80), h - SwfTwips(210));
    win.ribbon = QRectF(win.frame.left(), win.frame.top(), win.frame.width(), SwfTwips(56));
    const double top = win.ribbon.bottom() + SwfTwips(8), bottom = win.frame.bottom() - SwfTwips(8);
    win.tree = QRectF(win.frame.left() + SwfTwips(8), top, SwfTwips(190), bottom - top);
    win.properties = QRectF(win.frame.right() - SwfTwips(228), top, SwfTwips(220), bottom - top);
    win.canvas = QRectF(win.tree.right() + SwfTwips(8), top, win.properties.left() - win.tree.right() - SwfTwips(16),
                        bottom - top);
    return win;
}

CSwfShape WindowShape(const Window& win, const QColor& accent)
{
    CSwfShape shape;
    const int line = shape.AddLine({int(SwfTwips(1)), QColor(150, 155, 165)});
    shape.Rect(win.frame, shape.AddFill(SwfFill::Solid(QColor(236, 238, 242))), line);
    shape.Rect(win.ribbon, shape.AddFill(SwfFill::Gradient(SwfFill::Kind::Linear, win.ribbon,
                                                           {{0, accent}, {255, accent.lighter(150)}})));
    const int pane = shape.AddFill(SwfFill::Solid(Qt::white));
    shape.Rect(win.tree, pane, line);
    shape.Rect(win.properties, pane, line);
    shape.Rect(win.canvas, shape.AddFill(SwfFill::Solid(QColor(200, 204, 212))), line);
    // The ribbon's buttons and the property pane's rows.
    const int button = shape.AddFill(SwfFill::Solid(QColor(255, 255, 255, 150)));
    for (int i = 0; i < 9; ++i)
        shape.Rect(QRectF(win.ribbon.left() + SwfTwips(16 + i * 52), win.ribbon.top() + SwfTwips(10), SwfTwips(40),
                          SwfTwips(36)),
                   button);
    const int row = shape.AddFill(SwfFill::Solid(QColor(226, 230, 238)));
    for (int i = 0; i < 12; ++i)
        shape.Rect(QRectF(win.properties.left() + SwfTwips(8), win.properties.top() + SwfTwips(10 + i * 30),
                          win.properties.width() - SwfTwips(16), SwfTwips(20)),
                   row);
    return shape;
}

CSwfShape TreeRow(double width, const QColor& colour)
{
    CSwfShape shape;
    shape.Rect(QRectF(0, 0, SwfTwips(14), SwfTwips(14)), shape.AddFill(SwfFill::Solid(colour)));
    shape.Rect(QRectF(SwfTwips(22), SwfTwips(3), width - SwfTwips(40), SwfTwips(8)),
               shape.AddFill(SwfFill::Solid(QColor(120, 126, 140))));
    return shape;
}

CSwfShape Phone(const QRectF& canvas, const Palette& palette)
{
    CSwfShape shape;
    const double ph = canvas.height() * 0.86, pw = ph * 0.52;
    const QRectF body(canvas.center().x() - pw / 2, canvas.center().y() - ph / 2, pw, ph);
    QPainterPath outline;
    outline.addRoundedRect(body, SwfTwips(18), SwfTwips(18));
    shape.Path(outline, shape.AddFill(SwfFill::Solid(QColor(40, 42, 48))));
    const QRectF screen = body.adjusted(SwfTwips(10), SwfTwips(30), -SwfTwips(10), -SwfTwips(30));
    shape.Rect(screen, shape.AddFill(SwfFill::Gradient(
                           SwfFill::Kind::Radial, screen.adjusted(-screen.width() / 2, 0, screen.width() / 2, 0),
                           {{0, palette.light}, {120, palette.accent}, {255, palette.dark}})));
    const int icon = shape.AddFill(SwfFill::Solid(QColor(255, 255, 255, 190)));
    for (int i = 0; i < 8; ++i)
        shape.Ellipse(QRectF(screen.left() + screen.width() * (0.12 + 0.22 * (i % 4)),
                             screen.top() + screen.height() * (0.55 + 0.16 * (i / 4)), screen.width() * 0.14,
                             screen.width() * 0.14),
                      icon);
    return shape;
}

CSwfShape Pointer()
{
    CSwfShape shape;
    QPainterPath arrow;
    const QPointF points[] = {{0, 0}, {0, 22}, {6, 17}, {10, 26}, {14, 24}, {10, 15}, {17, 15}};
    arrow.moveTo(SwfTwips(points[0].x()), SwfTwips(points[0].y()));
    for (const QPointF& p : points)
        arrow.lineTo(SwfTwips(p.x()), SwfTwips(p.y()));
    arrow.closeSubpath();
    shape.Path(arrow, shape.AddFill(SwfFill::Solid(Qt::white)), shape.AddLine({int(SwfTwips(1.5)), Qt::black}));
    return shape;
}

// A frame around what the pointer points at.
CSwfShape Highlight(const QRectF& rect, const QColor& colour)
{
    CSwfShape shape;
    QPainterPath ring;
    ring.addRect(rect.adjusted(-SwfTwips(3), -SwfTwips(3), SwfTwips(3), SwfTwips(3)));
    shape.Path(ring, 0, shape.AddLine({int(SwfTwips(3)), colour}));
    return shape;
}

CSwfShape CaptionBox(const QRectF& rect, const Palette& palette)
{
    CSwfShape shape;
    QPainterPath box;
    box.addRoundedRect(rect, SwfTwips(10), SwfTwips(10));
    shape.Path(box, shape.AddFill(SwfFill::Solid(WithAlpha(palette.dark, 230))));
    return shape;
}

Palette PaletteOf(int index)
{
    const QColor accent = QColor::fromHsv((index * 37) % 360, 160, 200);
    return {accent.lighter(130),   accent.darker(160), accent, QColor::fromHsv((index * 37 + 40) % 360, 140, 220),
            QColor(250, 250, 252), QColor(34, 38, 48)};
}

QPointF Mix(const QPointF& a, const QPointF& b, double t)
{
    const double eased = 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0));
    return a + (b - a) * eased;
}

SwfPlacement Placement(std::uint16_t depth, bool first, std::uint16_t id)
{
    SwfPlacement p;
    p.depth = depth;
    p.move = !first;
    if (first)
        p.character = id;
    return p;
}

} // namespace

std::string TutorialMovieFile(std::string_view name, const std::vector<std::string_view>& all, int index, int width,
                              int height)
{
    const double w = SwfTwips(width), h = SwfTwips(height);
    const Chapter chapter = ChapterOf(name);
    const Palette palette = PaletteOf(index);
    const Window win = WindowIn(w, h);
    const QRectF captionRect(win.frame.left() + SwfTwips(120), h - SwfTwips(80), win.frame.width() - SwfTwips(240),
                             SwfTwips(56));

    CSwfShape background;
    background.Rect(QRectF(0, 0, w, h), background.AddFill(SwfFill::Gradient(
                                            SwfFill::Kind::Linear, QRectF(0, 0, w, h),
                                            {{0, QColor(246, 247, 250)}, {255, palette.top.lighter(160)}})));
    std::string tags = SwfBackground(QColor(246, 247, 250)) + SwfDefineShape(kBackground, background) +
                       SwfDefineShape(kWindow, WindowShape(win, palette.accent)) +
                       SwfDefineShape(kTreeRow, TreeRow(win.tree.width() - SwfTwips(24), palette.accent)) +
                       SwfDefineShape(kPhone, Phone(win.canvas, palette)) + SwfDefineShape(kPointer, Pointer(), 2) +
                       SwfDefineShape(kCaptionBox, CaptionBox(captionRect, palette));

    CSwfGlyphFont font(QFont(QStringLiteral("DejaVu Sans")), kFont);
    std::string texts;
    const int titleHeight = int(SwfTwips(34)), smallHeight = int(SwfTwips(18)), captionHeight = int(SwfTwips(20));
    texts += SwfDefineText(kTitle, QTransform(),
                           {font.Run(chapter.title, SwfTwips(40), SwfTwips(62), titleHeight, palette.dark)});
    const QString subtitle =
        chapter.intro ? chapter.family : chapter.family + QStringLiteral("  \u203A  ") + chapter.step;
    texts += SwfDefineText(kSubtitle, QTransform(),
                           {font.Run(subtitle, SwfTwips(42), SwfTwips(96), smallHeight, palette.accent.darker(130))});

    // The lines that appear one after another: an intro's steps, a chapter's three captions.
    QStringList lines;
    if (chapter.intro)
        lines = StepsOf(chapter.family, all);
    else
        lines = {QStringLiteral("1. Choose the screen in the element tree."),
                 QStringLiteral("2. %1 with the property pane.").arg(chapter.title),
                 QStringLiteral("3. The canvas shows the change at once.")};
    lines = lines.mid(0, 8);
    for (int i = 0; i < lines.size(); ++i) {
        const double x =
            chapter.intro ? win.canvas.left() + SwfTwips(24) : (w - font.Width(lines[i], captionHeight)) / 2;
        const double y =
            chapter.intro ? win.canvas.top() + SwfTwips(44 + 40 * i) : captionRect.center().y() + captionHeight / 3;
        texts += SwfDefineText(std::uint16_t(kFirstCaption + i), QTransform(),
                               {font.Run(lines[i], x, y, captionHeight, chapter.intro ? palette.dark : palette.light)});
    }
    tags += font.DefineFont() + texts;

    // Where the pointer rests in each third: a tree row, the property pane, the canvas.
    const QRectF treeTarget(win.tree.left() + SwfTwips(4), win.tree.top() + SwfTwips(8 + 26 * (1 + index % 5)),
                            win.tree.width() - SwfTwips(8), SwfTwips(22));
    const QRectF propertyTarget(win.properties.left() + SwfTwips(4),
                                win.properties.top() + SwfTwips(6 + 30 * (2 + index % 4)),
                                win.properties.width() - SwfTwips(8), SwfTwips(28));
    const QRectF canvasTarget =
        win.canvas.adjusted(win.canvas.width() * 0.3, SwfTwips(12), -win.canvas.width() * 0.3, -SwfTwips(12));
    const QRectF targets[3] = {treeTarget, propertyTarget, canvasTarget};
    for (int step = 0; step < 3; ++step)
        tags += SwfDefineShape(std::uint16_t(kHighlight + step), Highlight(targets[step], QColor(255, 190, 0)));
    const int frames = chapter.intro ? kFrames - 10 : kFrames;
    const int lineFrames = std::max(1, (frames - 10) / std::max(1, int(lines.size())));
    for (int f = 0; f < frames; ++f) {
        const bool first = f == 0;
        if (first) {
            tags +=
                SwfPlace(kBackground, kBackgroundDepth, QTransform()) + SwfPlace(kWindow, kWindowDepth, QTransform());
            if (!chapter.intro)
                tags += SwfPlace(kPhone, kPhoneDepth, QTransform());
            for (int r = 0; r < 12; ++r)
                tags += SwfPlace(kTreeRow, std::uint16_t(kTreeDepth + r),
                                 QTransform::fromTranslate(win.tree.left() + SwfTwips(10 + (r % 3 == 0 ? 0 : 16)),
                                                           win.tree.top() + SwfTwips(12 + 26 * r)));
            tags += SwfPlace(kTitle, kTitleDepth, QTransform()) + SwfPlace(kSubtitle, kTitleDepth + 1, QTransform());
        }
        // The title slides in over the first frames.
        SwfPlacement title = Placement(kTitleDepth, first, kTitle);
        title.matrix = QTransform::fromTranslate(-SwfTwips(30) * std::max(0.0, 1.0 - f / 8.0), 0);
        title.colour = SwfColourTransform {{256, 256, 256, int(256 * std::min(1.0, f / 8.0))}, {0, 0, 0, 0}};
        tags += SwfPlace2(title);

        if (chapter.intro) {
            // Each step line appears in turn; the pointer runs down beside them.
            if (f > 0 && f % lineFrames == 0 && f / lineFrames <= lines.size())
                tags += SwfPlace(std::uint16_t(kFirstCaption + f / lineFrames - 1),
                                 std::uint16_t(kCaptionDepth + f / lineFrames), QTransform());
            SwfPlacement pointer = Placement(kPointerDepth, first, kPointer);
            const double row = std::min<double>(lines.size(), f / double(lineFrames));
            pointer.matrix = QTransform::fromTranslate(win.canvas.left() + SwfTwips(8),
                                                       win.canvas.top() + SwfTwips(20 + 40 * (row - 1)));
            tags += SwfPlace2(pointer) + SwfShowFrame();
            continue;
        }
        const int step = std::min(2, f / kStepFrames);
        const int inStep = f - step * kStepFrames;
        if (inStep == 0) {
            if (step == 0)
                tags += SwfPlace(kCaptionBox, kCaptionBoxDepth, QTransform());
            else
                tags += SwfRemove2(kCaptionDepth);
            tags += SwfPlace(std::uint16_t(kFirstCaption + step), kCaptionDepth, QTransform());
        }
        // The pointer travels to the step's target, then the highlight pulses around it.
        const QRectF& from = targets[std::max(0, step - 1)];
        const QRectF& to = targets[step];
        SwfPlacement pointer = Placement(kPointerDepth, first, kPointer);
        const QPointF spot = Mix(step == 0 ? QPointF(w / 2, h / 2) : from.center(), to.center(), inStep / 8.0);
        pointer.matrix = QTransform::fromTranslate(spot.x(), spot.y());
        SwfPlacement highlight = Placement(kHighlightDepth, first, kHighlight);
        if (inStep == 0)
            highlight.character = std::uint16_t(kHighlight + step); // the step's frame takes the depth over
        const double pulse = inStep < 8 ? 0.0 : 0.55 + 0.45 * std::sin((inStep - 8) * std::numbers::pi / 3);
        highlight.colour = SwfColourTransform {{256, 256, 256, int(256 * pulse)}, {0, 0, 0, 0}};
        tags += SwfPlace2(highlight);
        if (step == 2) {
            // The change shows on the phone: its colours shift while the highlight pulses.
            SwfPlacement phone = Placement(kPhoneDepth, false, kPhone);
            const double shift = std::min(1.0, inStep / 10.0);
            phone.colour =
                SwfColourTransform {{256, 256, 256, 256}, {int(40 * shift), int(-20 * shift), int(60 * shift), 0}};
            tags += SwfPlace2(phone);
        }
        tags += SwfPlace2(pointer) + SwfShowFrame();
    }
    return SwfMovieFile(SwfCompression::None, width, height, kFramesPerSecond, frames, tags);
}
