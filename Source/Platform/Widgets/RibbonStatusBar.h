#pragma once

// The status bar: text panes known by their ids on the left, and on the right the panes that
// carry a command (a clickable text) and the zoom slider.

#include <map>

#include <QStatusBar>

class CZoomSlider;
class QAction;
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

private:
    std::map<int, QLabel*> m_panes;
    std::map<int, QToolButton*> m_commandPanes;
    CZoomSlider* m_slider = nullptr;
};
