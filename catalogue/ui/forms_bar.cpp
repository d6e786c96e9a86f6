/*
 * Makes one button per forms row, each running the given insert handler, and leaves placing them
 * to the base class.
 */
#include "catalogue/ui/forms_bar.h"

#include "catalogue/core/bar_layouts.h"
#include "catalogue/core/forms_table.h"

FormsBar::FormsBar(const InsertRowHandler &insert, QWidget *parent)
    : ClosableBar("kFormsPanel", "Insert form elements at cursor", "kformclosebut", "Close",
                  kivet::formsBarLayout, parent)
{
    for (const auto &row : kivet::formsBarRows())
        makeRowButton(row, insert, this);
}
