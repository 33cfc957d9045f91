#pragma once

// The busy indicator's window: a borderless 248 x 33 window centred on the main window that
// shows one of the ten frames "loading00.png" to "loading09.png" of the data folder's
// "Resources/Loading" folder at its top-left corner, on light grey where the frame does not
// cover it. A missing frame leaves the grey alone.

#include <QWidget>

class CLoadingDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 248;
    static constexpr int kHeight = 33;
    static constexpr int kFrameCount = 10;

    explicit CLoadingDialog(QWidget* mainWindow);

    int m_nFrame = 0; // the frame shown next, 0 to 9
    int m_nKind = 0;  // the indicator kind; 0 is the loading animation

    // The window's place for a main window at mainGeometry: centred, halves truncated.
    static QRect PlaceOn(const QRect& mainGeometry);
    // The frame file of m_nFrame under the data folder (which ends with a separator).
    static QString FramePath(const QString& dataFolder, int frame);

protected:
    void paintEvent(QPaintEvent* event) override;
};
