#pragma once

// The modeless Find and Replace dialogs of a document window: text fields, options and buttons;
// what the buttons do is up to the window that listens to their signals.

#include "document/core/text_matcher.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class SearchDialog : public QDialog
{
    Q_OBJECT

public:
    QString findText() const;
    void setFindText(const QString &text);
    kivet::SearchOptions options() const;
    void setOptions(const kivet::SearchOptions &options);
    // Shown under the fields until the next search; empty hides it.
    void showProblem(const QString &text);

    // Opens the dialog, or brings it to the front when it is open already, with the focus in
    // the find field and its text selected.
    void present();

signals:
    void findNext();

protected:
    SearchDialog(const QString &objectName, const QString &caption, QWidget *parent);
    QLineEdit *addField(const QString &objectName, const QString &label);
    QPushButton *addButton(const QString &objectName, const QString &caption);
    // The options under the fields and the Tab order: fields, options, buttons. Called once
    // the dialog has all of its fields and buttons.
    void finishLayout();

private:
    QGridLayout *m_fields;
    QVBoxLayout *m_left;
    QLayout *m_buttons;
    QLineEdit *m_find;
    QList<QWidget *> m_fieldOrder; // as they were added
    QList<QWidget *> m_buttonOrder;
    QCheckBox *m_matchCase = nullptr;
    QCheckBox *m_wholeWords = nullptr;
    QCheckBox *m_regularExpression = nullptr;
    QCheckBox *m_backwards = nullptr;
    QLabel *m_problem = nullptr;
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
