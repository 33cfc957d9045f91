#include "Panes/PropertyWnd.h"

#include "Platform/ResourceText.h"
#include "Platform/Widgets/PropertyGrid.h"

#include <QApplication>
#include <QVBoxLayout>

CPropertyWnd::CPropertyWnd(QWidget* parent)
    : CDockablePane(kPaneId, ResourceText(7031), QStringLiteral("PropertyWnd"), parent)
{
    m_wndPropList = new CPropertyGrid(m_rows, widget());
    m_wndPropList->setFont(QApplication::font("QMenu"));
    m_wndPropList->SetHeaderVisible(false);
    m_wndPropList->SetDescriptionVisible(true);
    auto* layout = new QVBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_wndPropList);
}

CPropertyWnd::~CPropertyWnd()
{
    // The grid watches m_rows, which goes before the pane's children would.
    delete m_wndPropList;
}
