#pragma once

// The menus of a document window, in menu-bar order, with the program's names and captions.

#include "document/core/encoding_table.h"

#include <QCoreApplication>
#include <QList>
#include <array>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QWidget;

struct DocumentMenus
{
    Q_DECLARE_TR_FUNCTIONS(DocumentMenus)

public:
    QMenu *file = nullptr;
    QAction *New1 = nullptr;
    QAction *Open1 = nullptr;
    QAction *Save1 = nullptr;
    QAction *Saveas1 = nullptr;
    QAction *Close1 = nullptr;
    QAction *kImportTable = nullptr;
    QAction *kimportRTF = nullptr;
    QAction *Print1 = nullptr;
    QAction *Printsetup1 = nullptr;
    QAction *kPrintPreview = nullptr;
    std::array<QAction *, 8> history{};
    QAction *N2 = nullptr;
    QAction *Exit1 = nullptr;

    QMenu *edit = nullptr;
    QAction *Undo1 = nullptr;
    QAction *Redo1 = nullptr;
    QAction *Cut1 = nullptr;
    QAction *Copy1 = nullptr;
    QAction *Paste1 = nullptr;
    QAction *Delete1 = nullptr;
    QAction *Selectall1 = nullptr;

    // Menu-bar titles that act at once, without a sub-menu.
    QAction *kType1 = nullptr;
    QAction *kcolorbar = nullptr;
    QAction *kISOmenu = nullptr;
    QAction *Code1 = nullptr;
    QAction *kfakeImage = nullptr;
    QAction *Table1 = nullptr;
    QAction *Frames1 = nullptr;
    QMenu *script = nullptr;
    QAction *kForms = nullptr;

    QMenu *options = nullptr;
    QAction *kFind = nullptr;
    QAction *kReplace = nullptr;
    QAction *kFindNext = nullptr;
    QAction *kFindPrevious = nullptr;
    QAction *kspellCheck = nullptr;
    QAction *kUpdateStamp = nullptr;
    QAction *kUpdateComment = nullptr;
    QMenu *kMenuPasteTagOptions = nullptr;
    QAction *kmenuPasteMeta = nullptr;
    QAction *kSyntaxColors = nullptr;
    QAction *kLineNumbers = nullptr;
    QAction *kCloseTags = nullptr;
    QAction *kFolding = nullptr;
    QAction *kCheckPage = nullptr;

    // The document's own items at the top of the main window's Go menu.
    QAction *kGoToLine = nullptr;
    QAction *kMatchingTag = nullptr;
    QAction *kHeadings = nullptr;
    // The active document's own wrap; the other switches hold for every document.
    QAction *kWordWrap = nullptr;
    // The document's encoding; choosing the other one converts the text.
    QMenu *kEncoding = nullptr;
    QAction *kEncoding1252 = nullptr;
    QAction *kEncodingUtf8 = nullptr;
    // Every encoding: reading the file again in it, or converting the text to it. Neither menu
    // exists until makeEncodingItems: few documents ever show them.
    using EncodingItems = std::vector<std::pair<kivet::Encoding, QAction *>>;
    QMenu *kReloadAs = nullptr;
    EncodingItems reloadAsItems;
    QMenu *kConvertTo = nullptr;
    EncodingItems convertToItems;
    // The document's line break; choosing one converts every break of the text to it.
    QMenu *kLineBreaks = nullptr;
    QAction *kLineBreakCrLf = nullptr;
    QAction *kLineBreakLf = nullptr;
    // The text's size on screen in every document.
    QMenu *kZoom = nullptr;
    QAction *kZoomIn = nullptr;
    QAction *kZoomOut = nullptr;
    QAction *kZoomNormal = nullptr;
    // Options, Settings comes from SettingsMenu.

    QAction *Test1 = nullptr;

    QMenu *PopupMenu1 = nullptr;
    QAction *Cut2 = nullptr;
    QAction *Copy2 = nullptr;
    QAction *Paste2 = nullptr;

    // The entries before the main window's Toolbar and Go menus, and those after them.
    QList<QAction *> leadingEntries() const;
    QList<QAction *> trailingEntries() const;
    QList<QAction *> goEntries() const;
    // Makes Reload as and Convert to, the first time only; whether it made them now.
    bool makeEncodingItems();
};

DocumentMenus buildDocumentMenus(QWidget *owner);
