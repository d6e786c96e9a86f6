#pragma once

// What the desktop knows the program by: its name, version and desktop entry (so that its
// windows are grouped under its launcher) and its icon.

#include <QIcon>

// Needs only a QCoreApplication, so the command line can be answered without a display.
void setProgramIdentity();
// The icon theme's kivet icon where it is installed, else the program's own copy.
QIcon programIcon();
