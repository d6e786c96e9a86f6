// Word wrap: pages past the longest that wraps in a moment open unwrapped with a note in the
// status line; Options, Word wrap switches the active document, and find and the view follow.

#include "document/core/recovery_copy.h"
#include "document/core/text_rules.h"
#include "document/ui/editor.h"
#include "support/control_state.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

constexpr std::size_t kLimit = kivet::kLongestWrappedPage;

// A page of that many characters in lines of 80; in UTF-8 every other letter takes two bytes.
std::string page(std::size_t characters, bool utf8 = false)
{
    std::string text;
    text.reserve(characters * 2);
    for (std::size_t i = 0; i < characters; ++i) {
        if (i % 80 == 79)
            text += '\n';
        else if (utf8 && i % 2 == 1)
            text += "\xC3\xA9";
        else
            text += 'a';
    }
    return text;
}

// Lines of width characters and a break, far wider than the window, each with its number first.
std::string longLines(int count, std::size_t width)
{
    std::string text;
    for (int line = 0; line < count; ++line) {
        std::string words = "line" + std::to_string(line);
        while (words.size() < width)
            words += " word";
        words.resize(width);
        text += words + "\r\n";
    }
    return text;
}

} // namespace

class WordWrap : public ProgramTest
{
protected:
    // The note as the user reads it: empty while it is hidden.
    QString note() const
    {
        const QLabel *label = main->findChild<QLabel *>("kWrapStatus");
        EXPECT_NE(label, nullptr);
        return label && label->isVisible() ? label->text() : QString();
    }
    // Options, Word wrap of the menu bar as it stands.
    QAction *wrapItem() const
    {
        for (QAction *entry : main->menuBar()->actions()) {
            if (entry->menu() && entry->menu()->objectName() == "Options1")
                return find<QAction>(entry->menu(), "kWordWrap");
        }
        ADD_FAILURE() << "no Options menu";
        return nullptr;
    }
    void activate(TkEdit &doc)
    {
        main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(doc.parentWidget()));
        settle();
    }
    static bool horizontalBar(TkEdit &doc)
    {
        return controlState(*doc.editor(), QsciScintillaBase::SCI_GETHSCROLLBAR) != 0;
    }
    // Whether the caret, or the character at that offset, is on screen.
    static bool inView(TkEdit &doc, int offset)
    {
        return !doc.editor()->characterArea(offset, 0).isEmpty();
    }
    // The state a user sees: lines wrapped, the item's check mark, the note.
    void expectWrap(TkEdit &doc, bool wrapped, const QString &shownNote)
    {
        EXPECT_EQ(editorOf(doc).wordWrap(), wrapped);
        EXPECT_EQ(horizontalBar(doc), !wrapped);
        EXPECT_EQ(wrapItem()->isChecked(), wrapped);
        EXPECT_EQ(note(), shownNote);
    }
};

TEST_F(WordWrap, PagesPastTheLimitOpenUnwrappedWithANote)
{
    struct Case
    {
        const char *name;
        std::size_t characters;
        bool utf8;
        bool wrapped;
    };
    const Case cases[] = {
        {"ordinary page", 20000, false, true},
        {"at the limit", kLimit, false, true},
        {"just over the limit", kLimit + 1, false, false},
        {"UTF-8 at the limit, past it in bytes", kLimit, true, true},
        {"UTF-8 just over the limit", kLimit + 1, true, false},
    };
    start();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = page(c.characters, c.utf8);
        writeFile("page.htm", bytes);
        TkEdit *doc = open("page.htm");
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->encoding(), c.utf8 ? kivet::Encoding::Utf8 : kivet::Encoding::Windows1252);
        EXPECT_EQ(editorOf(*doc).length(), static_cast<int>(c.characters));
        expectWrap(*doc, c.wrapped, c.wrapped ? "" : "Not wrapped: large page");
        EXPECT_TRUE(doc->text() == bytes);
        EXPECT_FALSE(doc->isModified());
        doc->menus().Close1->trigger();
        settle();
    }
    EXPECT_EQ(note(), "");

    // A new document is wrapped; so is a page recovered from a copy only when it is short.
    newDocument();
    EXPECT_EQ(note(), "");
    EXPECT_TRUE(wrapItem()->isChecked());
    const std::string recovery = main->files().recoveryFolder();
    ASSERT_TRUE(exitProgram());
    ASSERT_TRUE(kivet::writeRecoveryCopy(recovery, kivet::recoveryCopyName(kivet::thisProcess(), 1),
                                         {"Untitled", page(kLimit + 1), {}, {}}));
    dialogs.answers = {Answer::Yes};
    start();
    ASSERT_EQ(main->documents().size(), 1);
    TkEdit &recovered = *main->documents().front();
    EXPECT_TRUE(recovered.isModified());
    expectWrap(recovered, false, "Not wrapped: large page");
    EXPECT_EQ(find<QLabel>(main.get(), "kWrapStatus")->toolTip(),
              "Options > Word wrap wraps the lines");
}

TEST_F(WordWrap, TheItemSwitchesTheActiveDocumentAndTheNoteFollowsIt)
{
    start();
    const std::string largeBytes = page(kLimit + 1);
    writeFile("large.htm", largeBytes);
    writeFile("small.htm", "<p>small</p>");
    TkEdit &large = *open("large.htm");
    TkEdit &small = *open("small.htm");
    expectWrap(small, true, "");

    wrapItem()->trigger();
    expectWrap(small, false, "Not wrapped");
    EXPECT_EQ(small.text(), "<p>small</p>");
    EXPECT_FALSE(small.isModified());
    EXPECT_FALSE(editorOf(small).canUndo());
    EXPECT_FALSE(editorOf(large).wordWrap());

    activate(large);
    expectWrap(large, false, "Not wrapped: large page");
    wrapItem()->trigger();
    expectWrap(large, true, "");
    EXPECT_TRUE(large.text() == largeBytes);
    EXPECT_FALSE(large.isModified());
    EXPECT_FALSE(editorOf(small).wordWrap()) << "only the active document";

    activate(small);
    expectWrap(small, false, "Not wrapped");
    wrapItem()->trigger();
    expectWrap(small, true, "");

    // Switched off by the user, a large page is no longer unwrapped for its length.
    activate(large);
    wrapItem()->trigger();
    expectWrap(large, false, "Not wrapped");
    small.close();
    settle();
    EXPECT_EQ(main->activeDocument(), &large);
    EXPECT_EQ(note(), "Not wrapped");

    // The choice belongs to that window: a new one wraps, and nothing of it is stored.
    TkEdit &fresh = newDocument();
    expectWrap(fresh, true, "");
    main->mdiArea()->closeAllSubWindows();
    settle();
    EXPECT_EQ(note(), "");
    ASSERT_TRUE(exitProgram());
    EXPECT_EQ(readFile("kivet.ini").find("rap"), std::string::npos);
}

TEST_F(WordWrap, AReloadKeepsTheUsersChoiceAndOtherwiseTheLengthDecides)
{
    struct Case
    {
        const char *name;
        std::size_t before;
        bool switched; // the user used Options, Word wrap before the reload
        std::size_t after;
        bool wrapped;
        const char *note;
    };
    const Case cases[] = {
        {"grown past the limit", 1000, false, kLimit + 1, false, "Not wrapped: large page"},
        {"shrunk to the limit", kLimit + 1, false, kLimit, true, ""},
        {"wrapped by the user", kLimit + 1, true, kLimit + 2, true, ""},
        {"unwrapped by the user", 1000, true, 2000, false, "Not wrapped"},
    };
    start();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("page.htm", page(c.before));
        TkEdit &doc = *open("page.htm");
        if (c.switched)
            wrapItem()->trigger();
        writeFile("page.htm", page(c.after));
        dialogs.answers = {Answer::Yes};
        doc.checkDiskCopy();
        EXPECT_EQ(dialogs.takeMessages().size(), 1u);
        EXPECT_EQ(editorOf(doc).length(), static_cast<int>(c.after));
        expectWrap(doc, c.wrapped, c.note);
        doc.menus().Close1->trigger();
        settle();
    }
}

TEST_F(WordWrap, SwitchingKeepsTheTopLineAndTheCaretInView)
{
    // Line 200 is the longest, far below the first screen.
    const std::string text = longLines(200, 600) + longLines(1, 1500) + longLines(99, 600);
    TkEdit &doc = documentWith(text);
    KEditor &editor = editorOf(doc);
    QScrollBar *bar = doc.editor()->horizontalScrollBar();
    // Near the end of its line, far past the window's edge.
    const int caret = 103 * 602 + 590;
    doc.setSelStart(caret);
    editor.setFirstVisibleLine(100);
    settle();
    ASSERT_TRUE(inView(doc, caret));
    for (const bool wrapped : {false, true}) {
        SCOPED_TRACE(wrapped ? "wrapped" : "unwrapped");
        wrapItem()->trigger();
        settle();
        EXPECT_EQ(editor.wordWrap(), wrapped);
        EXPECT_EQ(editor.firstVisibleLine(), 100);
        EXPECT_EQ(doc.SelStart(), caret);
        EXPECT_TRUE(inView(doc, caret));
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar->isVisible() == !wrapped; }));
    }

    // The caret low in the view goes out of sight as the lines above it wrap: it wins.
    wrapItem()->trigger();
    const int lines = static_cast<int>(controlState(editor, QsciScintillaBase::SCI_LINESONSCREEN));
    const int low = (100 + lines - 2) * 602;
    doc.setSelStart(low);
    editor.setFirstVisibleLine(100);
    settle();
    ASSERT_TRUE(inView(doc, low));
    wrapItem()->trigger();
    settle();
    EXPECT_TRUE(inView(doc, low));
    EXPECT_GT(editor.firstVisibleLine(), 100);

    // At the end of the longest line, not yet shown unwrapped, the caret stays in view.
    const int end = 200 * 602 + 1500;
    doc.setSelStart(end);
    settle();
    wrapItem()->trigger();
    settle();
    EXPECT_TRUE(inView(doc, end));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }));
    bar->setValue(0);
    settle();
    EXPECT_FALSE(inView(doc, end));
    bar->setValue(bar->maximum());
    settle();
    EXPECT_TRUE(inView(doc, end));
}

// Keys that reach the ends while the page's lines may still be waiting for their layout.
TEST_F(WordWrap, CtrlEndAndCtrlHomeReachTheEndsOfAWrappedPageWithTheCaretInView)
{
    const std::string text = longLines(3000, 300);
    TkEdit &doc = documentWith(text);
    KEditor &editor = editorOf(doc);
    ASSERT_TRUE(editor.wordWrap());
    editor.setFocus();
    const int end = static_cast<int>(text.size());
    doc.setSelStart(1000);
    QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(doc.SelStart(), end);
    EXPECT_EQ(doc.SelLength(), 0);
    EXPECT_TRUE(inView(doc, end));
    QTest::keyClick(&editor, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(doc.SelStart(), 0);
    EXPECT_EQ(doc.SelLength(), end);
    EXPECT_TRUE(inView(doc, 0));
    QTest::keyClick(&editor, Qt::Key_Home, Qt::ControlModifier);
    doc.setSelStart(5000);
    QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(doc.SelStart(), 5000);
    EXPECT_EQ(doc.SelLength(), end - 5000);
    EXPECT_TRUE(inView(doc, end));
    // The caret then goes on from the end as usual, back over the last line break.
    QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_Left);
    EXPECT_EQ(doc.SelStart(), end - 2);
    EXPECT_EQ(doc.SelLength(), 0);
    EXPECT_EQ(doc.text(), text);
}

TEST_F(WordWrap, FindBringsAMatchFarAlongAnUnwrappedLineIntoView)
{
    // Lines wider than the window above; far below, out of sight, lines far longer still.
    std::string text = longLines(200, 300) + longLines(20, 3000);
    const std::size_t far = text.find("word", text.find("line10 ", 200 * 302) + 2900);
    text.replace(far, 4, "kiwi");
    const std::size_t near = text.find("word", text.find("line15 ", 200 * 302));
    text.replace(near, 4, "Kiwi");
    TkEdit &doc = documentWith(text);
    wrapItem()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc.editor()->horizontalScrollBar()->isVisible(); }));
    find<QAction>(&doc, "kFind")->trigger();
    settle();
    auto *dialog = find<QDialog>(&doc, "FindDialog1");
    QTest::keyClicks(find<QLineEdit>(dialog, "findEdit"), "kiwi");
    for (const std::size_t match : {far, near}) {
        QTest::mouseClick(find<QPushButton>(dialog, "findNextButton"), Qt::LeftButton);
        settle();
        ASSERT_EQ(doc.SelStart(), static_cast<int>(match));
        EXPECT_TRUE(inView(doc, static_cast<int>(match))) << match;
        EXPECT_TRUE(inView(doc, static_cast<int>(match) + 4)) << match;
    }
    EXPECT_EQ(doc.text(), text);
}
