/*
 * Works on file names and folders as raw bytes, through std::filesystem calls that report failure
 * in an error code instead of throwing, so a failed query gives an empty result.
 */
#include "shared/core/file_names.h"

#include <charconv>
#include <filesystem>

namespace kivet {

std::string absoluteFileName(const std::string &name, const std::string &folder)
{
    // An absolute name replaces the folder: "/x" from "/a" gives "/x".
    const std::filesystem::path whole =
        (std::filesystem::path(folder) / std::filesystem::path(name)).lexically_normal();
    std::string result = whole.native();
    // Normalizing keeps a trailing separator, which goes here; the length test spares the root
    // "/".
    while (result.size() > 1 && result.back() == '/')
        result.pop_back();
    return result;
}

std::string currentFolder()
{
    std::error_code error;
    return std::filesystem::current_path(error).native();
}

std::string programFolder()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().native();
}

std::string percentDecoded(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned value = 0;
        const char *digits = text.data() + i + 1;
        // Both digits must exist and be consumed: "%4G" stops after one digit and "%4" at the end
        // is too short, so each stays as written.
        const bool escape = text[i] == '%' && i + 2 < text.size() &&
                            std::from_chars(digits, digits + 2, value, 16).ptr == digits + 2;
        bytes += escape ? static_cast<char>(value) : text[i];
        i += escape ? 2 : 0;
    }
    return bytes;
}

std::vector<std::string> folderEntries(const std::string &folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        names.push_back(it->path().filename().native());
    return names;
}

} // namespace kivet
