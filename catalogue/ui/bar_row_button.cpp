#include "catalogue/ui/bar_row_button.h"

#include "catalogue/ui/insert_command.h"

#include <QToolButton>

QToolButton *makeRowButton(const kivet::InsertRow &row, const InsertRowHandler &handler,
                           QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(catalogueText(row.objectName));
    // Captions are shown as they stand: "&" is no mnemonic here.
    button->setText(catalogueText(row.caption).replace(u'&', QStringLiteral("&&")));
    if (!row.hint.empty())
        button->setToolTip(catalogueText(row.hint));
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QObject::connect(button, &QToolButton::clicked, button, [handler, &row] { handler(row); });
    return button;
}
