#pragma once

// A tag bar panel of the catalogue: its name, its hint, and the small button that closes it.

#include <QWidget>

class QToolButton;

class ClosableBar : public QWidget
{
    Q_OBJECT

public:
    ClosableBar(const char *panelName, const char *hint, const char *closeName,
                const char *closeHint, QWidget *parent);

    // The document window wires it to hide the bar.
    QToolButton *closeButton() const { return m_close; }

private:
    QToolButton *m_close;
};
