#pragma once

// The rulers of the design canvas: a 15-pixel strip along the top edge for the LCD's x
// coordinates and one along the left edge for its y coordinates, counted in LCD pixels from the
// LCD's top-left corner (the datum) both ways, with a tick spacing that follows the zoom in eight
// bands. The strips are rendered into "HorizontalRulerImage.png" and "VerticalRulerImage.png" of
// the "Ruler" folder only when the canvas changed, and every paint draws the saved images, with
// the supplied corner "DatumRulerImage.png", over the scene. Guide lines across the canvas are
// drawn beneath them.
//
// Positions of origin and canvas are device pixels of the view; guide positions are LCD pixels.

#include "Data/CanvasZoom.h"
#include "Data/ImageWriteBatch.h"
#include "Data/ThemeValues.h"

#include <QImage>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CCanvasRuler {
public:
    static constexpr int kStripSize = 15;
    static constexpr int kMaxGuides = 30;

    // The tick spacing of a zoom band, in LCD pixels: a tick every step, a label every label,
    // a medium tick every medium where medium ticks are drawn.
    struct Band {
        int step;
        int label;
        int medium;
        bool mediumMarks;
    };

    // One tick: its device-pixel distance from the datum along the ruler, its length, and the
    // label drawn at it (empty for none).
    struct Tick {
        int position;
        int length;
        std::string label;
        friend bool operator==(const Tick&, const Tick&) = default;
    };

    // The band of a zoom from 30 to 400 %; nullopt outside, where no ruler is drawn.
    static std::optional<Band> BandFor(CanvasZoom zoom);
    // The ticks of a ruler extent device pixels long with the datum datum pixels from its start:
    // forward from the datum, then backward from it (the tick at the datum comes in both). A tick
    // stands where the canvas draws the LCD pixel it counts.
    static std::vector<Tick> Ticks(CanvasZoom zoom, int extent, int datum);

    // The images live in folder's "Ruler" folder; the project workflow passes the data folder's
    // "Resources" folder.
    void SetImageFolder(const std::filesystem::path& folder);
    const std::filesystem::path& GetImageFolder() const { return m_strImageFolder; }

    // Called on every paint with the LCD's origin and the area the rulers span. Renders both
    // images when the origin, the area or the zoom changed since the last rendering (or its saves
    // failed) and starts saving them; otherwise writes nothing. The paint draws the rendered
    // pixels at once; the files hold them once the saves ended (WaitForSaves). False when a save
    // cannot start, or when the saves of the last rendering failed (found at this call, which
    // renders and saves again).
    [[nodiscard]] bool UpdateImages(int originX, int originY, const ThemeBounds& canvas);
    // Waits for the saves started; false when one failed, and the next UpdateImages saves again.
    [[nodiscard]] bool WaitForSaves();
    // The guides, then the three images at the target's top-left corner.
    void Draw(QImage& target) const;

    // Renders one strip (again only when what it shows changed) and starts saving it.
    [[nodiscard]] bool RenderHorizontalImage();
    [[nodiscard]] bool RenderVerticalImage();
    // One ruler into a target of its strip size.
    void DrawHorizontalRuler(QImage& target) const;
    void DrawVerticalRuler(QImage& target) const;

    // Guide lines at LCD positions; false when the list of 30 is full.
    bool AddHorizontalGuide(int y);
    bool AddVerticalGuide(int x);
    void ClearGuides();

    // The canvas zoom, set by the view with every zoom change.
    void SetZoom(CanvasZoom zoom) { m_Zoom = zoom; }
    CanvasZoom GetZoom() const { return m_Zoom; }

private:
    static constexpr int kEmptyGuide = -10000;
    struct Guides {
        int count = 0;
        std::array<int, kMaxGuides> positions;
        Guides() { positions.fill(kEmptyGuide); }
    };
    static bool AddGuide(Guides& guides, int position);

    // A strip as it was last saved, and what it shows: the canvas origin along the strip, its
    // length and the zoom. Paints draw the kept pixels instead of reading the file back.
    struct Strip {
        QImage image;
        int origin = 0;
        int length = 0;
        std::optional<CanvasZoom> zoom;
        bool Shows(int o, int l, CanvasZoom z) const { return zoom == z && origin == o && length == l; }
    };
    // Draws the strip again when it shows something else now, then starts saving it; a save that
    // cannot start keeps nothing.
    bool RenderStrip(Strip& strip, const char* name, int origin, QSize size, int length,
                     void (CCanvasRuler::*draw)(QImage&) const);

    Guides m_HorizontalGuides;
    Guides m_VerticalGuides;
    int m_nOriginX = 0;
    int m_nOriginY = 0;
    ThemeBounds m_rcCanvas;
    std::filesystem::path m_strImageFolder;
    CanvasZoom m_Zoom;
    // What the saved images show; nullopt until they were written for the current folder.
    std::optional<CanvasZoom> m_RenderedZoom;
    Strip m_Horizontal;
    Strip m_Vertical;
    // The saves of the last rendering, on other threads: a scroll draws the strips again on every
    // paint, and encoding and writing them took a third of a paint at 400 %. The next rendering
    // waits for them (by then long done), so that a file always ends with its newest strip.
    std::unique_ptr<CImageWriteBatch> m_pSaves;
};
