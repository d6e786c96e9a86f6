/*
 * Chooses the folders offered as places and finds the place a given folder belongs to. Both jobs
 * rest on a prefix test that respects whole path components. The list starts with the root, and
 * the search relies on that entry as its fallback.
 */
#include "imagebar/core/drive_places.h"

#include <algorithm>
#include <array>

namespace kivet {

namespace {

constexpr std::array<std::string_view, 5> kNetworkTypes = {"nfs", "nfs4", "cifs", "smb3",
                                                           "fuse.sshfs"};
constexpr std::array<std::string_view, 9> kSystemFolders = {
    "/boot", "/efi", "/proc", "/sys", "/dev", "/run", "/snap", "/usr", "/var"};

// The prefix must end at a slash or at the end of the path: /usr holds /usr/lib but not /usrdata.
// The root is handled apart because its slash is itself the separator, so /home has no second
// slash at index 1.
bool holds(std::string_view folder, std::string_view path)
{
    if (folder == "/")
        return !path.empty() && path.front() == '/';
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

bool isUserVolume(const MountedVolume &v)
{
    const bool disk = v.device.starts_with("/dev/") && !v.device.starts_with("/dev/loop");
    const bool network = std::ranges::find(kNetworkTypes, v.fileSystemType) != kNetworkTypes.end();
    if (!disk && !network)
        return false;
    // This must precede the system folders: /run/media/usb also lies under /run and would be
    // refused below.
    if (holds("/run/media", v.mountPoint))
        return true;
    return std::ranges::none_of(kSystemFolders,
                                [&](std::string_view f) { return holds(f, v.mountPoint); });
}

} // namespace

std::vector<std::string> drivePlaces(const std::vector<MountedVolume> &volumes,
                                     const std::string &home)
{
    std::vector<std::string> places = {"/"};
    auto add = [&](const std::string &place) {
        if (!place.empty() && place.front() == '/' &&
            std::ranges::find(places, place) == places.end())
            places.push_back(place);
    };
    add(home);
    for (const MountedVolume &v : volumes) {
        if (isUserVolume(v))
            add(v.mountPoint);
    }
    return places;
}

// Given /, /mnt and /mnt/usb, the folder /mnt/usb/a matches all three and yields 2. Without a
// match the result is 0, also for an empty list.
std::size_t placeOf(const std::vector<std::string> &places, std::string_view folder)
{
    std::size_t best = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (holds(places[i], folder) && places[i].size() > places[best].size())
            best = i;
    }
    return best;
}

} // namespace kivet
