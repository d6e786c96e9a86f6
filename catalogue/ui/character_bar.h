#pragma once

// The character bar: three rows of 33 buttons that insert character references. The buttons
// form one toggle group for their look only; every click inserts.

#include "catalogue/ui/bar_row_button.h"
#include "catalogue/ui/closable_bar.h"

class QButtonGroup;

class CharacterBar : public ClosableBar
{
    Q_OBJECT

public:
    explicit CharacterBar(const InsertRowHandler &insert, QWidget *parent = nullptr);

    // Gives every button its character again and places the buttons.
    void opened() override;

private:
    QButtonGroup *m_group;
};
