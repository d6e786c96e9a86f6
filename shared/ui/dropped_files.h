#pragma once

// Files dragged from a file manager: the local files of a text/uri-list. The main window opens
// them; the editor lets them pass, so a file dropped on the text opens instead of pasting its
// address.

#include <QStringList>

class QMimeData;

QStringList droppedFiles(const QMimeData *data);
