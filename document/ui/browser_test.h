#pragma once

// Test: saves the page and opens it in the test browser, or in the desktop's web browser when
// none is chosen.

#include <QObject>
#include <string>

class TkEdit;

class BrowserTest : public QObject
{
    Q_OBJECT

public:
    explicit BrowserTest(TkEdit *window);

    void Test1Click();

private:
    bool startBrowser(const std::string &page) const;

    TkEdit *m_window;
};
