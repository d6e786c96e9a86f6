#pragma once

// Ctrl+Tab and Ctrl+Page Down go to the next document tab, Ctrl+Shift+Tab and Ctrl+Page Up to
// the previous one, round the ends, in the order the tabs stand.

class QTabBar;
class QWidget;

void installDocumentSwitchKeys(QWidget *window, QTabBar *tabs);
