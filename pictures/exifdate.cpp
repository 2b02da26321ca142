/*
 * Finds the moment a photo was taken by walking the picture's container down to its EXIF data. A
 * `ReadAt` function hides whether bytes come from a file or from memory, and reports the end of
 * the data as a short result, so callers check sizes instead of errors. The JPEG, PNG, WebP and
 * HEIF walkers locate the EXIF block and pass it to `fromBlock`, which runs `Tiff` over it; a TIFF
 * file goes to `Tiff` directly. Absent or damaged data ends in an invalid `QDateTime`.
 */
#include "exifdate.h"

#include <QIODevice>
#include <functional>
#include <optional>

namespace lumora::exif {

namespace {

// Bounds that no sound file comes near: a damaged one is not followed further.
constexpr int maxEntries = 1000;
// Also counts JPEG fill bytes, so a long run of 0xFF cannot keep the walk going.
constexpr int maxBlocks = 10000;
// 1 MiB. The file reader in `photoDateTaken` refuses longer requests, so the walkers compare
// against it before asking for a block.
constexpr qint64 maxBlockBytes = 1 << 20;

/// Up to `length` bytes from `at`; fewer at the end.
using ReadAt = std::function<QByteArray(qint64 at, qint64 length)>;

// Most significant byte first: the bytes 01 02 give 258. The caller must have checked that `at +
// bytes` lies inside `b`, and `bytes` may be at most 4 for the result to hold them.
quint32 big(QByteArrayView b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v << 8 | quint8(b[at + i]);
    return v;
}

// Goes from the last byte to the first, so 2A 00 gives 42. The same preconditions as for `big`
// hold.
quint32 little(QByteArrayView b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | quint8(b[at + i]);
    return v;
}

struct Entry
{
    quint16 type = 0;
    quint32 count = 0;
    // Kept undecoded, since it is either the data itself or, when the data is longer than four
    // bytes, the offset where the data lies.
    QByteArray value; // the entry's four value bytes
};

/// The TIFF structure behind `read`, starting at its offset 0.
class Tiff
{
public:
    explicit Tiff(ReadAt read) : m_read(std::move(read)) { }

    // Follows two links: the first directory's offset at byte 4 of the header, then tag 0x8769,
    // whose value is the offset of the Exif directory holding tag 0x9003. The byte order has to be
    // settled from the header first, because `number` and `find` depend on `m_big`.
    QDateTime dateTaken()
    {
        const QByteArray head = m_read(0, 8);
        if (head.size() < 8)
            return {};
        if (head.startsWith(QByteArrayView("MM\0*", 4)))
            m_big = true;
        else if (!head.startsWith(QByteArrayView("II*\0", 4)))
            return {};
        const std::optional<Entry> exifIfd = find(number(head, 4, 4), 0x8769);
        if (!exifIfd || exifIfd->count != 1)
            return {};
        const std::optional<Entry> original = find(number(exifIfd->value, 0, 4), 0x9003);
        // ASCII, "YYYY:MM:DD HH:MM:SS" and its NUL.
        if (!original || original->type != 2 || original->count < 19)
            return {};
        const QByteArray text
            = original->count <= 4 ? original->value : m_read(number(original->value, 0, 4), 19);
        // The text must match this layout exactly; a date left as zeros or blanks does not parse
        // and counts as no date.
        const QDateTime taken = QDateTime::fromString(
            QString::fromLatin1(text.left(19)), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
        return taken.isValid() ? taken : QDateTime();
    }

private:
    quint32 number(QByteArrayView b, qsizetype at, int bytes) const
    {
        return m_big ? big(b, at, bytes) : little(b, at, bytes);
    }

    // Scans the directory at offset `ifd` in order, without relying on sorted tags; the first
    // match wins.
    std::optional<Entry> find(quint32 ifd, quint16 tag)
    {
        const QByteArray countBytes = m_read(ifd, 2);
        if (countBytes.size() < 2)
            return std::nullopt;
        const quint32 count = number(countBytes, 0, 2);
        if (count > maxEntries)
            return std::nullopt;
        // Twelve bytes an entry: tag at 0, type at 2, count at 4, value at 8. When the directory
        // is cut short, the loop still looks at the entries that arrived whole.
        const QByteArray entries = m_read(qint64(ifd) + 2, qint64(count) * 12);
        for (qsizetype at = 0; at + 12 <= entries.size(); at += 12) {
            if (number(entries, at, 2) == tag)
                return Entry {quint16(number(entries, at + 2, 2)), number(entries, at + 4, 4),
                    entries.mid(at + 8, 4)};
        }
        return std::nullopt;
    }

    ReadAt m_read;
    // Set once by `dateTaken` from the "MM" or "II" mark, before the first call to `number`.
    bool m_big = false;
};

QDateTime fromBlock(QByteArrayView block)
{
    // Some writers keep the APP1 signature in front of the TIFF structure.
    if (block.startsWith(QByteArrayView("Exif\0\0", 6)))
        block = block.sliced(6);
    // The reader below refers to this copy, which outlives the temporary `Tiff` because the whole
    // search ends within the return statement.
    const QByteArray bytes = block.toByteArray();
    return Tiff([&bytes](qint64 at, qint64 length) {
        // `mid` takes a negative length as "to the end", so that is refused here; a range running
        // past the end is merely shortened.
        if (at < 0 || at >= bytes.size() || length < 0)
            return QByteArray();
        return bytes.mid(at, length);
    }).dateTaken();
}

QDateTime inJpeg(const ReadAt& read)
{
    // Past the two-byte start marker.
    qint64 at = 2;
    for (int i = 0; i < maxBlocks; ++i) {
        const QByteArray marker = read(at, 4);
        if (marker.size() < 4 || quint8(marker[0]) != 0xFF)
            return {};
        const quint8 kind = quint8(marker[1]);
        if (kind == 0xFF) {
            ++at; // fill byte
            continue;
        }
        // These markers stand alone, with no length field after them.
        if (kind == 0xD8 || (kind >= 0xD0 && kind <= 0xD7) || kind == 0x01) {
            at += 2;
            continue;
        }
        // The EXIF block comes before the picture's data.
        if (kind == 0xDA || kind == 0xD9)
            return {};
        // The length counts its own two bytes but not the marker's. For a segment at 2 with length
        // 16, the data is the 14 bytes from 6, and the next marker is at 2 + 2 + 16 = 20.
        const quint32 length = big(marker, 2, 2);
        if (kind == 0xE1 && length > 8) {
            const QByteArray data = read(at + 4, length - 2);
            // A second EXIF segment may hold what the first does not.
            if (data.startsWith(QByteArrayView("Exif\0\0", 6)))
                if (QDateTime date = fromBlock(data); date.isValid())
                    return date;
        }
        at += 2 + length;
    }
    return {};
}

QDateTime inPng(const ReadAt& read)
{
    // Past the eight-byte PNG signature.
    qint64 at = 8;
    for (int i = 0; i < maxBlocks; ++i) {
        const QByteArray head = read(at, 8);
        if (head.size() < 8)
            return {};
        const quint32 length = big(head, 0, 4);
        const QByteArrayView type = QByteArrayView(head).sliced(4, 4);
        if (type == "eXIf")
            return length <= maxBlockBytes ? fromBlock(read(at + 8, length)) : QDateTime();
        if (type == "IEND" || length > 0x7FFFFFFF)
            return {};
        // Length, type and checksum take four bytes each around the data.
        at += 12 + qint64(length);
    }
    return {};
}

QDateTime inWebp(const ReadAt& read)
{
    // Past "RIFF", the file size and "WEBP".
    qint64 at = 12;
    for (int i = 0; i < maxBlocks; ++i) {
        const QByteArray head = read(at, 8);
        if (head.size() < 8)
            return {};
        const quint32 length = little(head, 4, 4);
        if (QByteArrayView(head).first(4) == "EXIF")
            return length <= maxBlockBytes ? fromBlock(read(at + 8, length)) : QDateTime();
        // Chunks are padded to an even length, which the length field leaves out: a chunk at 12
        // with length 5 is followed by one at 12 + 8 + 5 + 1 = 26.
        at += 8 + qint64(length) + (length & 1);
    }
    return {};
}

/// An ISO media box: where its content starts and ends.
struct Box
{
    QByteArray type;
    qint64 content = 0;
    qint64 end = 0;
};

// The size field counts the header too. A size of 1 means that a 64-bit size follows the type, and
// 0 that the box runs up to `limit`.
std::optional<Box> boxAt(const ReadAt& read, qint64 at, qint64 limit)
{
    const QByteArray head = read(at, 16);
    // Eight bytes are enough here, as a small box at the end of the file may have fewer than
    // sixteen left.
    if (head.size() < 8)
        return std::nullopt;
    qint64 size = big(head, 0, 4);
    qint64 content = at + 8;
    if (size == 1) {
        if (head.size() < 16)
            return std::nullopt;
        size = qint64(big(head, 8, 4)) << 32 | big(head, 12, 4);
        content += 8;
    } else if (size == 0) {
        size = limit - at;
    }
    // A box smaller than its own header is refused, so an accepted box ends beyond `at` and walks
    // from box to box move forward.
    if (size < content - at || at + size > limit)
        return std::nullopt;
    return Box {head.mid(4, 4), content, at + size};
}

/// The first box of `type` among those in [from, end).
std::optional<Box> findBox(const ReadAt& read, qint64 from, qint64 end, QByteArrayView type)
{
    for (int i = 0; i < maxBlocks && from < end; ++i) {
        const std::optional<Box> box = boxAt(read, from, end);
        if (!box)
            return std::nullopt;
        if (box->type == type)
            return box;
        from = box->end;
    }
    return std::nullopt;
}

// Takes two steps: `iinf` gives the number of the item whose type is "Exif", then `iloc` tells
// where the item with that number lies.
QDateTime inHeif(const ReadAt& read, qint64 fileSize)
{
    const std::optional<Box> meta = findBox(read, 0, fileSize, "meta");
    if (!meta || meta->end - meta->content > maxBlockBytes)
        return {};
    // The meta box and those in it are full boxes: version and flags come first.
    const qint64 children = meta->content + 4;
    const std::optional<Box> iinf = findBox(read, children, meta->end, "iinf");
    const std::optional<Box> iloc = findBox(read, children, meta->end, "iloc");
    if (!iinf || !iloc)
        return {};

    // The Exif item's number.
    const QByteArray info = read(iinf->content, iinf->end - iinf->content);
    if (info.size() < 6)
        return {};
    const int infoVersion = quint8(info[0]);
    // Skips version and flags (four bytes) and the entry count, two bytes wide in version 0 and
    // four otherwise. The count itself is not needed, since the boxes are walked up to the end of
    // `iinf`.
    qint64 at = iinf->content + (infoVersion == 0 ? 6 : 8);
    std::optional<quint32> exifItem;
    for (int i = 0; i < maxEntries && at < iinf->end && !exifItem; ++i) {
        const std::optional<Box> infe = boxAt(read, at, iinf->end);
        if (!infe)
            return {};
        const QByteArray e = read(infe->content, 12);
        if (infe->type == "infe" && e.size() >= 12) {
            // Version 2 has a two-byte item number, which puts the type at 8; version 3 has a
            // four-byte one, which moves it to 10 and past the twelve bytes read.
            const int version = quint8(e[0]);
            if (version == 2 && e.mid(8, 4) == "Exif")
                exifItem = big(e, 4, 2);
            else if (version == 3 && read(infe->content + 10, 4) == "Exif")
                exifItem = big(e, 4, 4);
        }
        at = infe->end;
    }
    if (!exifItem)
        return {};

    // Where that item lies in the file.
    const QByteArray loc
        = read(iloc->content, std::min<qint64>(iloc->end - iloc->content, maxBlockBytes));
    if (loc.size() < 8)
        return {};
    const int version = quint8(loc[0]);
    // Field widths in bytes, packed two to a byte: 0x44 means four-byte offsets and four-byte
    // lengths.
    const int offsetSize = quint8(loc[4]) >> 4;
    const int lengthSize = quint8(loc[4]) & 0xF;
    const int baseSize = quint8(loc[5]) >> 4;
    const int indexSize = version == 1 || version == 2 ? quint8(loc[5]) & 0xF : 0;
    qsizetype p = 6;
    // Reads the next big-endian field of `loc` and moves `p` past it. A width of 0 means the field
    // is absent and yields 0; a field that runs past the end yields null.
    const auto take = [&](int bytes) -> std::optional<quint64> {
        if (bytes == 0)
            return 0;
        if (p + bytes > loc.size() || bytes > 8)
            return std::nullopt;
        quint64 v = 0;
        for (int i = 0; i < bytes; ++i)
            v = v << 8 | quint8(loc[p + i]);
        p += bytes;
        return v;
    };
    const std::optional<quint64> items = take(version < 2 ? 2 : 4);
    // Entries vary in length, so those of other items must be read through as well to find where
    // the next one starts; that is why the number is compared only after the extents.
    for (quint64 i = 0; items && i < *items && i < maxEntries; ++i) {
        const std::optional<quint64> id = take(version < 2 ? 2 : 4);
        std::optional<quint64> method = 0;
        if (version == 1 || version == 2)
            method = take(2);
        const std::optional<quint64> reference = take(2);
        const std::optional<quint64> base = take(baseSize);
        const std::optional<quint64> extents = take(2);
        if (!id || !method || !reference || !base || !extents)
            return {};
        std::optional<quint64> offset, length;
        for (quint64 x = 0; x < *extents && x < maxEntries; ++x) {
            if (!take(indexSize))
                return {};
            const std::optional<quint64> o = take(offsetSize);
            const std::optional<quint64> l = take(lengthSize);
            if (!o || !l)
                return {};
            if (x == 0) {
                offset = o;
                length = l;
            }
        }
        if (*id != *exifItem)
            continue;
        // Only an item kept in the file itself, in one piece.
        if ((*method & 0xF) != 0 || !offset || *length < 4 || *length > quint64(maxBlockBytes))
            return {};
        const QByteArray item = read(qint64(*base + *offset), qint64(*length));
        if (item.size() < 4)
            return {};
        // The item starts with the offset of the TIFF structure after its own four bytes.
        const quint32 skip = big(item, 0, 4);
        // Keeps the slice below within the item. With a skip of 6, the block starts at byte 10,
        // just past an "Exif\0\0" signature.
        if (skip > quint32(item.size() - 4))
            return {};
        return fromBlock(QByteArrayView(item).sliced(4 + skip));
    }
    return {};
}

} // namespace

QDateTime dateTaken(QByteArrayView tiff)
{
    return fromBlock(tiff);
}

QDateTime photoDateTaken(QIODevice& file, PictureFormat format)
{
    // Seeks before each read, so the walkers can jump about freely; a refused or failed request
    // looks like the end of the file.
    const ReadAt read = [&file](qint64 at, qint64 length) {
        if (at < 0 || length <= 0 || length > maxBlockBytes || !file.seek(at))
            return QByteArray();
        return file.read(length);
    };
    switch (format) {
    case PictureFormat::Jpeg:
        return inJpeg(read);
    case PictureFormat::Png:
        return inPng(read);
    case PictureFormat::Webp:
        return inWebp(read);
    case PictureFormat::Tiff:
        return Tiff(read).dateTaken();
    case PictureFormat::Heif:
        return inHeif(read, file.size());
    case PictureFormat::Bmp:
    case PictureFormat::Gif:
    case PictureFormat::Unknown:
        break;
    }
    return {};
}

} // namespace lumora::exif
