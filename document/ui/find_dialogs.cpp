/*
 * Builds two modeless search windows on one base class. The base constructor lays out a grid of
 * fields beside a column of buttons and adds the search field and Find Next; the derived
 * constructors then append their own rows and buttons through addField and addButton. Clicks on
 * the search and replace buttons leave as signals, and the texts are read and set through
 * accessors.
 */
#include "document/ui/find_dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Applies to text set by code as well as to typing: of 300 characters passed to setFindText, the
// first 255 remain.
constexpr int kMaxFieldLength = 255;

constexpr const char *kFindCaption = "Find";
constexpr const char *kReplaceCaption = "Replace";
// The letters marked with & (N, P, F, R, A) all differ, so no two Alt shortcuts clash within the
// Replace dialog.
constexpr const char *kFindLabel = "Fi&nd what:";
constexpr const char *kReplaceLabel = "Re&place with:";
constexpr const char *kFindNextCaption = "&Find Next";
constexpr const char *kReplaceButtonCaption = "&Replace";
constexpr const char *kReplaceAllCaption = "Replace &All";
constexpr const char *kCancelCaption = "Cancel";

} // namespace

SearchDialog::SearchDialog(const QString &objectName, const QString &caption, QWidget *parent)
    : QDialog(parent), m_fields(new QGridLayout), m_buttons(new QVBoxLayout)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(false);
    auto *columns = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    left->addLayout(m_fields);
    left->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(m_buttons);

    m_find = addField("findEdit", kFindLabel);
    QPushButton *next = addButton("findNextButton", kFindNextCaption);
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
    const int row = m_fields->rowCount();
    m_fields->addWidget(caption, row, 0);
    m_fields->addWidget(field, row, 1);
    return field;
}

QPushButton *SearchDialog::addButton(const QString &objectName, const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    // QDialog would otherwise let a focused button take Enter away from Find Next, the default
    // button.
    button->setAutoDefault(false);
    m_buttons->addWidget(button);
    return button;
}

QString SearchDialog::findText() const
{
    return m_find->text();
}

void SearchDialog::setFindText(const QString &text)
{
    m_find->setText(text);
}

void SearchDialog::present()
{
    show();
    raise();
    activateWindow();
}

FindDialog::FindDialog(QWidget *parent) : SearchDialog("FindDialog1", kFindCaption, parent)
{
    // reject() hides the dialog without destroying it, so the typed text is still there at the
    // next present().
    connect(addButton("cancelButton", kCancelCaption), &QPushButton::clicked, this,
            &QDialog::reject);
}

// The base constructor has run before m_replace is initialised, so m_fields exists and the replace
// row lands below the search row.
ReplaceDialog::ReplaceDialog(QWidget *parent)
    : SearchDialog("ReplaceDialog1", kReplaceCaption, parent),
      m_replace(addField("replaceEdit", kReplaceLabel))
{
    connect(addButton("replaceButton", kReplaceButtonCaption), &QPushButton::clicked, this,
            [this] { emit replace(false); });
    connect(addButton("replaceAllButton", kReplaceAllCaption), &QPushButton::clicked, this,
            [this] { emit replace(true); });
    connect(addButton("cancelButton", kCancelCaption), &QPushButton::clicked, this,
            &QDialog::reject);
}

QString ReplaceDialog::replaceText() const
{
    return m_replace->text();
}

void ReplaceDialog::setReplaceText(const QString &text)
{
    m_replace->setText(text);
}
