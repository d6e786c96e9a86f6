#pragma once

// The status line's note that the active document's lines are not wrapped, and why.

#include <QLabel>
#include <QMetaObject>

class TkEdit;

class WrapNote : public QLabel
{
    Q_OBJECT

public:
    explicit WrapNote(QWidget *parent = nullptr);
    // Follows the document's wrap from now on; hidden while it is wrapped or there is none.
    void follow(TkEdit *document);

private:
    void showWrapOf(const TkEdit *document);

    QMetaObject::Connection m_changes;
};
