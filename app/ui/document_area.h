#pragma once

// The window area of the documents: the window at the front fills it, and the document tabs
// stand along its top edge, where the area keeps room for them. A window is fitted to the area
// when it comes to the front, so a change of the area's size lays out one document, not all.
// No window is maximized: each maximized window would watch every event of the main window.

#include <QMdiArea>

class DocumentTabs;

class DocumentArea : public QMdiArea
{
public:
    explicit DocumentArea(QWidget *parent = nullptr);
    ~DocumentArea() override;

    DocumentTabs *tabs() const { return m_tabs; }
    // addSubWindow(), with the focus watched by the area: each window of Qt's area listens to
    // every change of the keyboard focus, which made each change cost as much as all the open
    // windows; the area tells only the window that the focus went into.
    QMdiSubWindow *addDocument(QWidget *widget, Qt::WindowFlags flags);

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeTabs();
    void fit(QMdiSubWindow *window);
    void passFocus(QWidget *old, QWidget *now);

    // Before the tabs: their making already asks the area.
    bool m_watchesFocus = false; // the windows have the handler the area calls
    DocumentTabs *m_tabs;
};
