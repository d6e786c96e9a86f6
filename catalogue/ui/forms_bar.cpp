#include "catalogue/ui/forms_bar.h"

#include "catalogue/core/forms_table.h"

#include <QGridLayout>
#include <QToolButton>
#include <algorithm>

namespace {

struct Cell
{
    int row, column, columnSpan;
};

// Where the buttons of the forms table stand, in the table's order: three columns of three,
// then the list boxes over the two option buttons side by side.
constexpr Cell kCells[] = {
    {0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {0, 1, 1}, {1, 1, 1}, {2, 1, 1}, {0, 2, 1},
    {1, 2, 1}, {2, 2, 1}, {0, 3, 2}, {1, 3, 2}, {2, 3, 1}, {2, 4, 1},
};

} // namespace

FormsBar::FormsBar(const InsertRowHandler &insert, QWidget *parent)
    : ClosableBar("kFormsPanel", "Insert form elements at cursor", "kformclosebut", "Close", parent)
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(4);
    const auto rows = kivet::formsBarRows();
    for (std::size_t i = 0; i < std::min(rows.size(), std::size(kCells)); ++i) {
        const Cell &cell = kCells[i];
        grid->addWidget(makeRowButton(rows[i], insert, this), cell.row, cell.column, 1,
                        cell.columnSpan);
    }
    grid->addWidget(closeButton(), 2, 5, Qt::AlignLeft | Qt::AlignTop);
}
