#include "document/ui/browser_test.h"

#include "document/core/detached_start.h"
#include "document/core/file_io.h"
#include "document/ui/document_window.h"
#include "shared/core/file_names.h"
#include "shared/core/translate.h"
#include "shared/ui/file_names_qt.h"
#include "shared/ui/user_dialogs.h"

#include <QAction>
#include <QDesktopServices>
#include <QUrl>

namespace {

std::string cannotRun()
{
    return kivet::translate("BrowserTest", "Unable to run browser.\r\n"
                                           "Be sure you have:\r\n"
                                           "Saved the file if it is 'untitled.'\r\n"
                                           "Selected a default browser from the File menu.");
}

} // namespace

BrowserTest::BrowserTest(TkEdit *window) : QObject(window), m_window(window)
{
    QAction *test = window->menus().Test1;
    test->setEnabled(true);
    connect(test, &QAction::triggered, this, &BrowserTest::Test1Click);
}

void BrowserTest::Test1Click()
{
    // A page that did not reach its file is not shown: the browser would open a file that is
    // missing or older than the text. A failed write has reported itself already.
    const bool saved = m_window->save();
    if (m_window->DocFileName() == TkEdit::kUntitled) {
        m_window->dialogs().inform(cannotRun());
        return;
    }
    if (!saved)
        return;
    if (!startBrowser(m_window->DocFileName()))
        m_window->dialogs().inform(cannotRun());
}

bool BrowserTest::startBrowser(const std::string &page) const
{
    // An absolute path never starts with "-", so no browser takes it for an option. Both go
    // as the file name's bytes, which need not be UTF-8.
    const std::string file = kivet::absoluteFileName(page, kivet::currentFolder());
    const std::string &browser = m_window->host().runSettings().BrowserPath;
    if (browser.empty())
        return QDesktopServices::openUrl(localFileUrl(file));
    return kivet::startDetached(browser, {file}, kivet::folderOf(file));
}
