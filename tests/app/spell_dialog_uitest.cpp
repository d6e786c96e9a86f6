// The spell checker's dialog as the user sees and answers it.

#include "app/ui/spell_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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
