/*
 * Builds a bar that browses folders, previews a picked picture and writes an image tag for it into
 * the active document. A chosen place, a tree row or a saved page's folder leads to listFolder,
 * which asks the lister for names; the answer fills the file list, and FileListBox1Change turns
 * the selected row into a preview and two size captions. kPasteImgClick reads those captions back
 * from the labels. Rows of the file list and entries of m_pictures must stay in step, since a row
 * number is the index of its name's bytes.
 */
#include "imagebar/ui/image_panel.h"

#include "document/core/charset.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "imagebar/core/drive_places.h"
#include "imagebar/core/image_bar_layout.h"
#include "imagebar/core/image_tag.h"
#include "imagebar/ui/picture_preview.h"
#include "shared/ui/bar_widgets.h"
#include "shared/ui/file_names_qt.h"
#include "shared/ui/palette_icon.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStorageInfo>
#include <QStringListModel>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <filesystem>
#include <optional>

namespace {

std::vector<std::string> mountedPlaces()
{
    std::vector<kivet::MountedVolume> volumes;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            volumes.push_back({volume.rootPath().toStdString(), volume.device().toStdString(),
                               volume.fileSystemType().toStdString()});
    }
    return kivet::drivePlaces(volumes, QDir::homePath().toStdString());
}

// The folder of a saved page, as the system's bytes; nullopt for a page without a file.
std::optional<std::string> pageFolderOf(const TkEdit *document)
{
    if (!document || document->DocFileName() == TkEdit::kUntitled)
        return std::nullopt;
    std::error_code error;
    // A relative document name is resolved against the working directory: "page.html" in /home/a
    // gives the folder /home/a. With the error code, a failure to resolve it yields nullopt
    // instead of an exception.
    const std::filesystem::path page = std::filesystem::absolute(document->DocFileName(), error);
    if (error)
        return std::nullopt;
    return page.parent_path().string();
}

} // namespace

QString ImagePanel::pathPrompt()
{
    return tr(kivet::kImagePathPrompt.data());
}

ImagePanel::ImagePanel(std::function<TkEdit *()> activeDocument, QWidget *parent)
    : QWidget(parent), m_activeDocument(std::move(activeDocument)),
      m_startFolder(QDir::currentPath()), m_drives(new QComboBox(this)),
      m_directories(new QTreeView(this)), m_files(new QListView(this)),
      m_preview(new PicturePreview(this)), m_labelWide(new QLabel("width=", this)),
      m_labelHigh(new QLabel("height=", this)), m_path(new QLineEdit(pathPrompt(), this)),
      m_scale(new QCheckBox(tr("Scale image"), this)),
      m_paste(new QPushButton(tr("paste <img>"), this)),
      m_close(makeCloseButton(this, "kImgClose", tr("Close bar"))),
      m_fileNames(new QStringListModel(this))
{
    setObjectName("kImagePanel");
    setFont(QFont("MS Sans Serif", 8));
    setAutoFillBackground(true);
    m_drives->setObjectName("DriveComboBox1");
    m_drives->setAccessibleName(tr("Place"));
    m_directories->setObjectName("DirectoryListBox1");
    m_directories->setAccessibleName(tr("Folders"));
    m_directories->setHeaderHidden(true);
    m_files->setObjectName("FileListBox1");
    m_files->setAccessibleName(tr("Pictures"));
    m_files->setToolTip(tr("Double click file name to display image"));
    m_files->setSelectionMode(QAbstractItemView::SingleSelection);
    // Equal row heights and layout in batches keep the window responsive with a very long list.
    m_files->setUniformItemSizes(true);
    m_files->setLayoutMode(QListView::Batched);
    m_labelWide->setObjectName("LabelWide");
    m_labelHigh->setObjectName("LabelHigh");
    m_path->setObjectName("kImgPath");
    m_path->setToolTip(tr("Add image path to <img...> tag"));
    m_scale->setObjectName("kImgScale");
    m_scale->setToolTip(tr("Scale image to display box"));
    m_paste->setObjectName("kPasteImg");
    m_paste->setToolTip(tr("Paste <img..> tag at cursor position in html document"));
    m_paste->setIcon(paletteIcon("image"));

    // activated fires only when the user picks an entry, so setCurrentText in showFolder does not
    // come back here and start a second showFolder.
    connect(m_drives, &QComboBox::activated, this, &ImagePanel::DriveComboBox1Change);
    connect(m_scale, &QCheckBox::clicked, this, &ImagePanel::kImgScaleClick);
    connect(m_paste, &QPushButton::clicked, this, &ImagePanel::kPasteImgClick);
    connect(m_close, &QToolButton::clicked, this, &ImagePanel::closeRequested);
    connect(m_preview, &PicturePreview::loadingFinished, this, [this] { m_busy.reset(); });
    hide();
}

// The folder model starts its own thread and watcher: only a bar that is opened needs it.
void ImagePanel::buildBrowsers()
{
    // showFolder calls this method, and this method ends by calling showFolder. The model pointer
    // is set before that last call, so the inner call returns here at once.
    if (m_folderModel)
        return;
    for (const std::string &place : mountedPlaces())
        m_drives->addItem(QString::fromStdString(place));

    m_folderModel = new QFileSystemModel(this);
    m_folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folderModel->setReadOnly(true);
    m_directories->setModel(m_folderModel);
    for (int column = 1; column < m_folderModel->columnCount(); ++column)
        m_directories->hideColumn(column);
    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(m_directories->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ImagePanel::DirectoryListBox1Change);
    // The model reads folders in the background and sorts a folder's rows a moment after it
    // has read them: the chosen folder has its final row only then.
    connect(m_folderModel, &QFileSystemModel::directoryLoaded, this, [this](const QString &path) {
        // Only the load of the parent matters: with m_reveal "/home/a/pics" the scroll waits for
        // "/home/a".
        if (m_reveal.isEmpty() || QFileInfo(m_reveal).absolutePath() != path)
            return;
        QTimer::singleShot(100, this, [this, folder = m_reveal] {
            m_directories->scrollTo(m_folderModel->index(folder),
                                    QAbstractItemView::PositionAtCenter);
        });
        // Cleared after one use, so later loads do not pull the tree away from where the user has
        // scrolled it.
        m_reveal.clear();
    });

    m_files->setModel(m_fileNames);
    m_files->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_files->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ImagePanel::FileListBox1Change);
    connect(&m_lister, &FolderLister::listed, this, [this](const std::vector<std::string> &names) {
        // The bytes are stored before the rows appear, so a row never points past its name.
        // Setting the list resets the model, which drops the selection without a selectionChanged
        // signal; the direct call below therefore brings the preview and captions up to date.
        m_pictures = names;
        QStringList shown;
        for (const std::string &name : names)
            shown << shownFileName(name);
        m_fileNames->setStringList(shown);
        FileListBox1Change();
    });
    showFolder(m_startFolder);
}

void ImagePanel::open(int clientWidth, int clientHeight)
{
    buildBrowsers();
    // A saved page's pictures are most likely beside it; the bar keeps its own place while
    // it serves pages of that folder.
    if (const auto pageFolder = pageFolderOf(m_activeDocument());
        pageFolder && *pageFolder != m_pageFolder) {
        m_pageFolder = *pageFolder;
        showFolder(QFile::decodeName(QByteArray::fromStdString(m_pageFolder)));
    }
    // The drive list's preferred height serves as the least height for one-line controls.
    const kivet::ImageBarLayout l =
        kivet::imageBarLayout(clientWidth, clientHeight, m_drives->sizeHint().height());
    setFixedHeight(l.panel.height);
    placeWidget(m_drives, l.drives);
    placeWidget(m_directories, l.directories);
    placeWidget(m_files, l.files);
    placeWidget(m_preview, l.preview);
    placeWidget(m_labelWide, l.labelWide);
    placeWidget(m_labelHigh, l.labelHigh);
    placeWidget(m_path, l.path);
    placeWidget(m_scale, l.scale);
    placeWidget(m_paste, l.paste);
    placeWidget(m_close, l.close);
    fitCaption(m_scale, font());
    fitCaption(m_paste, font());
    show();
    clearPreview();
}

void ImagePanel::closeBar()
{
    hide();
    clearPreview();
}

void ImagePanel::clearPreview()
{
    m_preview->setImageName("");
    m_labelWide->setText("width=");
    m_labelHigh->setText("height=");
}

void ImagePanel::DriveComboBox1Change()
{
    showFolder(m_drives->currentText());
}

void ImagePanel::showFolder(const QString &path)
{
    buildBrowsers();
    std::vector<std::string> places;
    // The places are read back from the drive list, so the index from placeOf is also its row
    // there. With "/" and "/media/usb" listed, "/media/usb/pics" selects "/media/usb".
    for (int i = 0; i < m_drives->count(); ++i)
        places.push_back(m_drives->itemText(i).toStdString());
    const QString place =
        m_drives->itemText(static_cast<int>(kivet::placeOf(places, path.toStdString())));
    m_drives->setCurrentText(place);
    m_folderModel->setRootPath(place);
    m_directories->setRootIndex(m_folderModel->index(place));
    const QModelIndex target = m_folderModel->index(path);
    for (QModelIndex up = target.parent(); up.isValid(); up = up.parent())
        m_directories->expand(up);
    // A changed current row runs DirectoryListBox1Change, which already lists that folder. A path
    // the model does not know falls back to the row of its place.
    m_directories->setCurrentIndex(target.isValid() ? target : m_folderModel->index(place));
    m_reveal = target.isValid() ? path : QString();
    m_directories->scrollTo(m_directories->currentIndex(), QAbstractItemView::PositionAtCenter);
    // Does nothing when the selection above has already listed this path; it is needed when the
    // current row did not change or fell back to the place.
    listFolder(path);
}

void ImagePanel::DirectoryListBox1Change()
{
    listFolder(m_folderModel->filePath(m_directories->currentIndex()));
}

void ImagePanel::listFolder(const QString &path)
{
    // An empty path comes from an invalid tree index. The test for the same folder stops a second
    // listing when showFolder and the tree's signal both ask for it.
    if (path.isEmpty() || path == m_listedFolder)
        return;
    m_listedFolder = path;
    // The folder tree shows names as text; the folder is read by its bytes.
    m_listedBytes = fileBytesOf(path);
    // The old names go at once, so no row of the former folder can be joined to the new folder's
    // path while the lister is still reading.
    m_pictures.clear();
    m_fileNames->setStringList({});
    m_lister.list(m_listedBytes);
    FileListBox1Change();
}

QString ImagePanel::folder() const
{
    return m_listedFolder;
}

bool ImagePanel::filesListed() const
{
    // Before the browsers are built nothing is listed. A superseded listing still counts as busy
    // until its result arrives, even though that result is dropped.
    return m_folderModel && !m_lister.busy();
}

void ImagePanel::FileListBox1Change()
{
    const QModelIndexList chosen = m_files->selectionModel()->selectedIndexes();
    // Without a selection the row is one past the last picture, so the path below stays empty and
    // the preview is cleared. The slash test turns "/" and "a.png" into "/a.png", not "//a.png".
    const auto row =
        chosen.isEmpty() ? m_pictures.size() : static_cast<size_t>(chosen.first().row());
    const std::string path =
        row < m_pictures.size()
            ? m_listedBytes + (m_listedBytes.ends_with('/') ? "" : "/") + m_pictures[row]
            : std::string();
    // The busy cursor goes up before the load begins and is kept if one is already showing. It
    // comes down below when nothing is loading, otherwise on loadingFinished.
    if (!path.empty() && !m_busy)
        m_busy.emplace();
    m_preview->setImageName(path);
    if (!m_preview->loading())
        m_busy.reset();
    const auto size = m_preview->pictureSize();
    m_labelWide->setText(QString::fromStdString(
        kivet::widthCaption(size ? std::optional(size->width()) : std::nullopt)));
    m_labelHigh->setText(QString::fromStdString(
        kivet::heightCaption(size ? std::optional(size->height()) : std::nullopt)));
}

void ImagePanel::kImgScaleClick()
{
    m_preview->setStretchRatio(m_scale->isChecked());
}

void ImagePanel::kPasteImgClick()
{
    TkEdit *document = m_activeDocument();
    if (!document)
        return;
    const std::string file = m_preview->imageName();
    if (file.empty()) {
        QApplication::beep();
        return;
    }
    // The prompt, in whatever language it is shown, adds no path.
    const std::string pathText = m_path->text() == pathPrompt()
                                     ? std::string(kivet::kImagePathPrompt)
                                     : m_path->text().toStdString();
    // The captions go into the tag exactly as shown, for example "width=120".
    const std::string wide = m_labelWide->text().toStdString();
    const std::string high = m_labelHigh->text().toStdString();
    const auto pageFolder = pageFolderOf(document);
    // A saved page gets a src relative to its folder unless a path was typed; an untitled page has
    // no folder to start from, so only the bare file name follows the typed path.
    const std::string tag = pageFolder
                                ? kivet::imageTagFromPage(file, *pageFolder, pathText, wide, high)
                                : kivet::imageTag(kivet::fileNamePart(file), pathText, wide, high);
    document->editor()->setFocus();
    document->ReplaceSelection(kivet::utf8ToCp1252(tag));
}
