#pragma once

// The forms bar: form skeleton, inputs, radio and check box groups, list boxes and options.

#include "catalogue/ui/bar_row_button.h"

#include <QWidget>

class QToolButton;

class FormsBar : public QWidget
{
    Q_OBJECT

public:
    explicit FormsBar(const InsertRowHandler &insert, QWidget *parent = nullptr);

    // Runs the bar's command, which hides the bar.
    QToolButton *closeButton() const { return m_close; }

private:
    QToolButton *m_close;
};
