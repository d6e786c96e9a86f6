/*
 * Converts each RTF sample and compares the result byte for byte with the HTML file stored under
 * the same base name; if either file of a pair can't be read, the loop stops there and later names
 * go unchecked.
 */
#include "converters/core/rtf_to_html.h"
#include "document/core/file_io.h"

#include <gtest/gtest.h>
#include <string>

namespace kivet {
namespace {

// RTF written by real word processors (see tests/data/rtf/README.md).
TEST(RTFtoHTML, WordProcessorFilesGiveTheirExpectedHtml)
{
    const char *names[] = {"letter-pandoc", "letter-writer", "styles-pandoc",
                           "styles-writer", "notes-pandoc",  "notes-writer"};
    for (const char *name : names) {
        const std::string base = std::string(KIVET_TEST_DATA) + "/rtf/" + name;
        const auto rtf = readFileBytes(base + ".rtf");
        const auto html = readFileBytes(base + ".html");
        ASSERT_TRUE(rtf && html) << base;
        EXPECT_EQ(RTFtoHTML(*rtf), *html) << name;
    }
}

} // namespace
} // namespace kivet
