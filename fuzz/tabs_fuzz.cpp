// Any bytes through the table import, with both line breaks.
#include "converters/core/tabs_to_table.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::string table = kivet::TabsToTable(text, kivet::detectLineBreak(text));
    // Whatever the input, even an empty one, the output must carry both markers.
    if (!table.starts_with("<!-- begin table import -->") ||
        !table.ends_with("<!-- end table import -->"))
        __builtin_trap();
    // The result is dropped: this second pass, with a fixed break, shows only crashes and hangs.
    kivet::TabsToTable(text, kivet::LineBreak::CrLf);
    return 0;
}
