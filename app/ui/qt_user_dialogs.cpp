/*
 * Puts the program's messages and questions to the user in Qt dialogs that share one parent
 * widget. File requests go through runFileDialog(), which sets up the dialog and hands an accepted
 * one to chosenFile(), so that the name comes back as the bytes on the disk rather than as
 * displayed text. Messages go through showMessage(), and the print and font dialogs are built
 * afresh for each call. The spelling dialog alone outlives a call: it is kept from the first
 * question until endSpelling().
 */
#include "app/ui/qt_user_dialogs.h"

#include "app/ui/font_dialog.h"
#include "app/ui/spell_dialog.h"
#include "document/core/file_io.h"
#include "shared/core/file_filters.h"
#include "shared/ui/file_names_qt.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QUrl>

namespace {

// A native dialog names the file by its address, which keeps its bytes; Qt's own dialog only
// by its text, whose unreadable bytes are then looked up on the disk.
std::string chosenFile(const QFileDialog &dialog, const std::string &preset)
{
    // The list must not be empty here; runFileDialog() checks that before it calls.
    const QString shown = dialog.selectedFiles().first();
    // A preset name left as it was is returned byte for byte, with no conversion back from text.
    // As the disk is not asked, this also holds for a save name that does not exist yet.
    if (!preset.empty() && shownFileName(preset) == shown)
        return preset;
    const QList<QUrl> urls = dialog.selectedUrls();
    if (!urls.isEmpty() && urls.first().isLocalFile()) {
        const std::string bytes = localFileBytes(urls.first());
        // The address counts only if it leads to an existing file. A new name typed for saving
        // falls through to the conversion from text below.
        if (kivet::fileExists(bytes))
            return bytes;
    }
    return fileBytesOf(shown);
}

// Qt's own dialog looks a chosen file up by its text, which misses a name that is not UTF-8:
// such a file is looked up by its bytes.
class FileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        // Saving uses the AnyFile mode, so it always takes the ordinary path below. The short cut
        // needs one name with a replacement character in it, and bytes that do lead to a file.
        if (fileMode() == ExistingFile && files.size() == 1 &&
            files.first().contains(QChar::ReplacementCharacter) &&
            kivet::fileExists(fileBytesOf(files.first()))) {
            // Closes the dialog as accepted while stepping over QFileDialog::accept(), whose own
            // check would report the file as missing.
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

std::optional<std::string> runFileDialog(QWidget *parent, const FileRequest &request,
                                         QFileDialog::AcceptMode mode)
{
    FileDialog dialog(parent, request.title);
    dialog.setAcceptMode(mode);
    // AnyFile lets the user name a file that does not exist yet. FileDialog::accept() also reads
    // this mode to tell opening from saving.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // The desktop's native dialog stays allowed, so chosenFile() has to cope with both kinds.
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
    dialog.setNameFilter(qtNameFilters(request.filters));
    dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.fileName.empty())
        dialog.selectFile(shownFileName(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return chosenFile(dialog, request.fileName);
}

} // namespace

QtUserDialogs::QtUserDialogs(QWidget *parent) : m_parent(parent) {}

// Defined here because the header only declares TSpellDlg, and the unique_ptr needs the complete
// type to delete it.
QtUserDialogs::~QtUserDialogs() = default;

QString messageText(const std::string &text)
{
    return QString::fromStdString(text).replace("\r\n", "\n");
}

// Builds one entry per filter: the description "Web pages" with the pattern "*.htm;*.html" becomes
// "Web pages (*.htm *.html)". Qt separates patterns by spaces and entries by ";;".
QString qtNameFilters(const std::string &filters)
{
    QStringList list;
    for (const auto &filter : kivet::parseFileFilters(filters)) {
        QString patterns = QString::fromStdString(filter.pattern).replace(';', ' ');
        // As a wildcard "*.*" asks for a dot and would leave out a name such as "Makefile".
        if (patterns == "*.*")
            patterns = "*";
        const QString description = QString::fromStdString(filter.description);
        // "Tab delimited text (*.txt)" shows its pattern already.
        const QString shown = " (" + patterns + ")";
        list << (description.endsWith(shown) ? description : description + shown);
    }
    return list.join(";;");
}

// Messages hold paths and document text, which must never be taken for formatted text.
QMessageBox::StandardButton showMessage(QWidget *parent, QMessageBox::Icon icon,
                                        const QString &caption, const std::string &text,
                                        QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, messageText(text), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void QtUserDialogs::inform(const std::string &text)
{
    showMessage(m_parent, QMessageBox::Information,
                QCoreApplication::translate("UserDialogs", "Information"), text, QMessageBox::Ok);
}

void QtUserDialogs::reportError(const std::string &text)
{
    showMessage(m_parent, QMessageBox::Critical,
                QCoreApplication::translate("UserDialogs", "Error"), text, QMessageBox::Ok);
}

Answer QtUserDialogs::confirm(const std::string &text, bool withCancel)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    switch (showMessage(m_parent, QMessageBox::Question,
                        QCoreApplication::translate("UserDialogs", "Confirm"), text, buttons)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Closing the box without a choice never counts as Yes: it is Cancel where that was offered,
    // else No.
    default:
        return withCancel ? Answer::Cancel : Answer::No;
    }
}

std::optional<std::string> QtUserDialogs::chooseFileToOpen(const FileRequest &request)
{
    return runFileDialog(m_parent, request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtUserDialogs::chooseFileToSave(const FileRequest &request)
{
    return runFileDialog(m_parent, request, QFileDialog::AcceptSave);
}

std::optional<kivet::ScreenFont> QtUserDialogs::chooseFont(const kivet::ScreenFont &current)
{
    FontDialog dialog(current, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenFont();
}

bool QtUserDialogs::choosePrinter(QPrinter &printer)
{
    // The dialog works on the caller's printer itself, so accepted choices are already in it when
    // this returns true.
    QPrintDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtUserDialogs::previewPrint(QPrinter &printer, const std::function<void(QPrinter &)> &paint)
{
    QPrintPreviewDialog dialog(&printer, m_parent);
    // Qt asks for the pages again whenever the preview has to be rebuilt, so paint may run several
    // times. Capturing it by reference is enough because exec() returns only after the preview is
    // closed.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&paint](QPrinter *shown) { paint(*shown); });
    dialog.exec();
}

bool QtUserDialogs::setUpPrinter(QPrinter &printer)
{
    QPageSetupDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

SpellAnswer QtUserDialogs::askSpelling(const SpellQuestion &question)
{
    // One dialog serves the whole check, so it keeps its place on the screen from word to word.
    if (!m_spellDialog)
        m_spellDialog = std::make_unique<TSpellDlg>(m_parent);
    return m_spellDialog->ask(question);
}

void QtUserDialogs::endSpelling()
{
    // The next askSpelling() builds a new dialog. ask() must have returned before this, as it
    // still uses the dialog's members after its wait.
    m_spellDialog.reset();
}
