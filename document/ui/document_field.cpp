#include "document/ui/document_field.h"

#include "document/ui/document_window.h"
#include "document/ui/editor.h"

const DocumentField::Kind DocumentField::kEncoding = {
    "kEncodingStatus", "Encoding", "",
    [](TkEdit &document, DocumentField &field) {
        return connect(&document, &TkEdit::fileFormatChanged, &field, &DocumentField::refresh);
    },
    [](const TkEdit &document) -> std::optional<QString> {
        const std::string_view name = kivet::formatName(document.fileFormat());
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }};

const DocumentField::Kind DocumentField::kLineBreak = {
    "kLineBreakStatus", "Line break", "Options > Line breaks converts them",
    [](TkEdit &document, DocumentField &field) {
        return connect(&document, &TkEdit::fileFormatChanged, &field, &DocumentField::refresh);
    },
    [](const TkEdit &document) -> std::optional<QString> {
        const std::string_view name =
            kivet::lineBreakName(document.lineBreak(), document.hasMixedLineBreaks());
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }};

const DocumentField::Kind DocumentField::kWrapNote = {
    "kWrapStatus", "Word wrap", "Options > Word wrap wraps the lines",
    [](TkEdit &document, DocumentField &field) {
        return connect(&document, &TkEdit::wrapChanged, &field, &DocumentField::refresh);
    },
    [](const TkEdit &document) -> std::optional<QString> {
        switch (document.wrap()) {
        case TkEdit::Wrap::Wrapped:
            return std::nullopt;
        case TkEdit::Wrap::UnwrappedLargePage:
            return "Not wrapped: large page";
        case TkEdit::Wrap::UnwrappedByChoice:
            break;
        }
        return "Not wrapped";
    }};

const DocumentField::Kind DocumentField::kCaret = {
    "kCaretPosition", "Caret position", "",
    [](TkEdit &document, DocumentField &field) {
        return connect(document.editor(), &KEditor::selectionChanged, &field,
                       &DocumentField::refresh);
    },
    [](const TkEdit &document) -> std::optional<QString> {
        const KEditor *editor = document.editor();
        return QString("Ln %1, Col %2").arg(editor->caretLine()).arg(editor->caretColumn());
    }};

DocumentField::DocumentField(const Kind &kind, QWidget *parent) : QLabel(parent), m_kind(kind)
{
    setObjectName(kind.objectName);
    setToolTip(kind.toolTip);
    refresh();
}

void DocumentField::follow(TkEdit *document)
{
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
    setAccessibleName(text ? QString(m_kind.label) + ": " + *text : QString(m_kind.label));
}

void DocumentField::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}
