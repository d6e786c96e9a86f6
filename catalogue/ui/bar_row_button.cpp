#include "catalogue/ui/bar_row_button.h"

#include "catalogue/ui/insert_command.h"

#include <QToolButton>

QToolButton *makeBarButton(std::string_view objectName, std::string_view caption,
                           std::string_view hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(catalogueText(objectName));
    // Captions are shown as they stand: "&" is no mnemonic here.
    button->setText(catalogueText(caption).replace(u'&', QStringLiteral("&&")));
    if (!hint.empty())
        button->setToolTip(catalogueText(hint));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton *makeRowButton(const kivet::InsertRow &row, const InsertRowHandler &handler,
                           QWidget *parent)
{
    QToolButton *button = makeBarButton(row.objectName, row.caption, row.hint, parent);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QObject::connect(button, &QToolButton::clicked, button, [handler, &row] { handler(row); });
    return button;
}
