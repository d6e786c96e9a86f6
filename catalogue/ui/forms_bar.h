#pragma once

// The forms bar: form skeleton, inputs, radio and check box groups, list boxes and options.

#include "catalogue/ui/bar_row_button.h"
#include "catalogue/ui/closable_bar.h"

class FormsBar : public ClosableBar
{
    Q_OBJECT

public:
    explicit FormsBar(const InsertRowHandler &insert, QWidget *parent = nullptr);
};
