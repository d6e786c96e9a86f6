#include "document/ui/document_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace {

QAction *item(QMenu *menu, const char *name, const char *caption, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

QMenu *menu(QWidget *owner, const char *name, const char *caption)
{
    auto *m = new QMenu(caption, owner);
    m->setObjectName(name);
    m->menuAction()->setObjectName(QString(name) + "Menu");
    return m;
}

QAction *title(QWidget *owner, const char *name, const char *caption)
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

} // namespace

DocumentMenus buildDocumentMenus(QWidget *owner)
{
    DocumentMenus m;
    m.file = menu(owner, "File1", "&File");
    m.New1 = item(m.file, "New1", "&New", QKeySequence::New);
    m.Open1 = item(m.file, "Open1", "&Open ...", QKeySequence::Open);
    m.Save1 = item(m.file, "Save1", "&Save", QKeySequence::Save);
    m.Saveas1 = item(m.file, "Saveas1", "Save &as ...", QKeySequence("Ctrl+Shift+S"));
    m.Close1 = item(m.file, "Close1", "&Close", QKeySequence("Ctrl+W"));
    m.file->addSeparator();
    QMenu *import = m.file->addMenu("I&mport");
    import->setObjectName("kImport");
    m.kImportTable = item(import, "kImportTable", "&Tab delimited text to table");
    import->addSeparator();
    m.kimportRTF = item(import, "kimportRTF", "&Rich Text Format to html");
    m.file->addSeparator();
    m.Print1 = later(item(m.file, "Print1", "&Print", QKeySequence::Print));
    m.Printsetup1 = later(item(m.file, "Printsetup1", "P&rint setup ..."));
    m.file->addSeparator();
    for (int n = 0; n < 8; ++n) {
        const QByteArray name = "history" + QByteArray::number(n + 1);
        m.history[n] = item(m.file, name.constData(), "");
        m.history[n]->setVisible(false);
    }
    m.N2 = m.file->addSeparator();
    m.N2->setObjectName("N2");
    m.N2->setVisible(false);
    m.Exit1 = item(m.file, "Exit1", "E&xit", QKeySequence::Quit);

    m.edit = menu(owner, "Edit1", "&Edit");
    m.Undo1 = item(m.edit, "Undo1", "&Undo");
    m.edit->addSeparator();
    m.Cut1 = item(m.edit, "Cut1", "Cu&t", QKeySequence("Ctrl+X"));
    m.Copy1 = item(m.edit, "Copy1", "&Copy", QKeySequence("Ctrl+C"));
    m.Paste1 = item(m.edit, "Paste1", "&Paste", QKeySequence("Ctrl+V"));
    m.Delete1 = item(m.edit, "Delete1", "De&lete", QKeySequence("Ctrl+D"));
    m.edit->addSeparator();
    m.Selectall1 = item(m.edit, "Selectall1", "Select &all", QKeySequence("Ctrl+A"));

    m.kType1 = title(owner, "kType1", "Ty&pe");
    m.kcolorbar = title(owner, "kcolorbar", "Co&lor");
    m.kISOmenu = title(owner, "kISOmenu", "C&har");
    m.Code1 = title(owner, "Code1", "&Code");
    m.kfakeImage = later(title(owner, "kfakeImage", "&Image"));
    m.Table1 = title(owner, "Table1", "T&able");
    m.Frames1 = title(owner, "Frames1", "Fra&mes");
    m.script = menu(owner, "Script1", "Sc&ript");
    m.kForms = item(m.script, "kForms", "&Forms");

    m.options = menu(owner, "Options1", "&Options");
    m.kFind = later(item(m.options, "kFind", "&Find", QKeySequence::Find));
    m.kReplace = later(item(m.options, "kReplace", "&Replace", QKeySequence("Ctrl+H")));
    m.kspellCheck = later(item(m.options, "kspellCheck", "&Spell Check", QKeySequence("F7")));
    m.kUpdateStamp = item(m.options, "kUpdateStamp", "Updated Stamp");
    m.kUpdateComment = item(m.options, "kUpdateComment", "<!-- Updated -->");
    m.options->addSeparator();
    m.kMenuPasteTagOptions = m.options->addMenu("Paste <! tag options >");
    m.kMenuPasteTagOptions->setObjectName("kMenuPasteTagOptions");
    later(m.kMenuPasteTagOptions->menuAction());
    m.kmenuPasteMeta = later(item(m.options, "kmenuPasteMeta", "Paste <meta name= ...>"));

    m.Test1 = later(title(owner, "Test1", "&Test"));

    m.PopupMenu1 = new QMenu(owner);
    m.PopupMenu1->setObjectName("PopupMenu1");
    m.Cut2 = item(m.PopupMenu1, "Cut2", "Cu&t");
    m.Copy2 = item(m.PopupMenu1, "Copy2", "&Copy");
    m.Paste2 = item(m.PopupMenu1, "Paste2", "&Paste");
    m.PopupMenu1->addSeparator();
    return m;
}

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
