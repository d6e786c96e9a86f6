/*
 * Fills lists with a page's headings or check messages and takes the user from an item to its
 * place in the text. Each item with a place stores its character offset under kCharacterRole, and
 * goToCharacter moves the caret there. The offsets belong to the text as it was when the list was
 * filled; later edits do not adjust them. The headings get a new dialog each time, while the check
 * list is created once and refilled.
 */
#include "document/ui/markup_tools.h"

#include "document/core/line_column.h"
#include "document/core/outline.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "document/ui/page_check.h"

#include <QDialog>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int kCharacterRole = Qt::UserRole;

QString fromDocument(const std::string &text, kivet::Encoding encoding)
{
    return QString::fromStdString(kivet::toUtf8(text, encoding));
}

} // namespace

MarkupTools::MarkupTools(TkEdit &document, QVBoxLayout &layout)
    : QObject(&document), m_document(document), m_layout(layout)
{}

QListWidget *MarkupTools::makeCheckList()
{
    auto *list = new QListWidget(&m_document);
    list->setObjectName("kCheckList");
    list->setAccessibleName(tr("Page check"));
    // Caps the list at about eight lines of text, so that a long report scrolls instead of
    // crowding out the editor.
    list->setMaximumHeight(list->fontMetrics().height() * 8);
    m_layout.addWidget(list);
    // Both signals are needed: a single click need not activate an item, and the keyboard
    // activates without a click.
    connect(list, &QListWidget::itemClicked, this, &MarkupTools::goToMessage);
    connect(list, &QListWidget::itemActivated, this, &MarkupTools::goToMessage);
    return list;
}

void MarkupTools::showHeadings()
{
    const std::string text = m_document.text();
    const kivet::Encoding encoding = m_document.encoding();
    auto *dialog = new QDialog(&m_document);
    dialog->setObjectName("kHeadingsDialog");
    dialog->setWindowTitle(tr("Headings"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *list = new QListWidget(dialog);
    list->setObjectName("kHeadingList");
    list->setAccessibleName(tr("Headings"));
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(list);
    // Offsets are counted on from one heading to the next, so the page is read once.
    size_t byte = 0;
    int character = 0;
    // Relies on headings coming in rising order of position. With headings at bytes 10 and 30 and
    // one two-byte character between them, the second adds 19 characters for its 20 bytes.
    for (const kivet::Heading &heading : kivet::headings(text)) {
        character += static_cast<int>(kivet::characterCount(
            std::string_view(text).substr(byte, heading.position - byte), encoding));
        byte = heading.position;
        // Indents two spaces per level below h1, so an h3 gets 2 * (3 - 1) = 4.
        const QString level =
            heading.level == 0
                ? tr("Title")
                : QString("%1h%2").arg(QString(2 * (heading.level - 1), ' ')).arg(heading.level);
        auto *item = new QListWidgetItem(level + "  " + fromDocument(heading.text, encoding), list);
        item->setData(kCharacterRole, character);
    }
    list->setCurrentRow(0);
    connect(list, &QListWidget::itemActivated, dialog, [this, dialog](QListWidgetItem *item) {
        goToCharacter(item->data(kCharacterRole).toInt());
        dialog->accept();
    });
    dialog->resize(420, 360);
    // Returns at once, while the dialog stays open. The lambda therefore captures no local by
    // reference, and WA_DeleteOnClose frees the dialog later.
    dialog->open();
}

void MarkupTools::checkPage()
{
    const std::string text = m_document.text();
    const kivet::Encoding encoding = m_document.encoding();
    if (!m_checkList)
        m_checkList = makeCheckList();
    m_checkList->clear();
    // The leading :: calls the free function; without it the name would mean this method.
    for (const PageMessage &message : ::checkPage(text, encoding)) {
        const QString where = message.line > 0
                                  ? tr("Line %1, column %2: ").arg(message.line).arg(message.column)
                                  : QString();
        auto *item = new QListWidgetItem(where + QString::fromStdString(message.text), m_checkList);
        // A message without a line gets no offset, so goToMessage ignores it, as it does the "No
        // warnings or errors." item.
        if (message.line > 0)
            item->setData(kCharacterRole, static_cast<int>(kivet::characterAtLineColumn(
                                              text, encoding, message.line, message.column)));
    }
    if (m_checkList->count() == 0)
        new QListWidgetItem(tr("No warnings or errors."), m_checkList);
    m_checkList->show();
}

void MarkupTools::goToMessage(const QListWidgetItem *item)
{
    const QVariant character = item->data(kCharacterRole);
    if (character.isValid())
        goToCharacter(character.toInt());
}

void MarkupTools::goToCharacter(int character)
{
    m_document.setSelStart(character);
    m_document.editor()->setFocus();
}
