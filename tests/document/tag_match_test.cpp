/*
 * Checks which tag is paired with the one at the caret: nesting, letter case, comments, scripts
 * and quoted attributes must not mislead the search. A "|" in each sample marks the caret and is
 * removed before matchingTag is asked. The result tells apart a caret outside any tag name, a name
 * without a partner and a name with one.
 */
#include "document/core/tag_match.h"

#include <gtest/gtest.h>
#include <string>

using namespace kivet;

namespace {

// The text of the partner of the tag name that holds "|", the "|" taken out; "-" for none.
std::string partnerOf(std::string text)
{
    // The text must hold a "|"; without one, erase would throw.
    const std::size_t caret = text.find('|');
    text.erase(caret, 1);
    const auto found = matchingTag(text, caret);
    if (!found)
        return "(not in a name)";
    if (!found->partner)
        return "-";
    const std::size_t at = found->partner->start;
    // The partner with what stands before it, so that "<" and "</" show which one it is.
    const std::size_t from = text.rfind('<', at);
    // For a partner name at 8 in "<div>a</div>", the "<" before it is at 6, which gives "6:</div".
    return std::to_string(from) + ":" + text.substr(from, at + found->partner->length - from);
}

} // namespace

TEST(TagMatch, PartnersOfStartAndEndTags)
{
    struct Case
    {
        const char *text;
        const char *partner;
    };
    const Case cases[] = {
        {"<d|iv>a</div>", "6:</div"},
        {"<div|>a</div>", "6:</div"},
        {"<div>a</d|iv>", "0:<div"},
        {"<div><div>a</div></di|v>", "0:<div"},
        {"<di|v><div>a</div></div>", "17:</div"},
        {"<div><di|v>a</div></div>", "11:</div"},
        {"<div><div>a</d|iv></div>", "5:<div"},
        {"<DIV>a</d|iv>", "0:<DIV"},
        {"<p>a<!-- </p> --></|p>", "0:<p"},
        {"<b|><script>'</b>'</script></b>", "26:</b"},
        {"<div class=\"a>b\">x</|div>", "0:<div"},
        {"<b|r><br></br>", "-"},
        {"<div/>x</d|iv>", "-"},
        {"<div|>x", "-"},
        {"x</d|iv>", "-"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(partnerOf(c.text), c.partner) << c.text;
}

TEST(TagMatch, OnlyTagNamesHavePartners)
{
    for (const char *text :
         {"|<div></div>", "<div |class=x></div>", "a|b", "<div>te|xt</div>", "< di|v>", "|"}) {
        std::string s = text;
        const std::size_t caret = s.find('|');
        s.erase(caret, 1);
        EXPECT_FALSE(matchingTag(s, caret)) << text;
    }
    // Caret 2 is just behind the one-letter name, and that still counts as in it.
    const auto found = matchingTag("<p>a</p>", 2);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, (NameRange{1, 1}));
    EXPECT_EQ(found->partner, (NameRange{6, 1}));
}
