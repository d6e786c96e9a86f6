#pragma once

// The tags are Windows-1252 bytes; the lists show them as Unicode captions.

#include "document/core/charset.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

inline QString tagCaption(const std::string &tag)
{
    return QString::fromStdString(kivet::cp1252ToUtf8(tag));
}

inline QStringList tagCaptions(const std::vector<std::string> &tags)
{
    QStringList captions;
    captions.reserve(static_cast<qsizetype>(tags.size()));
    for (const std::string &tag : tags)
        captions << tagCaption(tag);
    return captions;
}
