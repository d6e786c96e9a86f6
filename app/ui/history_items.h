#pragma once

// The eight history items and the separator N2 of one File menu, shown from the recent-files
// list. Each item keeps its file as data; its caption is only what the user reads.

#include "app/core/history.h"

#include <QObject>
#include <array>

class QAction;
class QMenu;
class TkMain;

class HistoryItems : public QObject
{
    Q_OBJECT

public:
    using Items = std::array<QAction *, kivet::kHistorySize>;

    // The main window's own items: they follow the list through refresh().
    HistoryItems(TkMain &main, const Items &items, QAction *separator);
    // A document window's items: they show the entries the list has now and keep that
    // visibility; their captions follow the list each time the File menu opens.
    HistoryItems(TkMain &main, QMenu *fileMenu, const Items &items, QAction *separator);

    void refresh();

private:
    void show(const kivet::HistoryMenu &menu);
    void historyClick(int n);

    TkMain &m_main;
    Items m_items;
    QAction *m_separator;
    bool m_mirror;
    kivet::HistoryMenu m_menu;
};
