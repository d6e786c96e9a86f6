// The tag list reader takes any bytes; what it reads survives a write and a second read, and
// every entry splits back into itself.
#include "customtags/core/custom_tag_list.h"
#include "customtags/core/tag_split.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const auto tags = kivet::parseCustomTags(bytes);
    if (kivet::parseCustomTags(kivet::formatCustomTags(tags)) != tags)
        std::abort();
    for (const auto &tag : tags) {
        if (tag.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            std::abort();
        if (const auto split = kivet::splitCustomTag(tag)) {
            if (split->prefix.size() + 1 + split->suffix.size() != tag.size() ||
                split->prefix.find('~') != std::string_view::npos)
                std::abort();
        }
    }
    return 0;
}
