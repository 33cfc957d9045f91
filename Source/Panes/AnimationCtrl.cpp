// The strip's window: binding, painting, scrolling and file drops.
#include "Panes/AnimationCtrl.h"

#include "Data/Painter.h"
#include "Data/ThemeElementCode.h"
#include "Data/ThemeValues.h"
#include "Model/ProjectModel.h"
#include "Panes/AnimationStripHost.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr ArgbColor kBlack = 0xFF000000;
constexpr int kLabelFontSize = 12;
constexpr int kFileNameFontSize = 10;
constexpr const char* kFileNameFont = "Arial";
constexpr int kLabelY = 3;
constexpr int kNameY = 143;
constexpr int kWheelStep = 150;
constexpr int kScrollPage = 150;

int CellX(int cell, int scroll)
{
    return CAnimationStripModel::kCellLeft + CAnimationStripModel::kCellPitch * cell - scroll;
}

bool IsOutside(int x, int width)
{
    return x > width || x + CAnimationStripModel::kCellWidth < 0;
}

std::vector<std::filesystem::path> LocalFiles(const QMimeData* data)
{
    std::vector<std::filesystem::path> files;
    if (!data)
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.emplace_back(url.toLocalFile().toStdString());
    }
    return files;
}

} // namespace

CAnimationCtrl::CAnimationCtrl(QWidget* parent) : QWidget(parent), m_pScrollBar(new QScrollBar(Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("AnimationCtrl"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_import.SetModel(&m_model);
    m_pScrollBar->setPageStep(kScrollPage);
    m_pScrollBar->setSingleStep(50);
    m_pScrollBar->hide();
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &CAnimationCtrl::OnScrollBar);
    m_autoScroll.setInterval(100);
    connect(&m_autoScroll, &QTimer::timeout, this, &CAnimationCtrl::OnAutoScroll);
}

CAnimationCtrl::~CAnimationCtrl() = default;

void CAnimationCtrl::BindProject(const SStripBinding& binding)
{
    m_model.Bind(binding.project, binding.frameValues);
    m_model.SetClientWidth(width());
    const OpenProjectRecords* project = binding.project ? &binding.project->Records() : nullptr;
    m_import.SetThemeDataFolder(project ? project->imageFolder : std::filesystem::path());
    m_import.SetResourcesFolder(binding.resourcesFolder);
    m_strProjectFolder = project ? project->projectFile.parent_path() : std::filesystem::path();
    Refresh();
}

void CAnimationCtrl::UnbindProject()
{
    BindProject({});
}

// ---- Painting

void CAnimationCtrl::paintEvent(QPaintEvent*)
{
    QImage buffer(size(), QImage::Format_ARGB32_Premultiplied);
    buffer.fill(palette().color(QPalette::Window));
    CPainter painter(&buffer, m_import.ThemeDataFolder(), 0, 0);
    if (m_model.IsEditable() && !m_model.IsNotAnimated()) {
        if (m_model.Type() == PROJECT_NONTOUCH)
            DrawFrames(painter);
        else
            DrawSlots(painter);
        if (m_bRubberBand) {
            const QRect band = QRect(m_ptPress, m_ptMouse).normalized();
            painter.SetPen(kBlack, 1);
            painter.DrawThinRect(band.x(), band.y(), band.width(), band.height());
        }
    }
    QPainter(this).drawImage(0, 0, buffer);
}

void CAnimationCtrl::DrawCellImage(CPainter& painter, const std::string& image, int x) const
{
    if (image.empty())
        return;
    const PixelSize size = painter.GetImageSize(image);
    const SStripImagePlace place = FitImageInCell(size.width, size.height);
    if (place.width > 0)
        painter.DrawImageStretched(image, x + place.x, place.y, place.width, place.height);
}

void CAnimationCtrl::DrawGhost(CPainter& painter, const std::string& image, QPoint centre) const
{
    if (image.empty())
        return;
    const PixelSize size = painter.GetImageSize(image);
    const SStripImagePlace place = FitImageInCell(size.width, size.height);
    if (place.width > 0)
        painter.DrawImageStretched(image, centre.x() - place.width / 2, centre.y() - place.height / 2, place.width,
                                   place.height);
}

void CAnimationCtrl::DrawFrames(CPainter& painter) const
{
    const std::vector<SStripCell> cells = m_model.Cells();
    const int scroll = m_model.ScrollPos();
    const std::string labelFont(ResourceString(kStringStripLabelFont));
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const int x = CellX(i, scroll);
        if (IsOutside(x, width()))
            continue;
        const bool selected = m_model.ItemMode() && m_model.IsSelected(i);
        painter.SetFont(labelFont, kLabelFontSize, kBlack, kFontStyleNormal);
        painter.DrawText(std::to_string(i + 1), x, kLabelY);
        painter.SetPen(kBlack, selected ? 2.0f : 1.0f);
        painter.DrawRect(x, CAnimationStripModel::kCellTop, CAnimationStripModel::kCellWidth,
                         CAnimationStripModel::kCellHeight);
        if (i == m_model.Current()) {
            painter.SetFont(kFileNameFont, kFileNameFontSize, kBlack, kFontStyleNormal);
            painter.DrawText(cells[static_cast<std::size_t>(i)].name, x, kNameY);
        }
        if (!(m_bDragging && selected))
            DrawCellImage(painter, cells[static_cast<std::size_t>(i)].image, x);
    }
    if (!m_model.ItemMode()) {
        const SStripRect gap = CAnimationStripModel::GapRect(m_model.InsertIndex());
        painter.SetPen(kBlack, 4.0f);
        painter.DrawRect(gap.x - scroll, gap.y, gap.width, gap.height);
    }
    if (m_bDragging) {
        // The dragged frames follow the mouse side by side.
        QPoint centre = m_ptMouse;
        for (int selected : m_model.Selection()) {
            if (selected >= 0 && selected < static_cast<int>(cells.size())) {
                DrawGhost(painter, cells[static_cast<std::size_t>(selected)].image, centre);
                centre.rx() += CAnimationStripModel::kCellPitch;
            }
        }
    }
}

void CAnimationCtrl::DrawSlots(CPainter& painter) const
{
    const std::vector<SStripCell> cells = m_model.Cells();
    const int scroll = m_model.ScrollPos();
    const std::string labelFont(ResourceString(kStringStripLabelFont));
    painter.SetPen(kBlack, 1.0f);
    for (int separator : m_model.Separators())
        painter.DrawRect(CAnimationStripModel::kCellPitch * separator + 4 - scroll, 16, 2, 128);
    // The idle wallpaper's one cell stands for the group: only it shows the selection then.
    const bool wallpaperOnly =
        (m_model.ElementCode() == Pallatix3Code::Idle || m_model.ElementCode() == Pallatix3Code::IdleWallpaper) &&
        m_model.Current() == 1;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const SStripCell& cell = cells[static_cast<std::size_t>(i)];
        const int x = CellX(i, scroll);
        if (IsOutside(x, width()))
            continue;
        const bool selected = wallpaperOnly ? i == 1 && !m_model.Selection().empty() : m_model.IsSelected(i);
        painter.SetPen(kBlack, selected ? 2.0f : 1.0f);
        painter.DrawRect(x, CAnimationStripModel::kCellTop, CAnimationStripModel::kCellWidth,
                         CAnimationStripModel::kCellHeight);
        painter.SetFont(labelFont, kLabelFontSize, kBlack, kFontStyleNormal);
        if (i == m_model.Current())
            painter.DrawText(cell.name, x, kNameY);
        if (cell.labelId != 0)
            painter.DrawText(ResourceString(cell.labelId), x, kLabelY);
        if (!(m_bDragging && i == m_model.Current()))
            DrawCellImage(painter, cell.image, x);
    }
    const int current = m_model.Current();
    if (m_bDragging && current >= 0 && current < static_cast<int>(cells.size()))
        DrawGhost(painter, cells[static_cast<std::size_t>(current)].image, m_ptMouse);
}

// ---- Scrolling

void CAnimationCtrl::Refresh()
{
    m_model.SetClientWidth(width());
    const int extent = m_model.ScrollExtent();
    const QSignalBlocker blocker(m_pScrollBar);
    if (extent >= 1) {
        m_pScrollBar->setRange(0, extent);
        m_pScrollBar->setValue(m_model.ScrollPos());
        m_pScrollBar->show();
    } else {
        m_model.SetScrollPos(0);
        m_pScrollBar->hide();
    }
    setAcceptDrops(m_model.AcceptsDrops() && !m_import.ThemeDataFolder().empty());
    update();
}

void CAnimationCtrl::OnScrollBar(int position)
{
    m_model.SetScrollPos(position);
    update();
}

void CAnimationCtrl::resizeEvent(QResizeEvent*)
{
    const int barHeight = m_pScrollBar->sizeHint().height();
    m_pScrollBar->setGeometry(0, height() - barHeight, width(), barHeight);
    Refresh();
}

void CAnimationCtrl::wheelEvent(QWheelEvent* event)
{
    if (m_model.ScrollExtent() <= 0)
        return;
    const int step = event->angleDelta().y() < 0 ? kWheelStep : -kWheelStep;
    m_model.SetScrollPos(m_model.ScrollPos() + step);
    Refresh();
}

// ---- Dropped files

void CAnimationCtrl::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LocalFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void CAnimationCtrl::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void CAnimationCtrl::dropEvent(QDropEvent* event)
{
    const std::vector<std::filesystem::path> files = LocalFiles(event->mimeData());
    if (files.empty())
        return;
    event->acceptProposedAction();
    window()->activateWindow();
    (void)DropFiles(files);
}
