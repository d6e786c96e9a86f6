/*
 * Builds the type bar and carries out its three kinds of action on one document. Tag buttons
 * insert their table row, case buttons replace the selection with a changed copy of itself, and
 * the face button inserts the attribute for the name in the typeface list. The bar keeps a
 * reference to the document, which must therefore outlive it.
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

namespace {

// The context of the type bar's texts in the type bar, case and typeface tables.
constexpr const char *kContext = "TypeBar";

} // namespace

TypeBar::TypeBar(TkEdit &edit)
    : ClosableBar("kTypePanel", tr("Insert tags at cursor"), "kcloseType", tr("Close bar"),
                  kivet::typeBarLayout, nullptr),
      m_edit(edit)
{
    setAutoFillBackground(true);

    for (const kivet::InsertRow &row : kivet::typeBarRows()) {
        QToolButton *button = makeBarButton(kContext, row.objectName, row.caption, row.hint, this);
        connect(button, &QToolButton::clicked, this, [this, &row] { runInsert(m_edit, row); });
    }
    for (const kivet::CaseButton &row : kivet::caseButtons()) {
        QToolButton *button = makeBarButton(kContext, row.objectName, row.caption, row.hint, this);
        // The command is copied into the handler, while the tag buttons above keep a reference to
        // their table row.
        connect(button, &QToolButton::clicked, this,
                [this, command = row.command] { changeCase(command); });
    }
    buildTypefaceList();
}

void TypeBar::buildTypefaceList()
{
    QToolButton *face =
        makeBarButton(kContext, kivet::kTypefaceButtonName, kivet::kTypefaceButtonCaption,
                      kivet::kTypefaceButtonHint, this);
    connect(face, &QToolButton::clicked, this, &TypeBar::ktypefaceClick);

    m_faces = new QComboBox(this);
    m_faces->setObjectName(catalogueText(kivet::kTypefaceComboName));
    m_faces->setToolTip(translatedText(kContext, kivet::kTypefaceComboHint));
    m_faces->setAccessibleName(tr("Typeface list"));
    m_faces->setEditable(true);
    // The list is fixed: a typed name must not become a new entry.
    m_faces->setInsertPolicy(QComboBox::NoInsert);
    for (const kivet::Typeface &typeface : kivet::typefaces())
        m_faces->addItem(translatedText(kContext, typeface.familyName));
    // Set after the items are added, because the first item added to an empty combo box becomes
    // current and would fill the edit field.
    m_faces->setEditText(translatedText(kContext, kivet::kTypefaceComboInitialText));
}

// Only the title command shows the busy cursor and moves the focus to the editor. The inner block
// ends the busy cursor's life before the document is changed.
void TypeBar::changeCase(kivet::CaseCommand command)
{
    const bool title = command == kivet::CaseCommand::Title;
    std::string changed;
    {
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

// Works on the edit field, so typed names count as well as chosen ones. " Stencil " is shown again
// as "Stencil" and inserts the attribute with "Stencil,Stamp"; an unknown name inserts an empty
// face.
void TypeBar::ktypefaceClick()
{
    const std::string typed = kivet::utf8ToCp1252(m_faces->currentText().toStdString());
    const std::string stripped = kivet::strippedTypefaceText(typed);
    m_faces->setEditText(catalogueText(stripped));
    m_edit.ReplaceSelection(std::string(kivet::faceAttribute(familyNamed(stripped))));
}

std::string TypeBar::familyNamed(const std::string &shown) const
{
    // The list shows the families in the user's language; the attribute table knows them by
    // their English names.
    const QString name = catalogueText(shown);
    for (const kivet::Typeface &typeface : kivet::typefaces()) {
        // Both sides are compared as displayed text, so a translated "Rounded" leads back to the
        // English key. Names that are not translated match themselves.
        if (translatedText(kContext, typeface.familyName) == name)
            return std::string(typeface.familyName);
    }
    return shown;
}

BarPanel makeTypeBar(TkEdit &edit)
{
    // The bar is created without a parent, so Qt deletes it only once the panel's receiver has
    // placed it under another widget.
    return (new TypeBar(edit))->barPanel();
}
