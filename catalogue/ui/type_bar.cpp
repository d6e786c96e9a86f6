/*
 * Builds its buttons from tables, each click bound to its row, and acts on the document through
 * m_edit. Insert rows go to runInsert, while case rows go to changeCase, which puts the converted
 * text in place of the selection. The typeface button and the editable list work as a pair:
 * picking or typing a name changes nothing in the document until the button's click turns it into
 * a face attribute.
 */
#include "catalogue/ui/type_bar.h"

#include "catalogue/core/bar_layouts.h"
#include "catalogue/core/type_bar_table.h"
#include "catalogue/core/typefaces.h"
#include "catalogue/ui/bar_row_button.h"
#include "catalogue/ui/insert_command.h"
#include "document/core/charset.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "shared/ui/busy_cursor.h"

#include <QAction>
#include <QComboBox>
#include <QToolButton>
#include <optional>

TypeBar::TypeBar(TkEdit &edit)
    : ClosableBar("kTypePanel", "Insert tags at cursor", "kcloseType", "Close bar",
                  kivet::typeBarLayout, nullptr),
      m_edit(edit)
{
    setAutoFillBackground(true);

    for (const kivet::InsertRow &row : kivet::typeBarRows()) {
        QToolButton *button = makeBarButton(row.objectName, row.caption, row.hint, this);
        connect(button, &QToolButton::clicked, this, [this, &row] { runInsert(m_edit, row); });
    }
    for (const kivet::CaseButton &row : kivet::caseButtons()) {
        QToolButton *button = makeBarButton(row.objectName, row.caption, row.hint, this);
        connect(button, &QToolButton::clicked, this,
                [this, command = row.command] { changeCase(command); });
    }
    buildTypefaceList();
}

void TypeBar::buildTypefaceList()
{
    QToolButton *face = makeBarButton(kivet::kTypefaceButtonName, kivet::kTypefaceButtonCaption,
                                      kivet::kTypefaceButtonHint, this);
    connect(face, &QToolButton::clicked, this, &TypeBar::ktypefaceClick);

    m_faces = new QComboBox(this);
    m_faces->setObjectName(catalogueText(kivet::kTypefaceComboName));
    m_faces->setToolTip(catalogueText(kivet::kTypefaceComboHint));
    m_faces->setAccessibleName("Typeface list");
    m_faces->setEditable(true);
    // The list is fixed: a typed name must not become a new entry.
    m_faces->setInsertPolicy(QComboBox::NoInsert);
    for (const kivet::Typeface &typeface : kivet::typefaces())
        m_faces->addItem(catalogueText(typeface.familyName));
    // Filling an empty combo box makes its first entry current, so the initial text has to be set
    // after the loop or it would be overwritten.
    m_faces->setEditText(catalogueText(kivet::kTypefaceComboInitialText));
}

void TypeBar::changeCase(kivet::CaseCommand command)
{
    const bool title = command == kivet::CaseCommand::Title;
    std::string changed;
    {
        // Only title case shows the busy cursor. The optional keeps the guard alive past the if,
        // and the end of the block drops it before the selection is replaced.
        std::optional<BusyCursor> busy;
        if (title)
            busy.emplace();
        changed =
            kivet::changedCase(command, m_edit.SelText(), m_edit.lineBreak(), m_edit.encoding());
    }
    if (title)
        m_edit.editor()->setFocus();
    m_edit.replaceSelectionVerbatim(changed);
}

void TypeBar::ktypefaceClick()
{
    // The box holds Unicode, while the name is stripped as Windows-1252 bytes. The stripped name
    // then goes back into the box, which so shows the name the attribute is made from.
    const std::string typed = kivet::utf8ToCp1252(m_faces->currentText().toStdString());
    const std::string family = kivet::strippedTypefaceText(typed);
    m_faces->setEditText(catalogueText(family));
    m_edit.ReplaceSelection(std::string(kivet::faceAttribute(family)));
}

BarPanel makeTypeBar(TkEdit &edit)
{
    return (new TypeBar(edit))->barPanel();
}
