// The document window in the user's language: its menus, status line, dialogs and messages,
// with the text of the page left as it is.

#include "app/ui/user_language.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <filesystem>

namespace {

// One row of expected texts for a language. The rows below are filled by position and the fields
// share one type, so two swapped texts would compile and fail only when the test runs.
struct Speaking
{
    const char *language;
    const char *optionsMenu;
    const char *findItem;
    const char *caret;
    const char *lineBreakHint;
    // Qt's windowTitle() returns the [*] placeholder of the modified mark as it was set, so it
    // belongs to the expected text.
    const char *untitledTitle;
    const char *saveQuestion;
    const char *encodingName;
    const char *replaceCaption;
    const char *replaceAll;
    const char *notFound;
    // Only the end of the message, compared with ends_with; the words before it are left open.
    const char *notRegular;
    const char *pageCheck;
    // The bare name without [*], expected as the suggested file name, the print job and the stem
    // of the PDF.
    const char *untitled;
};

constexpr Speaking kLanguages[] = {
    {"de", "&Optionen", "&Suchen", "Z. 1, Sp. 1", "Optionen > Zeilenenden wandelt sie um",
     "Unbenannt[*]", "Änderungen an „Unbenannt“ vor dem Schließen speichern?",
     "Kodierung: Windows-1252", "Ersetzen", "&Alle ersetzen",
     "„thé“ nicht gefunden, kein Text ersetzt.", "Sie ist keine gewöhnliche Datei.",
     "Zeile 6, Spalte 7: Warnung: missing </b> before </p>", "Unbenannt"},
    {"fr", "&Options", "&Rechercher", "Ligne 1, col. 1", "Options > Fins de ligne les convertit",
     "Sans titre[*]",
     "Enregistrer les modifications de «\u00a0Sans titre\u00a0» avant de fermer\u00a0?",
     "Encodage\u00a0: Windows-1252", "Remplacer", "Remplacer &tout",
     "«\u00a0thé\u00a0» introuvable, aucun texte remplacé.", "Ce n’est pas un fichier ordinaire.",
     "Ligne 6, colonne 7\u00a0: Avertissement\u00a0: absence de </b> avant </p>", "Sans titre"},
};

} // namespace

class DocumentInLanguage : public ProgramTest
{
};

// Each pass runs the whole program in one language: the language is installed before start(), and
// exitProgram() ends the run before the next row begins.
TEST_F(DocumentInLanguage, MenusStatusLineDialogsAndMessagesAreTheUsersAndThePageIsNot)
{
    for (const Speaking &c : kLanguages) {
        SCOPED_TRACE(c.language);
        const UserLanguage language({c.language});
        language.install();
        start();

        TkEdit &page = newDocument();
        EXPECT_EQ(page.menus().options->title(), c.optionsMenu);
        EXPECT_EQ(page.menus().kFind->text(), c.findItem);
        // Markup in a caption is the markup itself.
        EXPECT_EQ(page.menus().kUpdateComment->text(), "<!-- Updated -->");
        page.setSelStart(0);
        EXPECT_EQ(find<QLabel>(main.get(), "kCaretPosition")->text(), c.caret);
        EXPECT_EQ(find<QLabel>(main.get(), "kLineBreakStatus")->toolTip(), c.lineBreakHint);
        EXPECT_EQ(page.windowTitle(), c.untitledTitle);
        // A new page is saved and printed under the name its tab shows.
        dialogs.fileRequests.clear();
        // The file dialog is answered with no file, so the page stays untitled for the steps that
        // follow, while the request is still recorded with the name it suggested.
        dialogs.files = {std::nullopt};
        page.Saveas1Click();
        ASSERT_EQ(dialogs.fileRequests.size(), 1U);
        EXPECT_EQ(dialogs.fileRequests[0].fileName, c.untitled);
        QString job, pdf;
        // The handler reads the names the program has already put on the printer. If it never ran,
        // job and pdf would stay empty and the comparisons below would fail.
        dialogs.printDialogs.push_back([&](QPrinter &printer) {
            job = printer.docName();
            pdf = QFileInfo(printer.outputFileName()).fileName();
            return false;
        });
        page.menus().Print1->trigger();
        EXPECT_EQ(job, c.untitled);
        EXPECT_EQ(pdf, QString(c.untitled) + ".pdf");
        // The stamp that goes into the page is English whatever the user reads.
        page.replaceWholeText("", 0);
        page.kUpdateStampClick();
        EXPECT_TRUE(page.text().starts_with("Updated: ")) << page.text();
        // The stamp has modified the page, so closing it asks whether to save; the first answer is
        // for that question, and only the first message is compared.
        dialogs.answers = {Answer::No, Answer::Yes};
        page.Close1Click();
        settle();
        std::vector<std::string> messages = dialogs.takeMessages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front(), c.saveQuestion);

        // A Windows-1252 page: its search text comes back in the message as the user typed it.
        TkEdit &doc = documentWith("<p>caf\xE9</p>\r\n");
        EXPECT_EQ(find<QLabel>(main.get(), "kEncodingStatus")->accessibleName(), c.encodingName);
        doc.menus().kReplace->trigger();
        settle();
        auto *replace = find<QDialog>(&doc, "ReplaceDialog1");
        EXPECT_EQ(replace->windowTitle(), c.replaceCaption);
        EXPECT_EQ(find<QPushButton>(replace, "replaceAllButton")->text(), c.replaceAll);
        find<QLineEdit>(replace, "findEdit")->setText(QString::fromUtf8("thé"));
        QTest::mouseClick(find<QPushButton>(replace, "replaceButton"), Qt::LeftButton);
        settle();
        EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{c.notFound});
        replace->reject();
        // A search without a match must leave the page the same byte for byte.
        EXPECT_EQ(doc.text(), "<p>caf\xE9</p>\r\n");

        // The reason a file cannot be opened, from the Qt-free core.
        std::filesystem::create_directory(path("folder.htm"));
        // The path exists but is a directory, so the refusal is about the kind of file and not
        // about a missing one.
        open("folder.htm");
        messages = dialogs.takeMessages();
        ASSERT_EQ(messages.size(), 1U);
        EXPECT_TRUE(messages.front().ends_with(c.notRegular)) << messages.front();

        // Tidy's own words are the user's where Tidy has the language.
        writeFile("check.htm",
                  "<!DOCTYPE html>\r\n<html>\r\n<head><title>t</title></head>\r\n"
                  "<body>\r\n<p>one</p>\r\n\t<p>a <b>two</p>\r\n</body>\r\n</html>\r\n");
        // The unclosed <b> stands on the sixth line. Its column counts the tab as one character:
        // tab 1, "<p>" 2 to 4, "a" 5, blank 6, so "<b>" starts at 7.
        TkEdit *checked = open("check.htm");
        ASSERT_NE(checked, nullptr);
        checked->menus().kCheckPage->trigger();
        auto *list = find<QListWidget>(checked, "kCheckList");
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text(), c.pageCheck);
        ASSERT_TRUE(exitProgram());
    }
}
