#pragma once

// The document window at the front of the window area is the only one that paints and the
// only one whose menu items hold their shortcuts: the windows behind it cost nothing when the
// front changes, however many there are.

#include <QPointer>

class QMdiSubWindow;

class FrontDocument
{
public:
    // Called for each activation; the window before it goes behind.
    void follow(QMdiSubWindow *window);

private:
    QPointer<QMdiSubWindow> m_window;
};
