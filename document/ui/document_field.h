#pragma once

// The status line's fields that show something of the active document and keep it up to date:
// its encoding, a note while its lines are not wrapped, and where its caret stands.

#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <optional>

class TkEdit;

class DocumentField : public QLabel
{
    Q_OBJECT

public:
    struct Kind
    {
        const char *objectName;
        const char *label;   // assistive technology reads it before the value
        const char *toolTip; // empty: none
        // Has field.refresh() called whenever what the field shows of document may change.
        QMetaObject::Connection (*watch)(TkEdit &document, DocumentField &field);
        // What the field shows of document; nothing hides the field.
        std::optional<QString> (*text)(const TkEdit &document);
    };
    static const Kind kEncoding;
    static const Kind kLineBreak;
    static const Kind kWrapNote;
    static const Kind kCaret;

    explicit DocumentField(const Kind &kind, QWidget *parent = nullptr);
    // Shows the document's from now on; hidden when there is none.
    void follow(TkEdit *document);
    void refresh();

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    const Kind &m_kind;
    QPointer<TkEdit> m_document;
    QMetaObject::Connection m_changes;
};
