#pragma once

// The rules of the document text that every command shares: its line break, its length limit,
// the longest page that opens wrapped and the text of a new document.

#include <cstddef>
#include <string>
#include <string_view>

namespace kivet {

enum class LineBreak { CrLf, Lf };

// A file that has a "\n" and no "\r\n" keeps "\n" (most Linux files); everything else,
// new and empty documents included, uses "\r\n".
LineBreak detectLineBreak(std::string_view text);

std::string_view lineBreakText(LineBreak lineBreak);

// The program's texts are built with "\r\n"; in a "\n" document each "\r\n" becomes "\n".
std::string toDocumentBreaks(std::string_view programText, LineBreak lineBreak);

// Every line break of an outside text ("\r\n", lone "\r", lone "\n") becomes the given one;
// pasted text arrives with the clipboard's breaks.
std::string withLineBreak(std::string_view text, LineBreak lineBreak);

// Whether the text ends its lines in more than one way ("\r\n", lone "\n", lone "\r").
bool hasMixedLineBreaks(std::string_view text);

// A line break's name, "CR LF" or "LF", the same in every language.
std::string_view lineBreakName(LineBreak lineBreak);

// A document's own breaks, "\r\n" and lone "\n", become the given one; a lone "\r" is no
// break on Linux and stays as it is.
std::string convertLineBreaks(std::string_view text, LineBreak lineBreak);

// The length limit of the text the program makes; a longer file still opens whole.
inline constexpr std::size_t kMaxDocumentLength = 500000;

// Whether a text of that many characters is within the length limit.
bool fitsLengthLimit(std::size_t length);

// An edit may make the text longer than the limit only if it does not make it longer at all.
bool editAllowed(std::size_t currentLength, std::size_t removedLength, std::size_t insertedLength);

// Wrapping keeps the control busy for about 50 ms per million characters of plain text on an X
// display before the window is idle; past this length a page opens unwrapped, and the user may
// still wrap it.
inline constexpr std::size_t kLongestWrappedPage = 10000000;

// The eight lines of a new document, the sixth empty; no break follows "</html>".
inline constexpr std::string_view kNewDocumentTemplate =
    "<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n<body>\r\n\r\n</body>\r\n</html>";

} // namespace kivet
