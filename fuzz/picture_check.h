#pragma once

// What the picture fuzz targets check of a reader's answer. A null picture is the correct
// answer to a broken file; a crash, a sanitizer report, an exception, a picture larger than
// it was asked for or pixels the painter cannot draw are bugs.

#include "decodecontrol.h"

#include <QImage>
#include <QSize>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace lumora::fuzz {

/// The time budget each input's decode gets, as the show gives one: the readers poll it and
/// give up, so a slow but valid file (a flat picture of the largest size) ends well within
/// libFuzzer's timeout however loaded the machine. What still runs past that timeout is a
/// reader that does not stop.
class Budget
{
public:
    Budget() : m_control(decode::Clock::now() + std::chrono::seconds(2)), m_scope(m_control) { }

private:
    decode::Control m_control;
    decode::Scope m_scope;
};

[[noreturn]] inline void failPicture(const char* target, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

/// Checks a decoded picture of upright natural size `natural` asked to cover `bound`.
inline void checkPicture(const char* target, const QImage& image, QSize natural, QSize bound)
{
    if (image.isNull())
        return;
    const QSize got = image.size();
    if (natural.isEmpty() || got.width() > natural.width() || got.height() > natural.height())
        failPicture(target, "a picture larger than its own size");
    // Never more than the cover of the bound, give or take a rounded pixel.
    if (got.width() > bound.width() + 1 && got.height() > bound.height() + 1)
        failPicture(target, "a picture larger than the cover of its bound");
    const QImage::Format format = image.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied
        && format != QImage::Format_Grayscale8) {
        // The loader converts the rest once; the readers' own output must convert cleanly.
        if (image.convertToFormat(QImage::Format_ARGB32_Premultiplied).isNull())
            failPicture(target, "a picture that cannot be converted for drawing");
        return;
    }
    if (format == QImage::Format_Grayscale8)
        return;
    for (int y = 0; y < got.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < got.width(); ++x) {
            const QRgb c = line[x];
            const int a = qAlpha(c);
            if (format == QImage::Format_RGB32 && a != 255)
                failPicture(target, "an RGB32 pixel that is not opaque");
            if (qRed(c) > a || qGreen(c) > a || qBlue(c) > a)
                failPicture(target, "a premultiplied colour above its alpha");
        }
    }
}

} // namespace lumora::fuzz
