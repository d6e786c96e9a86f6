#pragma once

// A kivet main window on a temporary program directory, answered by scripted dialogs.

#include "app/ui/main_window.h"
#include "support/scripted_dialogs.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class KEditor;

class ProgramTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds (or builds again, as a restart does) the main window on the same directory.
    TkMain &start();
    // Closes the main window as Exit does and deletes it; false if it refused to close.
    bool exitProgram();

    std::string path(const std::string &name) const; // inside the temporary folder
    void writeFile(const std::string &name, const std::string &bytes) const;
    std::string readFile(const std::string &name) const;

    // Makes the main window's client area (below the menu bar) width by height.
    void setClientSize(int width, int height);
    // A widget's place in its parent.
    static kivet::Rect rectOf(const QWidget *widget);

    // A new document window, active, with the template text.
    TkEdit &newDocument();
    // Open with the file of that name in the temporary folder: the active window afterwards.
    TkEdit *open(const std::string &name);
    // A document window opened from the file doc.htm that holds bytes.
    TkEdit &documentWith(const std::string &bytes);
    KEditor &editorOf(TkEdit &document) const;
    // The main window active and the document's text focused, as for keys the user presses.
    KEditor &focusedEditor(TkEdit &document);
    // The document's window loses the activation and gets it back (a dialog came and went, or
    // the user was in another program), as the window system tells it.
    void activateAgain(TkEdit &document);
    // The child of root with that objectName; fails the test when there is none.
    template <typename T> T *find(QObject *root, const char *name) const
    {
        T *found = root->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << "no " << name;
        return found;
    }
    // The windows the Go menu lists as it opens, not the active document's own items above them.
    QStringList goMenuWindows() const;
    // Lets queued events run (deferred deletes, queued re-layouts).
    static void settle();
    // The names of the entries in folder; none when it cannot be read.
    static std::vector<std::string> namesIn(const std::string &folder);

    // The worked examples are classic pages; a test of the first run's HTML5 pages clears
    // this before start().
    bool classicPages = true;
    ScriptedDialogs dialogs;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TkMain> main;
};
