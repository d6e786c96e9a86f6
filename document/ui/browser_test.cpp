#include "document/ui/browser_test.h"

#include "document/ui/document_window.h"
#include "shared/ui/user_dialogs.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

constexpr const char *kCannotRun = "Unable to run browser.\r\n"
                                   "Be sure you have:\r\n"
                                   "Saved the file if it is 'untitled.'\r\n"
                                   "Selected a default browser from the File menu.";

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
        m_window->dialogs().inform(kCannotRun);
        return;
    }
    if (!saved)
        return;
    const QString page = QString::fromStdString(m_window->DocFileName());
    if (!startBrowser(page))
        m_window->dialogs().inform(kCannotRun);
}

bool BrowserTest::startBrowser(const QString &page) const
{
    // An absolute path never starts with "-", so no browser takes it for an option.
    const QFileInfo file(page);
    const QString browser = QString::fromStdString(m_window->host().shared().BrowserPath);
    if (browser.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
    return QProcess::startDetached(browser, {file.absoluteFilePath()}, file.absolutePath());
}
