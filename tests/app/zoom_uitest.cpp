// Zoom as the user changes it: the keys and Ctrl+wheel, in every document, kept at exit.

#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QTest>
#include <QWheelEvent>

// Sends real key and wheel events to one editor and checks that the zoom of two open documents
// moves together, along with the setting behind it. The setting goes to kivet.ini at exit and is
// read at the next start, where a value too large is cut to the bound and a missing one means 0.
class Zoom : public ProgramTest
{
protected:
    std::pair<int, int> zooms(TkEdit &first, TkEdit &second) const
    {
        return {editorOf(first).zoom(), editorOf(second).zoom()};
    }
};

TEST_F(Zoom, KeysZoomEveryDocumentAndTheZoomIsKeptAcrossARestart)
{
    TkEdit &first = newDocument();
    TkEdit &second = newDocument();
    const std::string text = second.text();
    KEditor &editor = focusedEditor(second);
    // The expected zooms build on each other, so the order matters: 1, 2, 1, 0, 1, 2. The last
    // value is the one looked for in the file after exit.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    } steps[] = {
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {Qt::Key_Equal, Qt::ControlModifier, 2},
        {Qt::Key_Minus, Qt::ControlModifier, 1},
        {Qt::Key_0, Qt::ControlModifier, 0},
        {Qt::Key_Plus, Qt::ControlModifier, 1},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 2},
    };
    for (const auto &step : steps) {
        QTest::keyClick(&editor, step.key, step.modifiers);
        EXPECT_EQ(zooms(first, second), std::pair(step.zoom, step.zoom)) << step.zoom;
    }
    // The keys must not type their characters, and zooming must leave the chosen screen font
    // alone.
    EXPECT_EQ(second.text(), text);
    EXPECT_EQ(main->runSettings().screenFont, kivet::ScreenFont{});

    ASSERT_TRUE(exitProgram());
    EXPECT_NE(readFile("kivet.ini").find("[Editor]"), std::string::npos);
    EXPECT_NE(readFile("kivet.ini").find("Zoom=2"), std::string::npos);
    start();
    EXPECT_EQ(editorOf(newDocument()).zoom(), 2);
}

TEST_F(Zoom, CtrlWheelZoomsEveryDocumentToo)
{
    TkEdit &first = newDocument();
    TkEdit &second = newDocument();
    KEditor &editor = editorOf(second);
    // An angle delta of 120 is one notch of a usual wheel, hence one zoom step.
    QWheelEvent wheel(QPointF(20, 20), editor.viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(editor.viewport(), &wheel);
    EXPECT_EQ(zooms(first, second), std::pair(1, 1));
    EXPECT_EQ(main->runSettings().zoom, 1);
}

TEST_F(Zoom, ASettingsFileWithoutZoomOrPastItsBoundsStaysReadable)
{
    writeFile("kivet.ini", "[Editor]\r\nZoom=99\r\n");
    start();
    EXPECT_EQ(main->runSettings().zoom, 20);
    main.reset();
    // Written after the window is gone, so the next start reads exactly this text.
    writeFile("kivet.ini", "[Editor]\r\nLineNumbers=1\r\n");
    start();
    EXPECT_EQ(main->runSettings().zoom, 0);
    EXPECT_EQ(editorOf(newDocument()).zoom(), 0);
}
