#pragma once

// The file that a print to a file (a PDF) writes, and what a failed print leaves of it.

#include <string>

namespace kivet {

// Where a print to a file goes unless the user says otherwise: the page's own name with ".pdf"
// in its folder ("/w/page.html" gives "/w/page.pdf"); a page without a file goes to home.
std::string defaultPdfPath(const std::string &docFileName, bool untitled, const std::string &home);

class PrintFile
{
public:
    // Notes whether the file is there before the print starts.
    explicit PrintFile(std::string path);

    // Whether the print left a file with something in it.
    bool written() const;
    // After a failed print: removes the file when the print made it, never one that was there
    // before, and says in a sentence why the file could not be written ("" when the system
    // does not say).
    std::string discard() const;

private:
    std::string m_path;
    bool m_existed;
};

} // namespace kivet
