#include "converters/core/rtf_to_html.h"

#include "converters/core/rtf_reader.h"

namespace kivet {

namespace {

constexpr std::string_view kFrameHead = "<!-- begin rtf import -->\r\n<p>\r\n";
constexpr std::string_view kFrameTail = "\r\n<p>\r\n<!-- end rtf import -->";
constexpr std::string_view kParagraphMarker = "<p>";

// Opens and closes the runs character by character; a character both bold and italic counts as
// italic, and a plain one closes at most one run, the bold one first.
class RunWriter
{
public:
    explicit RunWriter(std::string &out) : m_out(out) {}

    void put(char c, unsigned char flags)
    {
        if (flags & FormattedText::Italic) {
            if (!m_italicOpen) {
                m_out += "<i>";
                m_italicOpen = true;
            }
        } else if (flags & FormattedText::Bold) {
            if (!m_boldOpen) {
                m_out += "<strong>";
                m_boldOpen = true;
            }
        } else if (m_boldOpen) {
            m_out += "</strong>";
            m_boldOpen = false;
        } else if (m_italicOpen) {
            m_out += "</i>";
            m_italicOpen = false;
        }
        m_out += c == '\t' ? ' ' : c;
    }

private:
    std::string &m_out;
    bool m_boldOpen = false;
    bool m_italicOpen = false;
};

} // namespace

std::string RTFtoHTML(const FormattedText &text)
{
    std::string output;
    output.reserve(text.chars.size() + text.chars.size() / 4);
    RunWriter writer(output);
    const std::string &chars = text.chars;
    for (size_t i = 0; i < chars.size(); ++i) {
        writer.put(chars[i], text.flags[i]);
        // The marker goes in after the line break and, like typed text, takes its attributes.
        if (chars[i] == '\n' && i > 0 && chars[i - 1] == '\r') {
            for (const char c : kParagraphMarker)
                writer.put(c, text.flags[i]);
        }
    }
    const size_t doubled = output.find("<p><p>");
    if (doubled != std::string::npos)
        output.erase(doubled, kParagraphMarker.size());

    std::string html;
    html.reserve(kFrameHead.size() + output.size() + kFrameTail.size());
    html += kFrameHead;
    html += output;
    html += kFrameTail;
    return html;
}

std::string RTFtoHTML(std::string_view rtfBytes)
{
    return RTFtoHTML(readRtf(rtfBytes));
}

} // namespace kivet
