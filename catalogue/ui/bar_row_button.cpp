/*
 * Turns catalogue rows into tool buttons: makeBarButton sets name, texts and focus policy, and
 * makeRowButton adds the click handler.
 */
#include "catalogue/ui/bar_row_button.h"

#include "catalogue/ui/insert_command.h"

#include <QToolButton>

QString buttonCaption(const char *context, std::string_view caption)
{
    // The doubling follows the translation, because the look-up needs the caption as the table
    // spells it.
    return translatedText(context, caption).replace(u'&', QStringLiteral("&&"));
}

QToolButton *makeBarButton(const char *context, std::string_view objectName,
                           std::string_view caption, std::string_view hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(catalogueText(objectName));
    button->setText(buttonCaption(context, caption));
    if (!hint.empty())
        button->setToolTip(translatedText(context, hint));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton *makeRowButton(const char *context, const kivet::InsertRow &row,
                           const InsertRowHandler &handler, QWidget *parent)
{
    QToolButton *button = makeBarButton(context, row.objectName, row.caption, row.hint, parent);
    // The handler is copied, but the row is held by reference and must outlive the button.
    QObject::connect(button, &QToolButton::clicked, button, [handler, &row] { handler(row); });
    return button;
}
