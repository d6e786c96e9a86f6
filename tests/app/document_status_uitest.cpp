// What the main window shows of its documents: the modified mark in the caption and the tab,
// the caret position in the status line, and the keys that switch between documents.

#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTabBar>
#include <QTest>

// Checks that what the main window shows of a document agrees with the document's own state. The
// fixture's helpers read the tab text, the caret field and the accessible texts from the live
// widgets, and the tests compare them after edits, saves, caret moves, key presses and window
// switches. The window under test is the main that ProgramTest supplies. Tests that switch or
// close windows call settle() before they look again.
class DocumentStatus : public ProgramTest
{
protected:
    QString tabText(TkEdit &doc)
    {
        auto *tabs = main->mdiArea()->findChild<QTabBar *>();
        const QList<TkEdit *> documents = main->documents();
        // The document's place in main->documents() serves as its tab index, so this holds only
        // while tabs and documents keep the same order. A document not in the list gives -1, for
        // which QTabBar returns an empty text.
        return tabs->tabText(static_cast<int>(documents.indexOf(&doc)));
    }
    QString caretField() { return find<QLabel>(main.get(), "kCaretPosition")->text(); }

    // What assistive technology reads of the widget, as it would query it.
    static QString accessible(QWidget *widget, QAccessible::Text kind)
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        // EXPECT_NE records the failure but goes on, so the next line still has to check for null
        // before it reads the text.
        EXPECT_NE(accessible, nullptr);
        return accessible ? accessible->text(kind) : QString();
    }
};

TEST_F(DocumentStatus, TheModifiedMarkComesAndGoesWithTheChanges)
{
    TkEdit &doc = documentWith("<p>text</p>");
    EXPECT_EQ(doc.caption().toStdString(), path("doc.htm"));
    EXPECT_FALSE(doc.isWindowModified());
    EXPECT_EQ(tabText(doc).toStdString(), path("doc.htm"));

    doc.ReplaceSelection("<br>");
    EXPECT_TRUE(doc.isWindowModified());
    EXPECT_EQ(tabText(doc).toStdString(), path("doc.htm") + "*");
    // Undoing the one change brings back the unmodified state without a save. The same edit is
    // then made again, so that the save has a mark to clear.
    editorOf(doc).undo();
    EXPECT_FALSE(doc.isWindowModified());
    doc.ReplaceSelection("<br>");
    doc.Save1Click();
    EXPECT_FALSE(doc.isWindowModified());
    EXPECT_EQ(tabText(doc).toStdString(), path("doc.htm"));

    // A path that holds the mark's own letters shows them as they are.
    writeFile("odd[*].htm", "x");
    // Qt reads "[*]" in a window title as the place for the modified mark, so a path put into the
    // title unescaped would lose these letters.
    TkEdit *odd = open("odd[*].htm");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->caption().toStdString(), path("odd[*].htm"));
    EXPECT_EQ(tabText(*odd).toStdString(), path("odd[*].htm"));
}

// The title that assistive technology reads has no mark: the window's description and the Go
// menu say it, and the menu shows it as the tab does.
TEST_F(DocumentStatus, AssistiveTechnologyHearsThatADocumentIsModified)
{
    TkEdit &doc = documentWith("<p>text</p>");
    TkEdit &other = newDocument();
    // The description is read from the subwindow around the document, which is the document's
    // parent widget, not from the document itself.
    auto *frame = qobject_cast<QMdiSubWindow *>(doc.parentWidget());
    ASSERT_NE(frame, nullptr);
    const QString name = QString::fromStdString(path("doc.htm"));
    const QStringList unmodified{"&1 " + name, "&2 Untitled"};
    EXPECT_EQ(goMenuWindows(), unmodified);
    EXPECT_EQ(accessible(frame, QAccessible::Description), "");

    // Offset 3 is just past "<p>", so the insertion gives "<p>more text</p>".
    doc.setSelStart(3);
    doc.ReplaceSelection("more ");
    EXPECT_EQ(accessible(frame, QAccessible::Name), name);
    EXPECT_EQ(accessible(frame, QAccessible::Description), "Modified");
    EXPECT_EQ(accessible(qobject_cast<QWidget *>(other.parentWidget()), QAccessible::Description),
              "");
    EXPECT_EQ(goMenuWindows(), (QStringList{"&1 " + name + "*", "&2 Untitled"}));
    EXPECT_EQ(main->activeDocument(), &other) << "the menu only reads the documents";

    doc.Save1Click();
    EXPECT_EQ(accessible(frame, QAccessible::Description), "");
    EXPECT_EQ(goMenuWindows(), unmodified);
}

// Each status field is read as its label and the value the screen shows, as the value changes.
TEST_F(DocumentStatus, AssistiveTechnologyReadsTheStatusFieldsWithTheirValues)
{
    TkEdit &doc = documentWith("one\r\ntwo");
    auto *encoding = find<QLabel>(main.get(), "kEncodingStatus");
    auto *wrap = find<QLabel>(main.get(), "kWrapStatus");
    auto *caret = find<QLabel>(main.get(), "kCaretPosition");
    EXPECT_EQ(accessible(encoding, QAccessible::Name), "Encoding: Windows-1252");
    EXPECT_EQ(accessible(caret, QAccessible::Name), "Caret position: Ln 1, Col 1");

    // The line end counts as two characters: "two" starts at offset 5, so 7 is after "tw", which
    // is column 3 counted from 1.
    doc.setSelStart(7);
    EXPECT_EQ(accessible(caret, QAccessible::Name), "Caret position: Ln 2, Col 3");
    doc.convertTo(kivet::Encoding::Utf8);
    EXPECT_EQ(accessible(encoding, QAccessible::Name), "Encoding: UTF-8");
    doc.kWordWrapClick(false);
    EXPECT_EQ(accessible(wrap, QAccessible::Name), "Word wrap: Not wrapped");
    EXPECT_EQ(accessible(wrap, QAccessible::Description), "Options > Word wrap wraps the lines");
    // The screen shows the values alone, as before.
    EXPECT_EQ(encoding->text(), "UTF-8");
    EXPECT_EQ(wrap->text(), "Not wrapped");
    EXPECT_EQ(caret->text(), "Ln 2, Col 3");
}

TEST_F(DocumentStatus, TheStatusLineShowsWhereTheCaretStands)
{
    TkEdit &doc = documentWith("one\r\n\ttwo\r\nthree");
    EXPECT_EQ(caretField(), "Ln 1, Col 1");
    doc.setSelStart(7); // after the tab and "t"
    // The column counts the width of the tab, not one character: the tab fills columns 1 to 8, "t"
    // takes column 9, and the caret stands at 10.
    EXPECT_EQ(caretField(), "Ln 2, Col 10");
    QTest::keyClick(doc.editor(), Qt::Key_Down);
    // Only the line is compared. "three" has five letters, so the caret cannot keep column 10
    // there.
    EXPECT_EQ(caretField().left(6), "Ln 3, ");
    doc.setSelStart(0);
    doc.ReplaceSelection("<p>\r\n");
    // The caret ends up behind the inserted text, whose line end puts it at the start of a new
    // second line.
    EXPECT_EQ(caretField(), "Ln 2, Col 1");

    TkEdit &other = newDocument();
    EXPECT_EQ(caretField(), "Ln 1, Col 1");
    other.setSelStart(8);
    EXPECT_EQ(caretField(), "Ln 2, Col 1");
    doc.setSelStart(0); // not the active document: the field stays
    EXPECT_EQ(caretField(), "Ln 2, Col 1");
    // The insertion above left this document modified; clearing the flag lets the windows close
    // without a question.
    doc.editor()->setModified(false);
    main->mdiArea()->closeAllSubWindows();
    settle();
    EXPECT_TRUE(caretField().isEmpty());
}

TEST_F(DocumentStatus, ControlTabAndControlPageKeysGoRoundTheTabs)
{
    start();
    TkEdit *docs[] = {main->New1Click(), main->New1Click(), main->New1Click()};
    settle();
    ASSERT_EQ(main->activeDocument(), docs[2]);
    struct Step
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int then;
    };
    // The steps build on each other, starting from document 2, and "then" is the index expected to
    // be active after the key: 2, 0, 1, 0, 2, 0, 2, 1. Both directions thus pass the end of the
    // row. Shift+Tab is sent as Key_Backtab because Qt reports it so.
    const Step steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 0},
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {Qt::Key_PageDown, Qt::ControlModifier, 0},
        {Qt::Key_PageUp, Qt::ControlModifier, 2},
        {Qt::Key_PageUp, Qt::ControlModifier, 1},
    };
    for (const Step &step : steps) {
        // The key goes to the editor of whichever document is active now, the widget that would
        // otherwise take a Tab as text.
        QTest::keyClick(main->activeDocument()->editor(), step.key, step.modifiers);
        settle();
        EXPECT_EQ(main->activeDocument(), docs[step.then]) << step.key;
    }
    EXPECT_EQ(docs[1]->text(), docs[0]->text()) << "no key reached the text";
}

TEST_F(DocumentStatus, TheActiveTabAloneHasACloseButtonAndItClosesThatDocument)
{
    start();
    TkEdit *docs[] = {main->New1Click(), main->New1Click(), main->New1Click()};
    settle();
    auto *tabs = main->mdiArea()->findChild<QTabBar *>();
    // The style decides on which side of a tab the close button sits, so the side is asked for,
    // not assumed.
    const auto side = static_cast<QTabBar::ButtonPosition>(
        tabs->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, tabs));
    const auto buttons = [&] {
        std::vector<bool> shown;
        for (int i = 0; i < tabs->count(); ++i)
            shown.push_back(tabs->tabButton(i, side) != nullptr);
        return shown;
    };
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true}));
    main->mdiArea()->setActiveSubWindow(main->mdiArea()->subWindowList().at(0));
    settle();
    EXPECT_EQ(buttons(), (std::vector<bool>{true, false, false}));
    auto *close = qobject_cast<QAbstractButton *>(tabs->tabButton(0, side));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->accessibleName(), "Close Tab");
    close->click();
    settle();
    EXPECT_EQ(main->documents(), (QList<TkEdit *>{docs[1], docs[2]}));
    // Which neighbour comes to the front is left open here; the expected row follows from the
    // answer, with the button on the active tab alone.
    const bool firstActive = main->activeDocument() == docs[1];
    EXPECT_EQ(buttons(), (std::vector<bool>{firstActive, !firstActive}));
}

TEST_F(DocumentStatus, ShortcutsActOnTheActiveDocumentAfterEachSwitch)
{
    writeFile("a.htm", "a");
    writeFile("b.htm", "b");
    start().openFiles({path("a.htm"), path("b.htm")});
    settle();
    const QList<TkEdit *> docs = main->documents();
    ASSERT_EQ(docs.size(), 2);
    // Both documents are modified, so a save that reached the wrong one would show in b.htm.
    for (TkEdit *doc : docs)
        doc->ReplaceSelection("x");
    // Each window is activated and left repeatedly before the key is pressed. If the shortcuts of
    // both documents stayed live, Qt would find Ctrl+S ambiguous and trigger neither.
    for (int round = 0; round < 2; ++round) {
        main->mdiArea()->setActiveSubWindow(main->mdiArea()->subWindowList().at(0));
        settle();
        main->mdiArea()->setActiveSubWindow(main->mdiArea()->subWindowList().at(1));
        settle();
    }
    main->mdiArea()->setActiveSubWindow(main->mdiArea()->subWindowList().at(0));
    settle();
    QTest::keyClick(docs[0]->editor(), Qt::Key_S, Qt::ControlModifier);
    settle();
    EXPECT_EQ(readFile("a.htm"), "xa");
    EXPECT_EQ(readFile("b.htm"), "b");
    EXPECT_FALSE(docs[0]->isModified());
    EXPECT_TRUE(docs[1]->isModified());
}
