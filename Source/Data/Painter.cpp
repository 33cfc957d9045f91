#include "Data/Painter.h"

#include "Data/ImageFile.h"
#include "Data/NinePatchImage.h"
#include "Data/PaintList.h"
#include "Data/PainterRecording.h"
#include "Platform/StoredPath.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

constexpr const char* kLabelFace = "Helvesegoe-normal";

ColorMatrix Identity()
{
    ColorMatrix matrix {};
    for (int i = 0; i < 5; ++i)
        matrix[i][i] = 1.0f;
    return matrix;
}

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToQColor(ArgbColor colour)
{
    return QColor::fromRgba(colour);
}

// Font sizes are pixels of the device drawn on; Qt sizes fractional fonts in points.
const QPaintDevice& DeviceOf(const QImage* target)
{
    static const QImage measuringDevice(1, 1, QImage::Format_ARGB32_Premultiplied);
    return target && !target->isNull() ? static_cast<const QPaintDevice&>(*target) : measuringDevice;
}

// Asking the font database resolves the name's aliases through the system's font configuration on
// every call, which cost more than drawing the text. The designer adds no font of its own while it
// runs, so an answer holds until the program ends.
bool FaceExists(const std::string& face)
{
    if (face.empty())
        return false;
    static std::mutex lock;
    static std::unordered_map<std::string, bool> known;
    const std::lock_guard<std::mutex> guard(lock);
    const auto found = known.find(face);
    if (found != known.end())
        return found->second;
    const bool exists = QFontDatabase::hasFamily(ToQString(face));
    known.emplace(face, exists);
    return exists;
}

QFont MakeFont(const std::string& face, double pixelSize, int style, const QPaintDevice& device)
{
    QFont font;
    if (FaceExists(face)) {
        font.setFamily(ToQString(face));
    } else {
        font.setFamilies({QStringLiteral("sans-serif")});
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPointSizeF(pixelSize * 72.0 / device.logicalDpiY());
    font.setBold(style == kFontStyleBold);
    font.setItalic(style == kFontStyleItalic);
    return font;
}

struct LaidLine {
    QString text;
    double y;        // top of the line
    double baseline; // from the top of the layout
    double width;
    double height;
};

struct LaidText {
    std::vector<LaidLine> lines;
    double width = 0;
    double height = 0;
};

// Lines of a text, broken at line feeds and, with a wrap width, at word boundaries (a word wider
// than the line is broken anywhere). Drawing and measuring both use it.
LaidText LayOut(const QString& source, const QFont& font, const QPaintDevice& device, std::optional<double> wrapWidth)
{
    LaidText laid;
    if (source.isEmpty())
        return laid;
    QString text = source;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font, &device);
    QTextOption option;
    option.setWrapMode(wrapWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth ? std::max(*wrapWidth, 1.0) : 1e7);
        line.setPosition(QPointF(0, y));
        QString lineText = text.mid(line.textStart(), line.textLength());
        while (!lineText.isEmpty() && (lineText.back() == QChar::LineSeparator || lineText.back().isSpace()))
            lineText.chop(1);
        laid.lines.push_back({lineText, y, y + line.ascent(), line.naturalTextWidth(), line.height()});
        laid.width = std::max(laid.width, line.naturalTextWidth());
        y += line.height();
    }
    layout.endLayout();
    laid.height = y;
    return laid;
}

// One output channel of a pixel whose channels (red, green, blue, alpha) are in[0..3], in[4] = 1.
int MatrixChannel(const double (&in)[5], const ColorMatrix& m, int j)
{
    double sum = 0;
    for (int i = 0; i < 5; ++i)
        sum += in[i] * m[i][j];
    return static_cast<int>(std::lround(std::clamp(sum, 0.0, 1.0) * 255.0));
}

// The input channel each output channel follows, when each follows at most one (-1: none, the
// output is the matrix's offset). The tints and brightness steps of the themes are such matrices.
std::optional<std::array<int, 4>> SingleSources(const ColorMatrix& m)
{
    std::array<int, 4> sources {-1, -1, -1, -1};
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 5; ++i) {
            if (!std::isfinite(m[i][j]))
                return std::nullopt;
            if (i == 4 || m[i][j] == 0.0f)
                continue;
            if (sources[j] >= 0)
                return std::nullopt;
            sources[j] = i;
        }
    }
    return sources;
}

// Each output is a function of one byte: its 256 values are worked out once, by the same sums as
// the general case (the other terms are exact zeros), instead of once a pixel.
void ApplyByChannelTables(QImage& image, const ColorMatrix& m, const std::array<int, 4>& sources)
{
    std::array<std::array<std::uint8_t, 256>, 4> table;
    for (int j = 0; j < 4; ++j) {
        for (int v = 0; v < 256; ++v) {
            double in[5] = {0, 0, 0, 0, 1.0};
            if (sources[j] >= 0)
                in[sources[j]] = v / 255.0;
            table[j][v] = static_cast<std::uint8_t>(MatrixChannel(in, m, j));
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int channels[4] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(line[x])};
            int out[4];
            for (int j = 0; j < 4; ++j)
                out[j] = table[j][sources[j] >= 0 ? channels[sources[j]] : 0];
            line[x] = qRgba(out[0], out[1], out[2], out[3]);
        }
    }
}

void ApplyColorMatrix(QImage& image, const ColorMatrix& m)
{
    if (const auto sources = SingleSources(m)) {
        ApplyByChannelTables(image, m, *sources);
        return;
    }
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double in[5] = {qRed(line[x]) / 255.0, qGreen(line[x]) / 255.0, qBlue(line[x]) / 255.0,
                                  qAlpha(line[x]) / 255.0, 1.0};
            int out[4];
            for (int j = 0; j < 4; ++j)
                out[j] = MatrixChannel(in, m, j);
            line[x] = qRgba(out[0], out[1], out[2], out[3]);
        }
    }
}

// Images after their colour matrix, by the identity of the pixels they were made from: a theme
// tints the same large images on every paint, and the transform costs more than drawing them.
class CTransformedImages {
public:
    QImage Get(std::size_t identity, const std::function<QImage()>& pixels, const ColorMatrix& matrix)
    {
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            for (const Entry& entry : m_entries)
                if (entry.identity == identity && entry.matrix == matrix)
                    return entry.image;
        }
        QImage image = pixels();
        ApplyColorMatrix(image, matrix);
        const std::lock_guard<std::mutex> guard(m_lock);
        m_nBytes += image.sizeInBytes();
        m_entries.push_back({identity, matrix, image});
        while (m_nBytes > kMaxBytes && m_entries.size() > 1) {
            m_nBytes -= m_entries.front().image.sizeInBytes();
            m_entries.erase(m_entries.begin());
        }
        return image;
    }

private:
    static constexpr qsizetype kMaxBytes = qsizetype {32} << 20;
    struct Entry {
        std::size_t identity;
        ColorMatrix matrix;
        QImage image;
    };
    std::mutex m_lock;
    std::vector<Entry> m_entries;
    qsizetype m_nBytes = 0;
};

// The pixels to draw: made, and transformed when the matrix is not the identity.
QImage PreparedImage(std::size_t identity, const std::function<QImage()>& pixels, bool transformed,
                     const ColorMatrix& matrix)
{
    if (!transformed)
        return pixels();
    static CTransformedImages transformedImages;
    return transformedImages.Get(identity, pixels, matrix);
}

// Rows of a scaled draw that the raster engine blends on the calling thread: from about 96 rows
// on it hands 64-row parts to a pool of its own and waits for them, and on a busy machine the
// paint then waits for threads that are not running.
constexpr int kInlineRows = 64;

// A scaled image drawn in bands of rows, each clipped: the same pixels as one draw.
void DrawScaledInBands(QPainter& painter, const QRectF& rect, const QImage& image)
{
    if (painter.transform().type() > QTransform::TxTranslate) {
        painter.drawImage(rect, image);
        return;
    }
    QRect reach = rect.toAlignedRect();
    if (painter.hasClipping())
        reach &= painter.clipBoundingRect().toAlignedRect();
    if (const QPaintDevice* device = painter.device())
        reach &= painter.transform().inverted().mapRect(QRect(0, 0, device->width(), device->height()));
    if (reach.height() <= kInlineRows) {
        painter.drawImage(rect, image);
        return;
    }
    const Qt::ClipOperation operation = painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip;
    for (int top = reach.top(); top <= reach.bottom(); top += kInlineRows) {
        painter.save();
        painter.setClipRect(QRect(reach.left(), top, reach.width(), std::min(kInlineRows, reach.bottom() + 1 - top)),
                            operation);
        painter.drawImage(rect, image);
        painter.restore();
    }
}

// Draws the image into rect. An image drawn at its own size on whole pixels is copied without
// filtering: the same pixels, by the direct blend instead of the span road that smoothing takes
// (which hands every 64 rows to another thread).
void DrawInto(QPainter& painter, const QRectF& rect, const QImage& image)
{
    const QRect whole = rect.toRect();
    if (QRectF(whole) != rect || whole.size() != image.size()) {
        DrawScaledInBands(painter, rect, image);
        return;
    }
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(whole.topLeft(), image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

// Where a text is drawn and how, in target pixels: all that its pixels depend on.
struct TextPaint {
    QString text;
    QFont font;
    ArgbColor colour = 0;
    ArgbColor outline = 0;
    bool outlined = false;
    double outlineWidth = 0;
    double left = 0;
    double top = 0;
    // The box the text wraps at, is clipped to and aligned in (target pixels).
    std::optional<QRectF> box;
    TextAlign alignment = TextAlign::Near;
};

// A line's offset from the box's left edge by the alignment.
double AlignedOffset(const TextPaint& paint, const LaidLine& line)
{
    if (paint.box && paint.alignment == TextAlign::Centre)
        return (paint.box->width() - line.width) / 2;
    if (paint.box && paint.alignment == TextAlign::Far)
        return paint.box->width() - line.width;
    return 0;
}

LaidText PaintText(const TextPaint& paint, const QPaintDevice& device, QPainter& painter)
{
    const LaidText laid =
        LayOut(paint.text, paint.font, device, paint.box ? std::optional<double>(paint.box->width()) : std::nullopt);
    if (paint.box)
        painter.setClipRect(*paint.box, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.setFont(paint.font);
    painter.setPen(ToQColor(paint.colour));
    QPainterPath path;
    for (const LaidLine& line : laid.lines) {
        const QPointF baseline(paint.left + AlignedOffset(paint, line), paint.top + line.baseline);
        if (paint.outlined)
            path.addText(baseline, paint.font, line.text);
        else
            painter.drawText(baseline, line.text);
    }
    if (paint.outlined) {
        painter.fillPath(path, ToQColor(paint.colour));
        painter.strokePath(path, QPen(ToQColor(paint.outline), paint.outlineWidth));
    }
    return laid;
}

void HashRect(std::size_t& seed, const QRectF& rect, ThemePoint origin)
{
    HashInto(seed, rect.x() - origin.x);
    HashInto(seed, rect.y() - origin.y);
    HashInto(seed, rect.width());
    HashInto(seed, rect.height());
}

void HashMatrix(std::size_t& seed, const ColorMatrix& matrix)
{
    for (const auto& row : matrix)
        for (float entry : row)
            HashInto(seed, entry);
}

// A file's name, size and time of change: a file written again hashes differently.
std::size_t FileIdentity(const std::filesystem::path& path)
{
    std::size_t seed = std::hash<std::string> {}(path.string());
    std::error_code error;
    HashInto(seed, static_cast<std::uintmax_t>(std::filesystem::file_size(path, error)));
    HashInto(seed, static_cast<long long>(std::filesystem::last_write_time(path, error).time_since_epoch().count()));
    return seed;
}

// A decoded image's pixels: the image cache hands out the same buffer until the file changes.
std::size_t PixelIdentity(const QImage& image)
{
    return std::hash<qint64> {}(image.cacheKey());
}

} // namespace

CPainter::CPainter(QImage* target, std::filesystem::path imageFolder, int originX, int originY, CanvasZoom zoom)
    : m_pTarget(target), m_pList(CPaintList::Capturing(target)), m_strImageFolder(std::move(imageFolder)),
      m_nOriginX(originX), m_nOriginY(originY), m_dScale(zoom.Percent()), m_colorMatrix(Identity())
{
}

CPainter CPainter::Shifted(int x, int y) const
{
    CPainter shifted = *this;
    shifted.m_nOriginX = static_cast<int>(MapX(x));
    shifted.m_nOriginY = static_cast<int>(MapY(y));
    return shifted;
}

void CPainter::SetZoom(CanvasZoom zoom)
{
    m_dScale = zoom.Percent();
    m_dScaleDivisor = 100;
}

void CPainter::SetScale(float scale)
{
    m_dScale = scale;
    m_dScaleDivisor = 1;
}

double CPainter::Zoomed(double value) const
{
    // Multiplying before dividing keeps value x percent whole, so the truncation of an integer
    // position cannot fall a pixel short as a float factor such as 0.7 would.
    return m_dScale > 0 ? value * m_dScale / m_dScaleDivisor : value;
}

void CPainter::SetFont(std::string_view name, int size, ArgbColor colour, int style)
{
    if (!name.empty())
        m_strFontName = std::string(name);
    if (size != 0)
        m_nFontSize = size;
    if (colour != 0)
        m_clrFont = colour;
    m_nFontStyle = style >= kFontStyleOutline && style <= kFontStyleItalic ? style : kFontStyleNormal;
    m_clrText = m_clrFont;
    const int mean = (qRed(m_clrFont) + qGreen(m_clrFont) + qBlue(m_clrFont)) / 3;
    m_clrOutline = mean < 128 ? 0xFFFFFFFFu : 0xFF000000u;
}

void CPainter::SetPen(ArgbColor colour, float width)
{
    m_clrPen = m_clrCurrentPen = colour;
    m_fPenWidth = width;
}

void CPainter::ResetColorMatrix()
{
    m_colorMatrix = Identity();
}

void CPainter::SetImageBrightness(int step)
{
    const int s = std::clamp(step, -20, 20);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) {
            float& entry = m_colorMatrix[i][j];
            if (s == 20)
                entry = 1.0f;
            else if (i != j)
                entry = s > 0 ? s / 100.0f : 0.0f;
            else if (s < 0)
                entry = entry + (entry / 20.0f) * s;
            else if (s > 0)
                entry = entry + (1.0f - entry) * s / 100.0f;
        }
    }
}

std::optional<std::filesystem::path> CPainter::ImagePath(std::string_view name) const
{
    return ResolveStoredName(m_strImageFolder, name);
}

void CPainter::DrawLoaded(std::string_view name, std::size_t identity, const std::function<QImage()>& pixels,
                          const QRectF& rect, bool useMatrix)
{
    const bool transformed = useMatrix && m_colorMatrix != Identity();
    if (m_pList) {
        std::size_t hash = identity;
        HashRect(hash, rect, m_pList->Origin());
        HashInto(hash, transformed);
        if (transformed)
            HashMatrix(hash, m_colorMatrix);
        const ColorMatrix matrix = m_colorMatrix;
        m_pList->Add({hash, rect, [identity, pixels, transformed, matrix, rect](QImage&, QPainter& painter) {
                          const QImage image = PreparedImage(identity, pixels, transformed, matrix);
                          if (!image.isNull())
                              DrawInto(painter, rect, image);
                      }});
        return;
    }
    const QImage image = PreparedImage(identity, pixels, transformed, m_colorMatrix);
    if (!m_pTarget || m_pTarget->isNull() || image.isNull())
        return;
    QPainter painter(m_pTarget);
    SetPaintHints(painter);
    DrawInto(painter, rect, image);
    painter.end();
    if (CPainterRecording* recording = CPainterRecording::Active()) {
        const double opacity = transformed ? m_colorMatrix[3][3] : 1.0;
        recording->AddImage(*m_pTarget, {std::string(name), rect, opacity, image});
        recording->Drawn(*m_pTarget);
    }
}

void CPainter::DrawShape(std::size_t hash, const QRectF& bounds, const CPaintList::Draw& draw)
{
    if (m_pList) {
        HashRect(hash, bounds, m_pList->Origin());
        m_pList->Add({hash, bounds, draw});
        return;
    }
    {
        QPainter painter(m_pTarget);
        SetPaintHints(painter);
        draw(*m_pTarget, painter);
    }
    if (CPainterRecording* recording = CPainterRecording::Active())
        recording->Drawn(*m_pTarget);
}

void CPainter::DrawImage(std::string_view name, double x, double y)
{
    const auto path = ImagePath(name);
    const auto loaded = path ? LoadImageFile(*path) : std::nullopt;
    DrawHeldImage(name, loaded ? loaded->image : QImage(), x, y);
}

void CPainter::DrawHeldImage(std::string_view name, const QImage& image, double x, double y)
{
    if (!image.isNull()) {
        DrawLoaded(
            name, PixelIdentity(image), [image] { return image; },
            QRectF(MapX(x), MapY(y), Zoomed(image.width()), Zoomed(image.height())), true);
    }
    ResetColorMatrix();
}

void CPainter::DrawImageStretched(std::string_view name, double x, double y, double width, double height)
{
    const auto path = ImagePath(name);
    if (auto loaded = path ? LoadImageFile(*path) : std::nullopt) {
        const QImage image = loaded->image;
        DrawLoaded(
            name, PixelIdentity(image), [image] { return image; },
            QRectF(MapX(x), MapY(y), Zoomed(width), Zoomed(height)), true);
    }
    ResetColorMatrix();
}

void CPainter::DrawImageTinted(std::string_view name, ArgbColor colour, int opacity, double x, double y)
{
    const auto path = ImagePath(name);
    if (auto loaded = path ? LoadImageFile(*path) : std::nullopt) {
        const QImage source = loaded->image;
        const double share = std::clamp(opacity, 0, 100) / 100.0;
        const auto tinted = [source, share, colour] {
            QImage image = source;
            for (int row = 0; row < image.height(); ++row) {
                QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(row));
                for (int column = 0; column < image.width(); ++column) {
                    if (line[column] == 0)
                        continue;
                    const int alpha = static_cast<int>(share * qAlpha(line[column]));
                    line[column] = (static_cast<QRgb>(alpha) << 24) | (colour & 0x00FFFFFFu);
                }
            }
            return image;
        };
        std::size_t identity = PixelIdentity(source);
        HashInto(identity, share);
        HashInto(identity, colour);
        DrawLoaded(name, identity, tinted, QRectF(MapX(x), MapY(y), Zoomed(source.width()), Zoomed(source.height())),
                   true);
    }
    ResetColorMatrix();
}

void CPainter::DrawImageColorKeyed(std::string_view name, double x, double y)
{
    const auto path = ImagePath(name);
    if (auto loaded = path ? LoadImageFile(*path) : std::nullopt) {
        const QImage source = loaded->image;
        const auto keyed = [source] {
            QImage image = source;
            for (int row = 0; row < image.height(); ++row) {
                QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(row));
                std::replace(line, line + image.width(), QRgb {0xFF000000u}, QRgb {0});
            }
            return image;
        };
        std::size_t identity = PixelIdentity(source);
        HashInto(identity, std::string_view("colour key"));
        DrawLoaded(name, identity, keyed, QRectF(MapX(x), MapY(y), Zoomed(source.width()), Zoomed(source.height())),
                   false);
    }
    ResetColorMatrix();
}

void CPainter::DrawImageScaled(const std::filesystem::path& path, double scale, double x, double y)
{
    if (auto loaded = LoadImageFile(path)) {
        const double factor = scale > 0 ? scale : 1.0;
        const QImage image = loaded->image;
        DrawLoaded(
            path.filename().string(), PixelIdentity(image), [image] { return image; },
            QRectF(x, y, image.width() * factor, image.height() * factor), true);
    }
    ResetColorMatrix();
}

void CPainter::DrawImageScaledRect(const std::filesystem::path& path, double scale, double x, double y, double width,
                                   double height)
{
    if (auto loaded = LoadImageFile(path)) {
        const double factor = scale > 0 ? scale : 1.0;
        const QImage image = loaded->image;
        DrawLoaded(
            path.filename().string(), PixelIdentity(image), [image] { return image; },
            QRectF(x, y, width * factor, height * factor), true);
    }
    ResetColorMatrix();
}

void CPainter::DrawNinePatch(std::string_view name, double x, double y, int width, int height)
{
    const auto path = ImagePath(name);
    // Rendered only when drawn: a captured draw that is never put on a target costs no rendering.
    auto image = path && width > 0 && height > 0 ? LoadNinePatchImage(*path) : nullptr;
    if (image) {
        const auto render = [patch = std::shared_ptr<CNinePatchImage>(std::move(image)), width, height] {
            QImage rendered(width, height, QImage::Format_ARGB32);
            if (!rendered.isNull()) {
                rendered.fill(Qt::transparent);
                patch->RenderToSize(rendered, width, height);
            }
            return rendered;
        };
        std::size_t identity = FileIdentity(*path);
        HashInto(identity, width);
        HashInto(identity, height);
        DrawLoaded(name, identity, render, QRectF(MapX(x), MapY(y), Zoomed(width), Zoomed(height)), true);
    }
    ResetColorMatrix();
}

PixelSize CPainter::GetImageSize(std::string_view name) const
{
    const auto path = ImagePath(name);
    if (const auto loaded = path ? LoadImageFile(*path) : std::nullopt)
        return {loaded->image.width(), loaded->image.height()};
    return {};
}

std::optional<PixelSize> CPainter::GetNinePatchSize(std::string_view name) const
{
    const auto path = ImagePath(name);
    if (const auto image = path ? LoadNinePatchImage(*path) : nullptr)
        return PixelSize {image->GetContentWidth(), image->GetContentHeight()};
    return std::nullopt;
}

void CPainter::DrawLayout(std::string_view text, const QFont& font, ArgbColor colour, bool outlined, double x, double y,
                          const std::optional<TextBox>& box)
{
    if (!m_pTarget || m_pTarget->isNull())
        return;
    TextPaint paint {.text = ToQString(text),
                     .font = font,
                     .colour = colour,
                     .outline = m_clrOutline,
                     .outlined = outlined,
                     .outlineWidth = Zoomed(0.5),
                     .left = MapX(x),
                     .top = MapY(y),
                     .box = std::nullopt,
                     .alignment = TextAlign::Near};
    if (box) {
        paint.box = QRectF(paint.left, paint.top, Zoomed(box->width), Zoomed(box->height));
        paint.alignment = box->alignment;
    }
    if (m_pList) {
        std::size_t hash = std::hash<QString> {}(paint.text);
        HashInto(hash, font.key());
        HashInto(hash, colour);
        HashInto(hash, outlined ? paint.outline : 0u);
        HashInto(hash, paint.outlineWidth);
        HashRect(hash, QRectF(paint.left, paint.top, 0, 0), m_pList->Origin());
        if (paint.box)
            HashRect(hash, *paint.box, m_pList->Origin());
        HashInto(hash, static_cast<int>(paint.alignment));
        m_pList->Add({hash, paint.box.value_or(QRectF()),
                      [paint](QImage& target, QPainter& painter) { (void)PaintText(paint, target, painter); }});
        return;
    }
    QPainter painter(m_pTarget);
    SetPaintHints(painter);
    const LaidText laid = PaintText(paint, *m_pTarget, painter);
    painter.end();
    if (CPainterRecording* recording = CPainterRecording::Active()) {
        RecordedText drawn {std::string(text), {}, paint.box, colour, 0};
        for (const LaidLine& line : laid.lines)
            drawn.lines.emplace_back(paint.left + AlignedOffset(paint, line), paint.top + line.y, line.width,
                                     line.height);
        recording->AddText(*m_pTarget, std::move(drawn));
        recording->Drawn(*m_pTarget);
    }
}

void CPainter::DrawTextIn(std::string_view text, double x, double y, const std::optional<TextBox>& box)
{
    const ArgbColor colour = m_clrText & m_clrTextMask;
    m_clrText = m_clrFont;
    m_clrTextMask = 0xFFFFFFFF;
    const double size = Zoomed(m_nFontSize);
    const bool outlined = m_nFontStyle == kFontStyleOutline;
    // The outline is a path in the named face itself: without that face there is nothing to draw.
    if (size <= 0 || (outlined && !FaceExists(m_strFontName)) || !m_pTarget || m_pTarget->isNull())
        return;
    DrawLayout(text, MakeFont(m_strFontName, size, m_nFontStyle, *m_pTarget), colour, outlined, x, y, box);
}

void CPainter::DrawText(std::string_view text, double x, double y)
{
    DrawTextIn(text, x, y, std::nullopt);
}

void CPainter::DrawTextInRect(std::string_view text, double x, double y, double width, double height)
{
    DrawTextIn(text, x, y, TextBox {width, height, TextAlign::Near});
}

void CPainter::DrawTextAligned(std::string_view text, TextAlign alignment, double x, double y, double width,
                               double height)
{
    DrawTextIn(text, x, y, TextBox {width, height, alignment});
}

void CPainter::DrawLabel(std::string_view text, double x, double y)
{
    if (!m_pTarget || m_pTarget->isNull())
        return;
    const int size = static_cast<int>(std::trunc(Zoomed(10)));
    if (size <= 0)
        return;
    DrawLayout(text, MakeFont(kLabelFace, size, kFontStyleBold, *m_pTarget), m_clrFont, false, x, y, std::nullopt);
}

PixelSize CPainter::MeasureText(std::string_view text) const
{
    if (m_nFontSize <= 0)
        return {};
    const QPaintDevice& device = DeviceOf(m_pTarget);
    const LaidText laid =
        LayOut(ToQString(text), MakeFont(m_strFontName, m_nFontSize, m_nFontStyle, device), device, std::nullopt);
    return {static_cast<int>(laid.width), static_cast<int>(laid.height)};
}

ArgbColor CPainter::TakeShapeColor()
{
    const ArgbColor colour = m_clrCurrentPen & m_clrPenMask;
    m_clrCurrentPen = m_clrPen;
    m_clrPenMask = 0xFFFFFFFF;
    return colour;
}

void CPainter::StrokeRect(double x, double y, double width, double height, double penWidth)
{
    const ArgbColor colour = TakeShapeColor();
    if (!m_pTarget || m_pTarget->isNull())
        return;
    // The outline as the ring between two rectangles: square corners whatever the pen width.
    const QRectF centre(std::trunc(Zoomed(x)) + m_nOriginX + 0.5, std::trunc(Zoomed(y)) + m_nOriginY + 0.5,
                        std::trunc(Zoomed(width)), std::trunc(Zoomed(height)));
    const double half = penWidth / 2;
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRect(centre.adjusted(-half, -half, half, half));
    if (centre.width() > penWidth && centre.height() > penWidth)
        ring.addRect(centre.adjusted(half, half, -half, -half));
    std::size_t hash = std::hash<std::string_view> {}("ring");
    HashInto(hash, colour);
    HashInto(hash, penWidth);
    DrawShape(hash, ring.boundingRect(),
              [ring, colour](QImage&, QPainter& painter) { painter.fillPath(ring, ToQColor(colour)); });
}

void CPainter::DrawRect(double x, double y, double width, double height)
{
    StrokeRect(x, y, width, height, Zoomed(m_fPenWidth));
}

void CPainter::DrawThinRect(double x, double y, double width, double height)
{
    StrokeRect(x, y, width, height, 1.0);
}

void CPainter::FillRect(double x, double y, double width, double height)
{
    const ArgbColor colour = TakeShapeColor();
    if (!m_pTarget || m_pTarget->isNull())
        return;
    const QRectF rect(MapX(x), MapY(y), Zoomed(width), Zoomed(height));
    std::size_t hash = std::hash<std::string_view> {}("fill");
    HashInto(hash, colour);
    DrawShape(hash, rect, [rect, colour](QImage&, QPainter& painter) { painter.fillRect(rect, ToQColor(colour)); });
}

void CPainter::DrawLine(double x1, double y1, double x2, double y2)
{
    const ArgbColor colour = TakeShapeColor();
    if (!m_pTarget || m_pTarget->isNull())
        return;
    auto device = [&](double v, int origin) { return std::trunc(Zoomed(v)) + origin + 0.5; };
    const QLineF line(QPointF(device(x1, m_nOriginX), device(y1, m_nOriginY)),
                      QPointF(device(x2, m_nOriginX), device(y2, m_nOriginY)));
    const double width = Zoomed(m_fPenWidth);
    std::size_t hash = std::hash<std::string_view> {}("line");
    HashInto(hash, colour);
    HashInto(hash, width);
    // The bounds hold the line's direction too: a line from the other end hashes apart.
    HashInto(hash, line.dx() >= 0);
    HashInto(hash, line.dy() >= 0);
    const QRectF bounds = QRectF(line.p1(), line.p2()).normalized().adjusted(-width, -width, width, width);
    DrawShape(hash, bounds, [line, colour, width](QImage&, QPainter& painter) {
        painter.setPen(QPen(ToQColor(colour), width));
        painter.drawLine(line);
    });
}

ArgbColor OpacityToAlphaMask(int percent)
{
    if (percent <= 0)
        return 0x00FFFFFF;
    const auto alpha = static_cast<ArgbColor>(std::trunc(std::min(percent, 100) / 100.0 * 255.0));
    return (alpha << 24) | 0x00FFFFFF;
}

ArgbColor AdjustColorBrightness(ArgbColor colour, int step)
{
    const int s = std::clamp(step, -20, 20);
    const ArgbColor alpha = colour & 0xFF000000u;
    if (s == 20)
        return alpha | 0x00FFFFFF;
    if (s == -20)
        return alpha;
    auto move = [s](int c) { return s < 0 ? c + (c / 20) * s : c + ((255 - c) / 20) * s; };
    return alpha | (static_cast<ArgbColor>(move(qRed(colour))) << 16) |
           (static_cast<ArgbColor>(move(qGreen(colour))) << 8) | static_cast<ArgbColor>(move(qBlue(colour)));
}
