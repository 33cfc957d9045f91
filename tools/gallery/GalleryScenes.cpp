#include "GalleryScenes.h"

#include "Data/PainterRecording.h"
#include "Screens/IScreenRenderer.h"
#include "Screens/ScreenRenderer.h"

#include <utility>

SceneShot Shoot(std::string caption, const std::function<QImage(QRectF& screen)>& draw)
{
    CPainterRecording recording;
    SceneShot shot;
    shot.caption = std::move(caption);
    QRectF screen;
    shot.image = draw(screen);
    const PaintSurface* own = shot.image.isNull() ? nullptr : recording.SurfaceOf(shot.image);
    for (const PaintSurface& surface : recording.Surfaces()) {
        if (surface.texts.empty())
            continue;
        const bool isOwn = &surface == own;
        const QRectF area = isOwn ? screen : QRectF(QPointF(0, 0), QSizeF(surface.size));
        for (GalleryFinding& finding : CheckSurface(surface, area)) {
            if (isOwn)
                shot.marks.push_back(finding.where);
            else
                finding.detail += " (in an image drawn to be shown later)";
            shot.findings.push_back(std::move(finding));
        }
    }
    return shot;
}

QImage CanvasOf(IScreenRenderer& renderer, QRectF& screen)
{
    const ThemeBounds extent = renderer.ContentExtent();
    QImage canvas = NewScreenImage(extent.right - extent.left, extent.bottom - extent.top);
    if (canvas.isNull())
        return canvas;
    renderer.Draw(canvas, {-extent.left, -extent.top}, kUnitZoom);
    // The canvas shows more than the screen (neighbour pages, a wide wallpaper with its chrome):
    // what must lie inside the screen is held by the emulator scenes and the page images.
    screen = QRectF(0, 0, canvas.width(), canvas.height());
    return canvas;
}
