#pragma once

// How the settings fuzz targets show a failing record: texts percent-encoded and cut short.

#include "module1.h"

#include <QByteArray>
#include <QString>
#include <algorithm>

namespace lumora::fuzz {

/// A text for the failure report: percent-encoded, and cut short when long.
inline QByteArray shown(const QByteArray& utf8)
{
    constexpr qsizetype most = 300;
    QByteArray out = utf8.left(most).toPercentEncoding(" ");
    if (utf8.size() > most)
        out += "... (" + QByteArray::number(utf8.size()) + " bytes)";
    return out;
}

inline QByteArray shown(const QString& text)
{
    return shown(text.toUtf8());
}

/// Every field of a record, and its first pictures.
inline QByteArray describe(const Module1::Settings& s)
{
    QByteArray out = "title=[" + shown(s.titleText) + "] options=["
        + shown(s.stretchToFit.fileForm()) + "|" + shown(s.intervalMs.fileForm()) + "|"
        + shown(s.showCaption.fileForm()) + "] reserved=" + QByteArray::number(s.reservedValue)
        + " color=" + QByteArray::number(s.captionColor) + " tile="
        + QByteArray::number(s.tileImages) + " count=" + QByteArray::number(s.imageCount()) + "\n";
    const qsizetype listed = std::min<qsizetype>(s.imageFiles.size(), 20);
    for (qsizetype i = 0; i < listed; ++i)
        out += "  [" + shown(s.imageFiles[i]) + "] [" + shown(s.imageCaptions.value(i)) + "]\n";
    if (listed < s.imageFiles.size())
        out += "  ... " + QByteArray::number(s.imageFiles.size()) + " pictures\n";
    return out;
}

} // namespace lumora::fuzz
