/*
 * Turns catalogue texts into tool buttons and ties a row's button to a handler. makeRowButton
 * builds on makeBarButton, and the parent widget owns the result.
 */
#include "catalogue/ui/bar_row_button.h"

#include "catalogue/ui/insert_command.h"

#include <QToolButton>

QString buttonCaption(std::string_view caption)
{
    // Doubled so that Qt draws it: "&amp;" is set as "&&amp;".
    return catalogueText(caption).replace(u'&', QStringLiteral("&&"));
}

QToolButton *makeBarButton(std::string_view objectName, std::string_view caption,
                           std::string_view hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(catalogueText(objectName));
    button->setText(buttonCaption(caption));
    if (!hint.empty())
        button->setToolTip(catalogueText(hint));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton *makeRowButton(const kivet::InsertRow &row, const InsertRowHandler &handler,
                           QWidget *parent)
{
    QToolButton *button = makeBarButton(row.objectName, row.caption, row.hint, parent);
    // The handler is copied but the row is held by reference, so the row must outlive the button.
    QObject::connect(button, &QToolButton::clicked, button, [handler, &row] { handler(row); });
    return button;
}
