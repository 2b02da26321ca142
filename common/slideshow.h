#pragma once

#include "module1.h"

#include <QColor>
#include <QDateTime>
#include <QString>

/// The show's rules that need no window: the command-line switch, the next slide and the
/// caption texts.
namespace lumora::slideshow {

/// What the saver was asked to do.
enum class RunMode {
    Configure, ///< "/C": the settings dialog
    Preview, ///< "/P": declined, no preview is drawn
    Show, ///< "/S": the full-screen show
    Other, ///< anything else, an empty command line included: declined
};

/// The mode named by the first two characters of the command line, upper-cased.
[[nodiscard]] RunMode parseSwitch(const QString& commandLine);

/// The picture after `slideIndex` in a list of `imageCount`, wrapping to 1; 0 for an empty list.
[[nodiscard]] int nextSlide(int slideIndex, int imageCount);

/// The three caption lines for picture `index` (1-based, within the list).
[[nodiscard]] QString captionText(const Module1::Settings& settings, int index);
/// The three caption lines: the heading, the picture's path and its line's caption.
[[nodiscard]] QString captionText(
    const QString& titleText, const QString& path, const QString& caption);

/// The caption's fourth line: the day a photo was taken, in the user's language.
[[nodiscard]] QString dateLine(const QDateTime& taken);

/// The caption for a picture file that does not exist.
[[nodiscard]] QString notFoundCaption(const QString& titleText, const QString& path);

/// The caption for a picture file that exists but cannot be shown.
[[nodiscard]] QString cannotBeShownCaption(const QString& titleText, const QString& path);

/// The caption when the list holds no picture: says so, and how to add some.
[[nodiscard]] QString emptyListCaption(const QString& titleText);

/// A colour value 0x00BBGGRR as a colour to paint with.
[[nodiscard]] QColor colorFromBgr(qint32 bgr);

} // namespace lumora::slideshow
