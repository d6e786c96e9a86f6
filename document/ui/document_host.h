#pragma once

// What a document window asks of the window that holds it: the run's settings and dialogs, the
// recent-files list, the tool bar, and the File commands that open other documents.

#include "shared/core/program_files.h"
#include "shared/core/run_settings.h"

#include <array>
#include <string>

class QAction;
class QMenu;
class PagePrinter;
class TkEdit;
class UserDialogs;

class DocumentHost
{
public:
    virtual UserDialogs &dialogs() = 0;
    virtual kivet::RunSettings &runSettings() = 0;
    // Where the settings, the dictionaries, the user's words and recovery copies live.
    virtual const kivet::ProgramFiles &files() const = 0;
    // Gives a new document window the subsystems' tag bars and commands.
    virtual void furnish(TkEdit &document) = 0;
    // The height of the area that holds the documents; tag bars take a share of it.
    virtual int clientHeight() const = 0;
    virtual void reapplyToolbarPosition() = 0;
    // The one printer of the run: Print and Print setup of every document share its settings.
    virtual PagePrinter &printer() = 0;
    // The main window's image bar: its open-or-close command; showing it once the document has
    // put its own bars away; hiding it without the closing steps when a tag bar takes its
    // place or a document closes.
    virtual void kImageBarClick() = 0;
    virtual void openImageBar() = 0;
    virtual void hideImageBar() = 0;
    // Puts file at the top of the recent-files list.
    virtual void rebuildHistory(const std::string &file) = 0;
    // Shows the list in a new document window's File menu.
    virtual void mirrorHistory(QMenu *fileMenu, const std::array<QAction *, 8> &items,
                               QAction *separator) = 0;

    // The text's zoom in every document (kept within the control's bounds), and in the settings.
    virtual void setZoom(int zoom) = 0;
    // A passing note in the status line (UTF-8), where no box is called for.
    virtual void showNote(const std::string &text) = 0;

    // The main window's settings commands, which a document's Options, Settings also offers.
    virtual void Browser1Click() = 0;
    virtual void FontsetupClick() = 0;
    virtual void kCustomTagsClick() = 0;
    virtual void kPrefsMenuClick() = 0;

    virtual TkEdit *New1Click() = 0;
    virtual void Open1Click() = 0;
    virtual void kImportTableClick() = 0;
    virtual void kimportRTFClick() = 0;
    virtual void Exit1Click() = 0;

protected:
    ~DocumentHost() = default;
};
