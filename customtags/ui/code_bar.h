#pragma once

// The code bar of a document window: the user's own tags, put into the text at the remembered
// selection by a double click. It shows its own copy of the tag list, taken when it opens.

#include "customtags/core/custom_tag_list.h"
#include "document/ui/bar_host.h"

#include <QFrame>
#include <string>
#include <vector>

class QListWidget;
class QToolButton;
class TkEdit;

class CodeBar : public QFrame
{
    Q_OBJECT

public:
    // tags is the list as last saved; the bar copies it each time it opens.
    CodeBar(TkEdit *document, const kivet::CustomTagList &tags);

    // The entry last taken from the list; "" until the first double click.
    const std::string &CurrentCustomTag() const { return m_currentCustomTag; }

    void kCodeListBoxDblClick();
    // The document window wires it to hide the bar.
    QToolButton *closeButton() const { return m_close; }

    // Lays the bar out for its present size and copies the saved tag list.
    void opened();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TkEdit *m_document;
    const kivet::CustomTagList &m_savedTags;
    QListWidget *m_list;
    QToolButton *m_close;
    std::vector<std::string> m_tags;
    std::string m_currentCustomTag;
};

BarPanel makeCodeBar(TkEdit &document, const kivet::CustomTagList &tags);
