// What assistive technology reads of the document text: characters, caret and selection in a
// Windows-1252 and in a UTF-8 page, the same offsets the rest of the program counts in.

#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAccessible>
#include <QAccessibleTextInterface>

class Accessible : public ProgramTest
{
protected:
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
    // The first page has é as one byte, E9; the second opens with a byte order mark and holds it
    // as two bytes. Offsets count characters, so text(0, 4) is the whole word in both.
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
        EXPECT_EQ(text->text(0, 4), QString::fromUtf8(page.firstWord));
        // The end lies ten past the text and is cut back to its length.
        EXPECT_EQ(text->text(editor.length() - 4, editor.length() + 10), "text");

        doc.setSelStart(5);
        doc.setSelLength(3);
        // -1 is no valid offset, so values left unset would show.
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        EXPECT_EQ(text->selectionCount(), 1);
        EXPECT_EQ(start, 5);
        // The end is the offset after the last selected character: 5 plus a length of 3.
        EXPECT_EQ(end, 8);

        text->setSelection(0, 1, 3);
        EXPECT_EQ(doc.SelStart(), 1);
        EXPECT_EQ(doc.SelLength(), 2);
        // Moving the caret drops the selection made just before.
        text->setCursorPosition(6);
        EXPECT_EQ(text->cursorPosition(), 6);
        EXPECT_EQ(text->selectionCount(), 0);
        EXPECT_EQ(doc.SelStart(), 6);
        doc.close();
        settle();
    }
}

// Screen readers, on-screen keyboards and dictation edit the page as the user does.
TEST_F(Accessible, EditsAsTheUserDoesUndoablyInTheDocumentsEncoding)
{
    struct Case
    {
        const char *page;
        int yz;                 // where "yz" stands once inserted
        const char *afterEdits; // the bytes a save writes
    };
    // Inserting at 4 puts é at 4, a space at 5 and ő at 6. Windows-1252 lacks ő, so it takes six
    // characters there as &#337;, which moves x to 12 and y to 13; in UTF-8 it is one character
    // and y stands at 8.
    const Case cases[] = {
        {"one two", 13, "One \xe9 &#337;x two"},
        {"\xef\xbb\xbf"
         "one two",
         8,
         "\xef\xbb\xbf"
         "One \xc3\xa9 \xc5\x91x two"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        TkEdit &doc = documentWith(c.page);
        KEditor &editor = editorOf(doc);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&editor);
        ASSERT_NE(accessible, nullptr);
        QAccessibleEditableTextInterface *edit = accessible->editableTextInterface();
        ASSERT_NE(edit, nullptr);
        edit->replaceText(0, 1, "O");
        edit->insertText(4, QString::fromUtf8("\xc3\xa9 \xc5\x91xyz "));
        edit->deleteText(c.yz, c.yz + 2);
        doc.Save1Click();
        EXPECT_EQ(readFile("doc.htm"), c.afterEdits);
        EXPECT_EQ(accessible->textInterface()->characterCount(), editor.length());
        // The replacement, the insertion and the deletion are one undo step apiece, so three undos
        // must use up the list; the save in between does not clear it.
        for (int step = 0; step < 3; ++step)
            editor.undo();
        EXPECT_EQ(doc.text(), "one two");
        EXPECT_FALSE(editor.canUndo());
        for (int step = 0; step < 3; ++step)
            editor.redo();
        EXPECT_FALSE(doc.isModified()); // back at the saved text
        doc.close();
        settle();
    }
}

TEST_F(Accessible, AnInsertionPastTheLengthLimitIsRefusedWhole)
{
    // Two characters below the limit: inserting three would pass it by one, so none of them goes
    // in. Replacing three by three keeps the length and is accepted.
    TkEdit &doc = documentWith(std::string(kivet::kMaxDocumentLength - 2, 'a'));
    QAccessibleEditableTextInterface *edit =
        QAccessible::queryAccessibleInterface(&editorOf(doc))->editableTextInterface();
    edit->insertText(0, "bcd");
    EXPECT_EQ(doc.text().size(), kivet::kMaxDocumentLength - 2);
    edit->replaceText(0, 3, "bcd");
    EXPECT_EQ(doc.text().substr(0, 4), "bcda");
}
