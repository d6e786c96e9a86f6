// Options, Line breaks as a user meets it: the check, the conversion as one undoable edit, a
// file with mixed breaks left alone until it is converted, and the status line.

#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QLabel>
#include <QTest>

class LineBreaks : public ProgramTest
{
protected:
    QString status() { return find<QLabel>(main.get(), "kLineBreakStatus")->text(); }
};

TEST_F(LineBreaks, ConvertingChangesEveryBreakInOneUndoableEdit)
{
    struct Case
    {
        std::string before;
        QAction *DocumentMenus::*command;
        std::string after;
        QString statusBefore;
        QString statusAfter;
    };
    for (const Case &c :
         {Case{"<p>\r\na\r\n</p>", &DocumentMenus::kLineBreakLf, "<p>\na\n</p>", "CR LF", "LF"},
          Case{"<p>\na\n</p>\n", &DocumentMenus::kLineBreakCrLf, "<p>\r\na\r\n</p>\r\n", "LF",
               "CR LF"},
          Case{"a\r\nb\nc\rd", &DocumentMenus::kLineBreakLf, "a\nb\nc\rd", "mixed", "LF"},
          Case{"a\r\nb\nc", &DocumentMenus::kLineBreakCrLf, "a\r\nb\r\nc", "mixed", "CR LF"}}) {
        TkEdit &doc = documentWith(c.before);
        EXPECT_EQ(status(), c.statusBefore) << c.before;
        EXPECT_TRUE((doc.menus().*c.command)->isCheckable());
        // The caret on the last character keeps its place on its line.
        doc.setSelStart(static_cast<int>(c.before.find_last_not_of("\r\n")));
        const kivet::LineBreak breakBefore = doc.lineBreak();
        (doc.menus().*c.command)->trigger();
        EXPECT_EQ(doc.text(), c.after) << c.before;
        EXPECT_EQ(doc.SelStart(), static_cast<int>(c.after.find_last_not_of("\r\n")));
        EXPECT_TRUE(doc.isModified());
        EXPECT_TRUE((doc.menus().*c.command)->isChecked());
        EXPECT_EQ(status(), c.statusAfter);
        // Undo and Redo take the status, the check and the break that Enter types with them.
        doc.menus().Undo1->trigger();
        EXPECT_EQ(doc.text(), c.before);
        EXPECT_EQ(doc.lineBreak(), breakBefore);
        EXPECT_EQ(status(), c.statusBefore);
        doc.menus().Redo1->trigger();
        EXPECT_EQ(doc.text(), c.after);
        EXPECT_EQ(status(), c.statusAfter);
        EXPECT_TRUE((doc.menus().*c.command)->isChecked());
        doc.menus().Undo1->trigger();
        doc.editor()->setModified(false);
        doc.close();
        settle();
    }
}

TEST_F(LineBreaks, EnterTypesTheDocumentsBreakAgainOnceAConversionIsUndone)
{
    TkEdit &doc = documentWith("<p>\r\n</p>");
    doc.menus().kLineBreakLf->trigger();
    doc.menus().Undo1->trigger();
    doc.setSelStart(0);
    KEditor &editor = focusedEditor(doc);
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(doc.text(), "\r\n<p>\r\n</p>");
    doc.Save1Click();
    EXPECT_EQ(readFile("doc.htm"), "\r\n<p>\r\n</p>");
}

TEST_F(LineBreaks, AMixedFileKeepsItsBytesAndTheCheckFollowsTheDocument)
{
    const std::string mixed = "<p>\r\nx\n</p>\r\n";
    TkEdit &doc = documentWith(mixed);
    EXPECT_EQ(status(), "mixed");
    EXPECT_TRUE(doc.menus().kLineBreakCrLf->isChecked());
    doc.setSelStart(0);
    doc.ReplaceSelection("<br>\r\n");
    doc.Save1Click();
    EXPECT_EQ(readFile("doc.htm"), "<br>\r\n" + mixed);
    EXPECT_EQ(status(), "mixed");

    // The break the document already has normalises only a mixed text.
    doc.menus().kLineBreakCrLf->trigger();
    EXPECT_EQ(doc.text(), "<br>\r\n<p>\r\nx\r\n</p>\r\n");
    EXPECT_EQ(status(), "CR LF");
    doc.Save1Click();
    doc.menus().kLineBreakCrLf->trigger();
    EXPECT_FALSE(doc.isModified());

    TkEdit &fresh = newDocument();
    EXPECT_EQ(status(), "CR LF");
    fresh.menus().kLineBreakLf->trigger();
    EXPECT_EQ(status(), "LF");
    EXPECT_TRUE(fresh.menus().kLineBreakLf->isChecked());
    fresh.editor()->setModified(false);
}
