#include "Platform/Widgets/FlashPlayerWidget.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kNeutralBackground(0x3A, 0x3D, 0x42);
const QColor kInk(0xF0, 0xF0, 0xF0);

QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CFlashPlayerWidget::CFlashPlayerWidget(QWidget* parent) : QWidget(parent)
{
    m_FrameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_FrameTimer, &QTimer::timeout, this, &CFlashPlayerWidget::OnFrameTimer);
}

FlashLoadError CFlashPlayerWidget::LoadMovie(const std::filesystem::path& path)
{
    m_FrameTimer.stop();
    m_strMovieName = path.filename().string();
    const FlashLoadError result = m_Movie.Load(path);
    m_strError = FlashLoadErrorText(result, m_strMovieName);
    update();
    return result;
}

void CFlashPlayerWidget::Play()
{
    m_Movie.Play();
    if (m_Movie.IsPlaying())
        m_FrameTimer.start(m_Movie.FrameIntervalMs());
}

void CFlashPlayerWidget::Stop()
{
    m_Movie.Stop();
    m_FrameTimer.stop();
}

void CFlashPlayerWidget::GotoFrame(int frame)
{
    m_Movie.GotoFrame(frame);
    update();
    emit FrameChanged(m_Movie.CurrentFrame());
}

void CFlashPlayerWidget::OnFrameTimer()
{
    if (!m_Movie.Tick())
        return;
    update();
    emit FrameChanged(m_Movie.CurrentFrame());
    if (!m_Movie.IsPlaying()) {
        m_FrameTimer.stop();
        emit Stopped();
    }
}

void CFlashPlayerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintMovie(painter, rect());
}

void CFlashPlayerWidget::PaintMovie(QPainter& painter, const QRect& area) const
{
    if (m_Movie.IsLoaded()) {
        m_Movie.PaintFrame(painter, area);
        return;
    }
    painter.fillRect(area, kNeutralBackground);
    PaintPlaceholder(painter, area);
}

// A film-frame symbol with a play mark, the movie's name and where it stands, or why it is not
// there.
void CFlashPlayerWidget::PaintPlaceholder(QPainter& painter, const QRect& area) const
{
    const QColor& ink = kInk;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    const int side = std::max(8, std::min(area.width(), area.height()) / 4);
    const QRect symbol(area.center().x() - side / 2, area.y() + area.height() / 2 - side, side, side);
    painter.setPen(QPen(ink, std::max(1, side / 16)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(symbol, side / 8.0, side / 8.0);
    QPainterPath play;
    play.moveTo(symbol.left() + side * 0.38, symbol.top() + side * 0.28);
    play.lineTo(symbol.left() + side * 0.72, symbol.center().y());
    play.lineTo(symbol.left() + side * 0.38, symbol.bottom() - side * 0.28);
    play.closeSubpath();
    painter.fillPath(play, ink);

    QString caption = ToQString(m_strMovieName.empty() ? std::string("No movie") : m_strMovieName);
    if (!m_strError.empty())
        caption += "\n" + ToQString(m_strError);
    const QRect text(area.x() + 8, symbol.bottom() + 8, area.width() - 16, area.bottom() - symbol.bottom() - 8);
    painter.setPen(ink);
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
    painter.restore();
}
