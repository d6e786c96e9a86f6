// Pages in the other single-byte code pages as a user meets them: read again in another
// encoding, converted through the Encoding menu, undone, saved and compared with the file.

#include "document/core/encoding_table.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace {

// "Łódź" in ISO-8859-2 and in Windows-1250.
const std::string kLodzLatin2 = "\xA3\xF3\x64\xBC";
// The two code pages differ here only in the last letter, BC against 9F, so a conversion shows in
// one byte. The d is written as \x64 because a plain d would be read as another hex digit of \xF3.
const std::string kLodz1250 = "\xA3\xF3\x64\x9F";

} // namespace

// The tests drive the real menu actions and compare three things that must stay in step: the
// encoding named in the status bar, the checked item under Convert to, and the bytes that Save
// writes.
class CodePages : public ProgramTest
{
protected:
    QString statusText() { return find<QLabel>(main.get(), "kEncodingStatus")->text(); }

    // Opens Options, Encoding and its sub-menu as the user does, then chooses the item.
    void choose(TkEdit &doc, const char *subMenu, const char *item)
    {
        QMenu *encoding = find<QMenu>(&doc, "kEncoding");
        // No menu is really popped up. Sending the signal lets the program fill and update the
        // menus, and without it the item may not exist yet or may show an old state.
        emit encoding->aboutToShow();
        QMenu *menu = find<QMenu>(encoding, subMenu);
        emit menu->aboutToShow();
        QAction *action = find<QAction>(menu, item);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
    }

    // The item as the user sees it with Options, Encoding open.
    QAction *convertItem(TkEdit &doc, const char *name)
    {
        emit find<QMenu>(&doc, "kEncoding")->aboutToShow();
        return find<QAction>(find<QMenu>(&doc, "kConvertTo"), name);
    }

    void type(TkEdit &doc, const char *utf8)
    {
        // The event carries text but no key code, so letters that no key of the test's keyboard
        // has can be typed. It goes to the editor with the focus and inserts at its caret.
        KEditor &editor = focusedEditor(doc);
        QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(utf8));
        QApplication::sendEvent(&editor, &typed);
    }
};

TEST_F(CodePages, ReloadAsAndConvertToKeepTheBytesOfEachCodePage)
{
    // The page names no charset, and its bytes are read as Windows-1252 at first.
    TkEdit &doc = documentWith("<p>" + kLodzLatin2 + "</p>\n");
    EXPECT_EQ(statusText(), "Windows-1252");

    choose(doc, "kReloadAs", "kReloadAsISO88592");
    EXPECT_EQ(statusText(), "ISO-8859-2");
    // Characters 3 to 7 are the four letters after "<p>". The bytes are the same as before; only
    // their meaning changed, so the document is not modified.
    EXPECT_EQ(editorOf(doc).characters(3, 7), QString::fromUtf8("Łódź"));
    EXPECT_FALSE(doc.isModified());
    EXPECT_TRUE(convertItem(doc, "kConvertToISO88592")->isChecked());
    EXPECT_FALSE(find<QAction>(&doc, "kEncoding1252")->isChecked());
    doc.setSelStart(7);
    type(doc, "\xC5\x91");     // ő, which ISO-8859-2 holds
    type(doc, "\xE2\x82\xAC"); // €, which it does not
    doc.Save1Click();
    // The first typed letter has the byte F5 in ISO-8859-2. The euro sign has none and is stored
    // as the reference &#8364;.
    EXPECT_EQ(readFile("doc.htm"), "<p>" + kLodzLatin2 + "\xF5&#8364;</p>\n");

    choose(doc, "kConvertTo", "kConvertToWindows1250");
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"Every character of the document is kept in Windows-1250."});
    EXPECT_EQ(statusText(), "Windows-1250");
    EXPECT_TRUE(convertItem(doc, "kConvertToWindows1250")->isChecked());
    EXPECT_TRUE(doc.isModified());
    doc.Save1Click();
    // The euro sign exists in Windows-1250, yet its reference stays: a conversion treats it as the
    // plain ASCII text it has become. F5 is the same letter in both code pages.
    const std::string saved1250 = "<p>" + kLodz1250 + "\xF5&#8364;</p>\n";
    EXPECT_EQ(readFile("doc.htm"), saved1250);

    // Puts the caret where the undo further down must bring it back to.
    doc.setSelStart(3);
    choose(doc, "kConvertTo", "kConvertToKOI8R");
    // The four are Ł, ó, ź and ő. The d is ASCII and the euro sign was a reference already, so
    // neither is counted.
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"4 characters that KOI8-R cannot hold were written as "
                                       "character references (&#N;)."});
    EXPECT_EQ(doc.text(), "<p>&#321;&#243;d&#378;&#337;&#8364;</p>\n");
    EXPECT_EQ(statusText(), "KOI8-R");

    // Undo takes the text and its encoding back: the saved file's state, unmodified.
    find<QAction>(&doc, "Undo1")->trigger();
    EXPECT_EQ(doc.text(), saved1250);
    EXPECT_EQ(statusText(), "Windows-1250");
    EXPECT_TRUE(convertItem(doc, "kConvertToWindows1250")->isChecked());
    // Undo arrives at the state last saved, text and encoding alike, so the document counts as
    // unmodified; Redo leaves that state again.
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(doc.SelStart(), 3);
    find<QAction>(&doc, "Redo1")->trigger();
    EXPECT_EQ(statusText(), "KOI8-R");
    EXPECT_TRUE(doc.isModified());
    // Goes back to Windows-1250 once more, so the letter typed next must be stored in that code
    // page.
    find<QAction>(&doc, "Undo1")->trigger();
    type(doc, "\xC4\x87"); // ć, in Windows-1250 0xE6
    doc.Save1Click();
    EXPECT_EQ(readFile("doc.htm"), "<p>\xE6" + kLodz1250 + "\xF5&#8364;</p>\n");
}

TEST_F(CodePages, AConversionWithoutReferencesIsUndoneTooByTheKey)
{
    // The byte E9 is the same letter in Windows-1252 and ISO-8859-1, so this conversion changes no
    // byte of the text. It must still be a step that Undo can take back.
    TkEdit &doc = documentWith("<p>caf\xE9</p>");
    choose(doc, "kConvertTo", "kConvertToISO88591");
    dialogs.takeMessages();
    EXPECT_EQ(statusText(), "ISO-8859-1");
    QTest::keyClick(&focusedEditor(doc), Qt::Key_Z, Qt::ControlModifier); // the key, as typed
    EXPECT_EQ(statusText(), "Windows-1252");
    EXPECT_FALSE(doc.isModified());
    choose(doc, "kConvertTo", "kConvertToUTF8");
    EXPECT_TRUE(dialogs.takeMessages().empty());
    doc.Save1Click();
    EXPECT_EQ(readFile("doc.htm"), "<p>caf\xC3\xA9</p>");
    find<QAction>(&doc, "Undo1")->trigger();
    EXPECT_TRUE(doc.isModified()); // the file on disk is UTF-8 now
    // After the undo the document is Windows-1252 again, so Save turns the two bytes C3 A9 on disk
    // back into the single E9.
    doc.Save1Click();
    EXPECT_EQ(readFile("doc.htm"), "<p>caf\xE9</p>");
}

TEST_F(CodePages, ReloadAsLosesNothingUnasked)
{
    TkEdit &doc = documentWith("<p>caf\xE9</p>");
    type(doc, "x");
    // Answers the question about losing changes. With No, both the text and the encoding must
    // stay.
    dialogs.answers = {Answer::No};
    choose(doc, "kReloadAs", "kReloadAsISO885915");
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"Reload " + path("doc.htm") +
                                       " as ISO-8859-15 and lose the changes made here?"});
    EXPECT_EQ(doc.text(), "x<p>caf\xE9</p>");
    EXPECT_EQ(statusText(), "Windows-1252");

    // A file that is not UTF-8 is not read as UTF-8: its bytes could not be kept.
    choose(doc, "kReloadAs", "kReloadAsUTF8");
    // The refusal is the only message although the document is modified: nobody is asked to give
    // up changes for a reload that cannot happen.
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"The file " + path("doc.htm") +
                                       " is not valid UTF-8; the document stays as it is."});
    EXPECT_EQ(doc.text(), "x<p>caf\xE9</p>");

    dialogs.answers = {Answer::Yes};
    choose(doc, "kReloadAs", "kReloadAsISO885915");
    dialogs.takeMessages();
    EXPECT_EQ(doc.text(), "<p>caf\xE9</p>");
    EXPECT_EQ(statusText(), "ISO-8859-15");
    EXPECT_FALSE(doc.isModified());
    // The reload starts a new history, so Undo cannot bring text of the old encoding into the new
    // one.
    EXPECT_FALSE(editorOf(doc).canUndo());

    // A new page has no file to read again.
    TkEdit &fresh = newDocument();
    QMenu *encoding = find<QMenu>(&fresh, "kEncoding");
    emit encoding->aboutToShow();
    EXPECT_FALSE(find<QMenu>(encoding, "kReloadAs")->menuAction()->isEnabled());
}

// The sub-menus are filled when Encoding first opens: they show what happened before.
TEST_F(CodePages, TheEncodingSubMenusAreWholeAtEveryOpening)
{
    TkEdit &doc = documentWith("<p>caf\xE9</p>");
    // Changes the encoding before the sub-menus have been opened, so their check mark has to come
    // from the document's state when they are filled.
    find<QAction>(&doc, "kEncodingUtf8")->trigger();
    QMenu *encoding = find<QMenu>(&doc, "kEncoding");
    // The second round shows that opening the menu again neither adds the items twice nor loses
    // the check mark.
    for (int opening = 0; opening < 2; ++opening) {
        emit encoding->aboutToShow();
        QStringList entries;
        for (const QAction *entry : encoding->actions())
            entries << (entry->menu() ? entry->menu()->objectName() : entry->objectName());
        EXPECT_EQ(entries,
                  (QStringList{"kEncoding1252", "kEncodingUtf8", "", "kReloadAs", "kConvertTo"}));
        for (const char *menu : {"kReloadAs", "kConvertTo"}) {
            // Both menus offer one item for each row of the encoding table, so a new row needs no
            // change here.
            EXPECT_EQ(find<QMenu>(&doc, menu)->actions().size(),
                      static_cast<qsizetype>(kivet::encodingEntries().size()));
        }
        QStringList checked;
        for (const QAction *item : find<QMenu>(&doc, "kConvertTo")->actions()) {
            if (item->isChecked())
                checked << item->objectName();
        }
        EXPECT_EQ(checked, QStringList{"kConvertToUTF8"});
    }
    choose(doc, "kConvertTo", "kConvertToISO88592");
    dialogs.takeMessages();
    EXPECT_EQ(statusText(), "ISO-8859-2");
    EXPECT_TRUE(convertItem(doc, "kConvertToISO88592")->isChecked());
    EXPECT_FALSE(convertItem(doc, "kConvertToUTF8")->isChecked());
}

TEST_F(CodePages, APageOpensInTheCharsetItDeclares)
{
    // "Жук" in KOI8-R.
    const std::string page = "<meta charset=\"koi8-r\"><p>\xF6\xD5\xCB</p>";
    TkEdit &doc = documentWith(page);
    EXPECT_EQ(statusText(), "KOI8-R");
    EXPECT_TRUE(convertItem(doc, "kConvertToKOI8R")->isChecked());
    // The meta tag takes 23 characters and "<p>" three, so the three letters stand at 26 to 29.
    EXPECT_EQ(editorOf(doc).characters(26, 29), QString::fromUtf8("Жук"));
    doc.setSelStart(29);
    type(doc, "\xD1\x8F"); // я, KOI8-R 0xD1
    doc.Save1Click();
    EXPECT_EQ(readFile("doc.htm"), "<meta charset=\"koi8-r\"><p>\xF6\xD5\xCB\xD1</p>");
}

TEST_F(CodePages, UndoingAConversionGivesAUtf8PageItsMarkBack)
{
    // The mark is not part of the text: the x typed at the start of the document is saved after
    // it. ISO-8859-1 has no such mark, so the undo must restore it together with the encoding.
    TkEdit &doc = documentWith("\xEF\xBB\xBF<p>caf\xC3\xA9</p>");
    choose(doc, "kConvertTo", "kConvertToISO88591");
    dialogs.takeMessages();
    find<QAction>(&doc, "Undo1")->trigger();
    EXPECT_EQ(statusText(), "UTF-8 with BOM");
    type(doc, "x");
    doc.Save1Click();
    EXPECT_EQ(readFile("doc.htm"), "\xEF\xBB\xBFx<p>caf\xC3\xA9</p>");
}
