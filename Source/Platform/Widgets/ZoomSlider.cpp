#include "Platform/Widgets/ZoomSlider.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

CZoomSlider::CZoomSlider(int width, QWidget* parent) : QWidget(parent)
{
    m_zoomOut = new QToolButton;
    m_zoomOut->setText(QStringLiteral("\u2212"));
    m_zoomOut->setAutoRaise(true);
    m_zoomIn = new QToolButton;
    m_zoomIn->setText(QStringLiteral("+"));
    m_zoomIn->setAutoRaise(true);
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setFixedWidth(width);
    m_slider->setPageStep(kButtonStep);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_zoomOut);
    layout->addWidget(m_slider);
    layout->addWidget(m_zoomIn);

    // While the thumb is dragged the position is reported once, on release: each report may
    // change the slider's range under the pointer.
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        if (!m_slider->isSliderDown())
            emit Moved(position);
    });
    connect(m_slider, &QSlider::sliderReleased, this, [this] { emit Moved(m_slider->value()); });
    connect(m_zoomOut, &QToolButton::clicked, this, [this] { Step(-kButtonStep); });
    connect(m_zoomIn, &QToolButton::clicked, this, [this] { Step(kButtonStep); });
}

void CZoomSlider::SetRange(int minimum, int maximum)
{
    const QSignalBlocker quiet(m_slider);
    m_slider->setRange(minimum, maximum);
}

void CZoomSlider::SetPos(int position)
{
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(position);
}

int CZoomSlider::Pos() const
{
    return m_slider->value();
}

int CZoomSlider::Minimum() const
{
    return m_slider->minimum();
}

int CZoomSlider::Maximum() const
{
    return m_slider->maximum();
}

void CZoomSlider::Step(int delta)
{
    const int before = m_slider->value();
    SetPos(before + delta);
    if (m_slider->value() != before)
        emit Moved(m_slider->value());
}
