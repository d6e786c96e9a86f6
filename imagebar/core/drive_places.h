#pragma once

// The places the image bar's drive list offers: the root, the home folder and the volumes a
// user mounted, one entry per mount point.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kivet {

struct MountedVolume
{
    std::string mountPoint;
    std::string device;
    std::string fileSystemType;
};

// "/" first, then the home folder, then the user's volumes in the order given. System mounts
// (boot, kernel and runtime file systems, snap images) are left out.
std::vector<std::string> drivePlaces(const std::vector<MountedVolume> &volumes,
                                     const std::string &home);

// The index of the place that holds folder: the one with the longest matching mount point.
std::size_t placeOf(const std::vector<std::string> &places, std::string_view folder);

} // namespace kivet
