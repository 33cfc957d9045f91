#include "Platform/Widgets/FlashPlayerWidget.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kNeutralBackground(0x3A, 0x3D, 0x42);

QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Light text on dark backgrounds and dark text on light ones.
QColor TextColourOn(const QColor& background)
{
    return background.lightness() > 140 ? QColor(0x20, 0x20, 0x20) : QColor(0xF0, 0xF0, 0xF0);
}

QRect FittedRect(const QSize& image, const QRect& area)
{
    const QSize fitted = image.scaled(area.size(), Qt::KeepAspectRatio);
    return QRect(area.x() + (area.width() - fitted.width()) / 2, area.y() + (area.height() - fitted.height()) / 2,
                 fitted.width(), fitted.height());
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
    m_imgMovieStill = QImage();
    const std::string& still = m_Movie.Info().strStillImage;
    if (!still.empty())
        m_imgMovieStill.loadFromData(reinterpret_cast<const uchar*>(still.data()), static_cast<int>(still.size()));
    update();
    return result;
}

void CFlashPlayerWidget::SetStill(const QImage& still)
{
    m_imgCallerStill = still;
    update();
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

QColor CFlashPlayerWidget::BackgroundColour() const
{
    const std::optional<std::uint32_t> background = m_Movie.IsLoaded() ? m_Movie.Info().background : std::nullopt;
    return background ? QColor::fromRgb(*background) : kNeutralBackground;
}

void CFlashPlayerWidget::PaintMovie(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, BackgroundColour());
    const QImage& still = m_imgCallerStill.isNull() ? m_imgMovieStill : m_imgCallerStill;
    if (m_Movie.IsLoaded() && !still.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(FittedRect(still.size(), area), still);
        return;
    }
    PaintPlaceholder(painter, area);
}

// A film-frame symbol with a play mark, the movie's name and where it stands, or why it is not
// there.
void CFlashPlayerWidget::PaintPlaceholder(QPainter& painter, const QRect& area) const
{
    const QColor ink = TextColourOn(BackgroundColour());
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
    else if (m_Movie.IsLoaded())
        caption += QString("\nFrame %1 of %2").arg(m_Movie.CurrentFrame() + 1).arg(m_Movie.TotalFrames());
    const QRect text(area.x() + 8, symbol.bottom() + 8, area.width() - 16, area.bottom() - symbol.bottom() - 8);
    painter.setPen(ink);
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
    painter.restore();
}
