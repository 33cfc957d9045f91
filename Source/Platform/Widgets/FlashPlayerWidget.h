#pragma once

// A Flash movie in a window: the stand-in player of Platform/FlashMovie.h, stepped by a timer at
// the movie's frame rate, painting the movie's still picture (or one the caller supplies) and,
// when there is none, a placeholder with the movie's name and frame. Never a blank area: a movie
// that could not be loaded shows why.

#include "Platform/FlashMovie.h"

#include <QImage>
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
    // A picture that stands for the movie (a saved snapshot), shown before the movie's own still.
    void SetStill(const QImage& still);

    void Play();
    void Stop();
    void GotoFrame(int frame);
    int CurrentFrame() const { return m_Movie.CurrentFrame(); }
    int TotalFrames() const { return m_Movie.TotalFrames(); }
    bool IsPlaying() const { return m_Movie.IsPlaying(); }
    void SetLooping(bool looping) { m_Movie.SetLooping(looping); }
    const CFlashMovie& Movie() const { return m_Movie; }

    // What the widget paints, into any painter: the still or the placeholder filling the rectangle.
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
    // The movie's background colour, or a neutral grey without one.
    QColor BackgroundColour() const;

    CFlashMovie m_Movie;
    QImage m_imgCallerStill;
    QImage m_imgMovieStill;
    std::string m_strMovieName;
    std::string m_strError;
    QTimer m_FrameTimer;
};
