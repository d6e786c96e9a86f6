// The spell checker's dialog as the user sees and answers it.

#include "app/ui/main_window.h"
#include "app/ui/spell_dialog.h"
#include "document/core/file_io.h"
#include "document/ui/editor.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

SpellQuestion question(const QString &word, const QStringList &suggestions, QRect area = {})
{
    return {word, [suggestions] { return suggestions; }, area};
}

// Runs step once the dialog waits for its answer.
void whenAsked(TSpellDlg &dialog, std::function<void()> step)
{
    // The suggestions arrive just after the word: the step waits for them.
    QTimer::singleShot(0, &dialog,
                       [&dialog, step = std::move(step)] { QTimer::singleShot(0, &dialog, step); });
}

} // namespace

TEST(SpellDialog, ShowsTheWordWithItsSuggestionsAndTakesTheAnswer)
{
    TSpellDlg dialog;
    auto *word = dialog.findChild<QLineEdit *>("NotFound");
    auto *with = dialog.findChild<QLineEdit *>("ReplaceWith");
    auto *list = dialog.findChild<QListWidget *>("Suggestions");
    ASSERT_TRUE(word && with && list);
    EXPECT_EQ(dialog.windowTitle(), "Spell Checker");
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels << label->text();
    EXPECT_EQ(labels, (QStringList{"Not found:", "Replace &With:", "Sugg&estions:"}));

    whenAsked(dialog, [&] {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.isModal());
        EXPECT_EQ(word->text(), "Thsi");
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(with->text(), "This"); // the first suggestion
        list->setCurrentRow(1);
        EXPECT_EQ(with->text(), "Thai");
        dialog.findChild<QPushButton *>("ReplaceAll")->click();
    });
    SpellAnswer answer = dialog.ask(question("Thsi", {"This", "Thai"}));
    EXPECT_EQ(answer.action, SpellAction::ReplaceAll);
    EXPECT_EQ(answer.replacement, "Thai");

    // The dialog stays open for the next word; a word without suggestions proposes itself, and
    // what the user types is the replacement.
    whenAsked(dialog, [&] {
        EXPECT_EQ(list->count(), 0);
        EXPECT_EQ(with->text(), "zorbl");
        QTest::keyClicks(with, "zorb");
        QTest::keyClick(with, Qt::Key_Return); // Replace is the default button
    });
    answer = dialog.ask(question("zorbl", {}));
    EXPECT_EQ(answer.action, SpellAction::Replace);
    EXPECT_EQ(answer.replacement, "zorb");

    for (const auto &[button, action] :
         {std::pair{"Skip", SpellAction::Skip}, std::pair{"SkipAll", SpellAction::SkipAll},
          std::pair{"Add", SpellAction::Add}, std::pair{"Cancel", SpellAction::Cancel}}) {
        whenAsked(dialog,
                  [&dialog, button = button] { dialog.findChild<QPushButton *>(button)->click(); });
        EXPECT_EQ(dialog.ask(question("x", {})).action, action) << button;
    }
    whenAsked(dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.ask(question("x", {})).action, SpellAction::Cancel);
}

TEST(SpellDialog, MovesOutOfTheWayOfTheWord)
{
    TSpellDlg dialog;
    dialog.adjustSize();
    dialog.move(100, 100);
    const QRect word(dialog.geometry().center(), QSize(40, 16));
    whenAsked(dialog, [&] {
        EXPECT_FALSE(dialog.frameGeometry().intersects(word));
        dialog.findChild<QPushButton *>("Cancel")->click();
    });
    dialog.ask(question("word", {}, word));
}

// The whole program with its own dialogs: another program changes the file while the modal
// check waits on a word, and the user comes back to kivet. The check goes on in its text; the
// change is told at the first activation after it.
TEST(SpellDialog, AFileChangedDuringTheCheckIsToldAfterIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString dir = folder.path() + "/";
    for (const auto &[from, to] :
         {std::pair{"en_US.dic", "english.dct"}, std::pair{"en_US.aff", "english.aff"}})
        ASSERT_TRUE(QFile::copy(QString(KIVET_DICTIONARY_DIR "/") + from, dir + to));
    const std::string page = (dir + "doc.htm").toStdString();
    ASSERT_TRUE(kivet::writeFileAtomically(page, "<p>Teh cat sat on teh mat</p>"));
    TkMain main(dir);
    main.show();
    TkEdit *doc = main.openDocument(page);
    ASSERT_NE(doc, nullptr);
    QCoreApplication::processEvents();

    // Answers whatever modal window is up, one step a tick: the spell checker from the script,
    // message boxes with their first button, recording their texts.
    std::vector<std::function<void(TSpellDlg &)>> steps = {
        [&](TSpellDlg &) {
            ASSERT_TRUE(kivet::writeFileAtomically(page, "<p>Another program's page</p>"));
            QTimer::singleShot(0, &main, [&main] {
                emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
                emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
                main.mdiArea()->setActiveSubWindow(nullptr);
                main.mdiArea()->setActiveSubWindow(main.mdiArea()->subWindowList().first());
            });
        },
        [](TSpellDlg &dialog) { dialog.findChild<QPushButton *>("Skip")->click(); },
        [](TSpellDlg &dialog) {
            dialog.findChild<QLineEdit *>("ReplaceWith")->setText("the");
            dialog.findChild<QPushButton *>("Replace")->click();
        }};
    std::size_t answered = 0;
    std::vector<std::string> messages;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages.push_back(box->text().toStdString());
            box->buttons().first()->click();
        } else if (auto *dialog = qobject_cast<TSpellDlg *>(modal);
                   dialog && answered < steps.size()) {
            steps[answered++](*dialog);
        }
    });
    answering.start(10);
    doc->menus().kspellCheck->trigger();
    EXPECT_EQ(answered, steps.size());
    EXPECT_EQ(messages, std::vector<std::string>{"The spelling check is complete."});
    EXPECT_EQ(doc->text(), "<p>Teh cat sat on the mat</p>");

    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "The file " + page +
                               " was changed by another program.\nYour changes here are kept; "
                               "Save asks before it writes over that program's version.");
    EXPECT_EQ(doc->text(), "<p>Teh cat sat on the mat</p>");
}
