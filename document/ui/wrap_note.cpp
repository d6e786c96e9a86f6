/*
 * Shows a short note while the followed document is not wrapped, and updates it at each wrap
 * change.
 */
#include "document/ui/wrap_note.h"

#include "document/ui/document_window.h"

WrapNote::WrapNote(QWidget *parent) : QLabel(parent)
{
    setObjectName("kWrapStatus");
    setAccessibleName("Word wrap");
    setToolTip("Options > Word wrap wraps the lines");
    hide();
}

void WrapNote::follow(TkEdit *document)
{
    // Without this, the document followed before could still change the note.
    disconnect(m_changes);
    if (document)
        m_changes = connect(document, &TkEdit::wrapChanged, this,
                            [this, document] { showWrapOf(document); });
    showWrapOf(document);
}

void WrapNote::showWrapOf(const TkEdit *document)
{
    // No document counts as wrapped, which hides the label; the text set meanwhile is then not
    // seen.
    const TkEdit::Wrap wrap = document ? document->wrap() : TkEdit::Wrap::Wrapped;
    setText(wrap == TkEdit::Wrap::UnwrappedLargePage ? "Not wrapped: large page" : "Not wrapped");
    setVisible(wrap != TkEdit::Wrap::Wrapped);
}
