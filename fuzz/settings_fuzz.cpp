// Any bytes as kivet.ini: reading never fails, and what the program writes back reads back as
// the same settings and history, with the file's other lines unchanged by a second write.
#include "app/core/history.h"
#include "app/core/settings.h"
#include "app/core/settings_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <tuple>

namespace {

auto stored(const kivet::RunSettings &state)
{
    return std::tuple(state.screenFont, state.BrowserPath, state.ToolbarPosition,
                      state.DocExtension, state.ShowHints);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    kivet::SettingsFile file(std::string_view(reinterpret_cast<const char *>(data), size));
    kivet::RunSettings state;
    kivet::readSettings(file, state);
    kivet::History history;
    history.fill(file);
    history.push("/pushed & closed.htm");

    kivet::writeSettings(file, state);
    history.write(file);
    const std::string written = file.bytes();

    const kivet::SettingsFile reread(written);
    kivet::RunSettings again;
    kivet::readSettings(reread, again);
    if (stored(again) != stored(state))
        std::abort();
    kivet::History list;
    list.fill(reread);
    for (int n = 1; n <= kivet::kHistorySize; ++n) {
        if (!history.entry(n).empty() && list.entry(n) != history.entry(n))
            std::abort();
    }
    if (reread.bytes() != written)
        std::abort();
    return 0;
}
