// The Options menu's option comment blocks and meta tags through the document's menus.

#include "catalogue/core/option_comments.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QMenu>

// Adds nothing to ProgramTest; it gives these tests a suite name of their own.
class OptionComments : public ProgramTest
{
};

// The first trigger replaces the selection and the second one inserts at the caret left behind it,
// so the block must appear twice in a row.
TEST_F(OptionComments, EachBlockReplacesTheSelectionAndCanBeInsertedTwice)
{
    TkEdit &doc = newDocument();
    QMenu *submenu = doc.menus().kMenuPasteTagOptions;
    EXPECT_EQ(submenu->title(), "Paste <! tag options >");
    EXPECT_TRUE(submenu->menuAction()->isEnabled());
    // Its items are made as Options first opens, once.
    for (int opening = 0; opening < 2; ++opening)
        emit doc.menus().options->aboutToShow();
    const auto items = submenu->actions();
    const auto rows = kivet::optionCommentRows();
    // The loop indexes both lists with one counter, so their sizes must agree first.
    ASSERT_EQ(items.size(), static_cast<qsizetype>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QAction *item = items[static_cast<qsizetype>(i)];
        EXPECT_EQ(item->objectName().toStdString(), rows[i].objectName);
        EXPECT_EQ(item->text().toStdString(), rows[i].caption);
        editorOf(doc).loadBytes("a selected b");
        // Offset 2 and length 8 cover exactly "selected".
        doc.setSelStart(2);
        doc.setSelLength(8);
        item->trigger();
        item->trigger();
        // The expected text uses only the part of the row named before; the selected word is not
        // kept.
        const std::string block(rows[i].before);
        EXPECT_EQ(doc.text(), "a " + block + block + " b") << rows[i].objectName;
        EXPECT_EQ(doc.SelStart(), static_cast<int>(2 + 2 * block.size()));
    }
}

// The insertion point is the end of the first closing title tag, found here in capitals. The
// second title and the selection near the end must have no influence.
TEST_F(OptionComments, MetaTagsGoAfterTheFirstTitleWhereverTheCaretIs)
{
    TkEdit &doc = newDocument();
    QAction *meta = doc.menus().kmenuPasteMeta;
    EXPECT_TRUE(meta->isEnabled());
    EXPECT_EQ(meta->text(), "Paste <meta name= ...>");
    const std::string before = "<html>\r\n<head>\r\n<TITLE>Home</TITLE>";
    const std::string after = "\r\n</head>\r\n<title>two</title>\r\n<body>x</body>";
    editorOf(doc).loadBytes(before + after);
    // The last 8 bytes are "x</body>", so the selection is the "x", which must survive.
    doc.setSelStart(static_cast<int>(before.size() + after.size() - 8));
    doc.setSelLength(1);
    meta->trigger();
    EXPECT_EQ(doc.text(), before +
                              "\r\n\r\n<meta name=\"description\" content=\"\">\r\n"
                              "<meta name=\"keywords\" content=\"\">\r\n" +
                              after);
    // The caret moves from the old selection to the end of the inserted tags.
    EXPECT_EQ(doc.SelStart(), static_cast<int>(before.size() + kivet::kMetaTags.size()));
    EXPECT_EQ(doc.SelLength(), 0);
    EXPECT_TRUE(dialogs.takeMessages().empty());
}

// The refusal leaves text and modified flag alone, but the selection of 5 bytes at 30 is given up
// and the caret goes to 0.
TEST_F(OptionComments, WithoutATitleTheMetaCommandSaysSoAndChangesNothing)
{
    TkEdit &doc = newDocument();
    const std::string text = "<html>\r\n<head></head>\r\n<body>words</body>";
    editorOf(doc).loadBytes(text);
    doc.setSelStart(30);
    doc.setSelLength(5);
    doc.menus().kmenuPasteMeta->trigger();
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{
                  "Unable to find </title> tag in document.\r\nCannot paste meta name tags."});
    EXPECT_EQ(doc.text(), text);
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(doc.SelStart(), 0);
    EXPECT_EQ(doc.SelLength(), 0);
}

TEST_F(OptionComments, MetaTagsTakeTheBreakOfALinuxDocument)
{
    writeFile("linux.htm", "<title>t</title>\n<body>\n");
    start();
    TkEdit &doc = *main->openDocument(path("linux.htm"));
    settle();
    doc.menus().kmenuPasteMeta->trigger();
    // The tags bring a break at their end and the title's own break stays behind them, which makes
    // the empty line before "<body>".
    EXPECT_EQ(doc.text(), "<title>t</title>\n\n<meta name=\"description\" content=\"\">\n"
                          "<meta name=\"keywords\" content=\"\">\n\n<body>\n");
}
