#pragma once

// The status bar: text panes known by their ids on the left, and on the right the panes that
// carry a command (a clickable text) and the zoom slider.
//
// A status tip (the description of the command under the pointer) takes the place of the text
// panes, never that of the panes on the right: those keep their size and place. A tip longer
// than its room ends after its last whole word that fits.

#include <QStatusBar>

#include <map>

class CZoomSlider;
class QAction;
class QFontMetrics;
class QLabel;
class QToolButton;

class CRibbonStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit CRibbonStatusBar(QWidget* parent = nullptr);

    // A text pane; stretch panes share the room that is left.
    void AddPane(int id, const QString& text, bool stretch);
    // A pane that runs action when clicked, wide enough for sizingText.
    void AddCommandPane(int id, QAction* action, const QString& sizingText);
    CZoomSlider* AddZoomSlider(int width, const QString& label);

    void SetPaneText(int id, const QString& text);
    QString PaneText(int id) const;
    CZoomSlider* ZoomSlider() const { return m_slider; }

    // Shows tip in place of the text panes; an empty tip brings the panes back.
    void ShowTip(const QString& tip);
    // The tip as it is shown (cut to its room); empty while none shows.
    QString ShownTip() const;

private:
    std::map<int, QLabel*> m_panes;
    std::map<int, QToolButton*> m_commandPanes;
    CZoomSlider* m_slider = nullptr;
    QLabel* m_tip = nullptr;
};

// text as it fits in width pixels: whole, or up to its last whole word that fits followed by an
// ellipsis (a first word too long for the room is cut where it must).
QString ElideAfterWord(const QString& text, const QFontMetrics& metrics, int width);
