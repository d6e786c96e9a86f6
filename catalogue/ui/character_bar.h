#pragma once

// The character bar: three rows of 33 buttons that insert character references. The buttons
// form one toggle group for their look only; every click inserts.

#include "catalogue/ui/bar_row_button.h"

#include <QWidget>

class QButtonGroup;
class QToolButton;

class CharacterBar : public QWidget
{
    Q_OBJECT

public:
    explicit CharacterBar(const InsertRowHandler &insert, QWidget *parent = nullptr);

    // Runs the bar's command, which hides the bar.
    QToolButton *closeButton() const { return m_close; }

private:
    QButtonGroup *m_group;
    QToolButton *m_close;
};
