/*
 * Reads what tells one process from another out of the text files under /proc. The stat line of a
 * pid yields its start ticks, and the boot id of the running system goes with them, so two
 * processes that had the same pid compare unequal. This process's identity is built on first use
 * and kept, and its boot id also serves for other live processes, which share the boot. A start in
 * clock seconds comes from adding the ticks to the boot time.
 */
#include "document/core/process_identity.h"

#include "document/core/file_io.h"

#include <algorithm>
#include <charconv>
#include <unistd.h>

namespace kivet {
namespace {

constexpr int kStartTimeField = 22; // counted from 1, the pid being the first

std::string currentBootId()
{
    // The kernel writes a UUID of 36 characters and a newline; without its four dashes 32 hex
    // digits remain. An unreadable file gives an empty id.
    std::string id = readFileBytes("/proc/sys/kernel/random/boot_id").value_or("");
    std::erase_if(id, [](char c) { return c == '-' || c == '\n'; });
    return id;
}

std::optional<std::uint64_t> startTicksOf(int pid)
{
    const auto stat = readFileBytes("/proc/" + std::to_string(pid) + "/stat", nullptr, 4096);
    return stat ? startTicksOfStat(*stat) : std::nullopt;
}

// When the system booted, in seconds of its clock.
std::optional<std::int64_t> bootTime()
{
    const auto stat = readFileBytes("/proc/stat", nullptr, 1 << 20);
    // The newline in the key makes it match at the start of a line only.
    constexpr std::string_view key = "\nbtime ";
    const std::size_t at = stat ? stat->find(key) : std::string::npos;
    if (at == std::string::npos)
        return std::nullopt;
    std::int64_t seconds = 0;
    const char *first = stat->data() + at + key.size();
    if (std::from_chars(first, stat->data() + stat->size(), seconds).ec != std::errc())
        return std::nullopt;
    return seconds;
}

} // namespace

std::optional<std::uint64_t> startTicksOfStat(std::string_view stat)
{
    // "pid (name) state ppid ...": the name ends at the last ')'.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = stat.substr(nameEnd + 1);
    // What follows the name begins with field 3, so the count starts there. Each round drops the
    // spaces before a field, then the field itself.
    for (int field = 3; field <= kStartTimeField; ++field) {
        const std::size_t start = rest.find_first_not_of(' ');
        if (start == std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(start);
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (field == kStartTimeField) {
            std::uint64_t ticks = 0;
            const auto [last, code] = std::from_chars(rest.data(), rest.data() + end, ticks);
            // The whole field must be a number: "12x" is refused, not read as 12.
            if (code != std::errc() || last != rest.data() + end)
                return std::nullopt;
            return ticks;
        }
        rest.remove_prefix(end);
    }
    return std::nullopt;
}

const ProcessIdentity &thisProcess()
{
    static const ProcessIdentity identity{getpid(), currentBootId(),
                                          startTicksOf(getpid()).value_or(0)};
    return identity;
}

std::optional<ProcessIdentity> runningProcess(int pid)
{
    const auto ticks = startTicksOf(pid);
    if (!ticks)
        return std::nullopt;
    return ProcessIdentity{pid, thisProcess().bootId, *ticks};
}

std::optional<std::int64_t> processStartTime(int pid)
{
    const auto ticks = startTicksOf(pid);
    const auto booted = bootTime();
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (!ticks || !booted || perSecond <= 0)
        return std::nullopt;
    // Whole seconds only: 12345 ticks at 100 a second add 123 to the boot time.
    return *booted + static_cast<std::int64_t>(*ticks / static_cast<std::uint64_t>(perSecond));
}

} // namespace kivet
