/*
 * Fills a list with the saved tags and puts a double-clicked one into the document at its
 * remembered selection. opened() fills m_tags and the list from the same copy, so a row number is
 * also an index into m_tags until the next opening. Double clicks reach kCodeListBoxDblClick
 * through the event filter on the list's viewport.
 */
#include "customtags/ui/code_bar.h"

#include "customtags/core/custom_tag_layout.h"
#include "customtags/core/tag_split.h"
#include "customtags/ui/tag_captions.h"
#include "document/ui/document_window.h"
#include "shared/ui/bar_widgets.h"

#include <QEvent>
#include <QListWidget>
#include <QToolButton>

CodeBar::CodeBar(TkEdit *document, const kivet::CustomTagList &tags)
    : m_document(document), m_savedTags(tags), m_list(new QListWidget(this)),
      m_close(makeCloseButton(this, "kcloseBar", tr("Close bar")))
{
    setObjectName("kCodePanel");
    setToolTip(tr("Custom tags"));
    setFrameShape(QFrame::StyledPanel);

    m_list->setObjectName("kCodeListBox");
    m_list->setToolTip(tr("Double click to paste tag"));
    m_list->setAccessibleName(tr("Custom tags"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true); // a long list opens without measuring every item
    // A double click on the empty part of the list counts as well.
    m_list->viewport()->installEventFilter(this);
}

void CodeBar::opened()
{
    const kivet::CodeBarLayout layout = kivet::codeBarLayout(width(), height());
    placeWidget(m_list, layout.list);
    placeWidget(m_close, layout.close);

    m_tags = m_savedTags.tags();
    m_list->clear();
    m_list->addItems(tagCaptions(m_tags));
}

bool CodeBar::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true ends the event here, so the list does not handle the double click as well.
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        kCodeListBoxDblClick();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void CodeBar::kCodeListBoxDblClick()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    // With nothing selected the first tag is taken; the bounds check covers an empty list, which
    // has no row 0.
    const int index = selected.isEmpty() ? 0 : m_list->row(selected.front());
    if (index < static_cast<int>(m_tags.size()))
        m_currentCustomTag = m_tags[static_cast<size_t>(index)];
    // "<b>~</b>" wraps the selection in "<b>" and "</b>"; "<hr>" has no "~" and goes in whole.
    if (const auto split = kivet::splitCustomTag(m_currentCustomTag))
        m_document->WrapRememberedSelection(std::string(split->prefix), std::string(split->suffix));
    else
        m_document->InsertAtRememberedStart(m_currentCustomTag);
}

BarPanel makeCodeBar(TkEdit &document, const kivet::CustomTagList &tags)
{
    auto *bar = new CodeBar(&document, tags);
    return {bar, bar->closeButton(), [bar] {
                bar->opened();
            }};
}
