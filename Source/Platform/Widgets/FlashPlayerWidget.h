#pragma once

// A Flash movie in a window: the player of Platform/FlashMovie.h, stepped by a timer at the
// movie's frame rate, painting the current frame fitted into the widget. Without a movie, or with
// one that could not be loaded, it paints a placeholder with the movie's name and why.

#include "Platform/FlashMovie.h"

#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <string>

class QPainter;

class CFlashPlayerWidget : public QWidget {
    Q_OBJECT
public:
    explicit CFlashPlayerWidget(QWidget* parent = nullptr);

    // Loads a movie into the player, stopped at frame 0; on failure the widget shows the error.
    FlashLoadError LoadMovie(const std::filesystem::path& path);
    void Play();
    void Stop();
    void GotoFrame(int frame);
    int CurrentFrame() const { return m_Movie.CurrentFrame(); }
    int TotalFrames() const { return m_Movie.TotalFrames(); }
    bool IsPlaying() const { return m_Movie.IsPlaying(); }
    void SetLooping(bool looping) { m_Movie.SetLooping(looping); }
    const CFlashMovie& Movie() const { return m_Movie; }

    // What the widget paints, into any painter: the frame or the placeholder filling the rectangle.
    void PaintMovie(QPainter& painter, const QRect& area) const;

signals:
    void FrameChanged(int frame);
    // A movie that does not loop reached its last frame.
    void Stopped();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnFrameTimer();
    void PaintPlaceholder(QPainter& painter, const QRect& area) const;

    CFlashMovie m_Movie;
    std::string m_strMovieName;
    std::string m_strError;
    QTimer m_FrameTimer;
};
