#pragma once

// The documents of one run reopened at the next start.

#include "app/core/session.h"

#include <QList>

class TkEdit;
class TkMain;

// The documents that have a file, in the order of the window list, with their caret lines.
kivet::Session sessionOf(const QList<TkEdit *> &documents);

// Opens the session's files in their order, each with its caret on its line. A file that is
// gone, or open already, is passed over; the gone ones are named in the status line.
void reopenSession(TkMain &main, const kivet::Session &session);
