#pragma once

// The status bar's zoom slider: a horizontal slider between a zoom-out and a zoom-in button.
// Moved reports a position the user chose (a released drag, a click on the track or a button,
// the keys); positions set by the program are not reported.

#include <QWidget>

class QSlider;
class QToolButton;

class CZoomSlider : public QWidget {
    Q_OBJECT
public:
    // The step of the two buttons.
    static constexpr int kButtonStep = 10;

    explicit CZoomSlider(int width, QWidget* parent = nullptr);

    void SetRange(int minimum, int maximum);
    void SetPos(int position);
    int Pos() const;
    int Minimum() const;
    int Maximum() const;

    QToolButton* ZoomOutButton() const { return m_zoomOut; }
    QToolButton* ZoomInButton() const { return m_zoomIn; }

signals:
    void Moved(int position);

private:
    void Step(int delta);

    QSlider* m_slider = nullptr;
    QToolButton* m_zoomOut = nullptr;
    QToolButton* m_zoomIn = nullptr;
};
