// kivet.ini across restarts, the settings dialog and the tool tip switch, as a user meets them.

#include "app/core/settings.h"
#include "app/ui/main_toolbar.h"
#include "support/file_size_limit.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <filesystem>
#include <functional>

namespace {

// Whether hovering over the widget brings up its tool tip.
bool showsToolTip(QWidget *widget)
{
    // A tip left from an earlier call would count as shown, so it is hidden first, and again at
    // the end for the next caller.
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    // sendEvent returns when the event has been handled, so the answer can be read right after it.
    QApplication::sendEvent(widget, &event);
    const bool shown = QToolTip::isVisible();
    QToolTip::hideText();
    return shown;
}

// What a first run writes, in three parts, so that a file with lines of its own can be
// compared with the same keys.
const std::string kVersionPart = "[kivet]\r\nVersion=" + kivet::versionLine() + "\r\n";
// The colour is 0x80000008 as a signed number. Font itself is left out, since a file that already
// has it gets just these keys added.
const std::string kFontKeys = "FontSize=8\r\n"
                              "FontColor=-2147483640\r\n"
                              "FontBold=0\r\n"
                              "FontItal=0\r\n"
                              "FontUnder=0\r\n"
                              "FontStrike=0\r\n";
// Ends inside [Editor], so that NewPages can be added behind it. That key differs between a first
// run and an existing file.
const std::string kLaterSections = "[BrowserPath]\r\n"
                                   "Browser=\r\n"
                                   "[Toolbar]\r\n"
                                   "Toolbar=\r\n"
                                   "[Doc Extension]\r\n"
                                   "Default=1\r\n"
                                   "[Show Hints]\r\n"
                                   "Hints=1\r\n"
                                   "[Editor]\r\n"
                                   "SyntaxColors=1\r\n"
                                   "LineNumbers=0\r\n"
                                   "CloseTags=0\r\n"
                                   "Folding=0\r\n"
                                   "Zoom=0\r\n"
                                   "RestoreSession=1\r\n";
// The parts stand in the order in which an empty file is filled: the version first, NewPages last.
const std::string kFirstRunFile = kVersionPart + "[Display]\r\nFont=MS Sans Serif\r\n" + kFontKeys +
                                  kLaterSections + "NewPages=HTML5\r\n";

} // namespace

// Starts the program on a kivet.ini in the test's own folder and drives its settings dialog. Tests
// write the file, start, act, exit, and compare the file or the state after the next start.
class SettingsFile : public ProgramTest
{
protected:
    // File, Setup, Settings: act works on the modal dialog and closes it.
    void useSettingsDialog(const std::function<void(QDialog &)> &act)
    {
        bool ran = false;
        // trigger() below does not return while the modal dialog is open, so the work is queued
        // first and runs inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // A failed assertion leaves just this lambda, with ran still false, so the check after
            // the trigger fails too.
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            ran = true;
            // An act that only looks leaves the dialog open. It must be closed here, or trigger()
            // would not return.
            if (dialog->isVisible())
                dialog->reject();
        });
        main->menus().kPrefsMenu->trigger();
        EXPECT_TRUE(ran);
    }
    QToolButton *openButton() { return main->toolbar()->button("ktbarOpen"); }
};

TEST_F(SettingsFile, AFirstStartUsesTheDefaultsAndWritesThemAtExit)
{
    // Set before start(), which has to come up with the HTML5 default for new pages.
    classicPages = false;
    start();
    const kivet::RunSettings &shared = main->runSettings();
    EXPECT_EQ(shared.screenFont, kivet::ScreenFont{});
    EXPECT_EQ(shared.screenFont.name, "MS Sans Serif");
    EXPECT_EQ(shared.BrowserPath, "");
    EXPECT_EQ(shared.ToolbarPosition, "");
    EXPECT_FALSE(main->toolbar()->isVisible());
    EXPECT_TRUE(shared.DocExtension);
    EXPECT_TRUE(shared.ShowHints);
    EXPECT_EQ(shared.newPages, kivet::NewPageKind::Html5);
    // Starting alone writes no file. "<missing>" is what readFile gives for one that does not
    // exist.
    EXPECT_EQ(readFile("kivet.ini"), "<missing>");

    ASSERT_TRUE(exitProgram());
    // Compared whole, so an extra key, a missing one or another order fails as well.
    EXPECT_EQ(readFile("kivet.ini"), kFirstRunFile);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SettingsFile, EverySettingSurvivesARestart)
{
    start();
    kivet::ScreenFont font{"DejaVu Serif", 13, 0x0000FF, true, true, false, true};
    // The answers for the font and file dialogs are queued before the menu is triggered, since the
    // dialogs take them while the trigger runs.
    dialogs.fonts.push_back(font);
    main->menus().Fontsetup->trigger();
    dialogs.files.push_back("/opt/browsers/my browser");
    main->menus().Browser1->trigger();
    main->menus().placement("TB")->trigger();
    // The html button stands for DocExtension being false, so both choices made here differ from
    // the defaults.
    useSettingsDialog([&](QDialog &dialog) {
        find<QRadioButton>(&dialog, "kPrefsFileExthtml")->click();
        find<QCheckBox>(&dialog, "kDisplayHints")->setChecked(false);
        find<QPushButton>(&dialog, "kPrefsSave")->click();
    });
    // The settings reach the file at the exit. The second start has nothing else to take them
    // from.
    ASSERT_TRUE(exitProgram());

    start();
    const kivet::RunSettings &shared = main->runSettings();
    EXPECT_EQ(shared.screenFont, font);
    EXPECT_EQ(shared.BrowserPath, "/opt/browsers/my browser");
    EXPECT_EQ(shared.ToolbarPosition, "TB");
    EXPECT_TRUE(main->toolbar()->isVisible());
    EXPECT_FALSE(shared.DocExtension);
    EXPECT_FALSE(shared.ShowHints);
    EXPECT_FALSE(showsToolTip(main->toolbar()->button("ktbarTest")));

    // No value means that the user cancels the file dialog. The test needs just the request, to
    // see that the saved extension is passed on.
    dialogs.files.push_back(std::nullopt);
    main->Open1Click();
    EXPECT_EQ(dialogs.fileRequests.back().defaultExtension, "html");
    // The dialog must show the loaded state too, not its own defaults. It is left by Cancel so
    // that nothing changes.
    useSettingsDialog([&](QDialog &dialog) {
        EXPECT_TRUE(find<QRadioButton>(&dialog, "kPrefsFileExthtml")->isChecked());
        EXPECT_FALSE(find<QCheckBox>(&dialog, "kDisplayHints")->isChecked());
        find<QPushButton>(&dialog, "kPresCancel")->click();
    });
}

TEST_F(SettingsFile, ValuesFromTheFileAsTheUserWroteThem)
{
    // Sections and keys are found in any case, but the value "l" is not the position "L", so the
    // bar stays hidden. The size 500 is out of range and reads as 8.
    writeFile("kivet.ini", "[display]\nFONTBOLD=1\nFontItal=1\nFontSize=500\n"
                           "[toolbar]\ntoolbar=l\n[Show Hints]\nHints=0\n");
    start();
    EXPECT_TRUE(main->runSettings().screenFont.bold);
    EXPECT_TRUE(main->runSettings().screenFont.italic);
    EXPECT_EQ(main->runSettings().screenFont.size, 8);
    EXPECT_FALSE(main->toolbar()->isVisible());
    useSettingsDialog([&](QDialog &dialog) {
        // Nothing here closes the dialog, so useSettingsDialog rejects it.
        EXPECT_FALSE(find<QCheckBox>(&dialog, "kDisplayHints")->isChecked());
    });
    ASSERT_TRUE(exitProgram());
    const std::string written = readFile("kivet.ini");
    // The keys are written back in the user's spelling, and lines added at the exit end as the
    // others do.
    EXPECT_NE(written.find("FONTBOLD=1\nFontItal=1\n"), std::string::npos) << written;
    EXPECT_EQ(written.find('\r'), std::string::npos); // a "\n" file stays one

    // The same key with a capital "L" does show the bar, which proves that it was the value that
    // hid it above.
    writeFile("kivet.ini", "[Toolbar]\r\nToolbar=L\r\n");
    start();
    EXPECT_TRUE(main->toolbar()->isVisible());
    EXPECT_TRUE(main->menus().ktbarLeft->isChecked());
}

TEST_F(SettingsFile, UnknownSectionsKeysAndCommentsAreKept)
{
    // Has lines of the user's own in every place where the program adds some: inside a section,
    // between sections and at the end.
    writeFile("kivet.ini", "; my notes\r\n"
                           "[Display]\r\n"
                           "Font=Courier\r\n"
                           "Spacing=2\r\n"
                           "\r\n"
                           "[Plugins]\r\n"
                           "# off for now\r\n"
                           "Spell=1\r\n"
                           "[History]\r\n"
                           "7=/kept/seven.htm\r\n");
    start();
    ASSERT_TRUE(exitProgram());
    // The missing font keys go behind Spacing and ahead of the blank line, and the missing
    // sections follow at the end. Font and the history entry were not changed by the run and stay
    // as they were. The file existed at the start, so new pages are classic.
    EXPECT_EQ(readFile("kivet.ini"), "; my notes\r\n"
                                     "[Display]\r\n"
                                     "Font=Courier\r\n"
                                     "Spacing=2\r\n" +
                                         kFontKeys +
                                         "\r\n"
                                         "[Plugins]\r\n"
                                         "# off for now\r\n"
                                         "Spell=1\r\n"
                                         "[History]\r\n"
                                         "7=/kept/seven.htm\r\n" +
                                         kVersionPart + kLaterSections + "NewPages=Classic\r\n");
}

// New pages: HTML5 on a first run, classic for whoever has a kivet.ini, and the dialog's choice
// kept across a restart.
TEST_F(SettingsFile, NewPagesAreHtml5OnAFirstRunAndClassicForAnExistingFile)
{
    classicPages = false;
    for (const auto &[file, kind] :
         {std::pair{std::string("<none>"), kivet::NewPageKind::Html5},
          {"", kivet::NewPageKind::Classic},
          {"[Display]\r\nFont=Courier\r\n", kivet::NewPageKind::Classic},
          {"[editor]\r\nnewpages=html5\r\n", kivet::NewPageKind::Html5},
          {"[Editor]\r\nNewPages=Classic\r\n", kivet::NewPageKind::Classic},
          {"[Editor]\r\nNewPages=XHTML\r\n", kivet::NewPageKind::Classic}}) {
        // Removed in each round, so that no case sees the file of the one before.
        std::filesystem::remove(path("kivet.ini"));
        if (file != "<none>")
            writeFile("kivet.ini", file);
        start();
        EXPECT_EQ(main->runSettings().newPages, kind) << file;
        // Ends the run without an orderly exit, since these cases look at the state after the
        // start and not at what is written.
        main.reset();
    }

    // Without a file this run starts with HTML5, so Classic can come from the dialog alone.
    std::filesystem::remove(path("kivet.ini"));
    start();
    useSettingsDialog([&](QDialog &dialog) {
        auto *pages = find<QComboBox>(&dialog, "kNewPages");
        EXPECT_EQ(pages->currentText(), "HTML5 (UTF-8, LF)");
        pages->setCurrentIndex(pages->findText("Classic (Windows-1252, CR LF)"));
        find<QPushButton>(&dialog, "kPrefsSave")->click();
    });
    // Save changes the running state at once, before anything is written to the file.
    EXPECT_EQ(main->runSettings().newPages, kivet::NewPageKind::Classic);
    ASSERT_TRUE(exitProgram());
    EXPECT_NE(readFile("kivet.ini").find("NewPages=Classic\r\n"), std::string::npos);
    // The file exists now and names Classic, so this start follows the saved choice.
    start();
    EXPECT_EQ(main->runSettings().newPages, kivet::NewPageKind::Classic);
    useSettingsDialog([&](QDialog &dialog) {
        EXPECT_EQ(find<QComboBox>(&dialog, "kNewPages")->currentText(),
                  "Classic (Windows-1252, CR LF)");
    });
}

TEST_F(SettingsFile, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    const std::string old = "[Display]\r\nFont=Old\r\n";
    writeFile("kivet.ini", old);
    start();
    bool closed = false;
    {
        // The limit is the size of the old file. The new one keeps its lines and adds the missing
        // keys, so it is longer and cannot be written in full.
        const FileSizeLimit limit(old.size());
        closed = exitProgram();
    }
    // A failed write is told but does not hold the program open.
    EXPECT_TRUE(closed);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, ScriptedDialogs::Shown::Error);
    EXPECT_EQ(dialogs.shown[0].text, "Unable to write to " + path("kivet.ini"));
    // The old file is still complete, not cut off at the limit.
    EXPECT_EQ(readFile("kivet.ini"), old);
}

TEST_F(SettingsFile, AProgramDirectoryThatCannotHoldTheFile)
{
    // A plain file used as the program folder makes every path below it fail, whatever rights the
    // user has.
    writeFile("plain", "not a folder");
    const QString directory = QString::fromStdString(path("plain")) + "/";
    // Built directly, because start() would use the test's own folder.
    main = std::make_unique<TkMain>(directory, &dialogs);
    EXPECT_EQ(main->runSettings().screenFont, kivet::ScreenFont{});
    main->close();
    // The tag list cannot be created there either.
    EXPECT_EQ(dialogs.takeMessages(),
              (std::vector<std::string>{"Cannot create file " + path("plain") +
                                            "/kcustom.txt\r\nNot a directory",
                                        "Unable to write to " + path("plain") + "/kivet.ini"}));
    // Neither failed write may have touched the file that stands in the way.
    EXPECT_EQ(readFile("plain"), "not a folder");
}

TEST_F(SettingsFile, TheDialogChangesTheRunningStateOnlyOnSave)
{
    start();
    // The first visit changes both controls and cancels, the second must find them as they were.
    useSettingsDialog([&](QDialog &dialog) {
        EXPECT_EQ(dialog.objectName(), "kPrefsDialog");
        EXPECT_EQ(dialog.windowTitle(), "kivet ini");
        EXPECT_EQ(dialog.size(), QSize(408, 226));
        EXPECT_EQ(find<QGroupBox>(&dialog, "kPrefsFileExt")->title(), "Default File Extension");
        EXPECT_TRUE(find<QRadioButton>(&dialog, "kPrefsFileExthtm")->isChecked());
        EXPECT_TRUE(find<QCheckBox>(&dialog, "kDisplayHints")->isChecked());
        find<QRadioButton>(&dialog, "kPrefsFileExthtml")->click();
        find<QCheckBox>(&dialog, "kDisplayHints")->setChecked(false);
        find<QPushButton>(&dialog, "kPresCancel")->click();
    });
    // DocExtension true means htm, so the click on html has been dropped together with the hint
    // box.
    EXPECT_TRUE(main->runSettings().DocExtension);
    EXPECT_TRUE(main->runSettings().ShowHints);
    useSettingsDialog([&](QDialog &dialog) {
        // Filled again from the running state, not from what Cancel left in the controls.
        EXPECT_TRUE(find<QRadioButton>(&dialog, "kPrefsFileExthtm")->isChecked());
        EXPECT_TRUE(find<QCheckBox>(&dialog, "kDisplayHints")->isChecked());
        // Closing the window must count as Cancel and not as Save.
        dialog.close();
    });
    EXPECT_TRUE(main->runSettings().DocExtension);
}

TEST_F(SettingsFile, TheDialogStandsInTheMiddleOfTheScreen)
{
    start();
    // The window is put in the corner and made smaller than the dialog, so a dialog centred on the
    // window would lie far from the middle of the screen.
    main->setGeometry(0, 0, 300, 200);
    settle();
    useSettingsDialog([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "kivet ini");
        EXPECT_EQ(dialog.size(), QSize(408, 226));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Within the width of the window frame.
        EXPECT_LE((dialog.geometry().center() - screen.center()).manhattanLength(), 8);
    });
}

TEST_F(SettingsFile, HintsSwitchEveryToolTipOfTheProgramAtOnce)
{
    // With a position set the toolbar is shown, so there is a button to hover over.
    writeFile("kivet.ini", "[Toolbar]\nToolbar=T\n");
    start();
    TkEdit &document = newDocument();
    // The document is its parent and deletes it. It is made after the start, so the switch has to
    // reach widgets that came later as well.
    QWidget *docTip = new QWidget(&document); // any control of a document window
    docTip->setToolTip("document hint");
    docTip->show();
    // Both tips must show before the switch, or their absence afterwards would prove nothing.
    ASSERT_TRUE(showsToolTip(openButton()));
    ASSERT_TRUE(showsToolTip(docTip));

    useSettingsDialog([&](QDialog &dialog) {
        // The dialog's own tips follow the switch too. They still show here, as the change takes
        // effect with Save.
        EXPECT_TRUE(showsToolTip(find<QGroupBox>(&dialog, "kPrefsFileExt")));
        find<QCheckBox>(&dialog, "kDisplayHints")->setChecked(false);
        find<QPushButton>(&dialog, "kPrefsSave")->click();
    });
    EXPECT_FALSE(main->runSettings().ShowHints);
    // No restart lies between Save and these checks, so the running windows must follow at once.
    EXPECT_FALSE(showsToolTip(openButton()));
    EXPECT_FALSE(showsToolTip(docTip));

    useSettingsDialog([&](QDialog &dialog) {
        // With hints off the dialog opens without tips of its own, and the box can still be turned
        // on again.
        EXPECT_FALSE(showsToolTip(find<QGroupBox>(&dialog, "kPrefsFileExt")));
        find<QCheckBox>(&dialog, "kDisplayHints")->setChecked(true);
        find<QPushButton>(&dialog, "kPrefsSave")->click();
    });
    // The same button shows its tip again, so turning hints off has hidden the text and not
    // removed it.
    EXPECT_TRUE(showsToolTip(openButton()));
}
