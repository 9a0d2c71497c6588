/*
 * Turns a picture into the bytes of an image file and puts them on disk. The extension picks the
 * route: GIF is reduced to at most 256 colours and encoded with giflib, and other formats go to
 * Qt's image writer. Encoding is done in memory, and an empty byte array stands for failure, so
 * the file is replaced only once a whole encoding exists.
 */
#include "graphs/common/painting/ImageFileWriter.h"

#include "base/ReplaceFile.h"

#include <QBuffer>
#include <QHash>
#include <QImageWriter>

#include <algorithm>
#include <gif_lib.h>
#include <limits>
#include <vector>

namespace {
// giflib's output callback: UserData is the byte array handed to EGifOpen, and returning the full
// length tells giflib that the write succeeded.
int AppendToByteArray(GifFileType* file, const GifByteType* bytes, int length)
{
    static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// The picture as palette indexes, without dithering. A picture of at most 256 colours keeps each
// of them exactly. A richer one, as a graph is with its smoothed lettering, keeps its 256 most used
// colours exactly (the backgrounds, grid and curves among them) and gives every other pixel the
// nearest of those, so that no pixel takes a colour the picture does not hold.
QImage IndexedPicture(const QImage& picture)
{
    constexpr qsizetype kPaletteSize = 256;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const auto pixel = [&rgb](int x, int y) {
        // The top byte is forced to opaque, so that pixels which differ only there count as one
        // colour.
        return reinterpret_cast<const QRgb*>(rgb.constScanLine(y))[x] | 0xFF000000u;
    };
    QHash<QRgb, qint64> uses;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            ++uses[pixel(x, y)];
    QList<QRgb> table = uses.keys();
    // Most used first; equal counts are ordered by colour value, since the key order of a QHash
    // can change between runs and the same picture should give the same palette.
    std::sort(table.begin(), table.end(), [&uses](QRgb a, QRgb b) {
        const qint64 ua = uses.value(a);
        const qint64 ub = uses.value(b);
        return ua != ub ? ua > ub : a < b;
    });
    if (table.size() > kPaletteSize)
        table.resize(kPaletteSize);

    QHash<QRgb, uchar> index;
    for (qsizetype i = 0; i < table.size(); ++i)
        index.insert(table[i], static_cast<uchar>(i));
    // Squared distance in RGB, at most 3 * 255 * 255 = 195075, which fits an int. The strict
    // comparison keeps the earlier entry on a tie, which is the more used colour.
    const auto nearest = [&table](QRgb colour) {
        qsizetype best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (qsizetype i = 0; i < table.size(); ++i) {
            const int dr = qRed(colour) - qRed(table[i]);
            const int dg = qGreen(colour) - qGreen(table[i]);
            const int db = qBlue(colour) - qBlue(table[i]);
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        return static_cast<uchar>(best);
    };
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    for (int y = 0; y < rgb.height(); ++y) {
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = pixel(x, y);
            // The index doubles as a cache: a colour outside the table is searched for once, and
            // its later pixels find the stored answer.
            auto found = index.constFind(colour);
            if (found == index.constEnd())
                found = index.insert(colour, nearest(colour));
            out[x] = *found;
        }
    }
    indexed.setColorTable(table);
    return indexed;
}

// GIF through giflib, the palette padded to 256 entries as GIF wants a power of two.
QByteArray EncodeGif(const QImage& picture)
{
    const QImage indexed = IndexedPicture(picture);
    // A null or zero-sized picture ends here, before giflib is opened.
    if (indexed.isNull())
        return {};
    const QList<QRgb> table = indexed.colorTable();
    std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < table.size() && i < 256; ++i)
        colours[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(qRed(table[i])),
                                                static_cast<GifByteType>(qGreen(table[i])),
                                                static_cast<GifByteType>(qBlue(table[i]))};
    QByteArray bytes;
    int error = 0;
    GifFileType* file = EGifOpen(&bytes, AppendToByteArray, &error);
    if (!file)
        return {};
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    // The first failing call stops the chain and the lines after it, but the map is still freed
    // and the file still closed below. The screen descriptor keeps its own copy of the map.
    bool ok = map && EGifPutScreenDesc(file, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK
        && EGifPutImageDesc(file, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < indexed.height(); ++y)
        ok = EGifPutLine(file, const_cast<GifPixelType*>(indexed.constScanLine(y)), indexed.width()) == GIF_OK;
    GifFreeMapObject(map);
    // Closing writes the GIF trailer, so the bytes are complete only after it, and a failure here
    // discards them too.
    if (EGifCloseFile(file, &error) != GIF_OK)
        ok = false;
    return ok ? bytes : QByteArray();
}

bool IsGif(const QString& extension) { return extension.compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0; }
}

QString ImageFileWriter::FileExtension(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    // "plot.old.png" gives "png"; in "run.1/plot" the last dot belongs to the folder, so the
    // result is empty.
    const QString extension = path.mid(dot + 1);
    if (extension.contains(QLatin1Char('\\')) || extension.contains(QLatin1Char('/')))
        return {};
    return extension;
}

bool ImageFileWriter::CanWrite(const QString& extension)
{
    if (extension.isEmpty())
        return false;
    // Qt lists its formats in lower case, hence the conversion before the lookup.
    return IsGif(extension) || QImageWriter::supportedImageFormats().contains(extension.toLower().toLatin1());
}

QByteArray ImageFileWriter::Encode(const QImage& picture, const QString& extension, int quality)
{
    if (!CanWrite(extension))
        return {};
    if (IsGif(extension))
        return EncodeGif(picture);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, extension.toLower().toLatin1());
    // Extensions beginning with "j", such as "jpg" and "jpeg", take the quality; the others keep
    // the writer's default.
    if (extension.startsWith(QLatin1Char('j'), Qt::CaseInsensitive))
        writer.setQuality(quality);
    return writer.write(picture) ? bytes : QByteArray();
}

bool ImageFileWriter::PictureToFile(const QImage& picture, const QString& fileName, int quality)
{
    const QByteArray bytes = Encode(picture, FileExtension(fileName), quality);
    // With no bytes the replacement is never tried, so an unknown format leaves an existing file
    // alone.
    return !bytes.isEmpty() && ReplaceFileContents(fileName, bytes, nullptr);
}
