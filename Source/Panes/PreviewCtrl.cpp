#include "Panes/PreviewCtrl.h"

#include "Data/ImageFile.h"
#include "Data/NonTouchProjectRecord.h"
#include "Data/Painter.h"
#include "Data/PallatixThemeRecords.h"
#include "Data/ThemeCommon.h"
#include "Platform/FixedField.h"
#include "Platform/StringTable.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The thumb of both bars covers this much of the range.
constexpr int kScrollPage = 150;
// The outline of a picture whose file cannot be read.
constexpr ArgbColor kEmptyFrameColor = 0xFF808080;

PreviewScrollRequest RequestOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return PreviewScrollRequest::LineBack;
    case QAbstractSlider::SliderSingleStepAdd:
        return PreviewScrollRequest::LineForward;
    case QAbstractSlider::SliderPageStepSub:
        return PreviewScrollRequest::PageBack;
    case QAbstractSlider::SliderPageStepAdd:
        return PreviewScrollRequest::PageForward;
    case QAbstractSlider::SliderMove:
        return PreviewScrollRequest::Track;
    default:
        return PreviewScrollRequest::Other;
    }
}

} // namespace

CPreviewCtrl::CPreviewCtrl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    // The pane has no context menu, and the frame's own must not show over the pictures either.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Every paint covers the whole control.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_pHScrollBar = new QScrollBar(Qt::Horizontal, this);
    m_pVScrollBar = new QScrollBar(Qt::Vertical, this);
    for (auto [bar, axis] :
         {std::pair {m_pVScrollBar, PreviewAxis::Vertical}, std::pair {m_pHScrollBar, PreviewAxis::Horizontal}}) {
        bar->hide();
        bar->setPageStep(kScrollPage);
        // The wheel scrolls by the control's steps also over a bar.
        bar->installEventFilter(this);
        connect(bar, &QAbstractSlider::actionTriggered, this,
                [this, axis](int action) { OnScrollAction(axis, action); });
        connect(bar, &QAbstractSlider::valueChanged, this, [this, axis](int value) { OnScrollValue(axis, value); });
    }
}

void CPreviewCtrl::SetPreviewFolder(std::filesystem::path folder)
{
    m_strPreviewFolder = std::move(folder);
    update();
}

void CPreviewCtrl::BindProject(ProjectType projectType, const NonTouchProjectRecord* nonTouchProject,
                               const Pallatix3ThemeRecord* pallatix3Theme, const Pallatix4ThemeRecord* pallatix4Theme)
{
    m_nProjectType = projectType;
    m_pNonTouchProject = nonTouchProject;
    m_pPallatix3Theme = pallatix3Theme;
    m_pPallatix4Theme = pallatix4Theme;
    m_bProjectOpen = true;
    m_nHScrollPos = 0;
    m_nVScrollPos = 0;
    Relayout();
}

void CPreviewCtrl::SetProjectOpen(bool open)
{
    m_bProjectOpen = open;
    Relayout();
}

void CPreviewCtrl::RepaintPreviews()
{
    Relayout();
}

PixelSize CPreviewCtrl::ScreenSize() const
{
    switch (m_nProjectType) {
    case PROJECT_NONTOUCH:
        if (m_pNonTouchProject) {
            const NonTouchScreenInfo& screen = m_pNonTouchProject->TargetInfo.ScreenInfo;
            // Four digits at most: no overflow; a size that is not positive lays out nothing.
            return {LeadingInt(screen.width.Text()), LeadingInt(screen.height.Text())};
        }
        return {};
    case PROJECT_FEATURE_TOUCH:
    case PROJECT_ORMO_1X:
        return m_pPallatix3Theme ? CThemeCommon::ParseSize(m_pPallatix3Theme->Lcd) : PixelSize {};
    case PROJECT_ORMO_2X:
        return m_pPallatix4Theme ? CThemeCommon::ParseSize(m_pPallatix4Theme->Lcd) : PixelSize {};
    }
    return {};
}

void CPreviewCtrl::Relayout()
{
    const int count = static_cast<int>(PreviewPictures(m_nProjectType).size());
    const PixelSize pane {width(), height()};
    m_layout =
        m_bProjectOpen ? LayoutPreviews(count, ScreenSize(), pane, m_nHScrollPos, m_nVScrollPos) : SPreviewLayout {};
    // A smaller screen or a larger pane may leave a position past its new range.
    const int hPos = std::clamp(m_nHScrollPos, 0, std::max(m_layout.nHScrollRange, 0));
    const int vPos = std::clamp(m_nVScrollPos, 0, std::max(m_layout.nVScrollRange, 0));
    if (hPos != m_nHScrollPos || vPos != m_nVScrollPos) {
        m_nHScrollPos = hPos;
        m_nVScrollPos = vPos;
        m_layout = LayoutPreviews(count, ScreenSize(), pane, m_nHScrollPos, m_nVScrollPos);
    }
    UpdateScrollBar(*m_pHScrollBar, m_layout.nHScrollRange, m_nHScrollPos);
    UpdateScrollBar(*m_pVScrollBar, m_layout.nVScrollRange, m_nVScrollPos);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int vBar = m_pVScrollBar->isVisibleTo(this) ? extent : 0;
    const int hBar = m_pHScrollBar->isVisibleTo(this) ? extent : 0;
    m_pHScrollBar->setGeometry(0, height() - extent, width() - vBar, extent);
    m_pVScrollBar->setGeometry(width() - extent, 0, extent, height() - hBar);
    update();
}

void CPreviewCtrl::UpdateScrollBar(QScrollBar& bar, int range, int position)
{
    m_bSettingScrollBars = true;
    if (range > 0) {
        bar.setRange(0, range);
        bar.setValue(position);
        bar.show();
    } else {
        bar.setRange(0, 0);
        bar.hide();
    }
    m_bSettingScrollBars = false;
}

void CPreviewCtrl::OnScrollAction(PreviewAxis axis, int action)
{
    const bool vertical = axis == PreviewAxis::Vertical;
    QScrollBar& bar = vertical ? *m_pVScrollBar : *m_pHScrollBar;
    const int position = vertical ? m_nVScrollPos : m_nHScrollPos;
    const int range = vertical ? m_layout.nVScrollRange : m_layout.nHScrollRange;
    // The bar has moved its slider by its own steps already; ours replace them.
    bar.setSliderPosition(PreviewScrollPosition(axis, RequestOf(action), position, range, bar.sliderPosition()));
}

void CPreviewCtrl::OnScrollValue(PreviewAxis axis, int value)
{
    if (m_bSettingScrollBars)
        return;
    (axis == PreviewAxis::Vertical ? m_nVScrollPos : m_nHScrollPos) = value;
    Relayout();
}

void CPreviewCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_nHScrollPos = 0;
    m_nVScrollPos = 0;
    Relayout();
}

void CPreviewCtrl::paintEvent(QPaintEvent*)
{
    QImage target(size(), QImage::Format_ARGB32_Premultiplied);
    if (target.isNull())
        return;
    target.fill(palette().color(QPalette::Window));
    if (m_bProjectOpen)
        DrawPreviews(target);
    QPainter(this).drawImage(0, 0, target);
}

void CPreviewCtrl::DrawPreviews(QImage& target) const
{
    const std::span<const SPreviewPicture> pictures = PreviewPictures(m_nProjectType);
    const std::size_t count = std::min(pictures.size(), m_layout.rects.size());
    CPainter painter(&target, m_strPreviewFolder, 0, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const SPreviewRect& rect = m_layout.rects[i];
        // A pane too small for any picture scales them to nothing.
        if (rect.width <= 0 || rect.height <= 0)
            continue;
        const std::filesystem::path file = m_strPreviewFolder / ResourceString(pictures[i].fileText);
        if (LoadImageFile(file)) {
            painter.DrawImageScaledRect(file, 1.0, rect.x, rect.y, rect.width, rect.height);
        } else {
            painter.SetPen(kEmptyFrameColor, 1.0f);
            painter.DrawThinRect(rect.x, rect.y, rect.width - 1, rect.height - 1);
        }
    }
}

void CPreviewCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_bProjectOpen) {
        const QPoint point = event->position().toPoint();
        if (const std::optional<Scene> scene = PreviewSceneAt(m_nProjectType, m_layout, point.x(), point.y()))
            SendToActiveView(m_view, WM_SHOW_SCREEN, static_cast<MessageParam>(*scene));
    }
    setFocus(Qt::MouseFocusReason);
    QWidget::mouseReleaseEvent(event);
}

bool CPreviewCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && (watched == m_pHScrollBar || watched == m_pVScrollBar)) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CPreviewCtrl::wheelEvent(QWheelEvent* event)
{
    const std::optional<PreviewAxis> axis = PreviewWheelAxis(m_layout);
    const QPoint delta = event->angleDelta();
    const int turn = delta.y() != 0 ? delta.y() : delta.x();
    if (axis && turn != 0) {
        const bool vertical = *axis == PreviewAxis::Vertical;
        QScrollBar& bar = vertical ? *m_pVScrollBar : *m_pHScrollBar;
        const int range = vertical ? m_layout.nVScrollRange : m_layout.nHScrollRange;
        bar.setValue(PreviewWheelPosition(turn, vertical ? m_nVScrollPos : m_nHScrollPos, range));
    }
    event->accept();
}
