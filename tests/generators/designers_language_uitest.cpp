// The table and frames designers in the user's language: their captions, hints and messages,
// the markup they insert unchanged, and every caption whole at 800 by 600 and 1280 by 800.

#include "app/ui/user_language.h"
#include "document/ui/document_window.h"
#include "support/caption_fit.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One language's expected texts. kLanguages fills the members by position, so a new member has to
// be added at the same place in each row.
struct Speaking
{
    const char *language;
    const char *tableHint;
    const char *columns;
    const char *insertCentred;
    const char *rowHint;
    // What the test file field shows before anything is typed. The frameset check further down
    // relies on it counting as no file name, giving src="".
    const char *testPrompt;
    const char *noHead;
};

// Texts are compared exactly, so the no-break space before the French colon and the "\r\n" inside
// the messages matter: a plain space or a lone "\n" would fail.
constexpr Speaking kLanguages[] = {
    {"de", "Tabellen-Designer", "Spalten:", "<Tabelle zentriert einfügen>", "Frame-Zeile 2",
     "Test-*.htm eingeben",
     "Im Dokument wurde kein </head>-Tag gefunden.\r\nDie Frame-Tags können nicht eingefügt "
     "werden."},
    {"fr", "Concepteur de tableaux", "colonnes\u00a0:", "<insérer le tableau centré>",
     "Ligne de cadres 2", "Saisir le *.htm de test",
     "Balise </head> introuvable dans le document.\r\nImpossible de coller les balises de "
     "cadres."},
};

} // namespace

class DesignersInLanguage : public ProgramTest
{
protected:
    // Runs the menu command and lets the window settle before the panel is looked up by its object
    // name, so that callers read finished captions and geometry.
    QWidget *showBar(TkEdit &doc, QAction *command, const char *panelName)
    {
        command->trigger();
        settle();
        return find<QWidget>(&doc, panelName);
    }
};

// Each pass installs the language, starts the program, checks both designers and exits again. The
// language object is declared in the loop body, so it outlives the program run it serves.
TEST_F(DesignersInLanguage, CaptionsHintsAndMessagesAreTheUsersAndTheMarkupIsNot)
{
    for (const Speaking &c : kLanguages) {
        SCOPED_TRACE(c.language);
        const UserLanguage language({c.language});
        language.install();
        start();
        TkEdit &doc = newDocument();

        QWidget *table = showBar(doc, doc.menus().Table1, "kTablePanel");
        EXPECT_EQ(table->toolTip(), c.tableHint);
        EXPECT_EQ(find<QLabel>(table, "kidCol")->text(), c.columns);
        EXPECT_EQ(find<QLabel>(table, "kidWidth")->text(), "width=");
        EXPECT_EQ(find<QPushButton>(table, "kPasteCTable")->text(), c.insertCentred);
        // An empty document makes the inserted table the whole text, so the comparison below
        // covers each inserted byte.
        doc.replaceWholeText("", 0);
        find<QPushButton>(table, "kPasteTable")->click();
        EXPECT_EQ(doc.text(), "\r\n<table border=0 cellpadding=0 cellspacing=0 width=580 "
                              "height=300>\r\n<tr>\r\n<!-- row 1 : column 1 -->\r\n<td colspan=1 "
                              "rowspan=1 valign=top align=left>\r\n\r\n</td>\r\n</tr>\r\n"
                              "</table>\r\n");

        QWidget *frames = showBar(doc, doc.menus().Frames1, "kFramesPanel");
        auto *row = find<QCheckBox>(frames, "kRow2");
        EXPECT_EQ(row->toolTip(), c.rowHint);
        // The row's caption is the value the frameset is written with.
        EXPECT_EQ(row->text(), "Row 2");
        EXPECT_EQ(find<QLineEdit>(frames, "kFramesTest")->text(), c.testPrompt);
        // Row 2 and its first cell are checked but never stepped, so the row keeps its caption in
        // place of a number.
        row->click();
        find<QCheckBox>(frames, "kR2C1")->click();
        auto *insert = find<QPushButton>(frames, "kinsertFrames");
        insert->click();
        EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{c.noHead});

        // The prompt, left as it is shown, stands for no test document.
        doc.replaceWholeText("<head></head>", 0);
        // The box starts checked; this click clears it, so the expected frameset holds no comment
        // lines.
        find<QCheckBox>(frames, "kframescomments")->click();
        insert->click();
        // The untouched row gives rows="Row 2%", its caption plus the percent sign. With no
        // closing body tag in the document, nothing follows the opening noframes block.
        EXPECT_EQ(doc.text(), "<head></head>\r\n\r\n<frameset rows=\"Row 2%\">\r\n   <frame "
                              "scrolling=yes name=\"_blank\" marginwidth=0 marginheight=0 "
                              "noresize src=\"\">\r\n\r\n</frameset>\r\n\r\n<noframes>\r\n");
        // The answers are queued before exitProgram because its questions take them while it runs,
        // in this order.
        dialogs.answers.push_back(Answer::No);  // save changes?
        dialogs.answers.push_back(Answer::Yes); // close without saving?
        ASSERT_TRUE(exitProgram());
        // Drops what the exit questions left behind, so that the next pass's message comparison
        // starts from nothing.
        dialogs.takeMessages();
    }
}

TEST_F(DesignersInLanguage, EveryCaptionIsWholeOnSmallAndLargeScreens)
{
    for (const Speaking &c : kLanguages) {
        const UserLanguage language({c.language});
        language.install();
        start();
        // Client area sizes: each height is 40 less than that of the screen it stands for.
        for (const QSize client : {QSize(800, 560), QSize(1280, 760)}) {
            SCOPED_TRACE(std::string(c.language) + " " + std::to_string(client.width()));
            setClientSize(client.width(), client.height());
            TkEdit &doc = newDocument();
            QWidget *table = showBar(doc, doc.menus().Table1, "kTablePanel");
            EXPECT_EQ(cutCaptions(table), std::vector<std::string>{});
            QWidget *frames = showBar(doc, doc.menus().Frames1, "kFramesPanel");
            // A row's cells stay hidden until the row is checked, so all six are opened to bring
            // their captions into the measurement.
            for (const char *rowName : {"kRow1", "kRow2", "kRow3", "kRow4", "kRow5", "kRow6"})
                find<QCheckBox>(frames, rowName)->click();
            EXPECT_EQ(cutCaptions(frames), std::vector<std::string>{});
            // Laid out again, a caption drawn smaller stays as it was.
            auto *comments = find<QCheckBox>(frames, "kframescomments");
            // Place and font are copied before the two triggers. A layout that shrank the font
            // from its current size, not from its full size, would shrink it again and differ
            // here.
            const QRect place = comments->geometry();
            const QFont font = comments->font();
            doc.menus().Frames1->trigger();
            doc.menus().Frames1->trigger();
            settle();
            EXPECT_EQ(comments->geometry(), place);
            EXPECT_EQ(comments->font(), font);
        }
        ASSERT_TRUE(exitProgram());
    }
}
