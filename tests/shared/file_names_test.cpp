/*
 * Runs absoluteFileName and percentDecoded over tables of inputs and expected results. Both work
 * on bytes, so a lone \xe9, which is not valid UTF-8, must come through unchanged.
 */
#include "shared/core/file_names.h"

#include <gtest/gtest.h>

using namespace kivet;

TEST(FileNames, NamesAreMadeAbsoluteAsWrittenAndKeepTheirBytes)
{
    const struct
    {
        std::string name, absolute;
    } cases[] = {
        {"page.html", "/here/page.html"},
        {"sub/../b.htm", "/here/b.htm"},
        {"./a//b/", "/here/a/b"},
        {"/abs/c.txt", "/abs/c.txt"},
        {"../../..", "/"},
        {"\xe9t\xe9.htm", "/here/\xe9t\xe9.htm"},
        {"-x", "/here/-x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(absoluteFileName(c.name, "/here"), c.absolute) << c.name;
}

TEST(FileNames, PercentEncodedBytesAreDecodedAsBytes)
{
    // Decoding happens once: %2525 becomes %25, not a single percent sign. A percent sign without
    // two hex digits after it stays as written.
    const struct
    {
        std::string_view encoded;
        std::string bytes;
    } cases[] = {
        {"/tmp/%E9t%e9.htm", "/tmp/\xe9t\xe9.htm"},
        {"/a%20b%2525", "/a b%25"},
        {"%", "%"},
        {"%4", "%4"},
        {"%zz%+1%-1", "%zz%+1%-1"},
        {"%00", std::string(1, '\0')},
    };
    for (const auto &c : cases)
        EXPECT_EQ(percentDecoded(c.encoded), c.bytes) << c.encoded;
}
