// What assistive technology reads of the document text: characters, caret and selection in a
// Windows-1252 and in a UTF-8 page, the same offsets the rest of the program counts in.

#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAccessible>
#include <QAccessibleTextInterface>

class Accessible : public ProgramTest
{
protected:
    // Qt keeps the returned interface in its own cache, so the caller must not delete it.
    static QAccessibleTextInterface *textOf(KEditor &editor)
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&editor);
        EXPECT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::EditableText);
        return accessible ? accessible->textInterface() : nullptr;
    }
};

TEST_F(Accessible, ReadsCharactersCaretAndSelectionInEitherEncoding)
{
    struct Page
    {
        const char *bytes;
        const char *firstWord; // as read, in UTF-8
    };
    const Page pages[] = {
        {"caf\xe9 \x93quoted\x94 text", "caf\xc3\xa9"},
        {"\xef\xbb\xbf"
         "caf\xc3\xa9 \xce\xa3\xce\x8a\xce\xa3\xce\xa5\xce\xa6\xce\x9f\xce\xa3 text",
         "caf\xc3\xa9"},
    };
    for (const Page &page : pages) {
        TkEdit &doc = documentWith(page.bytes);
        KEditor &editor = editorOf(doc);
        QAccessibleTextInterface *text = textOf(editor);
        ASSERT_NE(text, nullptr);
        SCOPED_TRACE(page.bytes);
        EXPECT_EQ(text->characterCount(), editor.length());
        // Offsets count characters: the accented letter is one byte in the first page and two in
        // the second, yet four characters give the whole word in both.
        EXPECT_EQ(text->text(0, 4), QString::fromUtf8(page.firstWord));
        // An end beyond the text is cut to its length, so the range yields just the last four
        // characters.
        EXPECT_EQ(text->text(editor.length() - 4, editor.length() + 10), "text");

        doc.setSelStart(5);
        doc.setSelLength(3);
        // Starts at -1 so that an output left unset cannot pass for an offset.
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        EXPECT_EQ(text->selectionCount(), 1);
        EXPECT_EQ(start, 5);
        // The interface reports an exclusive end, 5 + 3 = 8, where the document keeps a start and
        // a length.
        EXPECT_EQ(end, 8);

        // The same conversion the other way: offsets 1 to 3 become start 1 and length 2.
        text->setSelection(0, 1, 3);
        EXPECT_EQ(doc.SelStart(), 1);
        EXPECT_EQ(doc.SelLength(), 2);
        text->setCursorPosition(6);
        EXPECT_EQ(text->cursorPosition(), 6);
        // Placing the caret drops the selection, so the count falls from one to zero.
        EXPECT_EQ(text->selectionCount(), 0);
        EXPECT_EQ(doc.SelStart(), 6);
        doc.close();
        settle();
    }
}
