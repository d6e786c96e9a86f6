#pragma once

// Where the tag list meets Qt: layout rectangles as geometry, Windows-1252 tags as captions.

#include "customtags/core/custom_tag_layout.h"
#include "document/core/charset.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

inline QRect toQRect(const kivet::ControlRect &r)
{
    return {r.left, r.top, r.width, r.height};
}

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
