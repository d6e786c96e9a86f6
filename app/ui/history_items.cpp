/*
 * Fills the history items of a File menu from the recent-files list and opens the file of the item
 * that is clicked. The main window's set reads the list's own menu state; a document's set is a
 * mirror with its own copy, m_menu, in which only the captions are renewed.
 */
#include "app/ui/history_items.h"

#include "app/ui/main_window.h"

#include <QAction>
#include <QMenu>

HistoryItems::HistoryItems(TkMain &main, const Items &items, QAction *separator)
    : QObject(&main), m_main(main), m_items(items), m_separator(separator), m_mirror(false)
{
    // Clicks are numbered from 1, and historyClick() takes the 1 off again to find the item.
    for (int i = 0; i < kivet::kHistorySize; ++i)
        connect(m_items[i], &QAction::triggered, this, [this, i] { historyClick(i + 1); });
    refresh();
}

HistoryItems::HistoryItems(TkMain &main, QMenu *fileMenu, const Items &items, QAction *separator)
    : QObject(fileMenu), m_main(main), m_items(items), m_separator(separator), m_mirror(true),
      m_menu(main.history().mirror())
{
    for (int i = 0; i < kivet::kHistorySize; ++i)
        connect(m_items[i], &QAction::triggered, this, [this, i] { historyClick(i + 1); });
    connect(fileMenu, &QMenu::aboutToShow, this, &HistoryItems::refresh);
    show(m_menu);
}

void HistoryItems::refresh()
{
    if (m_mirror)
        m_main.history().refreshCaptions(m_menu);
    show(m_mirror ? m_menu : m_main.history().menu());
}

void HistoryItems::show(const kivet::HistoryMenu &menu)
{
    for (int i = 0; i < kivet::kHistorySize; ++i) {
        const std::string &entry = menu.entries[i];
        m_items[i]->setText(QString::fromStdString(kivet::historyCaption(entry)));
        // The click opens this stored entry, not the caption, which may differ from the path.
        m_items[i]->setData(QByteArray::fromStdString(entry));
        m_items[i]->setVisible(menu.visible[i]);
    }
    m_separator->setVisible(menu.separatorVisible);
}

void HistoryItems::historyClick(int n)
{
    m_main.OpenHistory(m_items[n - 1]->data().toByteArray().toStdString());
}
