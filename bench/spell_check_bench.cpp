// The spell check of a large page and printing it: finding the first misspelt word, the whole
// walk answered with Skip All, and a print of 500 KB to PDF.

#include "app/ui/main_window.h"
#include "bench/no_dialogs.h"
#include "document/core/spell_walk.h"
#include "document/ui/editor.h"
#include "document/ui/hunspell_speller.h"

#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

constexpr const char *kDictionary = KIVET_BUILD_DIR "/english.dct";
constexpr const char *kAffixes = KIVET_BUILD_DIR "/english.aff";

constexpr const char *kProse[] = {
    "When",      "the",        "evening",   "light",     "falls",      "across",   "the",
    "harbor",    "fishermen",  "return",    "with",      "their",      "boats",    "and",
    "the",       "market",     "fills",     "with",      "voices",     "children", "run",
    "between",   "the",        "stalls",    "while",     "merchants",  "weigh",    "apples",
    "bread",     "cheese",     "and",       "bright",    "flowers",    "for",      "travelers",
    "who",       "arrived",    "yesterday", "from",      "distant",    "cities",   "beyond",
    "the",       "mountains",  "nobody",    "remembers", "exactly",    "when",     "this",
    "tradition", "began",      "but",       "everyone",  "agrees",     "that",     "summer",
    "would",     "feel",       "empty",     "without",   "it",         "because",  "people",
    "gather",    "here",       "to",        "share",     "stories",    "about",    "weather",
    "family",    "work",       "music",     "history",   "politics",   "gardens",  "books",
    "journeys",  "friendship", "and",       "quiet",     "afternoons",
};

// English prose in paragraphs with links, emphasis, comments and references; one word in
// `typoEvery` has two letters swapped, so the misspellings differ from each other.
std::string proseWithMarkup(std::size_t size, std::size_t typoEvery)
{
    std::string text = "<html>\r\n<head>\r\n<title>The harbor</title>\r\n</head>\r\n<body>\r\n";
    std::size_t word = 0;
    while (text.size() < size) {
        text += "<p class=\"story\">";
        for (int i = 0; i < 60; ++i, ++word) {
            std::string w = kProse[(word * 7) % std::size(kProse)];
            if (typoEvery && word % typoEvery == typoEvery / 2 && w.size() > 3)
                std::swap(w[1 + word % (w.size() - 2)], w[2 + word % (w.size() - 2)]);
            if (i % 17 == 5)
                text += "<a href=\"http://example.com/page" + std::to_string(word) + ".htm\">" + w +
                        "</a> ";
            else if (i % 23 == 9)
                text += "<b>" + w + "</b>&nbsp;";
            else
                text += w + (i % 12 == 11 ? ". " : " ");
        }
        text += "</p>\r\n<!-- paragraph " + std::to_string(word) + " -->\r\n";
    }
    text.resize(text.rfind("\r\n", size));
    return text + "\r\n</body>\r\n</html>\r\n";
}

HunspellSpeller &speller()
{
    static const auto loaded = HunspellSpeller::open(kAffixes, kDictionary);
    return *loaded;
}

void spellDictionaryLoad(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(HunspellSpeller::open(kAffixes, kDictionary));
}
BENCHMARK(spellDictionaryLoad)->Unit(benchmark::kMillisecond);

// From the start of the check to the first misspelt word: range(0) is 1 when the page holds
// one typo only, at its very end, so the walk passes every other word first.
void spellFirstWordIn500KB(benchmark::State &state)
{
    std::string text = proseWithMarkup(500'000, state.range(0) ? 0 : 200);
    if (state.range(0))
        text += " harbuor";
    HunspellSpeller &dictionary = speller();
    for (auto _ : state) {
        kivet::SpellWalk walk(text, dictionary, {}, {0, 0});
        benchmark::DoNotOptimize(walk.next());
        if (state.range(0) && walk.word() != "harbuor")
            state.SkipWithError(("stopped at " + walk.word()).c_str());
    }
}
BENCHMARK(spellFirstWordIn500KB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The suggestions for one misspelt word, which the dialog shows just after the word.
void spellSuggestions(benchmark::State &state)
{
    HunspellSpeller &dictionary = speller();
    for (auto _ : state)
        benchmark::DoNotOptimize(dictionary.suggestions("recieve"));
}
BENCHMARK(spellSuggestions)->Unit(benchmark::kMillisecond);

// Ends the check at the first word it shows.
class CancelAtFirstWord : public NoDialogs
{
public:
    SpellAnswer askSpelling(const SpellQuestion &) override { return {}; }
};

// The check of a 500 KB page in a document window, from the command to the first misspelt
// word shown (range(0) 0), or to its end with every word answered with Skip All (range(0) 1).
void spellCheck500KB(benchmark::State &state)
{
    CancelAtFirstWord cancelling;
    NoDialogs skippingAll;
    UserDialogs &dialogs = state.range(0) ? static_cast<UserDialogs &>(skippingAll) : cancelling;
    QTemporaryDir folder;
    for (const char *file : {"english.dct", "english.aff"})
        QFile::copy(QString(KIVET_BUILD_DIR "/") + file, folder.path() + "/" + file);
    TkMain main(folder.path() + "/", &dialogs);
    TkEdit *document = main.New1Click();
    document->replaceWholeText(proseWithMarkup(500'000, 200), 0);
    document->menus().kspellCheck->trigger(); // loads the dictionary
    for (auto _ : state)
        document->menus().kspellCheck->trigger();
    closeWithoutQuestions(main);
}
BENCHMARK(spellCheck500KB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The print dialog answered with a PDF file.
class PrintToPdf : public NoDialogs
{
public:
    explicit PrintToPdf(QString file) : m_file(std::move(file)) {}
    bool choosePrinter(QPrinter &printer) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_file);
        return true;
    }

private:
    QString m_file;
};

void print500KBToPdf(benchmark::State &state)
{
    QTemporaryDir folder;
    PrintToPdf dialogs(folder.path() + "/out.pdf");
    TkMain main(folder.path() + "/", &dialogs);
    TkEdit *document = main.New1Click();
    document->replaceWholeText(proseWithMarkup(500'000, 200), 0);
    for (auto _ : state)
        document->menus().Print1->trigger();
    closeWithoutQuestions(main);
}
BENCHMARK(print500KBToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
