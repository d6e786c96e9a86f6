#pragma once

// Which process wrote a file, told apart from a later process that got the same id: after a
// reboot, or once ids wrap around, a live process of that id is not the writer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kivet {

struct ProcessIdentity
{
    int pid = 0;
    std::string bootId;           // the running system's boot, as 32 hex digits
    std::uint64_t startTicks = 0; // the process's start, in clock ticks since that boot

    bool operator==(const ProcessIdentity &) const = default;
};

// This process as it would be named in a file's name.
const ProcessIdentity &thisProcess();

// The live process of that id now; nullopt when there is none (or /proc cannot tell).
std::optional<ProcessIdentity> runningProcess(int pid);

// The start of a process as the system's clock had it, in seconds; nullopt when it has ended.
std::optional<std::int64_t> processStartTime(int pid);

// The start time field of a /proc/<pid>/stat line; the command name in it may hold anything.
std::optional<std::uint64_t> startTicksOfStat(std::string_view stat);

} // namespace kivet
