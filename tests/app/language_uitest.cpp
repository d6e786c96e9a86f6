// The program in the user's language.

#include "app/ui/qt_user_dialogs.h"
#include "app/ui/user_language.h"
#include "support/program_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

// Runs the program and its message boxes under a list of wanted languages and compares the
// captions that come out. Each case installs a UserLanguage before it builds any window, and keeps
// it alive until that window is done with. The tests on this fixture start and exit the whole
// program once per case, so a case begins with a fresh main window. The last test does without the
// fixture and drives real message boxes, as the scripted dialogs of the others show none.
class Language : public ProgramTest
{
};

TEST_F(Language, GermanAndFrenchWhereTheUserAsksForThemAndEnglishOtherwise)
{
    // The first language asked for that the program has wins. Italian is passed over for the
    // French after it, while English ahead of German ends the search, so German is not used.
    // English is reported as an empty code, as is an empty list.
    const struct
    {
        std::vector<std::string> asked;
        const char *language;
        const char *closeTab;
    } cases[] = {
        {{"de_DE", "de"}, "de", "Tab schließen"},
        {{"fr"}, "fr", "Fermer l’onglet"},
        {{"it", "fr"}, "fr", "Fermer l’onglet"},
        {{"en_GB", "en", "de"}, "", "Close Tab"},
        {{}, "", "Close Tab"},
    };
    for (const auto &c : cases) {
        const UserLanguage language(c.asked);
        language.install();
        EXPECT_EQ(language.language(), c.language);
        start();
        newDocument();
        settle();
        const auto *close = find<QAbstractButton>(main.get(), "kCloseTab");
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->toolTip(), c.closeTab);
        ASSERT_TRUE(exitProgram());
    }
}

TEST_F(Language, TheMainWindowItsToolBarAndItsMessagesSpeakTheLanguage)
{
    // The path stands inside the message, at a different place in each language, so the expected
    // text is split around it: German goes on in the same line, French breaks the line right after
    // the path.
    const struct
    {
        const char *language;
        const char *fileMenu, *toolbarMenu, *openHint, *displayHints;
        const char *openTitle, *firstFilter;
        const char *missingFile; // before and after the path
        const char *missingReason;
    } cases[] = {
        {"de", "&Datei", "&Symbolleiste", "Datei öffnen", "Hinweise anzeigen", "Datei öffnen",
         "htm-Dokument|*.htm|html-Dokument|*.html|", "Die Datei ",
         " kann nicht geöffnet werden\r\nDatei oder Verzeichnis nicht gefunden"},
        {"fr", "&Fichier", "&Barre d’outils", "Ouvrir un fichier", "Afficher les info-bulles",
         "Ouvrir un fichier", "document htm|*.htm|document html|*.html|",
         "Impossible d’ouvrir le fichier ", "\r\nAucun fichier ou dossier de ce nom"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        const UserLanguage language({c.language});
        language.install();
        start();
        EXPECT_EQ(main->menus().file->title(), c.fileMenu);
        EXPECT_EQ(main->menus().kMenuToolbar->title(), c.toolbarMenu);
        const auto *open = find<QToolButton>(main.get(), "ktbarOpen");
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->toolTip(), c.openHint);
        const auto *hints = find<QCheckBox>(main.get(), "kDisplayHints");
        ASSERT_NE(hints, nullptr);
        EXPECT_EQ(hints->text(), c.displayHints);

        // The file dialog is answered with no file, so that only the request made to it matters.
        dialogs.files = {std::nullopt};
        main->Open1Click();
        ASSERT_EQ(dialogs.fileRequests.size(), 1u);
        EXPECT_EQ(dialogs.fileRequests[0].title, c.openTitle);
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // filters begin with the expected ones.
        EXPECT_EQ(dialogs.fileRequests[0].filters.rfind(c.firstFilter, 0), 0u)
            << dialogs.fileRequests[0].filters;
        // Emptied so that the count of one request holds for the next language too.
        dialogs.fileRequests.clear();

        main->openFiles({path("missing.htm")});
        EXPECT_EQ(dialogs.takeMessages(),
                  std::vector<std::string>{c.missingFile + path("missing.htm") + c.missingReason});
        ASSERT_TRUE(exitProgram());
    }
}

TEST(LanguageDialogs, MessageBoxesHaveTheirCaptionAndQtsButtonsInTheLanguage)
{
    const struct
    {
        const char *language, *caption, *yes;
    } cases[] = {
        {"de", "Bestätigen", "&Ja"},
        {"fr", "Confirmation", "&Oui"},
        {"en", "Confirm", "&Yes"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        const UserLanguage language({c.language});
        language.install();
        QWidget parent;
        QtUserDialogs dialogs(&parent);
        QString caption, yes;
        // confirm() does not return until the box is answered, so the timer is set first. It fires
        // in the event loop of the box, reads the texts while the box is open, and clicks No,
        // which lets confirm() return.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            // The caption is kivet's own text, but the button text comes from Qt, so this fails if
            // only the program's translation is installed.
            yes = box->button(QMessageBox::Yes)->text();
            box->button(QMessageBox::No)->click();
        });
        EXPECT_EQ(dialogs.confirm("?", false), Answer::No);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(yes, c.yes);
    }
}
