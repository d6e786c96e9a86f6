/*
 * Offers the caret's line in a modal dialog and, once accepted, moves the caret to the target
 * typed. The same parser decides whether OK is enabled and gives the final target, so the two
 * cannot disagree.
 */
#include "document/ui/go_to_line.h"

#include "document/core/line_target.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Empty when the text does not parse as a target.
std::optional<kivet::LineTarget> targetOf(const QLineEdit *field)
{
    return kivet::parseLineTarget(field->text().toStdString());
}

} // namespace

GoToLine::GoToLine(TkEdit *window) : QObject(window), m_window(window)
{
    connect(window->menus().kGoToLine, &QAction::triggered, this, &GoToLine::kGoToLineClick);
}

void GoToLine::kGoToLineClick()
{
    KEditor *editor = m_window->editor();
    QDialog dialog(m_window);
    dialog.setObjectName("GoToLineDialog");
    dialog.setWindowTitle(tr("Go to line"));
    // The field is filled before textChanged is connected, so OK keeps its initial enabled state
    // until the first edit.
    auto *field = new QLineEdit(QString::number(editor->caretLine()), &dialog);
    field->setObjectName("lineEdit");
    field->selectAll();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto *form = new QFormLayout(&dialog);
    form->addRow(tr("&Line or line:column:"), field);
    form->addRow(buttons);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    connect(field, &QLineEdit::textChanged, ok,
            [ok, field] { ok->setEnabled(targetOf(field).has_value()); });
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The field belongs to the dialog on the stack, so it can still be read after exec returns. A
    // target without a value leaves the caret alone.
    if (const auto target = targetOf(field)) {
        editor->goToLine(target->line, target->column);
        editor->setFocus();
    }
}
