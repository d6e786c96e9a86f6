#pragma once

// The document window's views of its markup: Go, Headings... lists the title and headings,
// Options, Check page lists what HTML Tidy finds in a panel under the text. Choosing an entry
// of either moves the caret there.

#include <QObject>

class QListWidget;
class QListWidgetItem;
class QVBoxLayout;
class TkEdit;

class MarkupTools : public QObject
{
    Q_OBJECT

public:
    // The check panel goes at the end of layout, under the text, made at the first check.
    MarkupTools(TkEdit &document, QVBoxLayout &layout);

    void showHeadings();
    void checkPage();
    // None before the first check.
    QListWidget *checkList() const { return m_checkList; }

private:
    void goToCharacter(int character);
    void goToMessage(const QListWidgetItem *item);
    QListWidget *makeCheckList();

    TkEdit &m_document;
    QVBoxLayout &m_layout;
    QListWidget *m_checkList = nullptr;
};
