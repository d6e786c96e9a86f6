/*
 * A field is a label driven by its Kind: watch connects the signal after which the value may
 * differ, and text reads that value afresh. follow() moves the connection to another document, and
 * refresh() turns the value into the label's text, visibility and accessible name.
 */
#include "document/ui/document_field.h"

#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "shared/core/translate.h"

#include <QCoreApplication>

const DocumentField::Kind DocumentField::kEncoding = {
    "kEncodingStatus", KIVET_TEXT("DocumentField", "Encoding"), "",
    [](TkEdit &document, DocumentField &field) {
        return connect(&document, &TkEdit::fileFormatChanged, &field, &DocumentField::refresh);
    },
    [](const TkEdit &document) -> std::optional<QString> {
        // The std::string gives translate() the null-terminated key it needs.
        const std::string name(kivet::formatName(document.fileFormat()));
        return QCoreApplication::translate("FileFormat", name.c_str());
    }};

const DocumentField::Kind DocumentField::kLineBreak = {
    "kLineBreakStatus", KIVET_TEXT("DocumentField", "Line break"),
    KIVET_TEXT("DocumentField", "Options > Line breaks converts them"),
    [](TkEdit &document, DocumentField &field) {
        return connect(&document, &TkEdit::fileFormatChanged, &field, &DocumentField::refresh);
    },
    [](const TkEdit &document) -> std::optional<QString> {
        // Asked first, since lineBreak() gives a single kind even for a page that mixes them.
        if (document.hasMixedLineBreaks())
            return DocumentField::tr("mixed");
        const std::string_view name = kivet::lineBreakName(document.lineBreak());
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }};

const DocumentField::Kind DocumentField::kWrapNote = {
    "kWrapStatus", KIVET_TEXT("DocumentField", "Word wrap"),
    KIVET_TEXT("DocumentField", "Options > Word wrap wraps the lines"),
    [](TkEdit &document, DocumentField &field) {
        return connect(&document, &TkEdit::wrapChanged, &field, &DocumentField::refresh);
    },
    [](const TkEdit &document) -> std::optional<QString> {
        switch (document.wrap()) {
        case TkEdit::Wrap::Wrapped:
            // No value: refresh() hides the note while the lines are wrapped.
            return std::nullopt;
        case TkEdit::Wrap::UnwrappedLargePage:
            return DocumentField::tr("Not wrapped: large page");
        case TkEdit::Wrap::UnwrappedByChoice:
            break;
        }
        return DocumentField::tr("Not wrapped");
    }};

const DocumentField::Kind DocumentField::kCaret = {
    "kCaretPosition", KIVET_TEXT("DocumentField", "Caret position"), "",
    [](TkEdit &document, DocumentField &field) {
        // The editor sends this signal, not the document; follow() drops it through the same
        // connection handle.
        return connect(document.editor(), &KEditor::selectionChanged, &field,
                       &DocumentField::refresh);
    },
    [](const TkEdit &document) -> std::optional<QString> {
        const KEditor *editor = document.editor();
        return DocumentField::tr("Ln %1, Col %2")
            .arg(editor->caretLine())
            .arg(editor->caretColumn());
    }};

// The kind is kept by reference and must outlive the field, as the static kinds do. No document is
// followed yet, so the field starts hidden.
DocumentField::DocumentField(const Kind &kind, QWidget *parent) : QLabel(parent), m_kind(kind)
{
    setObjectName(kind.objectName);
    setToolTip(tr(kind.toolTip));
    refresh();
}

void DocumentField::follow(TkEdit *document)
{
    // Otherwise the previous document's signals would still refresh the field, and following one
    // document twice would refresh it twice per signal. On the first call the handle is empty and
    // this does nothing.
    disconnect(m_changes);
    m_document = document;
    if (document)
        m_changes = m_kind.watch(*document, *this);
    refresh();
}

void DocumentField::refresh()
{
    const std::optional<QString> text =
        m_document ? m_kind.text(*m_document) : std::optional<QString>();
    setText(text.value_or(QString()));
    setVisible(text.has_value());
    // The value is what matters; the label says which one it is.
    const QString label = tr(m_kind.label);
    setAccessibleName(text ? tr("%1: %2").arg(label, *text) : label);
}

void DocumentField::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}
