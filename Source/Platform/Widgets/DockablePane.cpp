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
    widget()->setPalette(palette);
}
