// The image bar through the real program: browsing a folder of pictures made by the test,
// previewing them and inserting the tag into the active document.

#include "app/ui/main_menus.h"
#include "app/ui/main_toolbar.h"
#include "app/ui/user_language.h"
#include "document/ui/editor.h"
#include "imagebar/ui/image_panel.h"
#include "imagebar/ui/picture_preview.h"
#include "support/caption_fit.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QtEndian>
#include <filesystem>

namespace {

// The checksum a PNG chunk carries, computed bit by bit without a table, which is fast enough for
// the 17 bytes it is used on.
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // Without the cast a byte from 0x80 up could be sign-extended where char is signed, and
        // would flip the upper 24 bits too.
        crc ^= static_cast<unsigned char>(c);
        // 0 - (crc & 1) is all ones when the lowest bit is set and 0 otherwise, so the constant is
        // mixed in exactly for a set bit, without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The bytes of a one-colour picture in that format.
QByteArray encoded(int width, int height, const char *format)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    // The buffer writes into the byte array itself, so the picture is encoded in memory and no
    // file is needed.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// A PNG whose header claims a picture of that size, with the rows of a tiny one.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = encoded(4, 4, "PNG");
    // The IHDR chunk's data starts at 16, after the signature, the length and the type.
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    // The checksum covers the chunk's type and its data, 4 + 13 = 17 bytes from 12, and is stored
    // right behind them at 29. It has to be computed after both sizes are written, or a reader
    // would reject the header as damaged.
    qToBigEndian(crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

// A one-colour GIF (Qt reads GIF but does not write it). The LZW codes stay 3 bits wide
// because a clear code follows every second pixel.
QByteArray gifOf(int width, int height, QColor colour)
{
    QByteArray gif("GIF89a");
    // GIF stores its 16-bit numbers low byte first: 400 goes out as 0x90, 0x01.
    auto word = [&](int value) {
        gif.append(char(value & 0xFF)).append(char(value >> 8));
    };
    word(width);
    word(height);
    // The high bit announces the global table and the low bits, here 1, give its length as 2 to
    // the power of 1 + 1. The next two bytes are the background index and the aspect ratio.
    gif.append(char(0x81)).append('\0').append('\0'); // a global table of 4 colours
    // The table must have its four entries even though the pixels use just the first; white fills
    // the rest.
    for (const QColor c : {colour, QColor(Qt::white), QColor(Qt::white), QColor(Qt::white)})
        gif.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
    gif.append(',');
    // The image block starts at the top left corner, 0 and 0, and covers the whole picture.
    word(0);
    word(0);
    word(width);
    word(height);
    // With a minimum code size of 2, codes start at 3 bits; 0 to 3 are colours, 4 clears the table
    // and 5 ends the data.
    gif.append('\0').append(char(2)); // no local table; LZW minimum code size 2
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    // Packs 3-bit codes from the lowest bit up and writes a byte as soon as 8 bits are there. The
    // codes 4, 0, 0 make 9 bits: one byte 0x04 goes out and one bit waits. At most 7 + 3 bits are
    // pending, so a call writes one byte at most.
    auto put = [&](int code) {
        bits |= quint32(code) << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8)
            data.append(char(bits & 0xFF));
    };
    // After a clear, the second pixel makes the reader add entry 6. Going on would fill entry 7
    // and widen the codes to 4 bits, which put does not do, so the table is cleared again first.
    for (int pixel = 0; pixel < width * height; ++pixel) {
        if (pixel % 2 == 0)
            put(4);
        put(0);
    }
    put(5);
    // The bits left after the end code still need a byte of their own, padded with zeros.
    if (count > 0)
        data.append(char(bits & 0xFF));
    // GIF data travels in blocks of up to 255 bytes, each led by its length in one byte. A block
    // of length 0, written after the loop, ends the data, and the semicolon ends the file.
    for (int at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(char(block.size())).append(block);
    }
    gif.append('\0').append(';');
    return gif;
}

} // namespace

// Gives each test a folder of its own pictures and the steps a user would take with the bar: show
// a folder, click a file, paste the tag. Folders are listed and pictures decoded in the
// background, so these helpers wait for the result before they return.
class ImageBar : public ProgramTest
{
protected:
    void SetUp() override
    {
        // The base class sets up first, because path and writeFile, used below, come from it.
        ProgramTest::SetUp();
        pictures = path("images");
        // mkpath creates the parent as well, so this one call makes both the picture folder and
        // its subfolder.
        QDir().mkpath(QString::fromStdString(pictures + "/sub"));
        writeFile("images/Logo.GIF", gifOf(120, 60, Qt::blue).toStdString());
        savePicture("photo.JpEg", 400, 300, Qt::green);
        // Twice as wide as high and larger than the preview box, which the scaling test relies on.
        savePicture("red.png", 2000, 1000, Qt::red);
        savePicture("dot.png", 20, 20, Qt::red);
        // The text file must not be listed, while the fake picture must: the list goes by the
        // ending, and only decoding shows that there is no picture in it.
        writeFile("images/notes.txt", "not a picture");
        writeFile("images/fake.png", "just text, named like a picture");
    }

    void savePicture(const std::string &name, int width, int height, Qt::GlobalColor colour)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(colour);
        const QString file = QString::fromStdString(pictures + "/" + name);
        // The format is named from the ending in capitals, so "photo.JpEg" is saved as JPEG. A
        // failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(picture.save(file, QFileInfo(file).suffix().toUpper().toLatin1()));
    }

    // A page without a file that holds text, the image bar open on the pictures' folder.
    TkEdit &openBarOn(const std::string &text = "<p>Hello</p>")
    {
        // The new document becomes the one the tag goes into. Its text is set before the bar
        // opens, and the picture folder is shown last, since the bar opens on a folder of its own
        // choice.
        TkEdit &doc = newDocument();
        doc.replaceWholeText(text, 0);
        main->menus().kImageBar->trigger();
        settle();
        showFolder(pictures);
        return doc;
    }

    void showFolder(const std::string &folder)
    {
        panel()->showFolder(QString::fromStdString(folder));
        // By its bytes: a name that is not UTF-8 does not survive a QString.
        const bool exists = std::filesystem::exists(folder);
        // Waits until the listing is finished and has at least one row, so an existing folder
        // shown through this helper must hold a picture or the wait runs out. A folder that does
        // not exist is not waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return !exists || (panel()->filesListed() && fileModel()->rowCount(fileRoot()) > 0);
        }));
        settle();
    }

    // The panel and its parts are looked up on each call and not kept, because a test may end the
    // program and start it again, which replaces them.
    ImagePanel *panel() { return main->imagePanel(); }
    QListView *files() { return find<QListView>(panel(), "FileListBox1"); }
    QAbstractItemModel *fileModel() { return files()->model(); }
    QModelIndex fileRoot() { return files()->rootIndex(); }
    PicturePreview *preview() { return find<PicturePreview>(panel(), "PMultiImage1"); }
    QString label(const char *name) { return find<QLabel>(panel(), name)->text(); }

    QStringList listedFiles()
    {
        QStringList names;
        for (int row = 0; row < fileModel()->rowCount(fileRoot()); ++row)
            names << fileModel()->index(row, 0, fileRoot()).data().toString();
        // Sorting makes the result independent of the model's order. The comparison is by
        // character code, so "Logo.GIF" comes before "dot.png".
        names.sort();
        return names;
    }

    // Clicks the file's name in the list and waits until its preview is decoded.
    void clickFile(const QString &name)
    {
        // Stays invalid if no row has that name, which the check below reports before the click is
        // attempted.
        QModelIndex target;
        for (int row = 0; row < fileModel()->rowCount(fileRoot()); ++row) {
            const QModelIndex index = fileModel()->index(row, 0, fileRoot());
            if (index.data().toString() == name)
                target = index;
        }
        ASSERT_TRUE(target.isValid()) << name.toStdString();
        // Scrolling comes first: the rectangle used for the click is in viewport coordinates, and
        // a row out of view would put the click outside the list.
        files()->scrollTo(target);
        // The click goes to the viewport, the child widget in which a Qt item view receives its
        // mouse events.
        QTest::mouseClick(files()->viewport(), Qt::LeftButton, {},
                          files()->visualRect(target).center());
        waitForPreview();
        settle();
    }

    // Relies on loading() being true by the time the click has returned; the wait ends at once
    // when nothing is being loaded.
    void waitForPreview()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !preview()->loading(); }));
        settle();
    }

    void pasteTag() { find<QPushButton>(panel(), "kPasteImg")->click(); }

    // What the preview box shows at that point, inside its border.
    QColor shownAt(int x, int y) { return preview()->grab().toImage().pixelColor(x, y); }

    // The picture folder's full path without a slash at the end; the helpers add "/" and the name.
    std::string pictures;
};

// The whole normal course: click a picture, read its size, type a path, and paste over the
// selected word.
TEST_F(ImageBar, InsertsTheTagOfTheClickedPictureInPlaceOfTheSelection)
{
    TkEdit &doc = openBarOn("<p>Hello</p>");
    EXPECT_EQ(listedFiles(),
              (QStringList{"Logo.GIF", "dot.png", "fake.png", "photo.JpEg", "red.png"}));
    clickFile("Logo.GIF");
    EXPECT_EQ(label("LabelWide"), "width=120");
    EXPECT_EQ(label("LabelHigh"), "height=60");
    EXPECT_TRUE(preview()->hasPicture());
    // No override cursor may be left once the preview is done.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    find<QLineEdit>(panel(), "kImgPath")->setText("images/");
    // Characters 3 to 7 are the word Hello, so the tag must end up between the two paragraph tags.
    doc.setSelStart(3);
    doc.setSelLength(5);
    pasteTag();
    const std::string tag = "<img align=bottom src=\"images/Logo.GIF\" alt=\"image\" width=120 "
                            "height=60 vspace=0 hspace=0 border=0>";
    EXPECT_EQ(doc.text(), "<p>" + tag + "</p>");
    EXPECT_EQ(doc.SelStart(), 3 + static_cast<int>(tag.size()));
    EXPECT_EQ(doc.SelLength(), 0);
    // With no active window Qt reports no focus widget at all, and the check accepts that case
    // too.
    EXPECT_TRUE(doc.editor()->hasFocus() || !QApplication::focusWidget());
}

// The path field is left with its prompt for the first paste, so src holds the bare name. The
// second half types with real key events, which setText would bypass.
TEST_F(ImageBar, ThePathPromptAddsNothingAndTypedLettersKeepTheirCase)
{
    TkEdit &doc = openBarOn("");
    clickFile("photo.JpEg");
    pasteTag();
    EXPECT_EQ(doc.text(), "<img align=bottom src=\"photo.JpEg\" alt=\"image\" width=400 "
                          "height=300 vspace=0 hspace=0 border=0>");
    auto *path = find<QLineEdit>(panel(), "kImgPath");
    path->clear();
    QTest::keyClicks(path, "Pics/");
    EXPECT_EQ(path->text(), "Pics/");
}

// These characters are legal in a Linux file name, but a raw quote would end the src value early.
TEST_F(ImageBar, ANameWithQuotesOrMarkupCharactersKeepsTheTagWhole)
{
    savePicture("say \"cheese\" <now> & then.png", 30, 10, Qt::red);
    TkEdit &doc = openBarOn("");
    clickFile("say \"cheese\" <now> & then.png");
    pasteTag();
    EXPECT_EQ(doc.text(), "<img align=bottom src=\"say %22cheese%22 %3Cnow%3E &amp; then.png\" "
                          "alt=\"image\" width=30 height=10 vspace=0 hspace=0 border=0>");
}

TEST_F(ImageBar, NamesThatAreNotUtf8AreListedShownAndPutInTheTagByTheirBytes)
{
    // "été" and "ÿ" in Latin-1: Qt reads each of those bytes as U+FFFD.
    writeFile("images/\xe9t\xe9.gif", gifOf(16, 8, Qt::blue).toStdString());
    // Created through the standard library with the raw byte, since a QString could not carry the
    // name.
    std::filesystem::create_directory(pictures + "/\xff");
    writeFile("images/\xff/inner.gif", gifOf(4, 2, Qt::red).toStdString());
    TkEdit &doc = openBarOn("");
    // Each of the two bytes shows as one replacement character. The list can be searched by that
    // text, but the tag below must have the real bytes, which the shown text no longer tells.
    EXPECT_TRUE(listedFiles().contains(QString::fromUtf8("\ufffdt\ufffd.gif")))
        << listedFiles().join(',').toStdString();
    clickFile(QString::fromUtf8("\ufffdt\ufffd.gif"));
    EXPECT_EQ(label("LabelWide"), "width=16");
    EXPECT_TRUE(preview()->hasPicture());
    pasteTag();
    // The address of the file's own bytes.
    EXPECT_EQ(doc.text(), "<img align=bottom src=\"%E9t%E9.gif\" alt=\"image\" width=16 "
                          "height=8 vspace=0 hspace=0 border=0>");

    // The folder tree shows the folder's name as text; its pictures are listed all the same.
    showFolder(pictures + "/\xff");
    // Getting a listing here means that the panel kept the folder's bytes and did not rebuild the
    // path from the shown name.
    EXPECT_EQ(listedFiles(), QStringList{"inner.gif"});
    clickFile("inner.gif");
    EXPECT_EQ(label("LabelHigh"), "height=2");
}

// Checks both ways of having no picture: nothing clicked yet, and a clicked file that cannot be
// decoded. In both the paste leaves the text alone and shows no message.
TEST_F(ImageBar, PasteBeforeAnyPictureIsShownInsertsNothing)
{
    TkEdit &doc = openBarOn("<p></p>");
    pasteTag();
    EXPECT_EQ(doc.text(), "<p></p>");
    clickFile("fake.png");
    EXPECT_EQ(label("LabelWide"), "width=");
    EXPECT_EQ(label("LabelHigh"), "height=");
    EXPECT_FALSE(preview()->hasPicture());
    pasteTag();
    EXPECT_EQ(doc.text(), "<p></p>");
    EXPECT_TRUE(dialogs.takeMessages().empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ImageBar, DamagedAndOversizedPicturesShowTheirHeaderSizeWithoutAMessage)
{
    const QByteArray jpeg = encoded(400, 300, "JPG");
    // The first half of the file still holds the header with the size, but not all the rows.
    writeFile("images/cut.jpg", jpeg.left(jpeg.size() / 2).toStdString());
    // At 100000 by 100000 even one byte for each pixel would come to 10 GB, so decoding it must be
    // refused while the header is still read.
    writeFile("images/huge.png", pngClaiming(100000, 100000).toStdString());

    TkEdit &doc = openBarOn("");
    clickFile("cut.jpg");
    EXPECT_EQ(label("LabelWide"), "width=400");
    EXPECT_EQ(label("LabelHigh"), "height=300");
    clickFile("huge.png");
    EXPECT_EQ(label("LabelWide"), "width=100000");
    EXPECT_EQ(label("LabelHigh"), "height=100000");
    // Decoded scaled and at its own size: neither passes the reader's memory limit.
    for (int click = 0; click < 2; ++click) {
        // The first click turns scaling on and the second turns it off again, so both ways of
        // decoding are tried.
        find<QCheckBox>(panel(), "kImgScale")->click();
        waitForPreview();
    }
    pasteTag();
    // The size comes from the header, so a tag can be pasted for a picture that is not shown.
    EXPECT_EQ(doc.text(), "<img align=bottom src=\"huge.png\" alt=\"image\" width=100000 "
                          "height=100000 vspace=0 hspace=0 border=0>");
    EXPECT_TRUE(dialogs.takeMessages().empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ImageBar, ScaleImageFitsThePictureToTheBox)
{
    openBarOn();
    clickFile("red.png");
    // The rectangle inside the border; the sample points keep 2 pixels off its edges so that they
    // do not hit the frame.
    const QRect box = preview()->contentsRect();
    // At its own size the red picture fills the whole box.
    EXPECT_EQ(shownAt(box.right() - 2, box.bottom() - 2), QColor(Qt::red));
    find<QCheckBox>(panel(), "kImgScale")->click();
    waitForPreview();
    settle();
    // Twice as wide as high: scaled to the box's width, the lower part stays white.
    EXPECT_EQ(shownAt(box.left() + 2, box.top() + 2), QColor(Qt::red));
    EXPECT_EQ(shownAt(box.left() + 2, box.bottom() - 2), QColor(Qt::white));

    // The small picture grows to the box when scaled, and stays small when not.
    clickFile("dot.png");
    // The point at 40 lies outside a 20 by 20 picture, so red there means it was enlarged.
    // Unscaled, the same point is white and the one at 10 is red.
    EXPECT_EQ(shownAt(box.left() + 40, box.top() + 40), QColor(Qt::red));
    find<QCheckBox>(panel(), "kImgScale")->click();
    waitForPreview();
    settle();
    EXPECT_EQ(shownAt(box.left() + 40, box.top() + 40), QColor(Qt::white));
    EXPECT_EQ(shownAt(box.left() + 10, box.top() + 10), QColor(Qt::red));
}

TEST_F(ImageBar, AMissingFolderShowsEmptyWithoutAMessage)
{
    openBarOn();
    clickFile("Logo.GIF");
    // A picture is shown first, so that the empty captions below prove that changing the folder
    // cleared them.
    showFolder(pictures + "/gone");
    settle();
    EXPECT_TRUE(listedFiles().isEmpty());
    EXPECT_EQ(label("LabelWide"), "width=");
    EXPECT_TRUE(dialogs.takeMessages().empty());
}

// Follows the tool bar through one opening and closing of the image bar, then repeats it with the
// tool bar hidden.
TEST_F(ImageBar, OpensInTheToolBarsPlaceAndClosingPlacesTheToolBarAgain)
{
    start();
    // With no document the command does nothing.
    main->menus().kImageBar->trigger();
    EXPECT_FALSE(main->imageBarVisible());

    TkEdit &doc = newDocument();
    main->menus().placement("TR")->trigger();
    doc.barCommand(BarKind::Code)->trigger();
    settle();
    // The code bar must be showing at this point, or its absence after the image bar opens would
    // prove nothing.
    ASSERT_TRUE(doc.bars()->isShown(BarKind::Code));

    find<QToolButton>(main->toolbar(), "ktImg")->click();
    settle();
    EXPECT_TRUE(main->imageBarVisible());
    EXPECT_FALSE(doc.bars()->isShown(BarKind::Code));
    EXPECT_FALSE(main->toolbar()->isVisible());
    EXPECT_EQ(panel()->geometry().top(), 0);
    EXPECT_EQ(panel()->height(), main->clientHeight() / 4);

    // Placements do nothing while the bar is open, not even to the check marks.
    main->menus().placement("L")->trigger();
    main->menus().placement("H")->trigger();
    EXPECT_FALSE(main->toolbar()->isVisible());
    // Neither the stored position nor the check mark may move while the bar is open, because
    // closing it puts the tool bar back by them.
    EXPECT_EQ(main->runSettings().ToolbarPosition, "TR");
    EXPECT_TRUE(main->menus().placement("TR")->isChecked());

    find<QToolButton>(panel(), "kImgClose")->click();
    settle();
    EXPECT_FALSE(main->imageBarVisible());
    ASSERT_TRUE(main->toolbar()->isVisible());
    // In the right half of the window again, where it was before.
    EXPECT_GT(main->toolbar()->geometry().left(), main->width() / 2);
    EXPECT_TRUE(main->toolbar()->button("ktbarTest")->isVisible());
    EXPECT_FALSE(main->toolbar()->button("ktbarOpen")->isVisible());

    // From the document's own Image menu, with the tool bar hidden: it stays hidden.
    main->menus().placement("H")->trigger();
    // The same command opens the bar on the first trigger and closes it on the second.
    doc.menus().kfakeImage->trigger();
    EXPECT_TRUE(main->imageBarVisible());
    doc.menus().kfakeImage->trigger();
    EXPECT_FALSE(main->imageBarVisible());
    EXPECT_FALSE(main->toolbar()->isVisible());
    EXPECT_TRUE(main->menus().ktbarHide->isChecked());
}

TEST_F(ImageBar, EachOpeningStartsEmptyAndKeepsThePlaceFolderPathAndCheckBox)
{
    // The first opening shows the working folder of the program's start.
    const QString before = QDir::currentPath();
    // The working folder belongs to the whole process. It is changed just around start and put
    // back before the bar opens, so finding the picture folder later shows that it was noted at
    // the start.
    QDir::setCurrent(QString::fromStdString(pictures));
    start();
    QDir::setCurrent(before);
    newDocument();
    main->menus().kImageBar->trigger();
    settle();
    EXPECT_EQ(panel()->folder(), QString::fromStdString(pictures));
    EXPECT_EQ(find<QComboBox>(panel(), "DriveComboBox1")->itemText(0), "/");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return panel()->filesListed() && !listedFiles().isEmpty(); }));

    clickFile("Logo.GIF");
    find<QLineEdit>(panel(), "kImgPath")->setText("images/");
    find<QCheckBox>(panel(), "kImgScale")->click();
    // Closes the bar and opens it again. The picture and its size are gone afterwards, while the
    // folder, the typed path and the check box are kept.
    main->menus().kImageBar->trigger();
    main->menus().kImageBar->trigger();
    settle();
    EXPECT_EQ(label("LabelWide"), "width=");
    EXPECT_EQ(label("LabelHigh"), "height=");
    EXPECT_FALSE(preview()->hasPicture());
    EXPECT_EQ(panel()->folder(), QString::fromStdString(pictures));
    EXPECT_EQ(find<QLineEdit>(panel(), "kImgPath")->text(), "images/");
    EXPECT_TRUE(find<QCheckBox>(panel(), "kImgScale")->isChecked());

    // A tag bar shown in a document hides the image bar.
    main->activeDocument()->barCommand(BarKind::Type)->trigger();
    EXPECT_FALSE(main->imageBarVisible());
}

// On a saved page the bar opens in the page's folder and names pictures from there; a typed
// path still wins, and a page without a file keeps the plain name.
TEST_F(ImageBar, PicturesOfASavedPageAreNamedFromThePagesFolder)
{
    // The blank in the folder name is deliberate input: it has to appear unchanged in the src
    // value.
    QDir().mkpath(QString::fromStdString(path("site/my pics")));
    QDir().mkpath(QString::fromStdString(path("site/pages")));
    writeFile("site/page one.htm", "");
    writeFile("site/pages/inner.htm", "");
    for (const char *picture : {"site/beside.gif", "site/my pics/a b.gif"})
        writeFile(picture, gifOf(8, 4, Qt::blue).toStdString());
    start();

    struct Case
    {
        const char *folder;
        const char *picture;
        const char *typed;
        const char *src;
    };
    // Selecting the whole text before each paste makes the new tag replace the last one, so each
    // comparison sees one tag alone.
    const auto insertEach = [&](TkEdit &doc, std::initializer_list<Case> cases) {
        for (const Case &c : cases) {
            showFolder(path(c.folder));
            clickFile(c.picture);
            find<QLineEdit>(panel(), "kImgPath")->setText(c.typed);
            doc.setSelStart(0);
            doc.setSelLength(static_cast<int>(doc.text().size()));
            pasteTag();
            EXPECT_EQ(doc.text(), "<img align=bottom src=\"" + std::string(c.src) +
                                      "\" alt=\"image\" width=8 height=4 vspace=0 hspace=0 "
                                      "border=0>")
                << doc.DocFileName() << " " << c.folder;
        }
    };
    const auto openBarFor = [&](const char *pageName, const char *pageFolder) -> TkEdit & {
        TkEdit *doc = open(pageName);
        EXPECT_NE(doc, nullptr);
        // A bar still open from the page before is closed first, so that the next trigger opens it
        // and it picks up this page's folder.
        if (panel()->isVisible())
            main->menus().kImageBar->trigger();
        main->menus().kImageBar->trigger();
        settle();
        // Waits for the listing alone and not for a row, because "site/pages" holds no picture.
        EXPECT_TRUE(QTest::qWaitFor([&] { return panel()->filesListed(); }));
        EXPECT_EQ(panel()->folder().toStdString(), path(pageFolder));
        return *doc;
    };

    insertEach(openBarFor("site/page one.htm", "site"),
               {{"site", "beside.gif", "", "beside.gif"},
                {"site/my pics", "a b.gif", "add image path", "my pics/a b.gif"}});
    // From "site/pages" the picture is one level up and down again, hence "../my pics/". The typed
    // "img/" replaces the relative path altogether.
    insertEach(openBarFor("site/pages/inner.htm", "site/pages"),
               {{"site/my pics", "a b.gif", "", "../my pics/a b.gif"},
                {"site", "beside.gif", "img/", "img/beside.gif"}});

    TkEdit &untitled = openBarOn("");
    showFolder(path("site/my pics"));
    clickFile("a b.gif");
    find<QLineEdit>(panel(), "kImgPath")->setText("add image path");
    // A page without a file has no folder to count from, so the picture's own folder does not
    // appear in the tag.
    pasteTag();
    EXPECT_EQ(untitled.text(), "<img align=bottom src=\"a b.gif\" alt=\"image\" width=8 "
                               "height=4 vspace=0 hspace=0 border=0>");
}

// One program run for each language: captions and hint first, then the paste, whose markup must
// not be translated, then the captions' fit at two window sizes.
TEST_F(ImageBar, SpeaksTheUsersLanguageKeepsItsMarkupAndShowsEveryCaptionWhole)
{
    const struct
    {
        const char *language;
        const char *prompt;
        const char *scale;
        const char *paste;
        const char *filesHint;
    } cases[] = {
        {"de", "Bildpfad angeben", "Bild einpassen", "<img> einfügen",
         "Doppelklicken Sie auf einen Dateinamen, um das Bild anzuzeigen"},
        {"fr", "ajouter un chemin", "Ajuster l’image", "coller <img>",
         "Double-cliquez sur un nom de fichier pour afficher l’image"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        // Installed before start, so that the panel is built in this language, and kept alive to
        // the end of the pass.
        const UserLanguage language({c.language});
        language.install();
        start();
        TkEdit &doc = openBarOn("");
        EXPECT_EQ(find<QLineEdit>(panel(), "kImgPath")->text(), c.prompt);
        EXPECT_EQ(find<QCheckBox>(panel(), "kImgScale")->text(), c.scale);
        EXPECT_EQ(find<QPushButton>(panel(), "kPasteImg")->text(), c.paste);
        EXPECT_EQ(files()->toolTip(), c.filesHint);
        clickFile("photo.JpEg");
        EXPECT_EQ(label("LabelWide"), "width=400");
        // The prompt, as it is shown, adds no path.
        pasteTag();
        EXPECT_EQ(doc.text(), "<img align=bottom src=\"photo.JpEg\" alt=\"image\" width=400 "
                              "height=300 vspace=0 hspace=0 border=0>");

        for (const QSize client : {QSize(800, 560), QSize(1280, 760)}) {
            SCOPED_TRACE(client.width());
            setClientSize(client.width(), client.height());
            // Closing and opening the bar lays it out afresh at the new client size.
            main->menus().kImageBar->trigger();
            main->menus().kImageBar->trigger();
            settle();
            // Two triggers must leave the bar open; measuring captions on a hidden panel would say
            // nothing about what the user sees.
            ASSERT_TRUE(panel()->isVisible());
            EXPECT_EQ(cutCaptions(panel()), std::vector<std::string>{});
        }
        // The pasted tag changed the document, so leaving asks twice. Both answers have to be
        // waiting before exitProgram runs.
        dialogs.answers.push_back(Answer::No);  // save changes?
        dialogs.answers.push_back(Answer::Yes); // close without saving?
        ASSERT_TRUE(exitProgram());
        dialogs.takeMessages();
    }
}
