/*
 * Moves a single close button to the tab of the window last passed to follow(). follow() only
 * notes the window and restarts a timer of zero length; place() does the work when the timer
 * fires, so activations that come in one run end in one move. place() then takes the old button
 * off the tab that holds it and makes a new one for the new window. Window and button are held in
 * QPointers, since either can be destroyed between two calls.
 */
#include "app/ui/current_tab_close.h"

#include "app/ui/document_tabs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QStyleOption>
#include <QStylePainter>
#include <QTabBar>
#include <QTimer>

namespace {

// Drawn as the style draws the close buttons of its tabs.
class TabCloseButton : public QAbstractButton
{
public:
    explicit TabCloseButton(QWidget *parent) : QAbstractButton(parent)
    {
        setObjectName("kCloseTab");
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
        const QString caption = QCoreApplication::translate("TabCloseButton", "Close Tab");
        setToolTip(caption);
        setAccessibleName(caption);
        resize(sizeHint());
    }

    QSize sizeHint() const override
    {
        // Style sheets take effect on polishing, so the metrics are read only after it.
        ensurePolished();
        return {style()->pixelMetric(QStyle::PM_TabCloseIndicatorWidth, nullptr, this),
                style()->pixelMetric(QStyle::PM_TabCloseIndicatorHeight, nullptr, this)};
    }

protected:
    void enterEvent(QEnterEvent *event) override
    {
        // paintEvent() asks underMouse() for the hover look, so entering and leaving each need a
        // repaint.
        update();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override
    {
        update();
        QAbstractButton::leaveEvent(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        QStyleOption option;
        option.initFrom(this);
        if (isEnabled() && underMouse() && !isChecked() && !isDown())
            option.state |= QStyle::State_Raised;
        if (isDown())
            option.state |= QStyle::State_Sunken;
        // Set without a test: place() gives the button only to the tab of the window last
        // activated.
        option.state |= QStyle::State_Selected;
        QStylePainter painter(this);
        painter.drawPrimitive(QStyle::PE_IndicatorTabClose, option);
    }
};

} // namespace

CurrentTabClose::CurrentTabClose(DocumentTabs *tabs) : QObject(tabs), m_tabs(tabs)
{
    // A timer, not a posted call: a run of openings delivers its posted events as it goes.
    m_placing.setSingleShot(true);
    m_placing.setInterval(0);
    connect(&m_placing, &QTimer::timeout, this, &CurrentTabClose::place);
}

void CurrentTabClose::follow(QMdiSubWindow *window)
{
    // With no window the last target stays, and so does a timer already running.
    if (!window)
        return;
    m_window = window;
    m_placing.start();
}

void CurrentTabClose::place()
{
    // The window may have been destroyed since follow(), or have no tab; both give -1 and leave
    // the button where it is.
    const int index = m_window ? m_tabs->indexOf(m_window.data()) : -1;
    if (index < 0)
        return;
    const auto side = static_cast<QTabBar::ButtonPosition>(
        m_tabs->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, m_tabs));
    if (m_button && m_tabs->tabButton(index, side) == m_button)
        return;
    if (m_button) {
        // The tab is looked for afresh, as a drag or a closed tab may have changed its index. The
        // bar must let go of the button before it is deleted.
        for (int i = 0; i < m_tabs->count(); ++i) {
            if (m_tabs->tabButton(i, side) == m_button)
                m_tabs->setTabButton(i, side, nullptr);
        }
        delete m_button;
    }
    auto *button = new TabCloseButton(m_tabs);
    const QPointer<QMdiSubWindow> window = m_window;
    connect(button, &QAbstractButton::clicked, this, [window] {
        if (window)
            window->close();
    });
    m_tabs->setTabButton(index, side, button);
    m_button = button;
}
