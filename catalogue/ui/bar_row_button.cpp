#include "catalogue/ui/bar_row_button.h"

#include "document/core/charset.h"
#include "document/ui/document_window.h"

#include <QToolButton>

QString fromCp1252(std::string_view bytes)
{
    const std::string utf8 = kivet::cp1252ToUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QToolButton *makeRowButton(const kivet::InsertRow &row, const InsertRowHandler &handler,
                           QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(fromCp1252(row.objectName));
    // Captions are shown as they stand: "&" is no mnemonic here.
    button->setText(fromCp1252(row.caption).replace(u'&', QStringLiteral("&&")));
    if (!row.hint.empty())
        button->setToolTip(fromCp1252(row.hint));
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QObject::connect(button, &QToolButton::clicked, button, [handler, &row] { handler(row); });
    return button;
}

void insertRow(TkEdit &document, const kivet::InsertRow &row)
{
    const std::string before(row.before);
    switch (row.shape) {
    case kivet::InsertShape::Wrap:
        document.WrapSelection(before, std::string(row.after));
        break;
    case kivet::InsertShape::Lead:
        document.WrapSelection(before, {});
        break;
    case kivet::InsertShape::Fixed:
        document.ReplaceSelection(before);
        break;
    case kivet::InsertShape::Mailto:
    case kivet::InsertShape::Quote:
        document.ReplaceSelection(kivet::insertedText(row, document.SelText()));
        break;
    }
}
