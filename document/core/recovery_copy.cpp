#include "document/core/recovery_copy.h"

#include "document/core/file_io.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kivet {
namespace {

constexpr std::string_view kHeader = "kivet recovery copy 2\n";
constexpr std::string_view kFirstHeader = "kivet recovery copy 1\n";

struct EncodingLine
{
    std::string_view line;
    FileFormat format;
};

constexpr EncodingLine kEncodingLines[] = {
    {"windows-1252\n", {Encoding::Windows1252, false, false}},
    {"utf-8\n", {Encoding::Utf8, false, false}},
    {"utf-8 bom\n", {Encoding::Utf8, true, false}},
    {"windows-1252 not utf-8\n", {Encoding::Windows1252, false, true}},
};
constexpr std::string_view kSuffix = ".recovery";

// The writer's id of a copy's name, or 0 for any other name.
int writerOf(std::string_view name)
{
    if (name.size() <= kSuffix.size() || name.substr(name.size() - kSuffix.size()) != kSuffix)
        return 0;
    int pid = 0;
    const auto [end, code] = std::from_chars(name.data(), name.data() + name.size(), pid);
    unsigned serial = 0;
    if (code != std::errc() || pid <= 0 || *end != '-')
        return 0;
    const auto [last, serialCode] = std::from_chars(end + 1, name.data() + name.size(), serial);
    if (serialCode != std::errc() || std::string_view(last) != kSuffix)
        return 0;
    return pid;
}

} // namespace

std::string formatRecoveryCopy(const RecoveryCopy &copy)
{
    std::string bytes(kHeader);
    const auto line = std::find_if(
        std::begin(kEncodingLines), std::end(kEncodingLines),
        [&copy](const EncodingLine &encoding) { return encoding.format == copy.format; });
    bytes += line != std::end(kEncodingLines) ? line->line : kEncodingLines[0].line;
    bytes += std::to_string(copy.fileName.size());
    bytes += '\n';
    bytes += copy.fileName;
    bytes += '\n';
    bytes += copy.text;
    return bytes;
}

std::optional<RecoveryCopy> parseRecoveryCopy(std::string_view bytes)
{
    FileFormat format;
    if (bytes.starts_with(kFirstHeader)) {
        bytes.remove_prefix(kFirstHeader.size());
    } else if (bytes.starts_with(kHeader)) {
        bytes.remove_prefix(kHeader.size());
        const auto known = std::find_if(
            std::begin(kEncodingLines), std::end(kEncodingLines),
            [bytes](const EncodingLine &encoding) { return bytes.starts_with(encoding.line); });
        if (known == std::end(kEncodingLines))
            return std::nullopt;
        format = known->format;
        bytes.remove_prefix(known->line.size());
    } else {
        return std::nullopt;
    }
    std::size_t length = 0;
    const auto [end, code] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), length);
    if (code != std::errc() || end == bytes.data() + bytes.size() || *end != '\n')
        return std::nullopt;
    bytes.remove_prefix(static_cast<std::size_t>(end - bytes.data()) + 1);
    if (length >= bytes.size() || bytes[length] != '\n')
        return std::nullopt;
    return RecoveryCopy{std::string(bytes.substr(0, length)), std::string(bytes.substr(length + 1)),
                        format};
}

int msUntilCopy(int delayMs, int longestMs, std::int64_t sinceFirstUncopiedEditMs)
{
    const std::int64_t left = std::max<std::int64_t>(longestMs - sinceFirstUncopiedEditMs, 0);
    return static_cast<int>(std::min<std::int64_t>(delayMs, left));
}

std::string recoveryCopyName(int pid, unsigned serial)
{
    return std::to_string(pid) + "-" + std::to_string(serial) + std::string(kSuffix);
}

std::vector<std::string> orphanedRecoveryCopies(const std::string &folder)
{
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> found;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
        const int writer = writerOf(entry.path().filename().native());
        if (writer == 0 || !entry.is_regular_file(error))
            continue;
        if (writer != getpid() && processIsRunning(writer))
            continue;
        found.emplace_back(entry.last_write_time(error), entry.path().native());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    for (auto &[time, path] : found)
        paths.push_back(std::move(path));
    return paths;
}

bool writeRecoveryCopy(const std::string &folder, const std::string &name, const RecoveryCopy &copy,
                       std::string *error)
{
    std::error_code code;
    if (!std::filesystem::is_directory(folder, code)) {
        const mode_t mask = umask(077);
        std::filesystem::create_directories(folder, code);
        umask(mask);
    }
    return writeFileAtomically(folder + (folder.ends_with('/') ? "" : "/") + name,
                               formatRecoveryCopy(copy), error);
}

} // namespace kivet
