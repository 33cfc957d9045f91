#include "Platform/Widgets/DockablePane.h"

#include <QPalette>

CDockablePane::CDockablePane(int id, const QString& caption, const QString& name, QWidget* parent)
    : QDockWidget(caption, parent), m_id(id), m_background(Qt::white)
{
    setObjectName(name);
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    setWidget(content);
    SetBackgroundColor(m_background);
}

void CDockablePane::SetBackgroundColor(const QColor& color)
{
    m_background = color;
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    // The pane's colour is the same light one in every style, dark or not: its text must stay
    // readable on it whatever the window's text colour is.
    const QColor text = color.lightnessF() > 0.5 ? QColor(0x20, 0x20, 0x20) : QColor(0xF0, 0xF0, 0xF0);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget()->setPalette(palette);
}
