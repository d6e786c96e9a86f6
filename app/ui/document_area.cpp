#include "app/ui/document_area.h"

#include "app/ui/document_tabs.h"

#include <QEvent>
#include <QMdiSubWindow>

DocumentArea::DocumentArea(QWidget *parent) : QMdiArea(parent), m_tabs(new DocumentTabs(this, this))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QMdiArea::subWindowActivated, this, &DocumentArea::fit);
    placeTabs();
}

// The tabs go first: the windows that close as the area goes would have them bring others to
// the front of an area half gone.
DocumentArea::~DocumentArea()
{
    delete m_tabs;
}

bool DocumentArea::event(QEvent *event)
{
    // The tabs ask for another height as they come and go.
    if (event->type() == QEvent::LayoutRequest)
        placeTabs();
    return QMdiArea::event(event);
}

bool DocumentArea::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Resize)
        fit(activeSubWindow());
    return QMdiArea::viewportEvent(event);
}

void DocumentArea::resizeEvent(QResizeEvent *event)
{
    placeTabs();
    QMdiArea::resizeEvent(event);
}

void DocumentArea::placeTabs()
{
    // The room stays while the tabs are out of sight for a moment.
    const int height = m_tabs->sizeHint().height();
    m_tabs->setGeometry(0, 0, width(), height);
    setViewportMargins(0, height, 0, 0);
}

void DocumentArea::fit(QMdiSubWindow *window)
{
    if (window && window->geometry() != viewport()->rect())
        window->setGeometry(viewport()->rect());
}
