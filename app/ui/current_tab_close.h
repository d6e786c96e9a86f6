#pragma once

// The close button on the tab of the active document. Qt lays every tab out again each time a
// tab gets a button, which made each new document cost as much as all the open ones; one button
// that moves to the active tab costs that once per activation, and a run of openings costs it
// once at its end.

#include <QObject>
#include <QPointer>
#include <QTimer>

class QAbstractButton;
class QMdiArea;
class QMdiSubWindow;

class CurrentTabClose : public QObject
{
public:
    explicit CurrentTabClose(QMdiArea *area);

    // Called for each activation: the button moves to window's tab once the events of the
    // moment have run.
    void follow(QMdiSubWindow *window);

private:
    void place();

    QMdiArea *m_area;
    QPointer<QMdiSubWindow> m_window;
    QPointer<QAbstractButton> m_button;
    QTimer m_placing;
};
