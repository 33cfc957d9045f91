#pragma once

// A dockable pane of the main window, known by its id, with the background colour that the
// visual style gives it. Until a pane has content of its own it shows an empty area in that
// colour.

#include <QColor>
#include <QDockWidget>

class CDockablePane : public QDockWidget {
    Q_OBJECT
public:
    // name: the stable object name under which the window keeps the pane's place.
    CDockablePane(int id, const QString& caption, const QString& name, QWidget* parent = nullptr);

    int Id() const { return m_id; }
    QColor BackgroundColor() const { return m_background; }
    void SetBackgroundColor(const QColor& color);

private:
    int m_id;
    QColor m_background;
};
