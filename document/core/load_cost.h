#pragma once

// What opening a file costs in memory, told before the editor gets its text: a page that
// would not fit is refused with a message instead of the system ending the program, and with
// it every other open document.

#include "document/core/encoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kivet {

// A text as the editor control holds it: UTF-8 bytes in lines ended by CR, LF or CR LF.
struct TextMeasure
{
    std::uint64_t bytes = 0;       // its size in the control
    std::uint64_t lines = 1;       // an empty text is one line
    std::uint64_t longestLine = 0; // in the control's bytes, its break left out

    bool operator==(const TextMeasure &) const = default;
};

TextMeasure measureText(std::string_view text, Encoding encoding);

// The memory that loading, showing and then saving the text of a file of fileBytes takes at
// its peak: the file's bytes while they are handed over, the control's text and its colouring
// (a byte each), the control's record of each line, the screen layout of the longest line (the
// control lays a line out whole, at about seven bytes for each of its bytes) and, for a save or a
// recovery copy, the text read back and the bytes written.
std::uint64_t loadCost(std::uint64_t fileBytes, const TextMeasure &text);
// The least that a file of that size can cost, known before it is read.
std::uint64_t leastLoadCost(std::uint64_t fileBytes);

// Why a load of that cost is refused where only available bytes are free, or nothing.
std::optional<std::string> loadRefusal(std::uint64_t cost, std::uint64_t available);

// The memory this process can still take: the system's MemAvailable, or less where the
// process's control group or its address-space limit leaves less.
std::uint64_t availableMemory();

// MemAvailable of /proc/meminfo, in bytes.
std::optional<std::uint64_t> memAvailableOf(std::string_view meminfo);

// The room a control group leaves, from its limit file and its usage file ("max" and
// unreadable values leave no bound).
std::optional<std::uint64_t> groupRoom(std::string_view limit, std::string_view usage);

} // namespace kivet
