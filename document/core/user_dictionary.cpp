/*
 * Reads the user's word list and adds words to it in the file's own encoding. The encoding is
 * judged from the bytes of the whole file, and both reading and adding rely on that same test.
 * Adding reads the file afresh, appends in memory and then replaces the file.
 */
#include "document/core/user_dictionary.h"

#include "document/core/charset.h"
#include "document/core/file_io.h"
#include "document/core/text_rules.h"
#include "shared/core/translate.h"

namespace kivet {

namespace {

bool isUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        // Bytes that cannot lead a sequence are refused, and so is a sequence cut off by the end:
        // a last byte E9 needs 2 more, but only 1 byte is left counting itself.
        if ((lead >= 0x80 && (lead < 0xC2 || lead > 0xF4)) || extra >= bytes.size() - i)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += extra + 1;
    }
    return true;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

} // namespace

std::vector<std::string> parseUserWords(std::string_view fileBytes)
{
    // One malformed sequence anywhere makes every line count as Windows-1252; a pure ASCII file
    // counts as UTF-8.
    const bool utf8 = isUtf8(fileBytes);
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < fileBytes.size()) {
        std::size_t end = fileBytes.find('\n', start);
        if (end == std::string_view::npos)
            end = fileBytes.size();
        std::string_view line = fileBytes.substr(start, end - start);
        // Since "\r" counts as blank, "\r\n" files need no handling of their own.
        while (!line.empty() && isBlank(line.back()))
            line.remove_suffix(1);
        while (!line.empty() && isBlank(line.front()))
            line.remove_prefix(1);
        if (!line.empty())
            words.push_back(utf8 ? std::string(line) : cp1252ToUtf8(line));
        start = end + 1;
    }
    return words;
}

std::string withUserWord(std::string_view fileBytes, std::string_view word)
{
    // An empty file is set apart because detectLineBreak would give it "\r\n".
    const std::string_view lineBreak =
        fileBytes.empty() ? "\n" : lineBreakText(detectLineBreak(fileBytes));
    std::string result(fileBytes);
    // Without this the new word would run on from an unfinished last line.
    if (!result.empty() && result.back() != '\n')
        result += lineBreak;
    result += isUtf8(fileBytes) ? std::string(word) : utf8ToCp1252(word);
    result += lineBreak;
    return result;
}

bool addUserWord(const std::string &path, std::string_view word, std::string *error)
{
    std::string old;
    if (fileExists(path)) {
        // The word goes onto the file as it stands now, so words another kivet added stay.
        std::string reason;
        // A failed or refused read returns before the write, since going on with old empty would
        // replace the whole list with one word.
        const std::optional<std::string> bytes = readFileBytes(path, &reason, kMaxUserWordsSize);
        if (!bytes) {
            if (error)
                *error = fillIn(translate("UserDictionary", "cannot be read: %1"), {reason});
            return false;
        }
        old = *bytes;
    }
    return writeFileAtomically(path, withUserWord(old, word), error);
}

} // namespace kivet
