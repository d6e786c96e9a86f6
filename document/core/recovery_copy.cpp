/*
 * Turns a modified document into bytes that describe themselves and back, and looks after the
 * files that hold them. Writing puts header lines before the text and hands the whole to an atomic
 * file write. Reading peels those lines off the front of a view, each helper removing what it
 * recognised so that the next begins where it stopped. File names carry the writer's identity, and
 * the search for orphans parses them and asks whether that writer still runs. That search has to
 * come before this process writes its first copy, because copies under its own pid count as
 * orphaned.
 */
#include "document/core/recovery_copy.h"

#include "document/core/file_io.h"
#include "document/core/process_identity.h"
#include "document/core/single_byte.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kivet {
namespace {

constexpr std::string_view kHeader = "kivet recovery copy 3\n";
constexpr std::string_view kSecondHeader = "kivet recovery copy 2\n";
constexpr std::string_view kFirstHeader = "kivet recovery copy 1\n";
constexpr std::string_view kBasedOn = "based on ";
constexpr std::string_view kUnknownVersion = "unknown";
constexpr std::string_view kTextLength = "text ";

// Pairs a line of the header with the format it stands for; the same table serves writing and
// reading, so the two cannot drift apart.
struct EncodingLine
{
    std::string_view line;
    FileFormat format;
};

// Each line includes its newline, which keeps "utf-8" from matching the front of "utf-8 bom".
// Changing a line makes copies already on disk with it unreadable.
constexpr EncodingLine kEncodingLines[] = {
    {"windows-1252\n", {Encoding::Windows1252, false, false}},
    {"utf-8\n", {Encoding::Utf8, false, false}},
    {"utf-8 bom\n", {Encoding::Utf8, true, false}},
    {"windows-1252 not utf-8\n", {Encoding::Windows1252, false, true}},
};
constexpr std::string_view kSuffix = ".recovery";

// The other single-byte encodings by their names in lower case ("iso-8859-2").
std::string encodingLine(Encoding encoding)
{
    return asciiLowered(encodingName(encoding)) + '\n';
}

// Tries the fixed lines first, then the names of the single-byte encodings. The view moves forward
// only on a match; an unknown line gives nullopt, and the whole copy is then refused.
std::optional<FileFormat> takeEncodingLine(std::string_view &bytes)
{
    const auto known = std::find_if(
        std::begin(kEncodingLines), std::end(kEncodingLines),
        [bytes](const EncodingLine &encoding) { return bytes.starts_with(encoding.line); });
    if (known != std::end(kEncodingLines)) {
        bytes.remove_prefix(known->line.size());
        return known->format;
    }
    for (const EncodingEntry &entry : encodingEntries()) {
        const std::string line = encodingLine(entry.encoding);
        if (isSingleByte(entry.encoding) && bytes.starts_with(line)) {
            bytes.remove_prefix(line.size());
            return FileFormat{entry.encoding, false, false};
        }
    }
    return std::nullopt;
}

constexpr std::size_t kBootIdLength = 32;

// Who wrote a copy, as its name says: newer names carry the whole identity, older ones the id.
struct CopyWriter
{
    int pid = 0;
    std::optional<ProcessIdentity> identity;
};

// Parses a copy's file name strictly, so that other files in the folder are left alone.
// "812-3.recovery" gives pid 812 and no identity; with a boot id and ticks after the serial the
// identity is filled in too. Anything else gives nullopt.
std::optional<CopyWriter> writerOf(std::string_view name)
{
    if (name.size() <= kSuffix.size() || !name.ends_with(kSuffix))
        return std::nullopt;
    name.remove_suffix(kSuffix.size());
    CopyWriter writer;
    unsigned serial = 0;
    const char *last = name.data() + name.size();
    const auto [end, code] = std::from_chars(name.data(), last, writer.pid);
    // The test for the end comes before *end is read, since a name of digits alone leaves nothing
    // there.
    if (code != std::errc() || writer.pid <= 0 || end == last || *end != '-')
        return std::nullopt;
    const auto [serialEnd, serialCode] = std::from_chars(end + 1, last, serial);
    if (serialCode != std::errc())
        return std::nullopt;
    std::string_view rest(serialEnd, static_cast<std::size_t>(last - serialEnd));
    if (rest.empty())
        return writer;
    // The shortest valid rest is a dash, 32 hex digits, a dash and one digit of ticks: 35
    // characters, which is kBootIdLength + 3. The length is tested first so that both indexes stay
    // inside.
    if (rest.size() < kBootIdLength + 3 || rest[0] != '-' || rest[kBootIdLength + 1] != '-')
        return std::nullopt;
    ProcessIdentity identity{writer.pid, std::string(rest.substr(1, kBootIdLength)), 0};
    if (!std::all_of(identity.bootId.begin(), identity.bootId.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    const char *ticks = rest.data() + kBootIdLength + 2;
    const auto [ticksEnd, ticksCode] = std::from_chars(ticks, last, identity.startTicks);
    // The ticks must run to the end of the name; trailing characters make it no copy's name.
    if (ticksCode != std::errc() || ticksEnd != last)
        return std::nullopt;
    writer.identity = std::move(identity);
    return writer;
}

// Whether another kivet that is still running keeps this copy. A copy of this process's id is
// an ended kivet's: this one offers copies only before it writes any.
bool keptByAnother(const CopyWriter &writer, const struct stat &copy)
{
    if (writer.pid == getpid())
        return false;
    // An ended process gives nullopt, which equals no identity, so its copy counts as orphaned. A
    // reused pid differs in its boot id or start ticks.
    if (writer.identity)
        return runningProcess(writer.pid) == writer.identity;
    // An older kivet named only its id: a process that started after the copy was last written
    // (a second's rounding aside) is not its writer.
    const std::optional<std::int64_t> started = processStartTime(writer.pid);
    if (!started)
        return processIsRunning(writer.pid); // ended, or /proc cannot say when it started
    // With a copy last written at second 1000, a process started at 1001 may still be its writer,
    // while one started at 1002 is not.
    return *started <= static_cast<std::int64_t>(copy.st_mtim.tv_sec) + 1;
}

// Takes a decimal number and the byte after it from the front of bytes.
template <typename Number> bool takeNumber(std::string_view &bytes, Number &number, char after)
{
    // The number must be followed by another byte, so digits that run to the end of the bytes are
    // refused; on failure the view stays as it was, though number may already be set.
    const auto [end, code] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), number);
    if (code != std::errc() || end == bytes.data() + bytes.size() || *end != after)
        return false;
    bytes.remove_prefix(static_cast<std::size_t>(end - bytes.data()) + 1);
    return true;
}

bool takePrefix(std::string_view &bytes, std::string_view prefix)
{
    if (!bytes.starts_with(prefix))
        return false;
    bytes.remove_prefix(prefix.size());
    return true;
}

// Writes six numbers after the prefix: exists as 0 or 1, device, inode, modification time, size
// and digest. takeVersion reads them in this order, so both must change together.
std::string versionLine(const std::optional<DiskVersion> &version)
{
    std::string line(kBasedOn);
    if (!version)
        return line.append(kUnknownVersion).append("\n");
    const FileStamp &stamp = version->stamp;
    for (const std::string &field :
         {std::to_string(stamp.exists), std::to_string(stamp.device), std::to_string(stamp.inode),
          std::to_string(stamp.modifiedNs), std::to_string(stamp.size)})
        line.append(field).append(" ");
    return line.append(std::to_string(version->digest)).append("\n");
}

// The version line's fields; false when they are not all there.
bool takeVersion(std::string_view &bytes, std::optional<DiskVersion> &version)
{
    if (!takePrefix(bytes, kBasedOn))
        return false;
    // An unknown version succeeds and leaves the caller's optional untouched, which is empty in a
    // fresh RecoveryCopy.
    if (takePrefix(bytes, kUnknownVersion))
        return takePrefix(bytes, "\n");
    DiskVersion known;
    FileStamp &stamp = known.stamp;
    // Read as an int because from_chars has no overload for bool; values other than 0 and 1 are
    // refused.
    int exists = 0;
    if (!takeNumber(bytes, exists, ' ') || exists < 0 || exists > 1 ||
        !takeNumber(bytes, stamp.device, ' ') || !takeNumber(bytes, stamp.inode, ' ') ||
        !takeNumber(bytes, stamp.modifiedNs, ' ') || !takeNumber(bytes, stamp.size, ' ') ||
        !takeNumber(bytes, known.digest, '\n'))
        return false;
    stamp.exists = exists == 1;
    version = known;
    return true;
}

} // namespace

// Lengths are written ahead of the name and the text, so neither needs escaping: a name with a
// newline in it reads back whole. The text comes last, which lets a copy that was cut short keep
// its front part.
std::string formatRecoveryCopy(const RecoveryCopy &copy)
{
    std::string bytes(kHeader);
    const auto line = std::find_if(
        std::begin(kEncodingLines), std::end(kEncodingLines),
        [&copy](const EncodingLine &encoding) { return encoding.format == copy.format; });
    // A format outside the table is written by its encoding's name alone, so its two flags read
    // back as false.
    bytes += line != std::end(kEncodingLines) ? std::string(line->line)
                                              : encodingLine(copy.format.encoding);
    bytes += versionLine(copy.basedOn);
    bytes.append(kTextLength).append(std::to_string(copy.text.size())).append("\n");
    bytes += std::to_string(copy.fileName.size());
    bytes += '\n';
    bytes += copy.fileName;
    bytes += '\n';
    bytes += copy.text;
    return bytes;
}

std::optional<RecoveryCopy> parseRecoveryCopy(std::string_view bytes, std::size_t *missing)
{
    RecoveryCopy copy;
    std::optional<std::size_t> textLength;
    // takePrefix removes the header only when it matches, so a failed try leaves the bytes ready
    // for the next older header.
    const bool third = takePrefix(bytes, kHeader);
    if (third || takePrefix(bytes, kSecondHeader)) {
        const std::optional<FileFormat> format = takeEncodingLine(bytes);
        if (!format)
            return std::nullopt;
        copy.format = *format;
    } else if (!takePrefix(bytes, kFirstHeader)) {
        return std::nullopt;
    }
    // The order of these operands is the order of the lines in the copy. textLength gets a value
    // only here, so it stays empty for the older formats.
    if (third && (!takeVersion(bytes, copy.basedOn) || !takePrefix(bytes, kTextLength) ||
                  !takeNumber(bytes, textLength.emplace(), '\n')))
        return std::nullopt;
    std::size_t nameLength = 0;
    // A name length equal to what is left would leave no room for the newline after the name, so
    // it is refused before the index is used.
    if (!takeNumber(bytes, nameLength, '\n') || nameLength >= bytes.size() ||
        bytes[nameLength] != '\n')
        return std::nullopt;
    copy.fileName = bytes.substr(0, nameLength);
    bytes.remove_prefix(nameLength + 1);
    // substr stops at the end of the bytes, so a short text is taken as far as it goes and bytes
    // beyond the stated length are ignored. Older formats take all that is left.
    copy.text = bytes.substr(0, textLength.value_or(bytes.size()));
    // With a stated length of 100 and 60 bytes there, 40 are missing. Without a stated length the
    // result is 0.
    if (missing)
        *missing = textLength.value_or(0) - std::min(textLength.value_or(0), copy.text.size());
    return copy;
}

int msUntilCopy(int delayMs, int longestMs, std::int64_t sinceFirstUncopiedEditMs)
{
    // With a delay of 2000 and a longest wait of 10000, an edit 9500 after the first uncopied one
    // leaves 500. Past the longest wait, left is 0 and the copy is due at once.
    const std::int64_t left = std::max<std::int64_t>(longestMs - sinceFirstUncopiedEditMs, 0);
    return static_cast<int>(std::min<std::int64_t>(delayMs, left));
}

std::string recoveryCopyName(const ProcessIdentity &writer, unsigned serial)
{
    std::string name = std::to_string(writer.pid) + "-" + std::to_string(serial);
    // Without /proc the boot is not known: the id alone is all there is to name.
    if (writer.bootId.size() == kBootIdLength)
        name += "-" + writer.bootId + "-" + std::to_string(writer.startTicks);
    return name + std::string(kSuffix);
}

std::vector<std::string> orphanedRecoveryCopies(const std::string &folder)
{
    std::vector<std::pair<std::int64_t, std::string>> found;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields no entries instead of
    // throwing, so the result is then empty.
    for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
        const std::optional<CopyWriter> writer = writerOf(entry.path().filename().native());
        struct stat st
        {
        };
        // The writer is tested first because keptByAnother dereferences it. lstat does not follow
        // links, so a symbolic link is passed over like a folder.
        if (!writer || lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            keptByAnother(*writer, st))
            continue;
        // The time in nanoseconds comes first in the pair, so sorting puts the oldest first and
        // settles equal times by path.
        found.emplace_back(std::int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec,
                           entry.path().native());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    for (auto &[time, path] : found)
        paths.push_back(std::move(path));
    return paths;
}

FoundRecoveryCopy readRecoveryCopy(const std::string &path)
{
    FoundRecoveryCopy found;
    // The name and the lines before the text come on top of the largest document.
    const auto bytes = readFileBytes(path, &found.error, largestDocumentSize() + 8192);
    if (bytes)
        found.copy = parseRecoveryCopy(*bytes, &found.missing);
    return found;
}

bool writeRecoveryCopy(const std::string &folder, const std::string &name, const RecoveryCopy &copy,
                       std::string *error)
{
    std::error_code code;
    if (!std::filesystem::is_directory(folder, code)) {
        // The mask makes each folder created here accessible to its owner alone. It belongs to the
        // whole process, so it is put back right after, before any return.
        const mode_t mask = umask(077);
        std::filesystem::create_directories(folder, code);
        umask(mask);
        if (code) {
            // Something that is not a folder stands in its place.
            if (error)
                *error = std::strerror(code == std::errc::file_exists ? ENOTDIR : code.value());
            return false;
        }
    }
    return writeFileAtomically(folder + (folder.ends_with('/') ? "" : "/") + name,
                               formatRecoveryCopy(copy), error);
}

} // namespace kivet
