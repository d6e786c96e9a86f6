// How the editor shows a page: paper and text colours on light and dark palettes, HTML
// colouring and line numbers switched from the Options menu and kept over a restart.

#include "document/core/editor_colours.h"
#include "document/ui/editor.h"
#include "support/control_state.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QTest>
#include <Qsci/qscilexerhtml.h>
#include <functional>

namespace {

// The editor control packs a colour with red in the low byte, then green, then blue, so each mask
// and shift picks out one channel: 0x0000FFFF gives {255, 255, 0}.
kivet::Rgb colourOf(long bgr)
{
    return {int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)};
}

kivet::Rgb rgb(const QColor &c)
{
    return {c.red(), c.green(), c.blue()};
}

} // namespace

// The helpers that read the control are static, so the check lambdas, which capture nothing or
// just the page, can call them without a fixture pointer.
class EditorLook : public ProgramTest
{
protected:
    // The palette belongs to the application, not to one test's windows. Without this reset, a
    // test that ended in the dark palette would hand it on to the next one in the same process.
    void TearDown() override
    {
        ProgramTest::TearDown();
        QApplication::setPalette(QPalette());
    }

    static long send(KEditor &editor, unsigned int message, unsigned long w = 0, long l = 0)
    {
        return controlState(editor, message, w, l);
    }
    static kivet::Rgb fore(KEditor &e, int style)
    {
        return colourOf(send(e, QsciScintillaBase::SCI_STYLEGETFORE, style));
    }
    static kivet::Rgb back(KEditor &e, int style)
    {
        return colourOf(send(e, QsciScintillaBase::SCI_STYLEGETBACK, style));
    }
    // Scintilla styles text lazily, as it comes to be shown. Colouring from 0 to -1, the end of
    // the text, brings every style up to date first, so the answer holds for positions that were
    // never painted.
    static int styleAt(KEditor &e, int position)
    {
        send(e, QsciScintillaBase::SCI_COLOURISE, 0, -1);
        return int(send(e, QsciScintillaBase::SCI_GETSTYLEAT, position));
    }

    // Base and Text are the two roles the tests compare with the default style. Base is the {42,
    // 46, 50} that the first test expects as paper.
    static void useDarkPalette()
    {
        QPalette dark;
        dark.setColor(QPalette::Base, QColor(42, 46, 50));
        dark.setColor(QPalette::Text, QColor(239, 240, 241));
        dark.setColor(QPalette::Window, QColor(49, 54, 59));
        dark.setColor(QPalette::WindowText, QColor(239, 240, 241));
        QApplication::setPalette(dark);
    }

    // Opens page in the light palette, then in the dark one, and checks the editor in each.
    void inBothPalettes(const std::string &page, const std::function<void(KEditor &)> &check)
    {
        // The light pass sets no palette, so it relies on the default one being in force on entry.
        // The dark palette is still set on return, and a caller that needs the light one
        // afterwards must restore it.
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(dark ? "dark" : "light");
            if (dark)
                useDarkPalette();
            TkEdit &doc = documentWith(page);
            doc.FormActivate();
            check(editorOf(doc));
            // Closed before the next pass changes the palette, so each check sees an editor opened
            // under its palette and not one that followed a switch.
            doc.close();
            settle();
        }
    }

    // Holds a tag, an attribute, a comment, an entity and a script keyword, so that each style
    // whose contrast is checked has text of its kind here.
    static constexpr const char *kPage =
        "<html><body bgcolor=\"#fff\"><!-- note --><p>caf&eacute;</p>"
        "<script>var x = 1;</script></body></html>";
};

TEST_F(EditorLook, PaperAndTextFollowTheLightAndTheDarkPalette)
{
    inBothPalettes(kPage, [](KEditor &e) {
        // Read inside the lambda, so the expected colours are those of the palette in force during
        // that pass.
        const QPalette palette = QApplication::palette();
        EXPECT_EQ(back(e, QsciScintillaBase::STYLE_DEFAULT), rgb(palette.color(QPalette::Base)));
        EXPECT_EQ(fore(e, QsciScintillaBase::STYLE_DEFAULT), rgb(palette.color(QPalette::Text)));
        for (const int style : {QsciLexerHTML::Default, QsciLexerHTML::Tag,
                                QsciLexerHTML::Attribute, QsciLexerHTML::HTMLComment,
                                QsciLexerHTML::Entity, QsciLexerHTML::JavaScriptKeyword}) {
            // Each style is measured against its own background, not the default one, since a
            // style may carry a different paper.
            EXPECT_GE(kivet::contrast(fore(e, style), back(e, style)), kivet::kReadableContrast)
                << style;
        }
    });
    // A document open while the desktop turns dark follows at once.
    QApplication::setPalette(QPalette());
    // Opened under the default palette restored just above, because inBothPalettes leaves the dark
    // one set. Otherwise useDarkPalette would change nothing and the check would hold without any
    // switch.
    TkEdit &doc = documentWith(kPage);
    useDarkPalette();
    settle();
    EXPECT_EQ(back(editorOf(doc), QsciScintillaBase::STYLE_DEFAULT), (kivet::Rgb{42, 46, 50}));
}

TEST_F(EditorLook, ScriptKeywordsNumbersAndCommentsHaveColoursOfTheirOwn)
{
    const std::string page = "<p>x</p><script>\nif (n > 42) // line\n{ /* block */ }\n</script>";
    inBothPalettes(page, [&page](KEditor &e) {
        const kivet::Rgb text = fore(e, QsciScintillaBase::STYLE_DEFAULT);
        // Each word is looked up by its first occurrence in page, so it must not appear earlier by
        // chance. The page is plain ASCII, so a string index is also an editor position: "42" is
        // found at 25.
        const std::pair<const char *, int> words[] = {
            {"if", QsciLexerHTML::JavaScriptKeyword},
            {"42", QsciLexerHTML::JavaScriptNumber},
            {"// line", QsciLexerHTML::JavaScriptCommentLine},
            {"block", QsciLexerHTML::JavaScriptComment},
        };
        for (const auto &[word, style] : words) {
            EXPECT_EQ(styleAt(e, int(page.find(word))), style) << word;
            // The colour has to differ from plain text; two of these styles may still share one.
            EXPECT_NE(fore(e, style), text) << word;
            EXPECT_GE(kivet::contrast(fore(e, style), back(e, style)), kivet::kReadableContrast)
                << word;
        }
    });
}

TEST_F(EditorLook, ACommentTypedAtTheTopOfAWrappedPageColoursTheLinesShownBelowIt)
{
    std::string page;
    for (int line = 0; line < 400; ++line)
        page += "<p>paragraph " + std::to_string(line) + " of running text</p>\r\n";
    TkEdit &doc = documentWith(page);
    KEditor &editor = editorOf(doc);
    doc.FormActivate();
    ASSERT_TRUE(editor.wordWrap());
    // Repainting lets the control style just what it shows, and the style is then read as it
    // stands. Using styleAt here would colour the whole text and hide lines that were left with
    // their old style.
    const auto shownStyle = [&editor](int line) {
        editor.viewport()->repaint();
        return int(
            send(editor, QsciScintillaBase::SCI_GETSTYLEAT,
                 static_cast<unsigned long>(send(editor, QsciScintillaBase::SCI_POSITIONFROMLINE,
                                                 static_cast<unsigned long>(line)))));
    };
    const int lowLine = int(send(editor, QsciScintillaBase::SCI_LINESONSCREEN)) - 2;
    ASSERT_GT(lowLine, 5);
    EXPECT_EQ(shownStyle(lowLine), QsciLexerHTML::Tag);

    doc.setSelStart(0);
    editor.setFocus();
    // The page has no "-->", so the comment opened here runs to the end. The low line must change
    // style although none of its own bytes did.
    QTest::keyClicks(&editor, "<!--");
    EXPECT_EQ(doc.text(), "<!--" + page);
    EXPECT_EQ(shownStyle(lowLine), QsciLexerHTML::HTMLComment);
    // Removing one dash leaves "<!-", which opens no comment, so the lines below must turn back
    // into tags.
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(shownStyle(lowLine), QsciLexerHTML::Tag);
    EXPECT_EQ(doc.text(), "<!-" + page);
}

TEST_F(EditorLook, AFontColourGetsAPaperItReadsOn)
{
    start();
    // Set before the document is created, so the editor opens with this colour. No dark palette is
    // in use, so the dark paper expected below comes from the yellow text.
    main->runSettings().screenFont.color = 0x0000FFFF; // yellow
    TkEdit &doc = newDocument();
    KEditor &e = editorOf(doc);
    EXPECT_EQ(fore(e, QsciScintillaBase::STYLE_DEFAULT), (kivet::Rgb{255, 255, 0}));
    EXPECT_EQ(back(e, QsciScintillaBase::STYLE_DEFAULT), kivet::kDarkPaper);
    EXPECT_TRUE(kivet::isDarkPaper(back(e, QsciLexerHTML::Tag)));
}

TEST_F(EditorLook, ColouringMarksTheHtmlUsesTheScreenFontAndChangesNoByte)
{
    start();
    main->runSettings().screenFont.name = "DejaVu Sans Mono";
    main->runSettings().screenFont.size = 13;
    const std::string page = std::string(kPage) + "\r\n\x93\x80\0\n";
    TkEdit &doc = documentWith(page);
    KEditor &e = editorOf(doc);
    // Positions are searched in the text the document holds, which is what the editor's offsets
    // refer to, and not in the file's bytes.
    const std::string text = doc.text();
    EXPECT_EQ(styleAt(e, 1), QsciLexerHTML::Tag);
    EXPECT_EQ(styleAt(e, int(text.find("bgcolor"))), QsciLexerHTML::Attribute);
    EXPECT_EQ(styleAt(e, int(text.find("note"))), QsciLexerHTML::HTMLComment);
    EXPECT_EQ(styleAt(e, int(text.find("&eacute;"))), QsciLexerHTML::Entity);
    EXPECT_EQ(styleAt(e, int(text.find("var"))), QsciLexerHTML::JavaScriptKeyword);
    for (const int style : {QsciLexerHTML::Tag, QsciLexerHTML::JavaScriptKeyword}) {
        // The control writes the face name and its closing NUL into this buffer; the expected name
        // needs 17 bytes.
        char face[64] = {};
        send(e, QsciScintillaBase::SCI_STYLEGETFONT, style, reinterpret_cast<long>(face));
        EXPECT_STREQ(face, "DejaVu Sans Mono");
        EXPECT_EQ(send(e, QsciScintillaBase::SCI_STYLEGETSIZE, style), 13);
    }

    QAction *colours = doc.menus().kSyntaxColors;
    EXPECT_TRUE(colours->isChecked());
    colours->trigger();
    EXPECT_FALSE(main->runSettings().editor.syntaxColors);
    // Position 1 was a tag before the switch. styleAt colours the whole text again before reading,
    // so 0 shows that colouring is really off and not merely out of date.
    EXPECT_EQ(styleAt(e, 1), 0);
    doc.Save1Click();
    EXPECT_EQ(readFile("doc.htm"), page);
    EXPECT_FALSE(doc.isModified());
}

TEST_F(EditorLook, TheSwitchesSurviveARestart)
{
    TkEdit &doc = newDocument();
    KEditor &e = editorOf(doc);
    EXPECT_FALSE(doc.menus().kLineNumbers->isChecked());
    EXPECT_EQ(send(e, QsciScintillaBase::SCI_GETMARGINWIDTHN, 0), 0);
    doc.menus().kLineNumbers->trigger();
    // Margin 0 holds the line numbers; a width of 0 hides it, so any positive width means they are
    // shown.
    EXPECT_GT(send(e, QsciScintillaBase::SCI_GETMARGINWIDTHN, 0), 0);
    doc.menus().kSyntaxColors->trigger();
    ASSERT_TRUE(exitProgram());
    EXPECT_NE(readFile("kivet.ini").find("[Editor]\r\nSyntaxColors=0\r\nLineNumbers=1\r\n"),
              std::string::npos);

    // The second run gets a new document, so the values below come from the stored settings and
    // not from doc or its menus. The two switches were each moved away from their starting state,
    // so defaults could not pass.
    start();
    EXPECT_EQ(main->runSettings().editor, (kivet::EditorOptions{false, true}));
    TkEdit &again = newDocument();
    EXPECT_TRUE(again.menus().kLineNumbers->isChecked());
    EXPECT_FALSE(again.menus().kSyntaxColors->isChecked());
    EXPECT_GT(send(editorOf(again), QsciScintillaBase::SCI_GETMARGINWIDTHN, 0), 0);
}
