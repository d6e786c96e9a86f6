/*
 * Each method here forwards to the same method of the wrapped UserDialogs from inside held(),
 * which counts a TextHold up before the call and down once it returns, also when it throws.
 * TkEdit::checkDiskCopy() leaves at once while that count is above zero. A dialog method added
 * here has to go through held() too, or the file could be reloaded under the command that asked.
 */
#include "document/ui/document_dialogs.h"

void DocumentDialogs::inform(const std::string &text)
{
    held([&](UserDialogs &shown) { shown.inform(text); });
}

void DocumentDialogs::reportError(const std::string &text)
{
    held([&](UserDialogs &shown) { shown.reportError(text); });
}

Answer DocumentDialogs::confirm(const std::string &text, bool withCancel)
{
    return held([&](UserDialogs &shown) { return shown.confirm(text, withCancel); });
}

std::optional<std::string> DocumentDialogs::chooseFileToOpen(const FileRequest &request)
{
    return held([&](UserDialogs &shown) { return shown.chooseFileToOpen(request); });
}

std::optional<std::string> DocumentDialogs::chooseFileToSave(const FileRequest &request)
{
    return held([&](UserDialogs &shown) { return shown.chooseFileToSave(request); });
}

std::optional<kivet::ScreenFont> DocumentDialogs::chooseFont(const kivet::ScreenFont &current)
{
    return held([&](UserDialogs &shown) { return shown.chooseFont(current); });
}

bool DocumentDialogs::choosePrinter(QPrinter &printer)
{
    return held([&](UserDialogs &shown) { return shown.choosePrinter(printer); });
}

void DocumentDialogs::previewPrint(QPrinter &printer, const std::function<void(QPrinter &)> &paint)
{
    held([&](UserDialogs &shown) {
        shown.previewPrint(printer, paint);
        // held() hands back whatever its callable returns; this value is dropped, so the caller
        // learns nothing from it.
        return true;
    });
}

bool DocumentDialogs::setUpPrinter(QPrinter &printer)
{
    return held([&](UserDialogs &shown) { return shown.setUpPrinter(printer); });
}

SpellAnswer DocumentDialogs::askSpelling(const SpellQuestion &question)
{
    return held([&](UserDialogs &shown) { return shown.askSpelling(question); });
}

void DocumentDialogs::endSpelling()
{
    held([&](UserDialogs &shown) { shown.endSpelling(); });
}
