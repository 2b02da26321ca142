/*
 * Loads one picture file upright, raising an error that tells a missing folder, a missing file, a
 * path that is no file and undecodable content apart.
 */
#include "picture.h"

#include "errors.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

namespace lumora {

PictureRef LoadPicture(const QString& path, QSize bound)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        const bool folderMissing = !info.absoluteDir().exists();
        throw Error::forFile(folderMissing ? ErrorNumber::PathNotFound : ErrorNumber::FileNotFound,
                             path);
    }
    if (!info.isFile())
        throw Error::forFile(ErrorNumber::InvalidPicture, path);

    if (bound.isEmpty()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        bound = screen ? screen->geometry().size() : QSize(1920, 1080);
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    // The reader gives the size as stored, before the turn that read() applies, so a quarter turn
    // swaps the sides: 4000 x 3000 stored becomes 3000 x 4000.
    QSize natural = reader.size();
    if (natural.isValid() && (reader.transformation() & QImageIOHandler::TransformationRotate90))
        natural.transpose();
    QImage image = reader.read();
    if (image.isNull())
        throw Error::forFile(ErrorNumber::InvalidPicture, path);
    auto picture = std::make_shared<Picture>();
    // Where the format gives no size ahead of decoding, the decoded size stands in.
    picture->naturalSize = natural.isValid() ? natural : image.size();
    picture->image = std::move(image);
    return picture;
}

} // namespace lumora
