#pragma once

// Options, Settings of a document window: the main window's Browser, Screen font and set-up
// commands, reachable while a document takes the main window's File menu's place. The sub-menu,
// the last entry of Options, is made as Options first opens: few documents ever show it.

#include <QObject>

class TkEdit;

class SettingsMenu : public QObject
{
    Q_OBJECT

public:
    explicit SettingsMenu(TkEdit *window);

private:
    void build(TkEdit *window);
};
