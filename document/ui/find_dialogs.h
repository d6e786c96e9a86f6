#pragma once

// The modeless Find and Replace dialogs of a document window: text fields and buttons only;
// what the buttons do is up to the window that listens to their signals.

#include <QDialog>

class QGridLayout;
class QLineEdit;
class QPushButton;

class SearchDialog : public QDialog
{
    Q_OBJECT

public:
    QString findText() const;
    void setFindText(const QString &text);

    // Opens the dialog, or brings it to the front when it is open already.
    void present();

signals:
    void findNext();

protected:
    SearchDialog(const QString &objectName, const QString &caption, QWidget *parent);
    QLineEdit *addField(const QString &objectName, const QString &label);
    QPushButton *addButton(const QString &objectName, const QString &caption);

private:
    QGridLayout *m_fields;
    QLayout *m_buttons;
    QLineEdit *m_find;
};

class FindDialog : public SearchDialog
{
    Q_OBJECT

public:
    explicit FindDialog(QWidget *parent);
};

class ReplaceDialog : public SearchDialog
{
    Q_OBJECT

public:
    explicit ReplaceDialog(QWidget *parent);

    QString replaceText() const;
    void setReplaceText(const QString &text);

signals:
    void replace(bool all);

private:
    QLineEdit *m_replace;
};
