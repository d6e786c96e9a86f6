// The code bar and the tag list dialog in German and French: hints, caption, buttons and the
// file message are translated, the buttons' captions fit inside the places the dialog's pixel
// rules give them, and the tags themselves stay as the user wrote them.

#include "app/ui/user_language.h"
#include "customtags/core/custom_tag_layout.h"
#include "customtags/ui/setup_dialog.h"
#include "shared/ui/bar_widgets.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

class CustomTagsLanguage : public ProgramTest
{
};

TEST_F(CustomTagsLanguage, CodeBarAndTagListDialogSpeakTheLanguage)
{
    const struct
    {
        const char *language;
        const char *panelHint, *listHint, *closeHint, *caption, *newTag;
        QStringList buttons; // Add, Remove, Save, Cancel
        // The message's beginning, up to the file's path; what follows the path is not compared.
        const char *cannotCreate;
    } cases[] = {
        {"de",
         "Eigene Tags",
         "Doppelklick fügt das Tag ein",
         "Leiste schließen",
         "Einrichtung",
         "Neues Tag",
         {"< Hinzufügen >", "< Entfernen >", " Speichern ", "Abbrechen"},
         "Die Datei "},
        {"fr",
         "Balises personnalisées",
         "Double-cliquez pour coller la balise",
         "Fermer la barre",
         "Configuration",
         "Nouvelle balise",
         {"< Ajouter >", "< Supprimer >", " Enregistrer ", "Annuler"},
         "Impossible de créer le fichier "},
    };
    // The names, the captions in the table and the places below share one order, as the loop pairs
    // them by index.
    const char *const buttonNames[] = {"kBAddTag", "kBRemove", "kBSave", "kBCancel"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        const UserLanguage language({c.language});
        language.install();
        // A folder where the file should be: the first start cannot write the tag list.
        std::filesystem::create_directory(path("kcustom.txt"));
        start();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text.rfind(c.cannotCreate + path("kcustom.txt"), 0), 0u)
            << dialogs.shown[0].text;
        dialogs.shown.clear();
        // The empty folder goes once the failed write has been seen, and the next round makes it
        // again.
        std::filesystem::remove(path("kcustom.txt"));

        TkEdit &doc = newDocument();
        // The bar's widgets are built when it is first shown, so it is opened before their hints
        // are read.
        doc.barCommand(BarKind::Code)->trigger();
        settle();
        EXPECT_EQ(find<QWidget>(&doc, "kCodePanel")->toolTip(), c.panelHint);
        EXPECT_EQ(find<QWidget>(&doc, "kCodeListBox")->toolTip(), c.listHint);
        EXPECT_EQ(find<QWidget>(&doc, "kcloseBar")->toolTip(), c.closeHint);
        // The first entry is a tag from the list, which stays the same in both languages.
        EXPECT_EQ(find<QListWidget>(&doc, "kCodeListBox")->item(0)->text(),
                  "<blockquote>~</blockquote>");

        TkSetUpDialog *dialog = main->setUpDialog();
        // The command below opens the dialog and does not return until it closes, so the checks
        // are queued to run inside its event loop.
        QTimer::singleShot(0, dialog, [&] {
            EXPECT_EQ(dialog->windowTitle(), c.caption);
            EXPECT_EQ(find<QLineEdit>(dialog, "kEditTagBox")->accessibleName(), c.newTag);
            // The expected places come from the dialog's own rules, fed with the heights the edit
            // box and a button have in this run, so a different font or style does not upset the
            // comparison.
            const auto layout = kivet::setUpDialogLayout(
                {0, 0, TkSetUpDialog::kClientWidth, TkSetUpDialog::kClientHeight},
                find<QLineEdit>(dialog, "kEditTagBox")->height(),
                find<QPushButton>(dialog, "kBSave")->height());
            const kivet::Rect places[] = {layout.addTag, layout.remove, layout.save, layout.cancel};
            for (int i = 0; i < 4; ++i) {
                const auto *button = find<QPushButton>(dialog, buttonNames[i]);
                EXPECT_EQ(button->text(), c.buttons[i]);
                EXPECT_EQ(rectOf(button), places[i]) << buttonNames[i];
                // A longer translation must still fit, as the place does not grow with the
                // caption.
                EXPECT_LE(captionWidth(button, button->font()), button->width()) << buttonNames[i];
            }
            // Without this the dialog would stay open and the trigger below would not return. The
            // checks above do not leave the lambda when they fail, so it is still reached.
            dialog->reject();
        });
        main->menus().kCustomTags->trigger();
        settle();
        ASSERT_TRUE(exitProgram());
    }
}
