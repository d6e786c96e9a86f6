#include "app/ui/document_area.h"

#include "app/ui/document_tabs.h"

#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMetaObject>

namespace {

const char *const kFocusHandler = "_q_processFocusChanged";
const char *const kFocusHandlerSignature = "_q_processFocusChanged(QWidget*,QWidget*)";

} // namespace

DocumentArea::DocumentArea(QWidget *parent)
    : QMdiArea(parent),
      m_watchesFocus(QMdiSubWindow::staticMetaObject.indexOfSlot(kFocusHandlerSignature) >= 0),
      m_tabs(new DocumentTabs(this, this))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QMdiArea::subWindowActivated, this, &DocumentArea::fit);
    if (m_watchesFocus)
        connect(qApp, &QApplication::focusChanged, this, &DocumentArea::passFocus);
    placeTabs();
}

// The tabs go first: the windows that close as the area goes would have them bring others to
// the front of an area half gone. Nor may Qt's area, as it goes on, reach this one's handlers.
DocumentArea::~DocumentArea()
{
    // The windows closing with the area move the focus; what is left of the area then is no
    // longer one to pass it on.
    disconnect(qApp, &QApplication::focusChanged, this, &DocumentArea::passFocus);
    delete m_tabs;
    disconnect(this, nullptr, this, nullptr);
    disconnect(qApp, nullptr, this, nullptr);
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

QMdiSubWindow *DocumentArea::addDocument(QWidget *widget, Qt::WindowFlags flags)
{
    QMdiSubWindow *window = addSubWindow(widget, flags);
    if (m_watchesFocus)
        disconnect(qApp, SIGNAL(focusChanged(QWidget *, QWidget *)), window,
                   SLOT(_q_processFocusChanged(QWidget *, QWidget *)));
    return window;
}

void DocumentArea::passFocus(QWidget *old, QWidget *now)
{
    for (QWidget *widget = now; widget; widget = widget->parentWidget()) {
        auto *window = qobject_cast<QMdiSubWindow *>(widget);
        if (!window)
            continue;
        if (window->mdiArea() == this)
            QMetaObject::invokeMethod(window, kFocusHandler, Qt::DirectConnection,
                                      Q_ARG(QWidget *, old), Q_ARG(QWidget *, now));
        return;
    }
}
