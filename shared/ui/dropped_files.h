#pragma once

// Files dragged from a file manager: the local files of a text/uri-list. The main window opens
// them; the editor lets them pass, so a file dropped on the text opens instead of pasting its
// address.

#include <string>
#include <vector>

class QMimeData;

// Their names as the system's bytes.
std::vector<std::string> droppedFiles(const QMimeData *data);
