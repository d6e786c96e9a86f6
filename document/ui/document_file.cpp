// A document window's file: loading and reloading it, recovering its text, saving it, and
// telling of changes another program made to it.

#include "document/core/file_io.h"
#include "document/core/load_cost.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "shared/core/file_filters.h"
#include "shared/core/translate.h"
#include "shared/ui/user_dialogs.h"

#include <QCoreApplication>
#include <QLocale>
#include <new>

using kivet::fillIn;
using kivet::translate;

bool TkEdit::LoadDocument(const std::string &path, ImportMode mode,
                          std::optional<kivet::Encoding> as)
{
    // Stamped before reading: a change made meanwhile is then told rather than missed.
    const kivet::FileStamp stamp = kivet::fileStamp(path);
    std::string reason;
    bool loaded = false;
    kivet::FileFormat format;
    // A file the computer cannot hold is refused before anything is allocated, and one whose
    // text would not fit in the memory that is free before the editor gets it; running out of
    // memory anyway is reported, and the other documents stay open.
    try {
        const std::uint64_t available = kivet::availableMemory();
        const std::uint64_t largest = kivet::largestDocumentSize();
        // The size is told first: it is the reason that holds on any day.
        const auto size = static_cast<std::uint64_t>(std::max<std::int64_t>(stamp.size, 0));
        std::optional<std::string> refusal =
            size > largest ? std::nullopt
                           : kivet::loadRefusal(kivet::leastLoadCost(size), available);
        const auto bytes = refusal ? std::nullopt : kivet::readFileBytes(path, &reason, largest);
        if (bytes) {
            // Text is read as the user says, or else as Open reads it (a file that changed
            // since it was found to read that way too); RTF names its own code page inside.
            const std::optional<kivet::RecognisedFile> asked =
                as ? kivet::readFileAs(*bytes, *as) : std::nullopt;
            const kivet::RecognisedFile file = mode == ImportMode::RichText
                                                   ? kivet::RecognisedFile{{}, *bytes}
                                               : asked ? *asked
                                                       : kivet::recogniseFile(*bytes);
            format = file.format;
            refusal = kivet::loadRefusal(
                kivet::loadCost(bytes->size(), kivet::measureText(file.text, format.encoding)),
                available);
            loaded = !refusal && loadText(file.text, format.encoding, mode != ImportMode::None);
            if (!refusal && !loaded)
                reason = translate("DocumentFile", "The editor cannot hold its text.");
        }
        if (refusal)
            reason = *refusal;
        if (loaded && mode == ImportMode::None)
            m_disk.holds(stamp, *bytes);
    } catch (const std::bad_alloc &) {
        reason = translate("DocumentFile", "There is not enough memory to open it.");
    }
    if (!loaded) {
        startNewPage();
        dialogs().reportError(
            mode == ImportMode::RichText
                ? translate("DocumentFile", "Failed to Load Stream")
                : fillIn(translate("DocumentFile", "Cannot open file %1\r\n%2"), {path, reason}));
        return false;
    }
    if (mode != ImportMode::None)
        m_disk.forget();
    setFileFormat(format);
    m_docFileName = mode == ImportMode::None ? path : kUntitled;
    m_openedPath = path;
    updateCaption();
    SetMargins();
    return true;
}

void TkEdit::takePageFormat(const kivet::PageFormat &format)
{
    m_editor->setLineBreak(format.lineBreak);
    m_mixedBreaks = false;
    setFileFormat({format.encoding});
}

void TkEdit::startNewPage()
{
    const kivet::NewPage page =
        kivet::newPage(m_host.runSettings().newPages, QLocale::system().name().toStdString());
    loadText(page.text, page.format.encoding, false);
    setFileFormat({page.format.encoding});
}

bool TkEdit::loadText(std::string_view text, kivet::Encoding encoding, bool import)
{
    if (!m_editor->loadBytes(text, encoding))
        return false;
    m_mixedBreaks = kivet::hasMixedLineBreaks(text);
    const auto length = static_cast<std::size_t>(m_editor->length());
    showWrapped(m_chosenWrap.value_or(import || length <= kivet::kLongestWrappedPage));
    return true;
}

void TkEdit::forgetFileName()
{
    m_disk.forget();
    m_docFileName = kUntitled;
    updateCaption();
}

void TkEdit::recover(const kivet::RecoveryCopy &copy)
{
    const std::string &fileName = copy.fileName;
    if (!loadText(copy.text, copy.format.encoding, false))
        return;
    setFileFormat(copy.format);
    m_editor->startHistoryHere();
    m_editor->setModified(true);
    m_docFileName = fileName;
    m_openedPath = fileName == kUntitled ? "" : fileName;
    if (fileName == kUntitled)
        m_disk.forget();
    else if (copy.basedOn)
        m_disk.holds(*copy.basedOn);
    else
        m_disk.holdsUnknownVersion();
    updateCaption();
    SetMargins();
}

kivet::RecoveryCopy TkEdit::recoveryCopy() const
{
    return {m_docFileName, text(), fileFormat(), m_disk.held()};
}

void TkEdit::Save1Click()
{
    save();
}

bool TkEdit::save()
{
    if (m_docFileName == kUntitled) {
        Saveas1Click();
        return !isModified() && m_docFileName != kUntitled;
    }
    if (m_disk.overwritesOther(kivet::fileStamp(m_docFileName), fileReader()) &&
        dialogs().confirm(
            fillIn(translate("DocumentFile", "The file %1 was changed by another program since it "
                                             "was opened or saved here.\r\nSave over it and lose "
                                             "that program's changes?"),
                   {m_docFileName}),
            false) != Answer::Yes) {
        return false;
    }
    const std::string bytes = kivet::fileBytes(text(), fileFormat());
    std::string reason;
    if (!kivet::writeFileAtomically(m_docFileName, bytes, &reason)) {
        dialogs().reportError(
            reason.empty()
                ? fillIn(translate("DocumentFile", "Cannot create file %1"), {m_docFileName})
                : fillIn(translate("DocumentFile", "Cannot create file %1\r\n%2"),
                         {m_docFileName, reason}));
        return false;
    }
    m_disk.holds(kivet::fileStamp(m_docFileName), bytes);
    m_editor->setModified(false);
    return true;
}

kivet::ReadFile TkEdit::fileReader() const
{
    return [path = m_docFileName] {
        return kivet::readFileBytes(path);
    };
}

void TkEdit::Saveas1Click()
{
    const bool htm = m_host.runSettings().DocExtension;
    FileRequest request;
    request.title = QCoreApplication::translate("DocumentFile", "Save as");
    request.filters = std::string(kivet::documentFilters(htm));
    request.defaultExtension = QString::fromUtf8(kivet::documentExtension(htm).data());
    // A new page is proposed under the name its tab shows, in the user's language.
    request.fileName = m_docFileName == kUntitled ? caption().toStdString() : m_docFileName;
    const auto chosen = dialogs().chooseFileToSave(request);
    if (!chosen)
        return;
    m_docFileName = *chosen;
    // The dialog has asked about replacing what is there.
    m_disk.holds(kivet::fileStamp(m_docFileName), {});
    updateCaption();
    if (save())
        m_openedPath = m_docFileName;
}

void TkEdit::checkDiskCopy()
{
    // A command waiting for the user, this check's own question included, would find another
    // text when it goes on.
    if (m_textHolds.held())
        return;
    const std::string &path = m_docFileName;
    switch (m_disk.unnoticedChange(kivet::fileStamp(path), fileReader())) {
    case kivet::DiskCopy::Change::None:
        return;
    case kivet::DiskCopy::Change::Deleted:
        dialogs().inform(
            fillIn(translate("DocumentFile", "The file %1 was deleted or moved by "
                                             "another program.\r\nSave writes it again."),
                   {path}));
        return;
    case kivet::DiskCopy::Change::Changed:
        if (isModified()) {
            dialogs().inform(fillIn(translate("DocumentFile",
                                              "The file %1 was changed by another program.\r\nYour "
                                              "changes here are kept; Save asks before it writes "
                                              "over that program's version."),
                                    {path}));
        } else if (dialogs().confirm(
                       fillIn(translate("DocumentFile", "The file %1 was changed by another "
                                                        "program. Reload it?"),
                              {path}),
                       false) == Answer::Yes) {
            reload();
        }
        return;
    }
}

void TkEdit::reloadAs(kivet::Encoding encoding)
{
    if (m_docFileName == kUntitled)
        return;
    const std::string name(kivet::encodingName(encoding));
    // The text stays until the file is known to read in that encoding.
    std::string reason;
    const auto bytes = kivet::readFileBytes(m_docFileName, &reason, kivet::largestDocumentSize());
    if (!bytes) {
        dialogs().reportError(
            reason.empty()
                ? fillIn(translate("DocumentFile", "Cannot open file %1"), {m_docFileName})
                : fillIn(translate("DocumentFile", "Cannot open file %1\r\n%2"),
                         {m_docFileName, reason}));
        return;
    }
    if (!kivet::readFileAs(*bytes, encoding)) {
        dialogs().inform(
            fillIn(translate("TkEdit", "The file %1 is not valid %2; the document stays as it is."),
                   {m_docFileName, name}));
        return;
    }
    if (isModified() && dialogs().confirm(fillIn(translate("TkEdit", "Reload %1 as %2 and lose the "
                                                                     "changes made here?"),
                                                 {m_docFileName, name}),
                                          false) != Answer::Yes)
        return;
    reload(encoding);
}

// The caret and the view stay where they were, as far as the new text reaches.
void TkEdit::reload(std::optional<kivet::Encoding> as)
{
    const int caret = SelStart();
    const int top = m_editor->firstVisibleLine();
    if (!LoadDocument(m_docFileName, ImportMode::None, as)) {
        // The window holds the template now; it must not be saved over the file.
        forgetFileName();
        m_openedPath.clear();
        return;
    }
    setSelStart(caret);
    m_editor->setFirstVisibleLine(top);
}
