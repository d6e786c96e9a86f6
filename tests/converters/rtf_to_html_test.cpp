/*
 * Feeds small RTF sources, and one hand-built run list, to the HTML converter and compares the
 * bytes that come out. Most tests use tables of source and result: body() converts, checks the
 * fixed frame and cuts it off, so a row gives just the text between. The rows pin how formatting,
 * escapes, code pages and font sets become Windows-1252 bytes or numeric references, what is
 * skipped, and what survives of broken or huge input. The tests share constants and helpers but no
 * changing state.
 */
#include "converters/core/rtf_reader.h"
#include "converters/core/rtf_to_html.h"

#include <gtest/gtest.h>
#include <string>

namespace kivet {
namespace {

const std::string kHead = "<!-- begin rtf import -->\r\n<p>\r\n";
const std::string kTail = "\r\n<p>\r\n<!-- end rtf import -->";

// The part between the frame's lines, where the document's own text goes.
std::string body(const std::string &rtf)
{
    const std::string html = RTFtoHTML(rtf);
    EXPECT_TRUE(html.starts_with(kHead) && html.ends_with(kTail)) << html;
    // A result shorter than both parts can still pass the check above, since the end of the head
    // equals the start of the tail and the two may overlap. The subtraction below would then wrap
    // round, as sizes are unsigned.
    if (html.size() < kHead.size() + kTail.size())
        return html;
    return html.substr(kHead.size(), html.size() - kHead.size() - kTail.size());
}

FormattedText formatted(std::initializer_list<std::pair<std::string, unsigned char>> runs)
{
    FormattedText text;
    for (const auto &[chars, flags] : runs)
        text.append(chars, flags);
    return text;
}

constexpr unsigned char kPlain = 0;
constexpr unsigned char kBold = FormattedText::Bold;
constexpr unsigned char kItalic = FormattedText::Italic;

// A tag is written where the flags change: <strong> before "world", </strong> before the break. A
// "\r\n" in the text comes out as "\r\n<p>", so the last one leaves an empty <p> in front of the
// tail.
TEST(RTFtoHTML, WorkedExample)
{
    const FormattedText text = formatted({{"Hello ", kPlain},
                                          {"world", kBold},
                                          {"\r\n", kPlain},
                                          {"Bye", kItalic},
                                          {"\r\n", kPlain}});
    EXPECT_EQ(RTFtoHTML(text),
              kHead + "Hello <strong>world</strong>\r\n<p><i>Bye</i>\r\n<p>" + kTail);
}

TEST(RTFtoHTML, DocumentWithoutTextIsTheFrameAroundAnEmptyLine)
{
    EXPECT_EQ(RTFtoHTML(std::string("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20}")),
              "<!-- begin rtf import -->\r\n<p>\r\n\r\n<p>\r\n<!-- end rtf import -->");
}

struct Case
{
    // Being a C string, the source ends at its first zero byte, so input with such a byte needs a
    // check outside the table.
    const char *rtf;
    std::string html;
};

void expectBodies(std::initializer_list<Case> cases)
{
    for (const auto &c : cases)
        EXPECT_EQ(body(c.rtf), c.html) << c.rtf;
}

// Tags follow the characters one by one. In the second row c opens <i> while <strong> is still
// open, e closes <strong> and f closes <i>, so pairs may overlap. Bold with italic gives <i>
// alone, and tags open at the end stay open. A raw line break in the source counts for nothing,
// while a backslash before one ends the paragraph.
TEST(RTFtoHTML, RunsAndParagraphs)
{
    expectBodies({
        {R"({\rtf1 Hello world})", "Hello world"},
        {R"({\rtf1 {\b ab}{\i cd}ef})", "<strong>ab<i>cd</strong>e</i>f"},
        {R"({\rtf1 {\b\i both} x})", "<i>both</i> x"},
        {R"({\rtf1 x{\b y}})", "x<strong>y"},
        {R"({\rtf1 a\tab{\b b\tab c}})", "a <strong>b c"},
        {R"({\rtf1 a\par <p>b\par <p>c})", "a\r\n<p>b\r\n<p><p>c"},
        {R"({\rtf1 a\line b\par})", "a\r\n<p>b\r\n<p>"},
        {R"({\rtf1\b a\pard b\plain c})", "<strong>ab</strong>c"},
        {R"({\rtf1\b a\b0 b\i c\i0 d})", "<strong>a</strong>b<i>c</i>d"},
        {R"({\rtf1\b a\par}b)", "<strong>a\r\n<p>"},
        {R"({\rtf1 {\b a\par}b})", "<strong>a\r\n<p></strong>b"},
        {"{\\rtf1 a\r\nb\\\nc}", "ab\r\n<p>c"},
        {R"({\rtf1 <b> & </b>})", "<b> & </b>"},
    });
}

TEST(RTFtoHTML, CharactersAndEscapes)
{
    expectBodies({
        {R"({\rtf1 caf\'e9 \'93q\'94})", "caf\xe9 \x93q\x94"},
        {R"({\rtf1 \{\}\\ \~\_})", "{}\\ \xa0-"},
        {R"({\rtf1 \lquote a\rquote \ldblquote b\rdblquote \endash\emdash\bullet})",
         "\x91"
         "a\x92\x93"
         "b\x94\x96\x97\x95"},
        {R"({\rtf1 \u8220?x\u337?y})", "\x93x&#337;y"},
        {R"({\rtf1 \u8220\'93x})", "\x93x"},
        {R"({\rtf1\uc2\u8364 ab c})", "\x80 c"},
        {R"({\rtf1\uc0\u8364 x})", "\x80x"},
        {R"({\rtf1 {\uc0 \u233}\u233?})", "\xe9\xe9"},
        {R"({\rtf1 \u-4064?})", "&#61472;"},
        {R"({\rtf1 \u-10179?\u-8704?!})", "&#128512;!"},
        {R"({\rtf1 \u-10179?x})", "&#55357;x"},
        {R"({\rtf1 {\b \u337?}})", "<strong>&#337;"},
        {R"({\rtf1 a\'0d\'0a\'00\u0?b})", "ab"},
    });
}

// Letters of another Windows code page become Windows-1252 bytes where it has them and
// references otherwise; other letters are never put in their place.
TEST(RTFtoHTML, TheFilesCodePageDecidesWhatItsBytesAre)
{
    // In code page 1251 byte CF is letter 1055, which Windows-1252 lacks, so a reference is
    // written. In 1250 byte 8A is a letter Windows-1252 holds at the same place, so the byte
    // remains.
    expectBodies({
        {R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\par})", "&#1055;&#1088;&#1080;\r\n<p>"},
        {R"({\rtf1\ansi\ansicpg1250 \'8a\'e8\'f5 \'e9})", "\x8a&#269;&#337; \xe9"},
        {R"({\rtf1\ansi\ansicpg1253 \'e1\'a3\'aa})", "&#945;\xa3&#65533;"}, // 0xAA: undefined
        {R"({\rtf1\ansi\ansicpg874 \'a1\'80})", "&#3585;\x80"},
        {"{\\rtf1\\ansi\\ansicpg1251 \xcf\xf0}", "&#1055;&#1088;"}, // bytes not escaped
        {R"({\rtf1\ansi\ansicpg1251 \u1055?\'cf\lquote\bullet\~})", "&#1055;&#1055;\x91\x95\xa0"},
        {R"({\rtf1\ansi\ansicpg1251\uc1\u1088\'f0 x})", "&#1088; x"},
        {R"({\rtf1\ansi\ansicpg1252 caf\'e9})", "caf\xe9"},
        {R"({\rtf1\ansi\ansicpg932 \'82\'a0})", "\x82\xa0"}, // multi-byte: read as before
        {R"({\rtf1\ansi\ansicpg1251{\*\x\ansicpg1253}\'e8})", "&#1080;"},
    });
}

// A font's character set is the code page of the 8-bit characters written in that font; \fN
// switches it, a group keeps it to itself, and a set the importer cannot convert leaves the
// document's code page in force.
TEST(RTFtoHTML, TheFontsCharacterSetDecidesWhatItsBytesAre)
{
    const std::string fonts = R"({\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman\fcharset204 )"
                              R"(Times New Roman Cyr;}{\f2\fcharset161{\*\panose 0}Greek;}})";
    // In the row that uses Greek, CF is plain \xcf in font 0 and letter 1055 inside the \f1 group;
    // after the group font 0 is back. E1 is then 945 in font 2 and 1073 in font 1.
    const struct
    {
        std::string rtf, html;
    } cases[] = {
        {R"({\rtf1{\fonttbl{\f0\fcharset204 Arial;}}\f0 \'cf\'f0})", "&#1055;&#1088;"},
        // Font 0 when the file names no default; \deff names another.
        {R"({\rtf1{\fonttbl{\f0\fcharset204 Arial;}}\'cf\'f0})", "&#1055;&#1088;"},
        {R"({\rtf1\deff1{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset238 B;}}\'e8})", "&#269;"},
        {R"({\rtf1\ansi\deff0)" + fonts + R"(\'cf {\f1 \'cf\'f0} \'cf\f2 \'e1\f1\'e1})",
         "\xcf &#1055;&#1088; \xcf&#945;&#1073;"},
        // ANSI is Windows-1252, whatever \ansicpg says; \plain goes back to the default font.
        {R"({\rtf1\ansi\ansicpg1251\deff1)" + fonts + R"(\'cf\f0\'cf\plain\'cf})",
         "&#1055;\xcf&#1055;"},
        // Braces round the entries are optional; unbraced entries follow one another.
        {R"({\rtf1{\fonttbl\f0\fcharset162 Arial;\f1\fcharset177 David;}\f0\'fd\f1\'e0})",
         "&#305;&#1488;"},
        // Sets without a table here keep the document's code page: symbol, Mac, Shift-JIS, OEM,
        // an unknown number, and a font the table does not name.
        {R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset2 Symbol;}{\f1\fcharset77 M;})"
         R"({\f2\fcharset128 J;}{\f3\fcharset255 O;}{\f4\fcharset99 X;}})"
         R"(\f0\'cf\f1\'cf\f2\'cf\f3\'cf\f4\'cf\f9\'cf})",
         "&#1055;&#1055;&#1055;&#1055;&#1055;&#1055;"},
        {R"({\rtf1{\fonttbl{\f0\fcharset2 Symbol;}}\f0\'b7})", "\xb7"},
        // \f and \fcharset outside the font table change nothing, nor do skipped destinations.
        {R"({\rtf1{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset204 B;}}\fcharset204)"
         R"({\*\x\f1}{\stylesheet{\s0\f1 Normal;}}\'cf})",
         "\xcf"},
        // Unicode characters stay what they are, in any font.
        {R"({\rtf1{\fonttbl{\f0\fcharset204 A;}}\f0\u233?\'e9})", "\xe9&#1081;"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(body(c.rtf), c.html) << c.rtf;
}

// A page, column or section break ends a paragraph that has text and adds nothing to an empty one,
// so "\par\page" gives one <p>, and a break before the first text gives none.
TEST(RTFtoHTML, PagesColumnsAndSectionsEndTheirParagraph)
{
    expectBodies({
        {R"({\rtf1 one.\page Start})", "one.\r\n<p>Start"},
        {R"({\rtf1 one.\par\page Start})", "one.\r\n<p>Start"},
        {R"({\rtf1 a\column b\sect\sectd c\sect\page d})", "a\r\n<p>b\r\n<p>c\r\n<p>d"},
        {R"({\rtf1 \page a})", "a"},
        {R"({\rtf1 {\b a\page}b})", "<strong>a\r\n<p></strong>b"},
        {R"({\rtf1 a{\*\x \page}b})", "ab"},
    });
}

// \bin gives a count of raw bytes that are not parsed: after \bin3 three braces are data and the
// fourth closes the picture's group. A field loses its instruction but keeps its result, and a
// list item keeps its written-out bullet.
TEST(RTFtoHTML, DestinationsWithoutTextAreSkipped)
{
    expectBodies({
        {R"({\rtf1{\fonttbl{\f0\froman Times;}}{\colortbl;\red0\green0\blue0;})"
         R"({\stylesheet{\s0 Normal;}}{\info{\title T}{\author A}}text})",
         "text"},
        {R"({\rtf1 a{\*\generator Writer;}{\*\unknown {x}y}b})", "ab"},
        {R"({\rtf1 a{\pict\pngblip 89504e47{\*\blipuid 00}}b})", "ab"},
        {R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", "link"},
        {R"({\rtf1 a{\pict\bin3 }}}}b})", "ab"},
        {R"({\rtf1 a\bin2 {{b})", "ab"},
        {R"({\rtf1 {\listtext\pard\plain \'b7\tab}Item})", "\xb7 Item"},
        {R"({\rtf1 {\header head}body})", "body"},
    });
}

TEST(RTFtoHTML, FileThatIsNotRtfIsPlainText)
{
    expectBodies({
        {"a<b>\r\nc\nd\re", "a<b>\r\n<p>c\r\n<p>d\r\n<p>e"},
        {"\t{\\b x}", " {\\b x}"},
        {" {\\rtf1 x}", " {\\rtf1 x}"},
        {"", ""},
    });
}

TEST(RTFtoHTML, BrokenInputGivesTheTextThatCanBeRead)
{
    expectBodies({
        {R"({\rtf1 {\b hello)", "<strong>hello"},
        {R"({\rtf1 a}}b})", "a"},
        {R"({\rtf1 a\)", "a"},
        {R"({\rtf1 a\'4)", "a"},
        {R"({\rtf1 a\'zzb})", "azzb"},
        {R"({\rtf1\b99999999999999999999999 x\b0 y})", "<strong>x</strong>y"},
        {R"({\rtf1 \u99999999999999 y\uc99999999999 \u65 zz} tail)", "&#65533;A"},
        {R"({\rtf1 a\bin99999999999999 {b}})", "a"},
        {R"({\rtf1 a\bin-5 b})", "ab"},
    });
    EXPECT_EQ(body(std::string("{\\rtf1 a\0b\\'00c}", 15)), "abc");
}

TEST(RTFtoHTML, DeepNestingKeepsTextAndFormatting)
{
    // Deep enough to exhaust the call stack of a reader that calls itself for a nested group.
    const size_t depth = 100000;
    const std::string deep =
        "{\\rtf1 " + std::string(depth, '{') + "\\b deep" + std::string(depth, '}') + " after}";
    EXPECT_EQ(body(deep), "<strong>deep</strong> after");

    // Skipping has to count the nested braces exactly: ending early would let "hidden" through,
    // ending late would lose the b.
    const std::string skipped =
        "{\\rtf1 a{\\*\\x " + std::string(depth, '{') + "hidden" + std::string(depth, '}') + "}b}";
    EXPECT_EQ(body(skipped), "ab");

    EXPECT_EQ(body("{\\rtf1 x" + std::string(depth, '{')), "x");
}

TEST(RTFtoHTML, HugePictureIsSkipped)
{
    std::string rtf = "{\\rtf1 a{\\pict\\pngblip ";
    // These 52428800 digits hold no brace or backslash, so the group ends at the brace added after
    // them.
    rtf.append(50 * 1024 * 1024, '7');
    rtf += "}b}";
    EXPECT_EQ(body(rtf), "ab");
}

} // namespace
} // namespace kivet
