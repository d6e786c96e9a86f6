// Two kivet.ini files in one input (split at the first NUL): the one a run read at start and
// the one it finds at exit. The run changes some settings and pushes some files; the merge
// must write exactly those changes over the second file and keep everything else of it.
#include "app/core/history.h"
#include "app/core/settings.h"
#include "app/core/settings_file.h"
#include "document/core/charset.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const kivet::SettingsFile atStart(input.substr(0, split));
    const kivet::SettingsFile atExit(input.substr(std::min(split + 1, input.size())));

    kivet::RunSettings before;
    kivet::readSettings(atStart, before);
    kivet::RunSettings now = before;
    const unsigned char choice = size > 0 ? data[size - 1] : 0;
    if (choice & 1)
        now.ToolbarPosition = now.ToolbarPosition == "L" ? "R" : "L";
    if (choice & 2)
        now.DocExtension = !now.DocExtension;
    if (choice & 4)
        now.screenFont.size = now.screenFont.size == 12 ? 13 : 12;
    kivet::History history;
    history.fill(atStart);
    for (unsigned n = 0; n < (choice >> 5); ++n)
        history.push("/pushed" + std::to_string(n) + ".htm");

    kivet::SettingsFile merged = atExit;
    kivet::mergeSettings(merged, before, now);
    history.mergeInto(merged);
    const kivet::SettingsFile reread(merged.bytes());

    kivet::RunSettings theirs;
    kivet::readSettings(atExit, theirs);
    kivet::RunSettings result;
    kivet::readSettings(reread, result);
    const auto expect = [](bool changed, const auto &mine, const auto &other, const auto &got) {
        if (got != (changed ? mine : other))
            std::abort();
    };
    // A key the exit file lacks is written whatever this run did, so only present keys count.
    if (atExit.value("Toolbar", "Toolbar"))
        expect(choice & 1, now.ToolbarPosition, theirs.ToolbarPosition, result.ToolbarPosition);
    if (atExit.value("Doc Extension", "Default"))
        expect(choice & 2, now.DocExtension, theirs.DocExtension, result.DocExtension);

    // Lines that are no key of the program come through unchanged.
    kivet::SettingsFile table;
    kivet::writeSettings(table, now);
    for (const auto &entry : atExit.entries()) {
        const bool history = kivet::lower1252(entry.section) == "history";
        if (!table.value(entry.section, entry.key) && !history &&
            reread.value(entry.section, entry.key) != atExit.value(entry.section, entry.key))
            std::abort();
    }
    // This run's files stand on top of the history, the most recent first.
    kivet::History list;
    list.fill(reread);
    const unsigned pushes = std::min<unsigned>(choice >> 5, kivet::kHistorySize);
    for (unsigned n = 0; n < pushes; ++n) {
        if (list.entry(static_cast<int>(n) + 1) !=
            "/pushed" + std::to_string((choice >> 5) - 1 - n) + ".htm")
            std::abort();
    }
    return 0;
}
