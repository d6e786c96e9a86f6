#pragma once

// Ctrl+Tab and Ctrl+Page Down go to the next document tab, Ctrl+Shift+Tab and Ctrl+Page Up to
// the previous one, round the ends, in the order the tabs stand.

class QMdiArea;
class QWidget;

void installDocumentSwitchKeys(QWidget *window, QMdiArea *area);
