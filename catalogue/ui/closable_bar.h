#pragma once

// A tag bar panel of the catalogue: its name, its hint, the small button that closes it, and
// the pixel rules that place its controls each time it is shown.

#include "document/ui/bar_host.h"
#include "shared/core/bar_layout.h"

#include <QWidget>

class QToolButton;

class ClosableBar : public QWidget
{
    Q_OBJECT

public:
    using Layout = kivet::BarLayout (*)(int barWidth, int barHeight);

    ClosableBar(const char *panelName, const QString &hint, const char *closeName,
                const QString &closeHint, Layout layout, QWidget *parent);

    // The document window wires it to hide the bar.
    QToolButton *closeButton() const { return m_close; }

    // Places the controls for the bar's present size.
    virtual void opened();

    // The bar as the document window takes it.
    BarPanel barPanel();

private:
    QToolButton *m_close;
    Layout m_layout;
};
