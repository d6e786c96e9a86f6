// The designers' inserts through the real document window and its Editor control, on
// documents near the length limit.
#include "app/ui/main_window.h"
#include "bench/no_dialogs.h"
#include "document/core/text_rules.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "generators/ui/frames_panel.h"
#include "generators/ui/table_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

namespace {

// A page of that length with its head closed near the top and its body closed at the end.
std::string page(std::size_t length)
{
    const std::string top = "<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n<body>\r\n";
    const std::string bottom = "</body>\r\n</html>";
    const std::string line = "<p>Some text of a long page, with a <b>tag</b> or two.</p>\r\n";
    std::string text = top;
    // Stops when another 60-byte line would not fit in front of the closing tags, which leaves 0
    // to 59 bytes to pad.
    while (text.size() + line.size() + bottom.size() <= length)
        text += line;
    // Pads to the exact length: for 200, two lines bring the text to 170 bytes and 14 more make
    // room for the 16 of the closing tags. A length under 66, the two fixed parts together, would
    // wrap this unsigned subtraction.
    text += std::string(length - text.size() - bottom.size(), 'x');
    return text + bottom;
}

struct Program
{
    QTemporaryDir folder;
    NoDialogs dialogs;
    TkMain main{folder.path() + "/", &dialogs};
    TkEdit *document = nullptr;

    // Takes a pointer to the menu action that opens the wanted designer, so each benchmark can
    // look up its panel once the constructor is done.
    explicit Program(QAction *(DocumentMenus::*command))
    {
        main.resize(1280, 800);
        main.show();
        document = main.New1Click();
        (document->menus().*command)->trigger();
        QCoreApplication::processEvents();
    }
    // The main window is closed as Exit closes it, without a question, before it goes.
    ~Program() { closeWithoutQuestions(main); }
};

// The bytes that the table adds with its sliders at their maximum. It has to match the generated
// markup exactly, because the benchmark ends by comparing the document's length with the limit.
constexpr std::size_t kLargestTable = 107578;

void BM_InsertLargestTable(benchmark::State &state)
{
    Program program(&DocumentMenus::Table1);
    TkEdit &doc = *program.document;
    auto *panel = doc.findChild<TablePanel *>("kTablePanel");
    for (const char *name : {"kTrackCol", "kTrackRow", "kTrackWidth", "kTrackHeight", "kTrackPad",
                             "kTrackSpace", "kTableBorder"}) {
        auto *track = panel->findChild<QSlider *>(name);
        track->setValue(track->maximum());
    }
    // The result stands exactly at the length limit.
    const std::string text = page(kivet::kMaxDocumentLength - kLargestTable);
    for (auto _ : state) {
        state.PauseTiming();
        // Puts the page back untimed before each insert; the table of the previous pass has
        // already filled the document to its limit.
        doc.replaceWholeText(text, int(text.size() / 2));
        state.ResumeTiming();
        panel->kPasteCTableClick();
    }
    if (doc.text().size() != kivet::kMaxDocumentLength)
        state.SkipWithError("the table did not go in");
}
BENCHMARK(BM_InsertLargestTable)->Unit(benchmark::kMillisecond);

void BM_InsertFrameset(benchmark::State &state)
{
    Program program(&DocumentMenus::Frames1);
    TkEdit &doc = *program.document;
    auto *panel = doc.findChild<FramesPanel *>("kFramesPanel");
    // Clicks 42 boxes: each row's own box, then its six cells, such as kRow2 followed by kR2C1 to
    // kR2C6. Unlike setChecked(), click() also emits the clicked signal.
    for (int i = 1; i <= 6; ++i) {
        panel->findChild<QCheckBox *>(QString("kRow%1").arg(i))->click();
        for (int j = 1; j <= 6; ++j)
            panel->findChild<QCheckBox *>(QString("kR%1C%2").arg(i).arg(j))->click();
    }
    panel->findChild<QLineEdit *>("kFramesTest")->setText("test.htm");
    // Leaves 6000 bytes of room for the frameset, whose exact size is not assumed; the check after
    // the loop only asks that the text grew.
    const std::string text = page(kivet::kMaxDocumentLength - 6000);
    for (auto _ : state) {
        state.PauseTiming();
        doc.replaceWholeText(text, 0);
        state.ResumeTiming();
        panel->kinsertFramesClick();
    }
    if (doc.text().size() <= text.size())
        state.SkipWithError("the frameset did not go in");
}
BENCHMARK(BM_InsertFrameset)->Unit(benchmark::kMillisecond);

} // namespace
