/*
 * Asks about one misspelt word at a time and returns the answer as if from a plain call. ask()
 * fills the fields, shows the dialog and waits in a local event loop; the buttons, a double click
 * on a suggestion and reject() all end in answer(), which stores the result and stops that loop.
 * m_waiting points to the loop while a question is open and is null otherwise. The dialog is not
 * hidden between words.
 */
#include "app/ui/spell_dialog.h"

#include "shared/core/translate.h"

#include <QBoxLayout>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

struct ButtonRow
{
    const char *name;
    const char *caption;
    SpellAction action;
};

constexpr ButtonRow kButtons[] = {
    {"Replace", KIVET_TEXT("TSpellDlg", "&Replace"), SpellAction::Replace},
    {"ReplaceAll", KIVET_TEXT("TSpellDlg", "Replace &All"), SpellAction::ReplaceAll},
    {"Skip", KIVET_TEXT("TSpellDlg", "&Skip"), SpellAction::Skip},
    {"SkipAll", KIVET_TEXT("TSpellDlg", "S&kip All"), SpellAction::SkipAll},
    {"Add", KIVET_TEXT("TSpellDlg", "A&dd"), SpellAction::Add},
    {"Cancel", KIVET_TEXT("TSpellDlg", "Cancel"), SpellAction::Cancel},
};

constexpr int kGap = 8; // between the word and the moved dialog

} // namespace

TSpellDlg::TSpellDlg(QWidget *parent)
    : QDialog(parent), m_notFound(new QLineEdit), m_replaceWith(new QLineEdit),
      m_suggestions(new QListWidget)
{
    setObjectName("SpellDlg1");
    setWindowTitle(tr("Spell Checker"));
    setModal(true);
    m_notFound->setObjectName("NotFound");
    m_notFound->setReadOnly(true);
    m_replaceWith->setObjectName("ReplaceWith");
    m_suggestions->setObjectName("Suggestions");

    auto *fields = new QGridLayout;
    const std::pair<QString, QWidget *> rows[] = {
        {tr("Not found:"), m_notFound},
        {tr("Replace &With:"), m_replaceWith},
        {tr("Sugg&estions:"), m_suggestions},
    };
    for (int row = 0; row < 3; ++row) {
        auto *label = new QLabel(rows[row].first);
        label->setBuddy(rows[row].second);
        fields->addWidget(label, row, 0, Qt::AlignTop);
        fields->addWidget(rows[row].second, row, 1);
    }
    auto *buttons = new QVBoxLayout;
    for (const ButtonRow &row : kButtons) {
        auto *button = new QPushButton(tr(row.caption));
        button->setObjectName(row.name);
        // Without this, a button that has the focus would take over Enter; so Enter in the dialog
        // stays with Replace.
        button->setAutoDefault(false);
        button->setDefault(row.action == SpellAction::Replace);
        connect(button, &QPushButton::clicked, this,
                [this, action = row.action] { answer(action); });
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    // Picking a suggestion copies it into the replacement field, which answer() reads whatever the
    // action is.
    connect(m_suggestions, &QListWidget::currentTextChanged, m_replaceWith, &QLineEdit::setText);
    connect(m_suggestions, &QListWidget::itemDoubleClicked, this,
            [this] { answer(SpellAction::Replace); });
}

SpellAnswer TSpellDlg::ask(const SpellQuestion &question)
{
    m_notFound->setText(question.word);
    m_suggestions->clear();
    m_replaceWith->setText(question.word);
    m_replaceWith->setModified(false);
    if (!isVisible())
        show();
    keepClearOf(question.wordArea);
    m_replaceWith->setFocus();
    m_replaceWith->selectAll();
    // The word shows first; its suggestions follow once it is on the screen.
    QTimer::singleShot(0, this, [this, suggestions = question.suggestions] {
        // The timer fires inside the loop below. If the question has been answered by then, the
        // suggestions are not worked out at all.
        if (m_waiting && suggestions)
            showSuggestions(suggestions());
    });
    // Cleared first, so that a loop ended from elsewhere, as by QCoreApplication::exit(), does not
    // return the previous word's answer.
    m_answer = {};
    QEventLoop waiting;
    m_waiting = &waiting;
    waiting.exec();
    m_waiting = nullptr;
    return m_answer;
}

void TSpellDlg::reject()
{
    // QDialog::reject() is not called, so the dialog stays on the screen until its owner destroys
    // it.
    answer(SpellAction::Cancel);
}

void TSpellDlg::answer(SpellAction action)
{
    if (!m_waiting)
        return;
    m_answer = {action, m_replaceWith->text()};
    m_waiting->quit();
}

void TSpellDlg::showSuggestions(const QStringList &suggestions)
{
    // Both are read before the list changes: a new current row overwrites the field, and setText()
    // clears its modified mark.
    const bool typed = m_replaceWith->isModified();
    const QString text = m_replaceWith->text();
    m_suggestions->addItems(suggestions);
    if (suggestions.isEmpty())
        return;
    if (typed) {
        m_replaceWith->setText(text);
        return;
    }
    // Selecting the row puts the first suggestion into the field through currentTextChanged. The
    // text is then selected, so that typing replaces it.
    m_suggestions->setCurrentRow(0);
    m_replaceWith->selectAll();
}

// The dialog moves below the word, or above it when there is no room below.
void TSpellDlg::keepClearOf(const QRect &area)
{
    const QRect frame = frameGeometry();
    if (area.isEmpty() || !frame.intersects(area))
        return;
    const QRect screenArea = screen()->availableGeometry();
    // With a word from 500 to 519 and a dialog 300 high, top is 527 and the lower end 827. On a
    // screen that ends at 799 this does not fit, so top becomes 500 - 8 - 300 = 192, but never
    // less than the screen's top.
    int top = area.bottom() + kGap;
    if (top + frame.height() > screenArea.bottom())
        top = std::max(screenArea.top(), area.top() - kGap - frame.height());
    move(frame.left(), top);
}
