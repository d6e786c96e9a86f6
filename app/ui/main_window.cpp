#include "app/ui/main_window.h"

TkMain::TkMain(const QString &, QWidget *parent) : QMainWindow(parent)
{
    setObjectName("kMain");
    setWindowTitle("kivet");
}
