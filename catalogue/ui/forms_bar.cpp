/*
 * Makes one inserting button for each row of the forms table, leaving placement and closing to
 * ClosableBar.
 */
#include "catalogue/ui/forms_bar.h"

#include "catalogue/core/bar_layouts.h"
#include "catalogue/core/forms_table.h"

namespace {

// The captions' and hints' context in the forms table.
constexpr const char *kContext = "FormsBar";

} // namespace

FormsBar::FormsBar(const InsertRowHandler &insert, QWidget *parent)
    : ClosableBar("kFormsPanel", tr("Insert form elements at cursor"), "kformclosebut", tr("Close"),
                  kivet::formsBarLayout, parent)
{
    for (const auto &row : kivet::formsBarRows())
        makeRowButton(kContext, row, insert, this);
}
