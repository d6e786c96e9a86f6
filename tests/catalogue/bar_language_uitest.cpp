// The catalogue bars and the Options menu in German and French: what the user reads is
// translated, markup and inserted text are not, and every caption stays whole inside the box
// the bar's pixel rules give it.

#include "app/ui/user_language.h"
#include "catalogue/core/bar_layouts.h"
#include "document/ui/editor.h"
#include "shared/ui/bar_widgets.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

// Runs the program once per language: the language is installed before start(), the bars are
// opened through the document's commands, and the program exits before the next language begins.
// One test reads captions and hints and then clicks, to show that the inserted text does not
// depend on the language. The other lays each control beside the rectangle its layout function
// gives for the panel's size and measures the caption against the button's width. Both take the
// bars from one table that joins a kind to its panel's object name and layout function.
struct Bar
{
    BarKind kind;
    const char *panel;
    kivet::BarLayout (*layout)(int barWidth, int barHeight);
};

// The first test picks bars by position (0 type, 1 colour, 3 forms), so a new entry belongs at the
// end.
const Bar kBars[] = {
    {BarKind::Type, "kTypePanel", kivet::typeBarLayout},
    {BarKind::Color, "kColorPanel", kivet::colourBarLayout},
    {BarKind::Char, "kISOpanel", kivet::characterBarLayout},
    {BarKind::Forms, "kFormsPanel", kivet::formsBarLayout},
};

// The caption as drawn: a doubled "&" shows as one.
QString drawnCaption(const QAbstractButton *button)
{
    // text() returns a copy, so the button keeps its doubled sign. The result is used only in
    // failure messages.
    return button->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace

class CatalogueLanguage : public ProgramTest
{
protected:
    QWidget *openBar(TkEdit &doc, const Bar &bar)
    {
        doc.barCommand(bar.kind)->trigger();
        settle();
        auto *panel = find<QWidget>(main.get(), bar.panel);
        // A function that returns a value cannot use ASSERT, so a failure here is recorded and the
        // test runs on; the pointer may then be null, which the second test checks for itself.
        EXPECT_TRUE(panel && panel->isVisible()) << bar.panel;
        return panel;
    }

    void click(TkEdit &doc, const char *name)
    {
        QTest::mouseClick(find<QToolButton>(&doc, name), Qt::LeftButton);
    }
};

TEST_F(CatalogueLanguage, BarsAndTheOptionsMenuSpeakTheLanguageAndInsertWhatTheyAlwaysDid)
{
    const struct
    {
        const char *language;
        const char *typeHint, *space, *spaceHint, *titleCase, *faceHint, *faceInitial;
        const char *handWritten, *black, *colourHint, *lineInput, *radioHint, *formsClose;
        const char *formOptions, *noTitle;
    } cases[] = {
        {"de", "Tags an der Cursorposition einfügen", "Leerzeichen",
         "Geschütztes Leerzeichen einfügen", "Wortanfänge groß", "Schriftart aus der Liste wählen",
         "Browser-Standard", "Handschrift", "schwarz", "Farb-Tags", "Text: einzeilige Eingabe",
         "Drei Optionsfelder, eines ausgewählt", "Schließen", "<! Formularoptionen >",
         "Im Dokument ist kein </title>-Tag zu finden.\r\n"
         "Die meta-name-Tags können nicht eingefügt werden."},
        {"fr", "Insérer des balises au curseur", "espace", "Insérer une espace insécable",
         "initiales majuscules", "Choisir une police dans la liste", "police par défaut",
         "Manuscrite", "noir", "Balises de couleur", "texte\u00a0: saisie sur une ligne",
         "Trois boutons radio, un coché", "Fermer", "<! options de formulaire >",
         "Balise </title> introuvable dans le document.\r\n"
         "Impossible de coller les balises meta name."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        // Declared inside the loop so that it lives until after exitProgram() at the end of the
        // round.
        const UserLanguage language({c.language});
        language.install();
        start();
        TkEdit &doc = newDocument();

        QWidget *type = openBar(doc, kBars[0]);
        EXPECT_EQ(type->toolTip(), c.typeHint);
        auto *space = find<QToolButton>(type, "ktypespace");
        EXPECT_EQ(space->text(), c.space);
        EXPECT_EQ(space->toolTip(), c.spaceHint);
        EXPECT_EQ(find<QToolButton>(type, "ktypetitle")->text(), c.titleCase);
        // Markup stays as it is, on the button and in its hint.
        EXPECT_EQ(find<QToolButton>(type, "ktypeh1")->text(), "<h1>");
        EXPECT_EQ(find<QToolButton>(type, "ktypeh1")->toolTip(), "<h1>~</h1>");
        auto *faces = find<QComboBox>(type, "ktypefaceCombo");
        EXPECT_EQ(faces->toolTip(), c.faceHint);
        EXPECT_EQ(faces->currentText(), c.faceInitial);

        // Starts from an empty document, so the comparison below covers exactly what the clicks
        // inserted.
        editorOf(doc).loadBytes("");
        doc.editor()->setFocus();
        click(doc, "ktypespace");
        click(doc, "ktypeface"); // the initial text names no family
        // The entry is found by its translated caption. An unknown caption gives -1, which the
        // next line catches before the click.
        faces->setCurrentIndex(faces->findText(c.handWritten));
        ASSERT_GE(faces->currentIndex(), 0);
        click(doc, "ktypeface");
        const std::string handWritten =
            " face=\"Comic Sans MS,Technical,Present,Architecture,President,Comic Book,"
            "Mistral,Brush,Time-Script,Tekton,Letraset Squire,Scribe,Letraset Van Dijk\"";
        // Three clicks in order: the non-breaking space entity, an empty face attribute directly
        // after it, then the handwriting attribute with a space in front. The family list is the
        // same for both languages.
        EXPECT_EQ(doc.text(), "&nbsp;face=\"\"" + handWritten);
        EXPECT_EQ(faces->currentText(), c.handWritten);

        QWidget *colour = openBar(doc, kBars[1]);
        EXPECT_EQ(colour->toolTip(), c.colourHint);
        EXPECT_EQ(find<QToolButton>(colour, "kBlack")->text(), c.black);
        EXPECT_EQ(find<QToolButton>(colour, "kBlack")->toolTip(), c.black);
        EXPECT_EQ(find<QToolButton>(colour, "kfcolor")->text(), "font color=");

        QWidget *forms = openBar(doc, kBars[3]);
        EXPECT_EQ(find<QToolButton>(forms, "kFormTextLine")->text(), c.lineInput);
        EXPECT_EQ(find<QToolButton>(forms, "kFormRadioT")->toolTip(), c.radioHint);
        EXPECT_EQ(find<QToolButton>(forms, "kformclosebut")->toolTip(), c.formsClose);

        // Sends the signal that opening the menu would send, so the program's work at that moment
        // is done without a popup on screen.
        emit doc.menus().options->aboutToShow();
        EXPECT_EQ(find<QAction>(doc.menus().kMenuPasteTagOptions, "kOptionsForms")->text(),
                  c.formOptions);
        doc.editor()->setFocus();
        // The document holds only the clicked insertions and no closing title tag, so the command
        // has to answer with its message.
        doc.menus().kmenuPasteMeta->trigger();
        EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{c.noTitle});

        // The clicks changed the text; with the flag cleared there are no unsaved changes when the
        // program exits.
        doc.editor()->setModified(false);
        ASSERT_TRUE(exitProgram());
    }
}

TEST_F(CatalogueLanguage, EveryCaptionFitsItsBoxAndTheBoxStaysWhereTheLayoutPutsIt)
{
    // The layouts depend on the panel's size, so a narrow and a wide window give the same captions
    // different boxes to fit.
    const QSize screens[] = {{800, 600}, {1280, 800}};
    for (const char *code : {"de", "fr"}) {
        const UserLanguage language({code});
        language.install();
        start();
        TkEdit &doc = newDocument();
        for (const QSize &screen : screens) {
            main->resize(screen);
            settle();
            for (const Bar &bar : kBars) {
                QWidget *panel = openBar(doc, bar);
                ASSERT_NE(panel, nullptr);
                // Uses the panel's real size after settling, not the window's, since that is the
                // space the controls were laid out in.
                for (const kivet::PlacedControl &placed :
                     bar.layout(panel->width(), panel->height())) {
                    SCOPED_TRACE(std::string(code) + " " + std::to_string(screen.width()) + " " +
                                 placed.name);
                    auto *control = find<QWidget>(panel, placed.name.c_str());
                    ASSERT_NE(control, nullptr);
                    // The rectangle must match exactly, so a long translation cannot pass by
                    // widening its button or pushing its neighbours.
                    EXPECT_EQ(rectOf(control), placed.rect);
                    const auto *button = qobject_cast<QAbstractButton *>(control);
                    // Controls that are not buttons, and buttons without text, have no caption to
                    // measure; their place has been checked by now.
                    if (!button || button->text().isEmpty())
                        continue;
                    // Measured in the button's own font, so a caption set in a smaller font is
                    // judged at the size it is drawn.
                    EXPECT_LE(captionWidth(button, button->font()), button->width())
                        << drawnCaption(button).toStdString();
                }
            }
        }
        ASSERT_TRUE(exitProgram());
    }
}
