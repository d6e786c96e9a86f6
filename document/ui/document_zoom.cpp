/*
 * Routes zoom menu commands and the editor's own zoom changes to the host's one shared setting,
 * which a new window's editor starts from.
 */
#include "document/ui/document_zoom.h"

#include "document/ui/document_window.h"
#include "document/ui/editor.h"

#include <QAction>

DocumentZoom::DocumentZoom(TkEdit *window) : QObject(window)
{
    DocumentHost &host = window->host();
    KEditor *editor = window->editor();
    editor->setZoom(host.runSettings().zoom);
    const DocumentMenus &menus = window->menus();
    connect(menus.kZoomIn, &QAction::triggered, this,
            [&host] { host.setZoom(host.runSettings().zoom + 1); });
    connect(menus.kZoomOut, &QAction::triggered, this,
            [&host] { host.setZoom(host.runSettings().zoom - 1); });
    connect(menus.kZoomNormal, &QAction::triggered, this, [&host] { host.setZoom(0); });
    connect(editor, &KEditor::zoomChanged, this, [&host](int zoom) {
        // A zoom equal to the setting stops here, so it is not sent round again; Ctrl+wheel from 2
        // to 3 passes 3 on.
        if (zoom != host.runSettings().zoom)
            host.setZoom(zoom);
    });
}
