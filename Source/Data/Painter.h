#pragma once

// The drawing context every screen, chrome part and preview draws through.
//
// A painter is built on a target image for one paint or one image export. It maps design
// coordinates (phone screen pixels) to target pixels: device = design x zoom + origin, through the
// canvas zoom's whole percent (an integer position lands on origin + lcd x percent / 100, as the
// hit tests and rulers map it); sizes, font sizes and pen widths are zoomed but get no origin. An
// emulator draws at its skin's scale instead (a scale of 0 or less leaves design values unscaled). Images, texts and
// fills keep fractional target coordinates; rectangle outlines and lines are cut to whole pixels and run through the
// centres of the pixels they name.
//
// A painter is a plain value: copies draw on the same target. The colour matrix, the text and
// pen colours and their masks are one-shot: they return to their base after the draw that uses
// them. Image names are file names in the image folder, as records store them; a name that would
// leave the folder, or a file that cannot be loaded, draws nothing. While a recording runs on the
// thread (Data/PainterRecording.h), texts and images drawn into a target are reported to it. While a
// paint list captures a target (Data/PaintList.h), painters built on it add to the list instead.

#include "Data/CanvasZoom.h"
#include "Data/PaintList.h"
#include "Data/ThemeValues.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QImage;
class QFont;
class QRectF;

// The colour transform of the next image draw: a colour is the row vector (red, green, blue,
// alpha, 1) with channels from 0 to 1; output channel j = sum over rows i of input i x (i, j).
using ColorMatrix = std::array<std::array<float, 5>, 5>;

class CPainter {
public:
    // target may be null: such a painter only measures.
    CPainter(QImage* target, std::filesystem::path imageFolder, int originX, int originY, CanvasZoom zoom = kUnitZoom);

    void SetZoom(CanvasZoom zoom);
    // A copy whose origin lies at the design point (x, y) of this one, cut to whole pixels: a
    // part of a screen drawn at an offset, at the same zoom.
    CPainter Shifted(int x, int y) const;
    // The emulator's skin scale, which need not be a whole percent.
    void SetScale(float scale);
    // The factor design pixels are drawn at: the zoom's or the scale's.
    double ScaleFactor() const { return m_dScale / m_dScaleDivisor; }

    // An empty name keeps the face, a size of 0 the size, a colour of 0 the colour; a style
    // outside -1 to 2 becomes normal. The outline colour follows the font colour: white for a
    // dark colour (mean of red, green and blue below 128), opaque black otherwise.
    void SetFont(std::string_view name, int size, ArgbColor colour, int style);
    void SetPen(ArgbColor colour, float width);
    void ResetColorMatrix();
    // The colour transform of the next image draw (one-shot, as every matrix change).
    void SetColorMatrix(const ColorMatrix& matrix) { m_colorMatrix = matrix; }
    // A brightness step from -20 (black) to 20 (white) for the next image only.
    void SetImageBrightness(int step);

    // Images by name in the image folder.
    void DrawImage(std::string_view name, double x, double y);
    // An image the caller holds (one it saved under that name), drawn as DrawImage draws the file.
    void DrawHeldImage(std::string_view name, const QImage& image, double x, double y);
    void DrawImageStretched(std::string_view name, double x, double y, double width, double height);
    // Every pixel that is not 0 takes the colour (0x00RRGGBB) and opacity percent of its alpha.
    void DrawImageTinted(std::string_view name, ArgbColor colour, int opacity, double x, double y);
    // Opaque black is transparent; the colour matrix is not used (but is reset).
    void DrawImageColorKeyed(std::string_view name, double x, double y);
    // A full path; the image's size (or the rectangle's) times scale when scale is above 0, at
    // x, y in target pixels: neither zoom nor origin.
    void DrawImageScaled(const std::filesystem::path& path, double scale, double x, double y);
    void DrawImageScaledRect(const std::filesystem::path& path, double scale, double x, double y, double width,
                             double height);
    // A nine-patch image rendered at width x height design pixels, then drawn zoomed.
    void DrawNinePatch(std::string_view name, double x, double y, int width, int height);
    // The image's pixel size, unzoomed; 0 x 0 when it cannot be loaded.
    PixelSize GetImageSize(std::string_view name) const;
    // The content size of a nine-patch image; nullopt when it cannot be loaded.
    std::optional<PixelSize> GetNinePatchSize(std::string_view name) const;

    // Text in the current font, UTF-8. A face that does not exist falls back to the generic
    // sans-serif face, except for the outlined style, which then draws nothing.
    void DrawText(std::string_view text, double x, double y);
    // Wrapped at the rectangle's width and clipped to it.
    void DrawTextInRect(std::string_view text, double x, double y, double width, double height);
    // As DrawTextInRect, each line aligned across the rectangle's width.
    void DrawTextAligned(std::string_view text, TextAlign alignment, double x, double y, double width, double height);
    // Bold, 10 pixels (zoomed), in the font colour: the current face, size, style, text colour
    // and mask are not used.
    void DrawLabel(std::string_view text, double x, double y);
    // The text's size in the current face, size (unzoomed) and style, cut to whole pixels; an
    // outlined text is measured at regular weight, as it is drawn.
    PixelSize MeasureText(std::string_view text) const;

    void DrawRect(double x, double y, double width, double height);
    // An outline one target pixel wide at any zoom.
    void DrawThinRect(double x, double y, double width, double height);
    void FillRect(double x, double y, double width, double height);
    void DrawLine(double x1, double y1, double x2, double y2);

    const std::string& FontName() const { return m_strFontName; }
    int FontSize() const { return m_nFontSize; }
    int FontStyle() const { return m_nFontStyle; }
    ArgbColor FontColor() const { return m_clrFont; }
    ArgbColor OutlineColor() const { return m_clrOutline; }
    const ColorMatrix& GetColorMatrix() const { return m_colorMatrix; }

    // Set directly by callers for the next draw.
    ArgbColor m_clrText = 0xFFFFFFFF;
    ArgbColor m_clrTextMask = 0xFFFFFFFF;
    ArgbColor m_clrCurrentPen = 0xFFFFFFFF;
    ArgbColor m_clrPenMask = 0xFFFFFFFF;

private:
    double Zoomed(double value) const;
    double MapX(double x) const { return Zoomed(x) + m_nOriginX; }
    double MapY(double y) const { return Zoomed(y) + m_nOriginY; }
    std::optional<std::filesystem::path> ImagePath(std::string_view name) const;
    // name: what the image is called, for a recording (Data/PainterRecording.h); identity: a hash
    // of what decides the pixels before the colour matrix; pixels: makes them when they are drawn;
    // rect: target pixels.
    void DrawLoaded(std::string_view name, std::size_t identity, const std::function<QImage()>& pixels,
                    const QRectF& rect, bool useMatrix);
    // A shape within bounds (target pixels), hash saying all but where: drawn, or captured.
    void DrawShape(std::size_t hash, const QRectF& bounds, const CPaintList::Draw& draw);
    // A text box in design pixels: the text wraps at its width, is clipped to it and aligned.
    struct TextBox {
        double width;
        double height;
        TextAlign alignment;
    };
    void DrawTextIn(std::string_view text, double x, double y, const std::optional<TextBox>& box);
    void DrawLayout(std::string_view text, const QFont& font, ArgbColor colour, bool outlined, double x, double y,
                    const std::optional<TextBox>& box);
    ArgbColor TakeShapeColor();
    void StrokeRect(double x, double y, double width, double height, double penWidth);

    QImage* m_pTarget;
    // The list that captured the target when the painter was built; nullptr draws at once.
    CPaintList* m_pList;
    std::filesystem::path m_strImageFolder;
    int m_nOriginX;
    int m_nOriginY;
    // design x m_dScale / m_dScaleDivisor: a canvas percent over 100 keeps integer positions exact.
    double m_dScale = 100;
    double m_dScaleDivisor = 100;
    ColorMatrix m_colorMatrix;
    std::string m_strFontName = "Helvesegoe-normal";
    int m_nFontSize = 18;
    int m_nFontStyle = kFontStyleNormal;
    ArgbColor m_clrFont = 0xFFFFFFFF;
    ArgbColor m_clrOutline = 0xFFFFFFFF;
    float m_fPenWidth = 1.0f;
    ArgbColor m_clrPen = 0xFFFFFFFF;
};

// The alpha mask of an opacity percent: 0 gives 0x00FFFFFF, otherwise the alpha byte is
// trunc(percent / 100 x 255) over 0xFFFFFF (50 gives 0x7FFFFFFF, 100 gives 0xFFFFFFFF).
ArgbColor OpacityToAlphaMask(int percent);

// The colour moved towards white (step 1 to 20) or black (-1 to -20), alpha kept.
ArgbColor AdjustColorBrightness(ArgbColor colour, int step);
