/*
 * Estimates what a file's text will cost in memory and how much the process can still take.
 * measureText counts bytes, lines and the longest line as the control will hold them, loadCost
 * turns these counts into a number of bytes, and loadRefusal words the message when that is more
 * than the room. The room is the least of three bounds, read anew on each call: the system's free
 * memory, the control groups and the address-space limit. A bound that can't be read is left out
 * rather than taken as zero.
 */
#include "document/core/load_cost.h"

#include "document/core/charset.h"
#include "document/core/file_io.h"
#include "document/core/single_byte.h"
#include "shared/core/translate.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace kivet {
namespace {

// Measured with heaptrack on the control: the layout of a line, the per-line record (its start
// and its character count), the text and its colouring.
constexpr std::uint64_t kLayoutPerByte = 7;
constexpr std::uint64_t kPerLine = 12;
constexpr std::uint64_t kTextPerByte = 2;
constexpr std::uint64_t kCopiesForSave = 2;

// The UTF-8 length of a character of a single-byte encoding: U+00E9 takes 2 bytes, U+20AC takes 3.
int utf8Length(char32_t codePoint)
{
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : 3;
}

// Reads the number at the front and ignores what follows, so " 2048 kB" gives 2048. Text without a
// leading number, such as "max", and a number too big for 64 bits give nullopt.
std::optional<std::uint64_t> numberAt(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    std::uint64_t value = 0;
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (code != std::errc() || end == text.data())
        return std::nullopt;
    return value;
}

// A file that can't be opened gives an empty string, in which numberAt then finds no number.
std::string fileText(const std::string &path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rooms of the control group folders from the process's own up to the mount's root.
std::optional<std::uint64_t> roomOfGroups(const std::string &mount, std::string path,
                                          const char *limitFile, const char *usageFile)
{
    std::optional<std::uint64_t> least;
    for (;;) {
        const std::string folder = mount + path;
        const auto room =
            groupRoom(fileText(folder + "/" + limitFile), fileText(folder + "/" + usageFile));
        // An outer group can be tighter than the process's own, so the least room of all levels
        // counts. A level without a readable limit doesn't change it.
        if (room)
            least = std::min(least.value_or(*room), *room);
        if (path.empty() || path == "/")
            return least;
        path = folderOf(path);
        // The empty path stands for the mount itself, whose files are read in one last round.
        if (path == ".")
            path.clear();
    }
}

// Each line of /proc/self/cgroup reads "id:controllers:path". An empty controller list, as in
// "0::/a/b", marks the unified hierarchy; the older layout names its controllers and keeps memory
// under a mount of its own. The two use different file names for limit and usage.
std::optional<std::uint64_t> groupsRoom()
{
    std::optional<std::uint64_t> least;
    std::istringstream lines(fileText("/proc/self/cgroup"));
    for (std::string line; std::getline(lines, line);) {
        const auto first = line.find(':');
        const auto second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        std::optional<std::uint64_t> room;
        // The commas around the list make the search match "memory" as a whole entry only, also at
        // either end of the list.
        if (controllers.empty())
            room = roomOfGroups("/sys/fs/cgroup", path, "memory.max", "memory.current");
        else if (("," + controllers + ",").find(",memory,") != std::string::npos)
            room = roomOfGroups("/sys/fs/cgroup/memory", path, "memory.limit_in_bytes",
                                "memory.usage_in_bytes");
        if (room)
            least = std::min(least.value_or(*room), *room);
    }
    return least;
}

std::optional<std::uint64_t> addressSpaceRoom()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    // The first number in statm is the size of the whole address space in pages, which is what
    // RLIMIT_AS bounds, not the resident part.
    const auto pages = numberAt(fileText("/proc/self/statm"));
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (!pages || pageSize <= 0)
        return std::nullopt;
    const std::uint64_t used = *pages * static_cast<std::uint64_t>(pageSize);
    // The values are unsigned, so usage above the limit has to be caught before it wraps around to
    // a huge room.
    return limit.rlim_cur > used ? limit.rlim_cur - used : 0;
}

} // namespace

// "ab\r\nc" gives 5 bytes, 2 lines and a longest line of 2.
TextMeasure measureText(std::string_view text, Encoding encoding)
{
    TextMeasure measure;
    std::uint64_t line = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            const bool crlf = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
            i += crlf ? 1 : 0;
            measure.bytes += crlf ? 2 : 1;
            measure.longestLine = std::max(measure.longestLine, line);
            ++measure.lines;
            line = 0;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        // UTF-8 text goes in as it is, byte for byte. In other encodings a byte from 0x80 up grows
        // to the UTF-8 length of its character.
        const std::uint64_t size = byte < 0x80 || encoding == Encoding::Utf8
                                       ? 1
                                       : utf8Length(singleByteCode(encoding).character(byte));
        line += size;
        measure.bytes += size;
    }
    // The last line has no break to end it, so it is compared here.
    measure.longestLine = std::max(measure.longestLine, line);
    return measure;
}

// A file of 1000 bytes with 1000 bytes of text in 10 lines, the longest of 200, costs 1000 + 2000
// + 120 + 1400 + 2000 = 6520.
std::uint64_t loadCost(std::uint64_t fileBytes, const TextMeasure &text)
{
    return fileBytes + kTextPerByte * text.bytes + kPerLine * text.lines +
           kLayoutPerByte * text.longestLine + kCopiesForSave * fileBytes;
}

// Comes to five times the file's size plus 12 for one line, with no layout counted.
std::uint64_t leastLoadCost(std::uint64_t fileBytes)
{
    // Each byte is at least one byte in the control, and its lines cost something however
    // they fall.
    return loadCost(fileBytes, {fileBytes, 1, 0});
}

// A cost equal to the room is still accepted.
std::optional<std::string> loadRefusal(std::uint64_t cost, std::uint64_t available)
{
    if (cost <= available)
        return std::nullopt;
    return fillIn(translate("LoadCost", "Opening it would take about %1 of memory, more than the "
                                        "%2 that are free on this computer."),
                  {describeSize(cost), describeSize(available)});
}

std::uint64_t availableMemory()
{
    // Without a readable MemAvailable the start value is the largest number, so only the other two
    // bounds can lower it.
    std::uint64_t available = memAvailableOf(fileText("/proc/meminfo")).value_or(UINT64_MAX);
    for (const auto room : {groupsRoom(), addressSpaceRoom()}) {
        if (room)
            available = std::min(available, *room);
    }
    return available;
}

std::optional<std::uint64_t> memAvailableOf(std::string_view meminfo)
{
    constexpr std::string_view key = "MemAvailable:";
    for (std::size_t at = 0; at < meminfo.size();) {
        // The last line may lack its "\n"; the end of the text then takes its place, and at moves
        // past it to end the loop.
        const auto end = std::min(meminfo.find('\n', at), meminfo.size());
        const std::string_view line = meminfo.substr(at, end - at);
        if (line.starts_with(key)) {
            const auto kib = numberAt(line.substr(key.size()));
            // The value is in units of 1024 bytes, and one that would overflow when multiplied
            // counts as unknown.
            if (!kib || *kib > UINT64_MAX / 1024)
                return std::nullopt;
            return *kib * 1024;
        }
        at = end + 1;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> groupRoom(std::string_view limit, std::string_view usage)
{
    const auto most = numberAt(limit);
    const auto used = numberAt(usage);
    if (!most || !used)
        return std::nullopt;
    return *most > *used ? *most - *used : 0;
}

} // namespace kivet
