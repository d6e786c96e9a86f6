#pragma once

// The status line's caret position of the active document: "Ln 12, Col 5".

#include <QLabel>
#include <QMetaObject>

class TkEdit;

class CaretField : public QLabel
{
    Q_OBJECT

public:
    explicit CaretField(QWidget *parent = nullptr);

    // Shows where the caret of document stands, and keeps showing it; empty for none.
    void follow(TkEdit *document);

private:
    void show(TkEdit *document);

    QMetaObject::Connection m_following;
};
