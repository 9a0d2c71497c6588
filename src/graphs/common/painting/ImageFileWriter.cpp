#include "graphs/common/painting/ImageFileWriter.h"

#include "base/ReplaceFile.h"

#include <QBuffer>
#include <QHash>
#include <QImageWriter>

#include <gif_lib.h>
#include <vector>

namespace {
int AppendToByteArray(GifFileType* file, const GifByteType* bytes, int length)
{
    static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// The picture as palette indexes. A picture of at most 256 colours, as a graph is, keeps each of
// them exactly; only a richer one is reduced by Qt, which then dithers.
QImage IndexedPicture(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, uchar> index;
    QList<QRgb> table;
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = line[x] | 0xFF000000u;
            auto found = index.constFind(colour);
            if (found == index.constEnd()) {
                if (table.size() == 256)
                    return picture.convertToFormat(QImage::Format_Indexed8);
                found = index.insert(colour, static_cast<uchar>(table.size()));
                table.append(colour);
            }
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
    bool ok = map && EGifPutScreenDesc(file, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK
        && EGifPutImageDesc(file, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < indexed.height(); ++y)
        ok = EGifPutLine(file, const_cast<GifPixelType*>(indexed.constScanLine(y)), indexed.width()) == GIF_OK;
    GifFreeMapObject(map);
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
    const QString extension = path.mid(dot + 1);
    if (extension.contains(QLatin1Char('\\')) || extension.contains(QLatin1Char('/')))
        return {};
    return extension;
}

bool ImageFileWriter::CanWrite(const QString& extension)
{
    if (extension.isEmpty())
        return false;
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
    if (extension.startsWith(QLatin1Char('j'), Qt::CaseInsensitive))
        writer.setQuality(quality);
    return writer.write(picture) ? bytes : QByteArray();
}

bool ImageFileWriter::PictureToFile(const QImage& picture, const QString& fileName, int quality)
{
    const QByteArray bytes = Encode(picture, FileExtension(fileName), quality);
    return !bytes.isEmpty() && ReplaceFileContents(fileName, bytes, nullptr);
}
