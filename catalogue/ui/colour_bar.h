#pragma once

// The colour bar: attribute buttons above two rows of colour buttons, each colour's caption
// drawn in its own colour.

#include "catalogue/ui/bar_row_button.h"

#include <QWidget>

class QToolButton;

class ColourBar : public QWidget
{
    Q_OBJECT

public:
    explicit ColourBar(const InsertRowHandler &insert, QWidget *parent = nullptr);

    // Runs the bar's command, which hides the bar.
    QToolButton *closeButton() const { return m_close; }

private:
    QToolButton *m_close;
};
