// Feeds arbitrary bytes to the reader of the photo's date: as an EXIF block, and as a file of
// each format that keeps one. Nothing may crash or hang, and a date that comes back is a real
// date.

#include "exifdate.h"
#include "report.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto check = [&](const QDateTime& taken) {
        if (taken.isValid() && !taken.date().isValid())
            lumora::fuzz::fail("a date that is not one", taken.toString().toUtf8());
    };
    check(lumora::exif::dateTaken(bytes));
    for (const lumora::PictureFormat format :
        {lumora::PictureFormat::Jpeg, lumora::PictureFormat::Png, lumora::PictureFormat::Webp,
            lumora::PictureFormat::Tiff, lumora::PictureFormat::Heif}) {
        QBuffer file;
        file.setData(bytes);
        file.open(QIODevice::ReadOnly);
        check(lumora::exif::photoDateTaken(file, format));
    }
    return 0;
}
