#pragma once

// The spell checker's dialog "Spell Checker": the word that the dictionaries lack, its
// suggestions, and the answers. It stays open, modal, from word to word of one check.

#include "shared/ui/user_dialogs.h"

#include <QDialog>

class QEventLoop;
class QLineEdit;
class QListWidget;

class TSpellDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TSpellDlg(QWidget *parent = nullptr);

    // Shows the word and waits for the user's answer.
    SpellAnswer ask(const SpellQuestion &question);

protected:
    void reject() override; // Escape and the close box cancel the check

private:
    void answer(SpellAction action);
    void showSuggestions(const QStringList &suggestions);
    void keepClearOf(const QRect &area);

    QLineEdit *m_notFound;
    QLineEdit *m_replaceWith;
    QListWidget *m_suggestions;
    QEventLoop *m_waiting = nullptr;
    SpellAnswer m_answer;
};
