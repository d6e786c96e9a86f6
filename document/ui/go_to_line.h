#pragma once

// Go to line of a document window: a small dialog that takes a line or line:column and puts
// the caret there.

#include <QObject>

class TkEdit;

class GoToLine : public QObject
{
    Q_OBJECT

public:
    explicit GoToLine(TkEdit *window);

    void kGoToLineClick();

private:
    TkEdit *m_window;
};
