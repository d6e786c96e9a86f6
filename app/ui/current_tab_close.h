#pragma once

// The close button on the tab of the active document. The tabs are laid out again each time a
// tab gets a button; one button that moves to the active tab costs that once per activation,
// and a run of openings costs it once at its end.

#include <QObject>
#include <QPointer>
#include <QTimer>

class QAbstractButton;
class DocumentTabs;
class QMdiSubWindow;

class CurrentTabClose : public QObject
{
public:
    explicit CurrentTabClose(DocumentTabs *tabs);

    // Called for each activation: the button moves to window's tab once the events of the
    // moment have run.
    void follow(QMdiSubWindow *window);

private:
    void place();

    DocumentTabs *m_tabs;
    QPointer<QMdiSubWindow> m_window;
    QPointer<QAbstractButton> m_button;
    QTimer m_placing;
};
