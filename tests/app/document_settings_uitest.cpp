// Options, Settings of a document: the main window's settings commands with a document open.

#include "customtags/ui/setup_dialog.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTimer>

class DocumentSettings : public ProgramTest
{
protected:
    // The dialog that the item opens, as its window title says, closed again.
    QString modalTitleOf(QAction *action)
    {
        QString title;
        // trigger() does not return while the modal dialog is open, so the step that reads the
        // title and closes it is queued first. It runs before title goes out of scope, which makes
        // the capture by reference valid. If no dialog opens, the title stays empty.
        QTimer::singleShot(0, [&title] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                title = dialog->windowTitle();
                dialog->reject();
            }
        });
        action->trigger();
        return title;
    }
};

TEST_F(DocumentSettings, TheSettingsSubmenuOffersTheMainWindowsCommands)
{
    TkEdit &doc = newDocument();
    // The sub-menu is made as Options first opens, once, as its last entry.
    QMenu *options = doc.menus().options;
    // Two openings, so that a sub-menu made anew each time would show up as a second "kSettings".
    for (int opening = 0; opening < 2; ++opening)
        emit options->aboutToShow();
    ASSERT_EQ(doc.findChildren<QMenu *>("kSettings").size(), 1);
    QMenu *settings = find<QMenu>(&doc, "kSettings");
    EXPECT_EQ(settings->title(), "Settings");
    EXPECT_EQ(options->actions().last(), settings->menuAction());
    EXPECT_EQ(options->actions().at(options->actions().size() - 2),
              doc.menus().kZoom->menuAction());
    QStringList captions;
    for (QAction *action : settings->actions()) {
        if (!action->isSeparator())
            captions << action->text();
    }
    EXPECT_EQ(captions, (QStringList{"&Browser", "Screen &Font", "Custom T&ags", "S&ettings"}));

    // The items are looked up in the document, but their effect is read from the main window's
    // settings, which shows that both share one set of commands.
    dialogs.files = {path("browser")};
    find<QAction>(&doc, "Browser1")->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].title, "Select test browser");
    EXPECT_EQ(main->runSettings().BrowserPath, path("browser"));

    kivet::ScreenFont font;
    font.name = "Courier";
    font.size = 14;
    dialogs.fonts = {font};
    find<QAction>(&doc, "Fontsetup")->trigger();
    EXPECT_EQ(main->runSettings().screenFont, font);

    // The title is compared with that of the main window's own set-up dialog, so another dialog
    // with a different title would be noticed.
    EXPECT_EQ(modalTitleOf(find<QAction>(&doc, "kCustomTags")), main->setUpDialog()->windowTitle());
    EXPECT_FALSE(modalTitleOf(find<QAction>(&doc, "kPrefsMenu")).isEmpty());
}
