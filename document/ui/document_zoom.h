#pragma once

// The Zoom menu of a document window and Ctrl+wheel in its text: both change the zoom of every
// document through the window's host.

#include <QObject>

class TkEdit;

class DocumentZoom : public QObject
{
    Q_OBJECT

public:
    explicit DocumentZoom(TkEdit *window);
};
