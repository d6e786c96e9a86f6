/*
 * Builds the search dialogs in two stages and passes their button clicks on as signals. The base
 * constructor lays out the columns with the find field and its button, a derived constructor adds
 * its own, and finishLayout then makes the option boxes and the problem label. finishLayout has to
 * run last and once: the option and problem methods use widgets that do not exist before it, and
 * the Tab order takes in only what has been added by then.
 */
#include "document/ui/find_dialogs.h"

#include "shared/core/translate.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// QLineEdit applies its maximum to text set by the program too, so a longer selection put into a
// field is cut to this length.
constexpr int kMaxFieldLength = 255;

// Ties a check box's name and caption to the member that will point to it, so that one loop can
// create and store them all.
struct OptionBox
{
    const char *objectName;
    const char *caption;
    QCheckBox *SearchDialog::*box;
};

} // namespace

SearchDialog::SearchDialog(const QString &objectName, const QString &caption, QWidget *parent)
    : QDialog(parent), m_fields(new QGridLayout), m_left(new QVBoxLayout),
      m_buttons(new QVBoxLayout)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(false);
    auto *columns = new QHBoxLayout(this);
    m_left->addLayout(m_fields);
    columns->addLayout(m_left, 1);
    columns->addLayout(m_buttons);

    m_find = addField("findEdit", tr("Fi&nd what:"));
    QPushButton *next = addButton("findNextButton", tr("&Find Next"));
    // Enter in a text field presses this button. addButton turns autoDefault off, so that no other
    // button takes over as the default when it gets the focus.
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, &SearchDialog::findNext);
}

QLineEdit *SearchDialog::addField(const QString &objectName, const QString &label)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(objectName);
    field->setMaxLength(kMaxFieldLength);
    auto *caption = new QLabel(label, this);
    caption->setBuddy(field);
    // Read before either widget is added, so that the label and the field share one new row.
    const int row = m_fields->rowCount();
    m_fields->addWidget(caption, row, 0);
    m_fields->addWidget(field, row, 1);
    m_fieldOrder.append(field);
    return field;
}

QPushButton *SearchDialog::addButton(const QString &objectName, const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    m_buttons->addWidget(button);
    m_buttonOrder.append(button);
    return button;
}

void SearchDialog::finishLayout()
{
    static const OptionBox kOptions[] = {
        {"matchCaseBox", KIVET_TEXT("SearchDialog", "Match &case"), &SearchDialog::m_matchCase},
        {"wholeWordsBox", KIVET_TEXT("SearchDialog", "&Whole words"), &SearchDialog::m_wholeWords},
        {"regularExpressionBox", KIVET_TEXT("SearchDialog", "Regular e&xpression"),
         &SearchDialog::m_regularExpression},
        {"backwardsBox", KIVET_TEXT("SearchDialog", "Search &backwards"),
         &SearchDialog::m_backwards},
    };
    // Collects the widgets in Tab order, whatever order they were created in: Find Next exists
    // before the replace field but comes after it here.
    QList<QWidget *> order = m_fieldOrder;
    for (const OptionBox &option : kOptions) {
        auto *box = new QCheckBox(tr(option.caption), this);
        box->setObjectName(option.objectName);
        m_left->addWidget(box);
        this->*(option.box) = box;
        order.append(box);
    }
    order.append(m_buttonOrder);
    m_problem = new QLabel(this);
    m_problem->setObjectName("problemLabel");
    m_problem->setWordWrap(true);
    m_problem->hide();
    m_left->addWidget(m_problem);
    m_left->addStretch();
    // Links neighbours pair by pair. The Replace dialog has 2 fields, 4 options and 4 buttons, so
    // 10 widgets make 9 links.
    for (qsizetype n = 1; n < order.size(); ++n)
        setTabOrder(order[n - 1], order[n]);
}

QString SearchDialog::findText() const
{
    return m_find->text();
}

void SearchDialog::setFindText(const QString &text)
{
    m_find->setText(text);
}

kivet::SearchOptions SearchDialog::options() const
{
    // The values go by position, so their order has to match the members of SearchOptions.
    return {m_matchCase->isChecked(), m_wholeWords->isChecked(), m_regularExpression->isChecked(),
            m_backwards->isChecked()};
}

void SearchDialog::setOptions(const kivet::SearchOptions &options)
{
    m_matchCase->setChecked(options.matchCase);
    m_wholeWords->setChecked(options.wholeWords);
    m_regularExpression->setChecked(options.regularExpression);
    m_backwards->setChecked(options.backwards);
}

void SearchDialog::showProblem(const QString &text)
{
    m_problem->setText(text);
    m_problem->setVisible(!text.isEmpty());
}

// For a dialog that is already open show does nothing, and raise and activateWindow bring it
// forward. With the old text selected, typing replaces it.
void SearchDialog::present()
{
    show();
    raise();
    activateWindow();
    m_find->setFocus(Qt::OtherFocusReason);
    m_find->selectAll();
}

// Cancel only hides the dialog, so its text and options are still there when it is next presented.
FindDialog::FindDialog(QWidget *parent) : SearchDialog("FindDialog1", tr("Find"), parent)
{
    connect(addButton("cancelButton", tr("Cancel")), &QPushButton::clicked, this, &QDialog::reject);
    finishLayout();
}

// The base constructor has already added the find field when m_replace is initialised, which puts
// the replace field in the row below it. Both replace buttons share one signal, with true for all
// matches.
ReplaceDialog::ReplaceDialog(QWidget *parent)
    : SearchDialog("ReplaceDialog1", tr("Replace"), parent),
      m_replace(addField("replaceEdit", tr("Re&place with:")))
{
    connect(addButton("replaceButton", tr("&Replace")), &QPushButton::clicked, this,
            [this] { emit replace(false); });
    connect(addButton("replaceAllButton", tr("Replace &All")), &QPushButton::clicked, this,
            [this] { emit replace(true); });
    connect(addButton("cancelButton", tr("Cancel")), &QPushButton::clicked, this, &QDialog::reject);
    finishLayout();
}

QString ReplaceDialog::replaceText() const
{
    return m_replace->text();
}

void ReplaceDialog::setReplaceText(const QString &text)
{
    m_replace->setText(text);
}
