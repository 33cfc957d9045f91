#include "Platform/Widgets/RibbonStatusBar.h"

#include "Platform/Widgets/ZoomSlider.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QToolButton>

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// The tip's label asks for no width of its own, so that a long tip cannot push the panes on
// the right; it fits its text to whatever width it gets.
class CTipLabel : public QLabel {
public:
    CTipLabel()
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setMinimumWidth(0);
    }

    void SetTip(const QString& tip)
    {
        m_tip = tip;
        setToolTip(tip);
        Fit();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        Fit();
    }

private:
    void Fit() { setText(ElideAfterWord(m_tip, fontMetrics(), contentsRect().width())); }

    QString m_tip;
};

} // namespace

QString ElideAfterWord(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    for (qsizetype end = text.lastIndexOf(QLatin1Char(' ')); end > 0;
         end = text.lastIndexOf(QLatin1Char(' '), end - 1)) {
        const QString shown = text.left(end).trimmed() + kEllipsis;
        if (metrics.horizontalAdvance(shown) <= width)
            return shown;
    }
    return metrics.elidedText(text, Qt::ElideRight, width);
}

CRibbonStatusBar::CRibbonStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
    m_tip = new CTipLabel;
    addWidget(m_tip, 1);
    m_tip->hide();
}

void CRibbonStatusBar::AddPane(int id, const QString& text, bool stretch)
{
    auto* pane = new QLabel(text);
    addWidget(pane, stretch ? 1 : 0);
    m_panes[id] = pane;
}

void CRibbonStatusBar::AddCommandPane(int id, QAction* action, const QString& sizingText)
{
    auto* pane = new QToolButton;
    pane->setDefaultAction(action);
    pane->setAutoRaise(true);
    pane->setToolButtonStyle(Qt::ToolButtonTextOnly);
    pane->setFixedWidth(pane->fontMetrics().horizontalAdvance(sizingText) + 12);
    addPermanentWidget(pane);
    m_commandPanes[id] = pane;
}

CZoomSlider* CRibbonStatusBar::AddZoomSlider(int width, const QString& label)
{
    m_slider = new CZoomSlider(width);
    m_slider->setToolTip(label);
    m_slider->setAccessibleName(label);
    m_slider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    addPermanentWidget(m_slider);
    return m_slider;
}

void CRibbonStatusBar::SetPaneText(int id, const QString& text)
{
    if (const auto pane = m_panes.find(id); pane != m_panes.end())
        pane->second->setText(text);
    else if (const auto command = m_commandPanes.find(id); command != m_commandPanes.end())
        command->second->defaultAction()->setText(text);
}

QString CRibbonStatusBar::PaneText(int id) const
{
    if (const auto pane = m_panes.find(id); pane != m_panes.end())
        return pane->second->text();
    if (const auto command = m_commandPanes.find(id); command != m_commandPanes.end())
        return command->second->defaultAction()->text();
    return {};
}

void CRibbonStatusBar::ShowTip(const QString& tip)
{
    const bool showing = !tip.isEmpty();
    for (const auto& [id, pane] : m_panes)
        pane->setVisible(!showing);
    static_cast<CTipLabel*>(m_tip)->SetTip(tip);
    m_tip->setVisible(showing);
}

QString CRibbonStatusBar::ShownTip() const
{
    return m_tip->isHidden() ? QString() : m_tip->text();
}
