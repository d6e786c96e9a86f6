#pragma once

// The status line's field that names the active document's encoding.

#include <QLabel>
#include <QMetaObject>

class TkEdit;

class EncodingField : public QLabel
{
    Q_OBJECT

public:
    explicit EncodingField(QWidget *parent = nullptr);
    // Shows the document's encoding from now on, and nothing when there is none.
    void follow(TkEdit *document);

private:
    void showEncodingOf(const TkEdit *document);

    QMetaObject::Connection m_changes;
};
