#include "Canvas/KivView.h"

#include "Data/NonTouchProjectRecord.h"
#include "Data/PaintList.h"
#include "Data/PainterRecording.h"
#include "Data/PallatixThemeRecords.h"
#include "Frame/MainFrm.h"
#include "Platform/Prompter.h"
#include "Platform/StoredPath.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"
#include "Platform/Widgets/CommandActions.h"
#include "Project/ProjectFiles.h"
#include "Screens/NonTouchMainMenuControls.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kCornerMarkHalf = 20;

} // namespace

CKivView::CKivView(CMainFrame& frame, Parts parts)
    : m_frame(frame), m_pRenderers(parts.renderers ? std::move(parts.renderers) : std::make_unique<CRendererTable>()),
      m_pPanes(parts.panes ? std::move(parts.panes) : std::make_unique<CNoViewPanes>()),
      m_isBusy(std::move(parts.isBusy)), m_showIntro(std::move(parts.showIntro)),
      m_screens(*m_pRenderers, m_model, m_selection), m_mainMenu(m_screens, m_selection),
      m_selector(m_selection, m_model, m_screens, m_mainMenu, *m_pPanes, *this),
      m_tool(m_model, m_screens, m_mainMenu, m_selector, *m_pPanes, *this),
      m_commands(frame, m_model, m_screens, m_selector, *m_pPanes, *this, std::move(parts.chooseImageFile))
{
    // The paint covers every pixel, so Qt need not clear the viewport first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_Ruler.SetImageFolder(m_frame.SharedValues().GetResourcesPath());
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
            if (m_bSettingScrollBars)
                return;
            const Qt::Orientation orientation = bar == horizontalScrollBar() ? Qt::Horizontal : Qt::Vertical;
            ScrollBy(orientation, ScrollRequest::Thumb, value);
        });
    }
    m_commands.RegisterCommands();
    m_model.Listen([this](const ModelChange& change) { OnModelChange(change); });
    BindMessages();
}

void CKivView::BindMessages()
{
    m_messages.Bind(WM_SELECT_ELEMENT, [this](MessageParam code, MessageParam) {
        m_selector.OnSelectElement(static_cast<int>(code));
        return MessageResult {0};
    });
    m_messages.Bind(WM_ELEMENT_DBLCLK, [](MessageParam, MessageParam) { return MessageResult {0}; });
    m_messages.Bind(WM_SHOW_SCREEN, [this](MessageParam scene, MessageParam) {
        m_selector.OnShowScreen(static_cast<int>(scene));
        return MessageResult {0};
    });
    m_messages.Bind(WM_PROPERTY_APPLIED, [this](MessageParam, MessageParam) {
        m_selector.OnPropertyApplied();
        return MessageResult {0};
    });
    m_messages.Bind(WM_FRAME_SELECTED, [this](MessageParam frame, MessageParam) {
        if (m_model.IsOpen() && m_model.Type() == PROJECT_NONTOUCH)
            m_selector.SelectFrameNonTouch(static_cast<int>(frame));
        return MessageResult {0};
    });
}

CKivView::~CKivView() = default;

// ---- The project

void CKivView::BindProject(const OpenProjectRecords& project)
{
    OpenProjectRecords records = project;
    m_mainMenu.TakeSlots(records);
    m_selector.Bind(project.type);
    m_tool.Reset();
    ResetScroll();
    // Without memory for the base step the project opens without undo.
    (void)m_model.Bind(records, ModelSelection {.nScene = m_selection.nScene});

    m_pRenderers->BindRecords(Records());
    m_screens.SetStyleSample(StyleSample::None);
    m_mainMenu.BindItems(Records());
    if (INonTouchMainMenu* menu = m_screens.NonTouchMainMenu()) {
        menu->SetDisplayMode(INonTouchMainMenu::DisplayMode::Normal);
        menu->ResetItems();
    }
    // The data folder is known by now, also when the view was made before it was set up.
    m_Ruler.SetImageFolder(m_frame.SharedValues().GetResourcesPath());
    for (IScreenRenderer* renderer : m_screens.FamilyRenderers()) {
        renderer->SetImageFolder(project.imageFolder);
        renderer->SetResourceFolder(m_frame.SharedValues().GetResourcesPath());
    }
    m_pPanes->BindProject(m_model);
    SetInitialZoom();
    SaveAllPreviews();
    m_pPanes->RepaintPreviews();
    Repaint();
}

void CKivView::SetModified(bool modified)
{
    // The workflow clears the flag after every save, whose writers may complete the records.
    if (!modified)
        (void)m_model.TakeSavedRecords();
    m_model.SetModified(modified);
}

void CKivView::UnbindProject()
{
    m_model.Unbind();
    m_pRenderers->BindRecords(Records());
    m_pPanes->UnbindProject();
    Repaint();
}

bool CKivView::SaveProject()
{
    return m_pProjectFiles && m_model.IsOpen() && m_pProjectFiles->SaveProject();
}

void CKivView::ApplyDefaultSkin()
{
    if (m_pProjectFiles)
        m_pProjectFiles->ApplyDefaultSkin();
}

void CKivView::ApplyProjectSkin()
{
    if (m_pProjectFiles)
        m_pProjectFiles->ApplyProjectSkin();
}

void CKivView::RestoreProjectSkin()
{
    if (m_pProjectFiles)
        m_pProjectFiles->RestoreSavedSkin();
}

bool CKivView::OpenProject(const std::string& path)
{
    if (!m_pProjectFiles) {
        Prompt(ResourceString(kStringCannotOpenProject), PromptButtons::Ok, PromptIcon::Warning);
        return false;
    }
    return m_pProjectFiles->OpenProject(path);
}

PixelSize CKivView::LcdSize() const
{
    return ::LcdSize(Records());
}

ThemeBounds CKivView::ContentLcd() const
{
    if (IScreenRenderer* renderer = m_screens.SceneRenderer(); renderer && renderer->IsBound())
        return renderer->ContentExtent();
    const PixelSize lcd = LcdSize();
    return {0, 0, lcd.width, lcd.height};
}

// ---- Zoom

void CKivView::PropagateZoom()
{
    m_Ruler.SetZoom(CanvasZoomOf(m_fZoom));
}

void CKivView::SetZoomPercent(float percent)
{
    m_fPrevZoom = m_fZoom;
    m_fZoom = percent / 100.0f;
    PropagateZoom();
    m_bLayoutDirty = true;
}

void CKivView::SetInitialZoom()
{
    m_fZoom = InitialZoom(m_model.Type(), LcdSize(), m_fZoom);
    m_frame.SyncZoomControls(ZoomPercent(m_fZoom));
    PropagateZoom();
    m_bLayoutDirty = true;
    ResetScroll();
    m_frame.SetWorkingWindowMenu(m_model.Type());
    m_frame.SetPaneCaptions(m_model.Type());
}

void CKivView::ResetScroll()
{
    m_bLayoutDirty = true;
    m_Layout.horizontal.position = kNoScroll;
    m_Layout.vertical.position = kNoScroll;
}

void CKivView::ZoomTo(float zoom)
{
    m_fPrevZoom = m_fZoom;
    m_fZoom = zoom;
    m_bLayoutDirty = true;
    m_frame.SyncZoomControls(ZoomPercent(m_fZoom));
    PropagateZoom();
    Repaint();
}

// ---- Previews

void CKivView::SaveScenePreview()
{
    if (!m_model.IsOpen())
        return;
    if (IScreenRenderer* renderer = m_screens.SceneRenderer())
        (void)m_model.WriteDerivedFiles([renderer] { (void)renderer->SavePreview(); });
}

bool CKivView::SaveExportImages()
{
    // Previews written through a linked folder would land outside the project.
    if (!m_model.IsOpen() || IsLinkedFolder(Records().imageFolder))
        return false;
    // Every renderer writes its preview, even after one failed, so the export sees as many
    // current pictures as could be made.
    bool saved = true;
    (void)m_model.WriteDerivedFiles([&] {
        for (IScreenRenderer* renderer : m_screens.FamilyRenderers())
            saved = renderer->SavePreview() && saved;
    });
    return saved;
}

void CKivView::SaveAllPreviews()
{
    // A preview that cannot be written leaves its thumbnail as it was; the canvas is unaffected.
    (void)SaveExportImages();
}

// ---- Paint

bool CKivView::CanPaint() const
{
    if (!m_model.IsOpen() || (m_isBusy && m_isBusy()))
        return false;
    switch (m_model.Type()) {
    case PROJECT_NONTOUCH:
        return Records().pNonTouchProject != nullptr;
    case PROJECT_ORMO_2X:
        return Records().pPallatix4Theme != nullptr;
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X:
        break;
    }
    return Records().pPallatix3Theme != nullptr;
}

bool CKivView::TakesInput() const
{
    return CanPaint();
}

void CKivView::LayoutCanvas()
{
    const QSize client = viewport()->size();
    CanvasLayoutInput input;
    input.clientWidth = client.width();
    input.clientHeight = client.height();
    input.lcd = LcdSize();
    input.contentLcd = ContentLcd();
    input.zoom = m_fZoom;
    input.previousZoom = m_fPrevZoom;
    input.layoutDirty = m_bLayoutDirty;
    m_Layout = ::LayoutCanvas(input, m_Layout.horizontal, m_Layout.vertical);
}

QImage CKivView::RenderCanvas()
{
    return RenderCanvas(QRect(QPoint(0, 0), viewport()->size()));
}

QImage CKivView::RenderCanvas(const QRect& exposed)
{
    const QSize client = viewport()->size().expandedTo(QSize(1, 1));
    QImage canvas(client, QImage::Format_ARGB32_Premultiplied);
    if (!CanPaint()) {
        DrawBackground(canvas);
        return canvas;
    }
    LayoutCanvas();
    IScreenRenderer* renderer = m_screens.SceneRenderer();
    // A recording reads the painters' draws as they happen, which a kept screen would not repeat.
    const bool cached = renderer && renderer->DrawsThroughPainters() && m_bPaintCache && !CPainterRecording::Active();
    if (!cached) {
        DrawBackground(canvas);
        QPainter painter(&canvas);
        DrawCornerMarks(painter);
    } else if (!exposed.contains(canvas.rect())) {
        canvas.fill(QColor::fromRgba(m_frame.CanvasBackgroundColor()));
    }
    m_bLayoutDirty = false;
    const ThemeBounds rulerArea {0, 0, std::max(client.width(), m_Layout.horizontal.extent),
                                 std::max(client.height(), m_Layout.vertical.extent)};
    // A ruler image that cannot be written is drawn again from memory next time.
    (void)m_Ruler.UpdateImages(m_Layout.origin.x, m_Layout.origin.y, rulerArea);
    if (cached)
        DrawScreenCached(canvas, exposed, *renderer);
    else if (renderer)
        renderer->Draw(canvas, m_Layout.origin, CanvasZoomOf(m_fZoom));
    m_Ruler.Draw(canvas);
    return canvas;
}

void CKivView::DrawScreenCached(QImage& canvas, const QRect& exposed, IScreenRenderer& renderer)
{
    CPaintList paints(m_Layout.origin);
    {
        const CPaintList::CCapture capture(paints, canvas);
        renderer.Draw(canvas, m_Layout.origin, CanvasZoomOf(m_fZoom));
    }
    const CCanvasPaintCache::Key key {&renderer, ZoomPercent(m_fZoom), m_frame.CanvasBackgroundColor(), LcdSize(),
                                      Scene()};
    CCanvasPaintCache::Under under;
    under.moving = [this](QPainter& painter) { DrawCornerMarks(painter); };
    under.all = [this, size = canvas.size()](QPainter& painter) {
        DrawBackgroundPictures(painter, size);
        DrawCornerMarks(painter);
    };
    under.fixed = BackgroundPictureRects(canvas.size());
    m_PaintCache.Paint(canvas, exposed, m_Layout.origin, paints, key, under);
}

void CKivView::SetPaintCacheEnabled(bool enabled)
{
    // The kept screen is checked against the paints before use, so it can stay while unused.
    m_bPaintCache = enabled;
}

void CKivView::paintEvent(QPaintEvent* event)
{
    const QRect exposed = event->rect();
    const QImage canvas = RenderCanvas(exposed);
    QPainter(viewport()).drawImage(exposed.topLeft(), canvas, exposed);
    // Every change of the selection, the zoom or the history ends in a paint, so the ribbon
    // takes the command states from here.
    m_frame.Actions().Refresh();
    if (!CanPaint())
        return;
    UpdateScrollBars();
    m_selector.RunDeferredPaneRefreshes();
}

void CKivView::DrawBackground(QImage& canvas)
{
    canvas.fill(QColor::fromRgba(m_frame.CanvasBackgroundColor()));
    QPainter painter(&canvas);
    DrawBackgroundPictures(painter, canvas.size());
}

std::vector<QRect> CKivView::BackgroundPictureRects(QSize client)
{
    std::vector<QRect> rects;
    const QImage& left = ResourceImage(kStringBgImageLeft);
    if (!left.isNull())
        rects.emplace_back(QPoint(0, client.height() - left.height()), left.size());
    const QImage& right = ResourceImage(kStringBgImageRight);
    if (!right.isNull())
        rects.emplace_back(QPoint(client.width() - right.width(), client.height() - right.height()), right.size());
    return rects;
}

void CKivView::DrawBackgroundPictures(QPainter& painter, QSize client)
{
    const std::vector<QRect> rects = BackgroundPictureRects(client);
    std::size_t index = 0;
    for (const int name : {kStringBgImageLeft, kStringBgImageRight}) {
        const QImage& picture = ResourceImage(name);
        if (!picture.isNull())
            painter.drawImage(rects[index++].topLeft(), picture);
    }
}

void CKivView::DrawCornerMarks(QPainter& painter) const
{
    const PixelSize lcd = LcdSize();
    const CanvasZoom zoom = CanvasZoomOf(m_fZoom);
    // The mark's width in LCD pixels, and its offset outside the screen's top and left edges.
    const float width = m_fZoom > 1.0f ? 2.0f / m_fZoom : 2.0f * m_fZoom;
    const int c = -static_cast<int>(width);
    const int w = lcd.width;
    const int h = lcd.height;
    const int d = kCornerMarkHalf;
    struct Line {
        int x1, y1, x2, y2;
    };
    const Line lines[] = {
        {-d, c, d, c},        {c, -d, c, d},        {w - d, c, w + d, c}, {w, -d, w, d},
        {w - d, h, w + d, h}, {w, h - d, w, h + d}, {-d, h, d, h},        {0, h - d, 0, h + d},
    };
    painter.save();
    painter.setPen(QPen(Qt::black, std::max(1.0, static_cast<double>(width * m_fZoom))));
    const ThemePoint origin = m_Layout.origin;
    for (const Line& line : lines)
        painter.drawLine(origin.x + zoom.ToDevice(line.x1), origin.y + zoom.ToDevice(line.y1),
                         origin.x + zoom.ToDevice(line.x2), origin.y + zoom.ToDevice(line.y2));
    painter.restore();
}

const QImage& CKivView::ResourceImage(int nameString)
{
    auto found = m_ResourceImages.find(nameString);
    if (found == m_ResourceImages.end()) {
        const std::filesystem::path file =
            m_frame.SharedValues().GetResourcesPath() / std::string(ResourceString(nameString));
        found = m_ResourceImages.emplace(nameString, QImage(QString::fromStdString(file.string()))).first;
    }
    return found->second;
}

void CKivView::UpdateScrollBars()
{
    const QSize client = viewport()->size();
    const ScrollBarPlan plan = PlanScrollBars(m_Layout.horizontal, m_Layout.vertical, client.width(), client.height());
    m_bSettingScrollBars = true;
    const auto apply = [](QScrollBar* bar, bool shown, const ScrollAxis& axis, int clientSize) {
        bar->setRange(0, shown ? axis.extent - clientSize : 0);
        bar->setPageStep(clientSize);
        bar->setSingleStep(kScrollLine);
        if (shown)
            bar->setValue(std::max(0, axis.position));
    };
    apply(horizontalScrollBar(), plan.horizontal, m_Layout.horizontal, client.width());
    apply(verticalScrollBar(), plan.vertical, m_Layout.vertical, client.height());
    setHorizontalScrollBarPolicy(plan.horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(plan.vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_bSettingScrollBars = false;
}

void CKivView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    m_bLayoutDirty = true;
}

void CKivView::OnFrameSized()
{
    m_bLayoutDirty = true;
    Repaint();
}

void CKivView::Repaint()
{
    viewport()->update();
}

void CKivView::OnModelChange(const ModelChange& change)
{
    // A file written again under its old name may keep the paints' hashes: the kept screen goes.
    if (change.cause != ModelChange::Cause::Select)
        m_PaintCache.Invalidate();
    switch (change.cause) {
    case ModelChange::Cause::Undo:
    case ModelChange::Cause::Redo:
        m_selector.ShowRestoredStep();
        break;
    case ModelChange::Cause::Edit:
        // Every scene that reads a changed record shows it, not only the one in front.
        SaveAllPreviews();
        m_pPanes->RepaintPreviews();
        m_pPanes->RefreshProperties();
        Repaint();
        break;
    case ModelChange::Cause::Bind:
    case ModelChange::Cause::Unbind:
    case ModelChange::Cause::Select:
    case ModelChange::Cause::Saved:
        break;
    }
}
