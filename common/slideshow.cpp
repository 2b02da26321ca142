/*
 * Works out the show's decisions and texts from the values passed in, and keeps no state between
 * calls. Slide numbers count from 1 while the lists count from 0, which leaves 0 free to mean that
 * there is no picture.
 */
#include "slideshow.h"

#include <QCoreApplication>
#include <QLocale>

namespace lumora::slideshow {

RunMode parseSwitch(const QString& commandLine)
{
    // Only the first two characters count, as they stand: "/c:123" gives Configure, but a leading
    // space gives Other.
    const QString key = commandLine.left(2).toUpper();
    if (key == QLatin1String("/C"))
        return RunMode::Configure;
    if (key == QLatin1String("/P"))
        return RunMode::Preview;
    if (key == QLatin1String("/S"))
        return RunMode::Show;
    return RunMode::Other;
}

int nextSlide(int slideIndex, int imageCount)
{
    if (imageCount <= 0)
        return 0;
    const int next = slideIndex + 1;
    // With 3 pictures, 2 gives 3 and 3 wraps to 1. A start value of 0 gives 1, as does a negative
    // one.
    return next > imageCount || next < 1 ? 1 : next;
}

QString captionText(const Module1::Settings& settings, int index)
{
    const auto i = static_cast<qsizetype>(index - 1);
    // Each list is checked by itself, so a picture without a caption still shows its path.
    const QString file
        = i >= 0 && i < settings.imageFiles.size() ? settings.imageFiles[i] : QString();
    const QString caption
        = i >= 0 && i < settings.imageCaptions.size() ? settings.imageCaptions[i] : QString();
    return captionText(settings.titleText, file, caption);
}

QString captionText(const QString& titleText, const QString& path, const QString& caption)
{
    return titleText + Module1::crlf + path + Module1::crlf + caption;
}

QString dateLine(const QDateTime& taken)
{
    return QLocale().toString(taken.date(), QLocale::LongFormat);
}

QString notFoundCaption(const QString& titleText, const QString& path)
{
    // One arg() call fills both places at once, so a "%2" inside the title is not replaced by the
    // path.
    return QCoreApplication::translate("Slideshow", "%1  *** %2 *** not found")
        .arg(titleText, path);
}

QString cannotBeShownCaption(const QString& titleText, const QString& path)
{
    return QCoreApplication::translate("Slideshow", "%1  *** %2 *** cannot be shown")
        .arg(titleText, path);
}

QString emptyListCaption(const QString& titleText)
{
    return titleText + Module1::crlf
        + QCoreApplication::translate("Slideshow", "There are no pictures to show.") + Module1::crlf
        + QCoreApplication::translate("Slideshow", "Add some with lumorasetup or lumora /C.");
}

QColor colorFromBgr(qint32 bgr)
{
    // Unsigned, so the shifts bring in no sign bits. 0x00FF8000 gives red 0, green 128, blue 255.
    const auto v = static_cast<quint32>(bgr);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

} // namespace lumora::slideshow
