// The program's own dialogs and the Go menu.

#include "app/ui/font_dialog.h"
#include "app/ui/qt_user_dialogs.h"
#include "document/core/file_io.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

// Goes through the dialog's controls and reads the result without showing it. 300 is above the
// maximum, so the spin box holds 200 and that is the size chosen. The face name must come back
// although no installed font has it; otherwise a visit to the dialog would change a stored font
// that the user left alone.
TEST(FontDialog, OffersSizesTwoToTwoHundredAndKeepsAnUnknownFaceName)
{
    kivet::ScreenFont font; // "MS Sans Serif", which no Linux system has
    FontDialog dialog(font);
    auto *size = dialog.findChild<QSpinBox *>("kFontSize");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->minimum(), 2);
    EXPECT_EQ(size->maximum(), 200);
    size->setValue(300);
    dialog.findChild<QCheckBox *>()->setChecked(true); // Bold, the first style
    const kivet::ScreenFont chosen = dialog.chosenFont();
    EXPECT_EQ(chosen.name, "MS Sans Serif");
    EXPECT_EQ(chosen.size, 200);
    EXPECT_TRUE(chosen.bold);
    // The colour was not touched, so the default must come through unchanged.
    EXPECT_EQ(chosen.color, kivet::ScreenFont::kWindowTextColor);
}

// Qt expects the pattern in brackets after the description. A description that ends with its own
// pattern does not get it twice, while "pages (*.htm)" with the pattern *.html does get the second
// one, since the two differ. "*.*" becomes "*", which also matches names without a dot.
TEST(QtFilters, ProgramFiltersBecomeQtNameFilters)
{
    EXPECT_EQ(qtNameFilters("htm document|*.htm|all files|*.*"),
              "htm document (*.htm);;all files (*)");
    EXPECT_EQ(qtNameFilters("Tab delimited text (*.txt)|*.txt"), "Tab delimited text (*.txt)");
    EXPECT_EQ(qtNameFilters("Rich Text Format (*.rtf)|*.rtf"), "Rich Text Format (*.rtf)");
    EXPECT_EQ(qtNameFilters("pages (*.htm)|*.html"), "pages (*.htm) (*.html)");
    EXPECT_EQ(messageText("one\r\ntwo"), "one\ntwo");
}

class GoMenu : public ProgramTest
{
};

TEST_F(GoMenu, ListsTheWindowsAndActivatesTheChosenOne)
{
    writeFile("R&D.htm", "a");
    start();
    TkEdit *first = main->openDocument(path("R&D.htm"));
    TkEdit &second = newDocument();
    QMenu *go = main->menus().Window1;
    // The signal is sent by hand in place of a user opening the menu, so that its handlers bring
    // the items up to date.
    emit go->aboutToShow();
    // The active document's own items come first, each with its name; then the windows.
    QList<QAction *> windows;
    for (QAction *action : go->actions()) {
        // The items for windows are recognised by having no object name; separators can lack one
        // too and are left out.
        if (action->objectName().isEmpty() && !action->isSeparator())
            windows << action;
    }
    EXPECT_TRUE(go->actions().contains(second.menus().kMatchingTag));
    ASSERT_EQ(windows.size(), 2);
    // The "&" of the path is shown, not taken as a mnemonic.
    EXPECT_EQ(windows[0]->text().toStdString(), "&1 " + path("R&&D.htm"));
    // The document made last is active and has the check mark, so triggering the other item must
    // really change something.
    EXPECT_TRUE(windows[1]->isChecked());
    EXPECT_EQ(main->activeDocument(), &second);
    windows[0]->trigger();
    EXPECT_EQ(main->activeDocument(), first);
}

// The scripted answers are used up one for each question. nullopt stands for a cancelled dialog
// and must leave the setting as it was; the same command then gets a path and stores it.
TEST_F(GoMenu, BrowserAndFontCommandsChangeOnlyOnOk)
{
    start();
    dialogs.files = {std::nullopt, "/usr/bin/firefox"};
    main->Browser1Click();
    EXPECT_EQ(main->runSettings().BrowserPath, "");
    main->Browser1Click();
    EXPECT_EQ(main->runSettings().BrowserPath, "/usr/bin/firefox");
    EXPECT_EQ(dialogs.fileRequests[0].title, "Select test browser");
    EXPECT_EQ(dialogs.fileRequests[0].defaultExtension, "");
    dialogs.fonts = {std::nullopt};
    main->FontsetupClick();
    EXPECT_EQ(main->runSettings().screenFont, kivet::ScreenFont{});
}

TEST_F(GoMenu, AMissingDictionaryIsReportedAtStartAndTheProgramRunsOn)
{
    // This has to come before start(), since the report is made while the program starts.
    std::remove(path("english.dct").c_str());
    start();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "The file english.dct is missing from the kivet directory.\r\n"
              "Backup kivet.ini, kcustom.txt  and dodeziz.txt.\r\nThen reinstall kivet.");
    EXPECT_TRUE(main->isVisible());
}

TEST_F(GoMenu, ControlsWithoutACaptionHaveAnAccessibleName)
{
    TkEdit &doc = newDocument();
    // The bars are opened first so that their controls are among the widgets searched below.
    for (const BarKind kind : {BarKind::Table, BarKind::Frames, BarKind::Code, BarKind::Type})
        doc.barCommand(kind)->trigger();
    int named = 0;
    for (QWidget *widget : main->findChildren<QWidget *>()) {
        // inherits() goes by class name and also accepts derived classes, so the test needs no
        // header for these types.
        const bool captionless = widget->inherits("QAbstractSlider") ||
                                 widget->inherits("QAbstractItemView") ||
                                 widget->inherits("QComboBox") || widget->inherits("UpDown") ||
                                 widget->inherits("QsciScintillaBase");
        if (!captionless || widget->objectName().isEmpty()) // Qt's own parts name themselves
            continue;
        EXPECT_FALSE(widget->accessibleName().isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString()
            << " in " << widget->parentWidget()->metaObject()->className();
        ++named;
    }
    // Guards against an empty pass: if the bars stayed closed or the class names matched nothing,
    // the loop would check nothing and still succeed.
    EXPECT_GT(named, 40);
}

TEST(QtDialogs, MessagesAreShownAsPlainText)
{
    QWidget parent;
    QtUserDialogs dialogs(&parent);
    QString shown;
    // Starts with the wrong value, so the check at the end fails if the timer's function never
    // reads the box.
    Qt::TextFormat format = Qt::RichText;
    // confirm() blocks in the message box's own event loop. The timer is therefore set beforehand,
    // fires inside that loop and clicks Yes, which lets confirm() return.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(dialogs.confirm("Save changes to \"/tmp/<b>/a.htm\" before closing?", true),
              Answer::Yes);
    EXPECT_EQ(shown, "Save changes to \"/tmp/<b>/a.htm\" before closing?");
    EXPECT_EQ(format, Qt::PlainText);
}

TEST(QtDialogs, AFileWhoseNameIsNotUtf8IsChosenByItsBytes)
{
    QTemporaryDir folder;
    const std::string name = folder.path().toStdString() + "/\xe9t\xe9.htm"; // Latin-1
    ASSERT_TRUE(kivet::writeFileAtomically(name, "x"));
    QWidget parent;
    QtUserDialogs dialogs(&parent);
    // Chosen in the dialog as the user sees it, with U+FFFD in place of each byte.
    const auto choose = [](const QString &shown) {
        // The name is captured by value because the timer fires after choose has returned.
        QTimer::singleShot(0, [shown] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(shown);
            // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the
            // call through the base still runs the file dialog's own version.
            static_cast<QDialog *>(dialog)->accept();
        });
    };
    FileRequest request;
    request.title = "Open file";
    request.filters = "all files|*.*";
    choose(QString::fromStdString(name));
    EXPECT_EQ(dialogs.chooseFileToOpen(request), name);

    // Save as proposes the document's own name and gives it back as it was.
    request.title = "Save as";
    request.fileName = name;
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The dialog asks whether to replace the file.
        QTimer::singleShot(0, [] {
            // accept() waits for the answer to this question, so the timer that gives it is set
            // before accept() is called.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
        static_cast<QDialog *>(dialog)->accept();
    });
    EXPECT_EQ(dialogs.chooseFileToSave(request), name);
}
