// Keys as the user presses them: commands act, keys with Ctrl, Alt or Meta that are no command
// type nothing, the menus answer their keys, and the text has the focus after a switch.

#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTabBar>
#include <QTest>

class Keys : public ProgramTest
{
};

TEST_F(Keys, KeysWithCtrlAltOrMetaThatAreNoCommandTypeNothing)
{
    TkEdit &doc = documentWith("text");
    KEditor &editor = focusedEditor(doc);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_1, Qt::ControlModifier},
        {Qt::Key_0, Qt::ControlModifier},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_Minus, Qt::ControlModifier},
        {Qt::Key_Y, Qt::AltModifier},
        {Qt::Key_X, Qt::MetaModifier},
        {Qt::Key_5, Qt::ControlModifier | Qt::AltModifier},
        {Qt::Key_J, Qt::ControlModifier | Qt::KeypadModifier},
    };
    for (const auto &[key, modifiers] : keys)
        QTest::keyClick(&editor, key, modifiers);
    EXPECT_EQ(doc.text(), "text");
    EXPECT_FALSE(doc.isModified());

    // The control's own commands still run, and a character of the third level (AltGr) types.
    QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(doc.SelStart(), 4);
    QKeyEvent altGr(QEvent::KeyPress, Qt::Key_E, Qt::GroupSwitchModifier, QString("\u20AC"));
    QApplication::sendEvent(&editor, &altGr);
    QTest::keyClick(&editor, Qt::Key_A);
    EXPECT_EQ(doc.text(), "text\x80"
                          "a");
}

TEST_F(Keys, CtrlQExitsFromADocument)
{
    TkEdit &doc = newDocument();
    QTest::keyClick(&focusedEditor(doc), Qt::Key_Q, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(main->documents().isEmpty());
}

TEST_F(Keys, F10OpensTheMenuBarAndEscapeGoesBackToTheText)
{
    TkEdit &doc = newDocument();
    KEditor &editor = focusedEditor(doc);
    QTest::keyClick(&editor, Qt::Key_F10);
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), "File1");
    // The first Escape closes the menu, the second leaves the menu bar for the text.
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), main->menuBar());
    QTest::keyClick(main->menuBar(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), &editor);
}

TEST_F(Keys, AltAndAMenuBarLetterActsAndTypesNothing)
{
    // An entry that acts at once: Ty&pe shows the type bar.
    TkEdit &doc = newDocument();
    QTest::keyClick(&focusedEditor(doc), Qt::Key_P, Qt::AltModifier);
    settle();
    EXPECT_TRUE(find<QWidget>(&doc, "kTypePanel")->isVisible());
    EXPECT_FALSE(doc.isModified());
}

// Whatever the platform theme binds, each key shown in a menu belongs to one item, and no two
// items of a menu share an underlined letter.
TEST_F(Keys, EveryKeyShownInTheMenusIsItsItemsAlone)
{
    newDocument();
    QMap<QKeySequence, QString> owners;
    const auto walk = [&owners](auto &self, const QList<QAction *> &actions,
                                const QString &where) -> void {
        QMap<QChar, QString> letters;
        for (QAction *action : actions) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QString text = action->text();
            const qsizetype amp = text.indexOf(QRegularExpression("&[^&]"));
            if (amp >= 0) {
                const QChar letter = text.at(amp + 1).toLower();
                EXPECT_FALSE(letters.contains(letter))
                    << where.toStdString() << ": " << text.toStdString() << " and "
                    << letters.value(letter).toStdString();
                letters.insert(letter, text);
            }
            for (const QKeySequence &key : action->shortcuts()) {
                EXPECT_FALSE(owners.contains(key))
                    << key.toString().toStdString() << ": " << text.toStdString() << " and "
                    << owners.value(key).toStdString();
                owners.insert(key, text);
            }
            // Opened first, as some menus make their items then.
            if (QMenu *menu = action->menu()) {
                emit menu->aboutToShow();
                self(self, menu->actions(), text);
            }
        }
    };
    walk(walk, main->menuBar()->actions(), "menu bar");
    for (const char *key : {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Q", "Ctrl+F", "F3", "Ctrl+P"})
        EXPECT_TRUE(owners.contains(QKeySequence(key))) << key;
}

TEST_F(Keys, SwitchingDocumentsPutsTheFocusIntoTheText)
{
    TkEdit &first = newDocument();
    TkEdit &second = newDocument();
    QTest::keyClick(&focusedEditor(second), Qt::Key_G, Qt::AltModifier);
    auto *go = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->objectName(), "Window1");
    QTest::keyClick(go, Qt::Key_1);
    EXPECT_EQ(main->activeDocument(), &first);
    EXPECT_EQ(QApplication::focusWidget(), &editorOf(first));
    settle();

    focusedEditor(first);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    settle();
    EXPECT_EQ(main->activeDocument(), &second);
    EXPECT_EQ(QApplication::focusWidget(), &editorOf(second));

    auto *tabs = main->mdiArea()->findChild<QTabBar *>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    settle();
    EXPECT_EQ(main->activeDocument(), &first);
    EXPECT_EQ(QApplication::focusWidget(), &editorOf(first));
}

// Options, Encoding and its sub-menus make their entries as they first open: reached by the keys
// alone they are whole and show what the document did before.
TEST_F(Keys, TheKeysReachTheMenusMadeAsTheyFirstOpenWhole)
{
    TkEdit &doc = documentWith("<p>caf\xE9</p>");
    find<QAction>(&doc, "kEncodingUtf8")->trigger();
    const auto opened = [](const char *name) {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        EXPECT_EQ(menu ? menu->objectName() : QString(), name);
        return menu;
    };
    QTest::keyClick(&focusedEditor(doc), Qt::Key_O, Qt::AltModifier);
    QMenu *options = opened("Options1");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->actions().last()->menu(), find<QMenu>(&doc, "kSettings"));
    QTest::keyClick(options, Qt::Key_E);
    QMenu *encoding = opened("kEncoding");
    ASSERT_NE(encoding, nullptr);
    EXPECT_TRUE(find<QMenu>(encoding, "kReloadAs")->menuAction()->isEnabled());
    // Up goes round to the last entry.
    QTest::keyClick(encoding, Qt::Key_Up);
    QTest::keyClick(encoding, Qt::Key_Right);
    QMenu *convertTo = opened("kConvertTo");
    ASSERT_NE(convertTo, nullptr);
    QStringList checked;
    for (const QAction *item : convertTo->actions()) {
        if (item->isChecked())
            checked << item->objectName();
    }
    EXPECT_EQ(checked, QStringList{"kConvertToUTF8"});
    while (QWidget *popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
}
