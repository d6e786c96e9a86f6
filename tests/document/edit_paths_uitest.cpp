// Every way into the text, driven at random against a model of the document's bytes: keys,
// paste, drops, assistive technology, program edits that split and join CR LF pairs, Undo, Redo
// and reloads, in both encodings. After each step the text, its length, what is drawn at a few
// offsets and the selection there must agree with the model, and now and then the history must
// lead back to the loaded text and forward again.

#include "document/core/encoding.h"
#include "document/core/text_rules.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <random>

using kivet::Encoding;

namespace {

// Pieces of text the steps put in: ASCII, a Windows-1252 letter, one outside it, a character
// beyond the first 65536, and lone line-break halves.
const char *const kPieces[] = {
    "a",  "<p>",  "\xc3\xa9", "\xe2\x82\xac", "\xc5\x91", "\xf0\x9f\x98\x80", "\r",
    "\n", "\r\n", " "};

class EditPaths : public ProgramTest
{
protected:
    std::mt19937 random{20270102};

    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random); }

    std::string someUtf8(int pieces)
    {
        std::string text;
        for (int i = 0; i < pieces; ++i)
            text += kPieces[below(static_cast<int>(std::size(kPieces)))];
        return text;
    }

    struct Model
    {
        std::string bytes;
        Encoding encoding;
        kivet::LineBreak lineBreak;

        int length() const { return static_cast<int>(kivet::characterCount(bytes, encoding)); }
        std::size_t at(int character) const
        {
            return kivet::byteOffsetOf(bytes, static_cast<std::size_t>(character), encoding);
        }
        // Between the CR and the LF of a pair, where the control keeps no caret.
        bool insidePair(int character) const
        {
            const std::size_t byte = at(character);
            return byte > 0 && byte < bytes.size() && bytes[byte - 1] == '\r' &&
                   bytes[byte] == '\n';
        }
        void replace(int start, int length, const std::string &documentText)
        {
            const std::size_t from = at(start);
            bytes.replace(from, at(start + length) - from, documentText);
        }
        // What typed, pasted or dictated text becomes in this document.
        std::string asUserText(const std::string &utf8) const
        {
            return kivet::withLineBreak(kivet::fromUtf8(utf8, encoding), lineBreak);
        }
    };

    // A caret or selection end where the control would keep it.
    int placeIn(const Model &model)
    {
        int at = below(model.length() + 1);
        while (model.insidePair(at))
            --at;
        return at;
    }

    void expectAgrees(TkEdit &doc, const Model &model)
    {
        KEditor &editor = editorOf(doc);
        ASSERT_EQ(doc.text(), model.bytes);
        ASSERT_EQ(editor.length(), model.length());
        for (int probe = 0; probe < 3; ++probe) {
            const int start = placeIn(model);
            const int end = std::min(model.length(), start + below(8));
            if (model.insidePair(end))
                continue;
            const std::string bytes =
                model.bytes.substr(model.at(start), model.at(end) - model.at(start));
            ASSERT_EQ(editor.characters(start, end),
                      QString::fromStdString(kivet::toUtf8(bytes, model.encoding)))
                << start << ".." << end;
            doc.setSelStart(start);
            doc.setSelLength(end - start);
            ASSERT_EQ(doc.SelStart(), start);
            ASSERT_EQ(doc.SelLength(), end - start);
            ASSERT_EQ(doc.SelText(), bytes);
        }
    }

    // Each character as the keyboard sends it, any character: the input method's work is done.
    static void type(KEditor &editor, const std::string &utf8)
    {
        for (const char32_t c : QString::fromStdString(utf8).toUcs4()) {
            QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                            QString::fromUcs4(&c, 1));
            QApplication::sendEvent(&editor, &typed);
        }
    }

    // The history goes back to the last load and forward again to the text as it stands.
    void expectHistoryRoundTrip(TkEdit &doc)
    {
        KEditor &editor = editorOf(doc);
        const std::string now = doc.text();
        int steps = 0;
        for (; editor.canUndo(); ++steps)
            editor.undo();
        const Model first{doc.text(), doc.encoding(), doc.lineBreak()};
        ASSERT_NO_FATAL_FAILURE(expectAgrees(doc, first));
        for (int step = 0; step < steps; ++step)
            editor.redo();
        ASSERT_EQ(doc.text(), now);
    }

    void drop(KEditor &editor, const std::string &utf8)
    {
        QMimeData data;
        data.setText(QString::fromStdString(utf8));
        const QPoint at(5 + below(200), 3 + below(60));
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &move);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &dropped);
    }

    void run(const std::string &fileBytes)
    {
        TkEdit &doc = documentWith(fileBytes);
        KEditor &editor = editorOf(doc);
        editor.setFocus();
        Model model{doc.text(), doc.encoding(), doc.lineBreak()};
        QAccessibleEditableTextInterface *accessible =
            QAccessible::queryAccessibleInterface(&editor)->editableTextInterface();
        for (int step = 0; step < 400; ++step) {
            SCOPED_TRACE(step);
            const int start = placeIn(model);
            int end = std::min(model.length(), start + below(3) * below(4));
            if (model.insidePair(end))
                ++end;
            const int length = end - start;
            const int kind = below(12);
            SCOPED_TRACE("kind " + std::to_string(kind) + " at " + std::to_string(start) + "+" +
                         std::to_string(length));
            switch (kind) {
            case 0: { // typing over the selection, if any
                doc.setSelStart(start);
                doc.setSelLength(length);
                std::string typed = someUtf8(1 + below(3));
                std::erase_if(typed, [](char c) { return c == '\r' || c == '\n'; });
                if (typed.empty())
                    typed = "a";
                type(editor, typed);
                model.replace(start, length, model.asUserText(typed));
                break;
            }
            case 1:
            case 2: { // Backspace or Delete, taking a CR LF pair whole
                doc.setSelStart(start);
                const bool back = below(2) == 0;
                QTest::keyClick(&editor, back ? Qt::Key_Backspace : Qt::Key_Delete);
                int from = back ? start - 1 : start;
                int to = back ? start : start + 1;
                if (back && from > 0 && model.insidePair(from))
                    --from;
                if (!back && to < model.length() && model.insidePair(to))
                    ++to;
                if (from >= 0 && to <= model.length())
                    model.replace(from, to - from, "");
                break;
            }
            case 3:
                doc.setSelStart(start);
                QTest::keyClick(&editor, Qt::Key_Return);
                model.replace(start, 0, std::string(kivet::lineBreakText(model.lineBreak)));
                break;
            case 4: { // paste
                const std::string pasted = someUtf8(1 + below(4));
                QGuiApplication::clipboard()->setText(QString::fromStdString(pasted));
                doc.setSelStart(start);
                doc.setSelLength(length);
                editor.paste();
                model.replace(start, length, model.asUserText(pasted));
                break;
            }
            case 5:
            case 6: { // a program edit at any offset, CR LF pairs split and joined
                const int from = below(model.length() + 1);
                const int count = std::min(model.length() - from, below(3));
                const std::string text = kivet::fromUtf8(someUtf8(below(3)), model.encoding);
                ASSERT_TRUE(editor.replaceRangeWithDocumentText(from, count, text));
                model.replace(from, count, text);
                break;
            }
            case 7: { // assistive technology
                const std::string said = someUtf8(below(3));
                accessible->replaceText(start, end, QString::fromStdString(said));
                model.replace(start, length, model.asUserText(said));
                break;
            }
            case 8:
                editor.undo();
                model.bytes = doc.text();
                break;
            case 9:
                editor.redo();
                model.bytes = doc.text();
                break;
            case 10: // the control places a drop itself; the model follows and is checked after
                drop(editor, someUtf8(1 + below(2)));
                model.bytes = doc.text();
                break;
            case 11:
                if (below(8) == 0) {
                    writeFile("doc.htm", kivet::fileBytes(model.bytes, doc.fileFormat()));
                    ASSERT_TRUE(doc.LoadDocument(path("doc.htm")));
                    model.lineBreak = doc.lineBreak();
                }
                break;
            }
            ASSERT_NO_FATAL_FAILURE(expectAgrees(doc, model));
            if (step % 25 == 24) {
                ASSERT_NO_FATAL_FAILURE(expectHistoryRoundTrip(doc));
            }
        }
        ASSERT_NO_FATAL_FAILURE(expectHistoryRoundTrip(doc));
    }
};

} // namespace

TEST_F(EditPaths, EveryWayIntoAWindows1252PageKeepsTextAndOffsets)
{
    run("<p>caf\xe9\r\n\r\nx\ry\nz</p>\r\n");
}

TEST_F(EditPaths, EveryWayIntoAUtf8PageKeepsTextAndOffsets)
{
    run("\xef\xbb\xbf<p>caf\xc3\xa9\n\n\xe2\x82\xac\r\nz</p>\n");
}

// A way into the text that bypasses the editor (here the control's raw interface, reached
// through its base class as no program code can) is found by the checked builds' tests, and
// mended in a release build: the characters before each line are counted again.
#ifdef KIVET_CHECK_EDITS
using EditPathsDeathTest = EditPaths;
TEST_F(EditPathsDeathTest, AChangeThatBypassesTheEditorStopsACheckedBuild)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TkEdit &doc = documentWith("a\r\nb");
    QsciScintillaBase &control = editorOf(doc);
    EXPECT_DEATH(control.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 2UL, "x"),
                 "outside the editor's edits");
}
#else
TEST_F(EditPaths, AChangeThatBypassesTheEditorIsMended)
{
    TkEdit &doc = documentWith("a\r\nb\r\nc");
    QsciScintillaBase &control = editorOf(doc);
    control.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 2UL, "\xc3\xa9");
    ASSERT_NO_FATAL_FAILURE(
        expectAgrees(doc, {"a\r\xe9\nb\r\nc", Encoding::Windows1252, kivet::LineBreak::CrLf}));
    EXPECT_EQ(editorOf(doc).characters(7, 8), "c");
    EXPECT_TRUE(doc.isModified());
}
#endif

// An input method shows the text being composed in the page and then commits it: the page holds
// the committed text once, as typed text, and a Windows-1252 page writes what it cannot hold as
// a reference.
TEST_F(EditPaths, AComposedTextGoesInOnceWhenCommitted)
{
    TkEdit &doc = documentWith("<p></p>");
    KEditor &editor = editorOf(doc);
    editor.setFocus();
    doc.setSelStart(3);
    for (const char *composing : {"\xe3\x81\x8b", "\xe3\x81\x8b\xe3\x82\x93"}) {
        QInputMethodEvent preedit(QString::fromUtf8(composing), {});
        QApplication::sendEvent(&editor, &preedit);
    }
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("\xe6\xbc\xa2"));
    QApplication::sendEvent(&editor, &commit);
    EXPECT_EQ(doc.text(), "<p>&#28450;</p>");
    ASSERT_NO_FATAL_FAILURE(
        expectAgrees(doc, {"<p>&#28450;</p>", Encoding::Windows1252, kivet::LineBreak::CrLf}));
    editor.undo();
    EXPECT_EQ(doc.text(), "<p></p>");
}
