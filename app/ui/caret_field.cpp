/*
 * Shows the active document's caret position in a label, updated by the editor's selectionChanged
 * signal.
 */
#include "app/ui/caret_field.h"

#include "document/ui/document_window.h"
#include "document/ui/editor.h"

CaretField::CaretField(QWidget *parent) : QLabel(parent)
{
    setObjectName("kCaretPosition");
    setAccessibleName("Caret position");
}

void CaretField::follow(TkEdit *document)
{
    // The previous document must be let go first, or its caret moves would still overwrite the
    // text.
    disconnect(m_following);
    if (document) {
        m_following = connect(document->editor(), &KEditor::selectionChanged, this,
                              [this, document] { show(document); });
    }
    // The signal reports only later changes, so the present position is shown at once.
    show(document);
}

void CaretField::show(TkEdit *document)
{
    if (!document) {
        clear();
        return;
    }
    const KEditor *editor = document->editor();
    setText(QString("Ln %1, Col %2").arg(editor->caretLine()).arg(editor->caretColumn()));
}
