// Any bytes through the RTF import: the reader and the HTML walk must neither crash nor hang.
#include "converters/core/rtf_to_html.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::string html = kivet::RTFtoHTML(bytes);
    // Every input character gives at most a few output characters and one run tag.
    if (html.size() > 64 + 16 * size)
        __builtin_trap();
    return 0;
}
