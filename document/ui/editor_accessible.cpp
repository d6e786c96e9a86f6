/*
 * Presents the text editor to assistive technology through Qt's accessibility layer. A factory
 * builds the adapter for an editor object; the adapter keeps no text or selection of its own and
 * asks the widget at each call, with offsets counted in characters. Edits from outside run through
 * one replacement call into the editor. In the other direction, two signal connections turn the
 * editor's caret and text changes into accessibility events while a client is active.
 */
#include "document/ui/editor_accessible.h"

#include "document/ui/editor.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Assistive technology reads the text and edits it as the user: its edits go through the
// editor's own, undoable, held to the length limit and in the document's encoding.
class EditorAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface
{
public:
    explicit EditorAccessible(KEditor *editor)
        : QAccessibleWidget(editor, QAccessible::EditableText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The casts name the exact base because the pointer leaves as void*: with several bases
        // each one lies at its own address, and Qt casts the result straight back to the interface
        // it asked for.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // There is at most one selection, index 0; another index or an empty selection leaves both
        // offsets at 0.
        if (selectionIndex != 0 || editor().selLength() == 0)
            return;
        *startOffset = editor().selStart();
        *endOffset = *startOffset + editor().selLength();
    }
    int selectionCount() const override { return editor().selLength() > 0 ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    // Dropping the selection keeps the caret where it is, as an empty selection at its position.
    void removeSelection(int) override { editor().select(editor().caretPosition(), 0); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        // Qt gives an exclusive end, the editor takes a length: offsets 3 and 8 select 5
        // characters from 3.
        editor().select(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return editor().caretPosition(); }
    void setCursorPosition(int position) override { editor().select(position, 0); }
    QString text(int startOffset, int endOffset) const override
    {
        return editor().characters(startOffset, endOffset);
    }
    int characterCount() const override { return editor().length(); }
    QRect characterRect(int offset) const override { return editor().characterArea(offset, 1); }
    int offsetAtPoint(const QPoint &point) const override { return editor().characterAt(point); }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        editor().scrollToCharacters(startIndex, endIndex);
    }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // No attributes are reported, so the whole text counts as a single run.
        return {};
    }

    void deleteText(int startOffset, int endOffset) override
    {
        // Deletion is a replacement by empty text, and insertion one of an empty range, so both
        // meet the same checks in the editor.
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        editor().replaceAsUser(startOffset, endOffset - startOffset, text);
    }

private:
    KEditor &editor() const { return *static_cast<KEditor *>(widget()); }
};

QAccessibleInterface *editorAccessible(const QString &className, QObject *object)
{
    // The exact name match is what makes the static_cast below valid. For other classes the null
    // result lets Qt go on to the next factory.
    if (className == QLatin1String(KEditor::staticMetaObject.className()) && object)
        return new EditorAccessible(static_cast<KEditor *>(object));
    return nullptr;
}

} // namespace

namespace kivet {

void makeAccessible(KEditor &editor)
{
    // Qt asks the factories for the most derived class first, so this one is found before the
    // control's own, whichever was installed first.
    static const bool installed = [] {
        // Runs on the first call only, however many editors are set up.
        QAccessible::installFactory(editorAccessible);
        return true;
    }();
    (void)installed;
    // Call this once for each editor, since a second call would connect again and send each event
    // twice. The editor as context object ends the connection with it, so the captured reference
    // stays valid.
    QObject::connect(&editor, &KEditor::selectionChanged, &editor, [&editor] {
        if (!QAccessible::isActive())
            return;
        QAccessibleTextCursorEvent moved(&editor, editor.caretPosition());
        QAccessible::updateAccessibility(&moved);
    });
    QObject::connect(&editor, &KEditor::textEdited, &editor, [&editor](int position, int count) {
        if (!QAccessible::isActive())
            return;
        // A positive count means the characters are already in the text and can be read back:
        // position 4 with count 3 reads 4 up to 7.
        if (count > 0) {
            QAccessibleTextInsertEvent inserted(&editor, position,
                                                editor.characters(position, position + count));
            QAccessible::updateAccessibility(&inserted);
        } else {
            QAccessibleTextRemoveEvent removed(&editor, position, QString());
            QAccessible::updateAccessibility(&removed);
        }
    });
}

} // namespace kivet
