/*
 * Builds a document window's menus and actions in one pass and returns the pointers to them in a
 * DocumentMenus. Nothing here connects an action to a command: the code that carries out a command
 * does that, and enables the action if it was built disabled, as BrowserTest does with Test1. The
 * entry lists then give the titles in their menu order. The items for the single encodings are
 * left to makeEncodingItems(), which needs a finished build because it hangs them under kEncoding.
 */
#include "document/ui/document_menus.h"

#include "shared/ui/menu_building.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <tuple>
#include <utility>

namespace {

// A title that is a plain action with no drop-down menu behind it. The owner is its parent and
// deletes it.
QAction *title(QWidget *owner, const char *name, const QString &caption)
{
    auto *action = new QAction(caption, owner);
    action->setObjectName(name);
    return action;
}

// Commands whose features arrive later are shown but cannot be chosen yet.
QAction *later(QAction *action)
{
    action->setEnabled(false);
    return action;
}

// Object name and caption of one item in a two-item menu; the caption is used as it stands,
// without translation.
struct Choice
{
    const char *name;
    const char *caption;
};

// A sub-menu of two items of which exactly one is checked.
std::pair<QAction *, QAction *> addChoiceMenu(QMenu *parent, QMenu *&menu, const char *name,
                                              const QString &caption, Choice first, Choice second)
{
    // The menu goes out through the reference and the items through the return value, so one call
    // fills three members.
    menu = addSubMenu(parent, name, caption);
    auto *group = new QActionGroup(menu);
    const std::pair items{addMenuItem(menu, first.name, first.caption),
                          addMenuItem(menu, second.name, second.caption)};
    // A QActionGroup is exclusive by default, so checking one item unchecks the other. Both items
    // come back unchecked: whoever uses the menu has to check the one that applies.
    for (QAction *choice : {items.first, items.second}) {
        choice->setCheckable(true);
        group->addAction(choice);
    }
    return items;
}

// An item for each encoding, named by the menu's name and the encoding's ("kConvertToISO88592").
DocumentMenus::EncodingItems addEncodingItems(QMenu *menu, bool checkable)
{
    // Only checkable items need a group, which keeps at most one of them checked. Items that are
    // plain commands get none.
    auto *group = checkable ? new QActionGroup(menu) : nullptr;
    const QString name = menu->objectName();
    DocumentMenus::EncodingItems items;
    for (const kivet::EncodingEntry &entry : kivet::encodingEntries()) {
        const QString encodingName = QString::fromUtf8(entry.name.data(), entry.name.size());
        auto *item = menu->addAction(encodingName);
        // remove() changes the string it is called on, so it works on a copy and the caption keeps
        // its hyphens. In the menu "kConvertTo", "ISO-8859-2" gives the object name
        // "kConvertToISO88592". The menu's name in front keeps the items of the two encoding menus
        // apart.
        item->setObjectName(name + QString(encodingName).remove('-'));
        if (group) {
            item->setCheckable(true);
            group->addAction(item);
        }
        items.emplace_back(entry.encoding, item);
    }
    return items;
}

} // namespace

// The plain titles, the Go actions and PopupMenu1 are children of owner, so those pointers are
// good only as long as owner lives.
DocumentMenus buildDocumentMenus(QWidget *owner)
{
    DocumentMenus m;
    m.file = newMenu(owner, "File1", DocumentMenus::tr("&File"));
    m.New1 = addMenuItem(m.file, "New1", DocumentMenus::tr("&New"), QKeySequence::New);
    m.Open1 = addMenuItem(m.file, "Open1", DocumentMenus::tr("&Open ..."), QKeySequence::Open);
    m.Save1 = addMenuItem(m.file, "Save1", DocumentMenus::tr("&Save"), QKeySequence::Save);
    m.Saveas1 = addMenuItem(m.file, "Saveas1", DocumentMenus::tr("Save &as ..."),
                            QKeySequence("Ctrl+Shift+S"));
    m.Close1 = addMenuItem(m.file, "Close1", DocumentMenus::tr("&Close"), QKeySequence("Ctrl+W"));
    m.file->addSeparator();
    const ImportItems import = addImportMenu(m.file);
    m.kImportTable = import.kImportTable;
    m.kimportRTF = import.kimportRTF;
    m.file->addSeparator();
    m.Print1 =
        later(addMenuItem(m.file, "Print1", DocumentMenus::tr("&Print"), QKeySequence::Print));
    m.kPrintPreview =
        later(addMenuItem(m.file, "kPrintPreview", DocumentMenus::tr("Print pre&view ...")));
    m.Printsetup1 =
        later(addMenuItem(m.file, "Printsetup1", DocumentMenus::tr("P&rint setup ...")));
    m.file->addSeparator();
    m.N2 = addHistoryItems(m.file, m.history);
    m.Exit1 = addMenuItem(m.file, "Exit1", DocumentMenus::tr("E&xit"), QKeySequence::Quit);

    m.edit = newMenu(owner, "Edit1", DocumentMenus::tr("&Edit"));
    m.Undo1 = addMenuItem(m.edit, "Undo1", DocumentMenus::tr("&Undo"));
    m.Redo1 = addMenuItem(m.edit, "Redo1", DocumentMenus::tr("&Redo"));
    m.edit->addSeparator();
    m.Cut1 = addMenuItem(m.edit, "Cut1", DocumentMenus::tr("Cu&t"), QKeySequence("Ctrl+X"));
    m.Copy1 = addMenuItem(m.edit, "Copy1", DocumentMenus::tr("&Copy"), QKeySequence("Ctrl+C"));
    m.Paste1 = addMenuItem(m.edit, "Paste1", DocumentMenus::tr("&Paste"), QKeySequence("Ctrl+V"));
    m.Delete1 =
        addMenuItem(m.edit, "Delete1", DocumentMenus::tr("De&lete"), QKeySequence("Ctrl+D"));
    m.edit->addSeparator();
    m.Selectall1 =
        addMenuItem(m.edit, "Selectall1", DocumentMenus::tr("Select &all"), QKeySequence("Ctrl+A"));

    m.kType1 = title(owner, "kType1", DocumentMenus::tr("Ty&pe"));
    m.kcolorbar = title(owner, "kcolorbar", DocumentMenus::tr("Co&lor"));
    m.kISOmenu = title(owner, "kISOmenu", DocumentMenus::tr("C&har"));
    m.Code1 = title(owner, "Code1", DocumentMenus::tr("&Code"));
    m.kfakeImage = title(owner, "kfakeImage", DocumentMenus::tr("&Image"));
    m.Table1 = title(owner, "Table1", DocumentMenus::tr("T&able"));
    m.Frames1 = title(owner, "Frames1", DocumentMenus::tr("Fra&mes"));
    m.script = newMenu(owner, "Script1", DocumentMenus::tr("Sc&ript"));
    m.kForms = addMenuItem(m.script, "kForms", DocumentMenus::tr("&Forms"));

    m.options = newMenu(owner, "Options1", DocumentMenus::tr("&Options"));
    // A disabled action does not answer its shortcut either, so the keys of this and the other
    // items passed to later() do nothing until the item is enabled.
    m.kFind =
        later(addMenuItem(m.options, "kFind", DocumentMenus::tr("&Find"), QKeySequence::Find));
    m.kReplace = later(
        addMenuItem(m.options, "kReplace", DocumentMenus::tr("&Replace"), QKeySequence("Ctrl+H")));
    m.kFindNext = later(
        addMenuItem(m.options, "kFindNext", DocumentMenus::tr("Find ne&xt"), QKeySequence("F3")));
    m.kFindPrevious = later(addMenuItem(
        m.options, "kFindPrevious", DocumentMenus::tr("Find pre&vious"), QKeySequence("Shift+F3")));
    m.kspellCheck = later(addMenuItem(m.options, "kspellCheck", DocumentMenus::tr("&Spell Check"),
                                      QKeySequence("F7")));
    m.kUpdateStamp = addMenuItem(m.options, "kUpdateStamp", DocumentMenus::tr("Updated Stamp"));
    m.kUpdateComment = addMenuItem(m.options, "kUpdateComment", "<!-- Updated -->");
    m.options->addSeparator();
    m.kMenuPasteTagOptions =
        addSubMenu(m.options, "kMenuPasteTagOptions", DocumentMenus::tr("Paste <! tag options >"));
    // A sub-menu is disabled through the action that stands for it in its parent menu.
    later(m.kMenuPasteTagOptions->menuAction());
    m.kmenuPasteMeta = later(
        addMenuItem(m.options, "kmenuPasteMeta", DocumentMenus::tr("Paste <meta name= ...>")));
    m.options->addSeparator();
    m.kSyntaxColors = addMenuItem(m.options, "kSyntaxColors", DocumentMenus::tr("Syntax c&olors"));
    // This and the other single switches belong to no group, so each toggles by itself. They start
    // unchecked, and the document's real state has to be put into them.
    m.kSyntaxColors->setCheckable(true);
    m.kLineNumbers = addMenuItem(m.options, "kLineNumbers", DocumentMenus::tr("Line &numbers"));
    m.kLineNumbers->setCheckable(true);
    m.kCloseTags =
        addMenuItem(m.options, "kCloseTags", DocumentMenus::tr("Close tags as you type"));
    m.kCloseTags->setCheckable(true);
    m.kFolding = addMenuItem(m.options, "kFolding", DocumentMenus::tr("Fol&ding"));
    m.kFolding->setCheckable(true);
    m.kCheckPage = addMenuItem(m.options, "kCheckPage", DocumentMenus::tr("Check page"),
                               QKeySequence("Shift+F7"));
    m.kWordWrap = addMenuItem(m.options, "kWordWrap", DocumentMenus::tr("&Word wrap"));
    m.kWordWrap->setCheckable(true);
    // std::tie assigns in order: the first Choice becomes kEncoding1252, the second kEncodingUtf8.
    // Their group is separate from that of the "Convert to" items, so a check set in one leaves
    // the other as it was.
    std::tie(m.kEncoding1252, m.kEncodingUtf8) =
        addChoiceMenu(m.options, m.kEncoding, "kEncoding", DocumentMenus::tr("&Encoding"),
                      {"kEncoding1252", "&Windows-1252"}, {"kEncodingUtf8", "&UTF-8"});
    // Sets the two choices apart from the sub-menus that makeEncodingItems() adds below them.
    m.kEncoding->addSeparator();
    std::tie(m.kLineBreakCrLf, m.kLineBreakLf) =
        addChoiceMenu(m.options, m.kLineBreaks, "kLineBreaks", DocumentMenus::tr("Line breaks"),
                      {"kLineBreakCrLf", "CR LF"}, {"kLineBreakLf", "LF"});
    m.kZoom = addSubMenu(m.options, "kZoom", DocumentMenus::tr("&Zoom"));
    m.kZoomIn =
        addMenuItem(m.kZoom, "kZoomIn", DocumentMenus::tr("Zoom &in"), QKeySequence::ZoomIn);
    // On many keyboards "+" is Shift and "=": the key comes with the Shift or without it.
    m.kZoomIn->setShortcuts(m.kZoomIn->shortcuts()
                            << QKeySequence("Ctrl+Shift++") << QKeySequence("Ctrl+="));
    m.kZoomOut =
        addMenuItem(m.kZoom, "kZoomOut", DocumentMenus::tr("Zoom &out"), QKeySequence::ZoomOut);
    m.kZoomNormal = addMenuItem(m.kZoom, "kZoomNormal", DocumentMenus::tr("&Normal size"),
                                QKeySequence("Ctrl+0"));

    m.Test1 = later(title(owner, "Test1", DocumentMenus::tr("&Test")));

    m.kGoToLine = new QAction(DocumentMenus::tr("Go to &line ..."), owner);
    m.kGoToLine->setObjectName("kGoToLine");
    m.kGoToLine->setShortcuts({QKeySequence("Ctrl+G"), QKeySequence("Ctrl+L")});
    m.kMatchingTag = new QAction(DocumentMenus::tr("&Matching tag"), owner);
    m.kMatchingTag->setObjectName("kMatchingTag");
    m.kMatchingTag->setShortcut(QKeySequence("Ctrl+M"));
    m.kHeadings = new QAction(DocumentMenus::tr("Headings\u2026"), owner);
    m.kHeadings->setObjectName("kHeadings");
    // The Go menu is filled as it opens; the keys work in the document window all the same.
    for (QAction *go : m.goEntries()) {
        // The default context, the whole window, would let the keys act wherever the focus is in
        // it; this one asks for the focus in owner or a child of it. An action's shortcut works
        // only once the action is added to a widget, hence addAction(). goEntries() reads the
        // three members, so the loop has to come after they are set.
        go->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        owner->addAction(go);
    }

    // The context menu has actions of its own, so enabling or connecting Cut1 does nothing for
    // Cut2. They get no keys: one shortcut on two enabled actions in the same window is ambiguous
    // to Qt, and neither would be triggered.
    m.PopupMenu1 = new QMenu(owner);
    m.PopupMenu1->setObjectName("PopupMenu1");
    m.Cut2 = addMenuItem(m.PopupMenu1, "Cut2", DocumentMenus::tr("Cu&t"));
    m.Copy2 = addMenuItem(m.PopupMenu1, "Copy2", DocumentMenus::tr("&Copy"));
    m.Paste2 = addMenuItem(m.PopupMenu1, "Paste2", DocumentMenus::tr("&Paste"));
    m.PopupMenu1->addSeparator();
    return m;
}

// Left to right as they stand in a menu bar. Real menus are given by their menuAction(), so that
// they mix with the plain titles in one list.
QList<QAction *> DocumentMenus::leadingEntries() const
{
    return {file->menuAction(),
            edit->menuAction(),
            kType1,
            kcolorbar,
            kISOmenu,
            Code1,
            kfakeImage,
            Table1,
            Frames1,
            script->menuAction(),
            options->menuAction()};
}

QList<QAction *> DocumentMenus::trailingEntries() const
{
    return {Test1};
}

QList<QAction *> DocumentMenus::goEntries() const
{
    return {kGoToLine, kMatchingTag, kHeadings};
}

// Returns true only for the call that made the items, which tells the caller when to connect them;
// connecting on each call would run a command several times per click.
bool DocumentMenus::makeEncodingItems()
{
    // kReloadAs doubles as the mark that the items exist, so it must be null until this has run.
    if (kReloadAs)
        return false;
    kReloadAs = addSubMenu(kEncoding, "kReloadAs", tr("Reload as"));
    kConvertTo = addSubMenu(kEncoding, "kConvertTo", tr("Convert to"));
    // Reloading is a one-time command and shows no check mark, while "Convert to" can mark one
    // encoding.
    reloadAsItems = addEncodingItems(kReloadAs, false);
    convertToItems = addEncodingItems(kConvertTo, true);
    return true;
}
