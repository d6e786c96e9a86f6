#pragma once

// kImagePanel, the main window's image bar: walks the disk, previews GIF, JPEG and PNG files
// and inserts an image tag with the picture's size into the active document.

#include "imagebar/ui/folder_lister.h"
#include "shared/ui/busy_cursor.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class PicturePreview;
class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStringListModel;
class QToolButton;
class QTreeView;
class TkEdit;

class ImagePanel : public QWidget
{
    Q_OBJECT

public:
    // activeDocument answers which document the tag goes into; none, and nothing is inserted.
    explicit ImagePanel(std::function<TkEdit *()> activeDocument, QWidget *parent = nullptr);

    // Lays the bar out for the client area's size and shows it with an empty preview. The
    // place, folder, path and check box stay from the last opening.
    void open(int clientWidth, int clientHeight);
    // Hides the bar and empties the preview and the size labels.
    void closeBar();

    void DriveComboBox1Change();
    void DirectoryListBox1Change();
    void FileListBox1Change();
    void kImgScaleClick();
    void kPasteImgClick();

    // The folder that the file list shows.
    QString folder() const;
    // Shows that folder in the tree and its pictures in the file list.
    void showFolder(const QString &path);
    // The file list has read the folder it shows.
    bool filesListed() const;

signals:
    void closeRequested();

private:
    // What the path field shows until a path is typed.
    static QString pathPrompt();
    void buildBrowsers();
    void listFolder(const QString &path);
    void clearPreview();

    std::function<TkEdit *()> m_activeDocument;
    QString m_startFolder;
    std::string m_pageFolder; // the saved page whose folder the bar last opened in
    QComboBox *m_drives;
    QTreeView *m_directories;
    QListView *m_files;
    PicturePreview *m_preview;
    QLabel *m_labelWide;
    QLabel *m_labelHigh;
    QLineEdit *m_path;
    QCheckBox *m_scale;
    QPushButton *m_paste;
    QToolButton *m_close;
    QFileSystemModel *m_folderModel = nullptr;
    QStringListModel *m_fileNames;
    FolderLister m_lister;
    QString m_listedFolder;
    // The same folder and its pictures as the system's bytes, in the order of the list.
    std::string m_listedBytes;
    std::vector<std::string> m_pictures;
    // The folder the tree scrolls to once the model has read the folder holding it.
    QString m_reveal;
    std::optional<BusyCursor> m_busy;
};
