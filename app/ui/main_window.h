#pragma once

#include <QMainWindow>

class TkMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TkMain(const QString &programDirectory, QWidget *parent = nullptr);
};
