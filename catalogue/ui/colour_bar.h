#pragma once

// The colour bar: attribute buttons above two rows of colour buttons, each colour's caption
// drawn in its own colour.

#include "catalogue/ui/bar_row_button.h"
#include "catalogue/ui/closable_bar.h"

class ColourBar : public ClosableBar
{
    Q_OBJECT

public:
    explicit ColourBar(const InsertRowHandler &insert, QWidget *parent = nullptr);
};
