#pragma once

// Qt holds file names as text, which cannot carry a name that is not UTF-8: such a name shows
// with U+FFFD in place of each byte it cannot read. These give the system's bytes back, so that
// every file is opened by the name it has.

#include <QString>
#include <string>

class QUrl;

// The path of a local file's URL, its percent-encoded bytes decoded as bytes.
std::string localFileBytes(const QUrl &url);

// The file that a Qt widget shows as shown: where a part of the path reads with U+FFFD, the
// one name in its folder that reads the same. A part that matches none or several stays as
// shown.
std::string fileBytesOf(const QString &shown);

// The address of a local file, its bytes percent-encoded.
QUrl localFileUrl(const std::string &bytes);

// How a file name reads on screen.
QString shownFileName(const std::string &bytes);
