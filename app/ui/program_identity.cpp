/*
 * Gives Qt the program's name, version and desktop entry, and loads its icon with a built-in
 * fallback.
 */
#include "app/ui/program_identity.h"

#include <QGuiApplication>

void setProgramIdentity()
{
    QCoreApplication::setApplicationName("kivet");
    QCoreApplication::setApplicationVersion(KIVET_VERSION);
    QGuiApplication::setDesktopFileName("kivet");
}

QIcon programIcon()
{
    Q_INIT_RESOURCE(resources);
    return QIcon::fromTheme("kivet", QIcon(":/kivet.svg"));
}
