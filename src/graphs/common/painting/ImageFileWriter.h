#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// Writes pictures of the graphs to image files. The format is named by the file name's
// extension, letter case aside: any format Qt's image writer offers (PNG, JPEG, TIFF, BMP, ...)
// and GIF, which Qt cannot write. JPEG is written at the given quality. The bytes replace the file
// through a temporary file, so a failed write leaves an existing file as it was.
class ImageFileWriter
{
public:
    static constexpr int DefaultQuality = 85;

    // The text after the last "." of the path; empty when there is none or a folder separator
    // follows it.
    static QString FileExtension(const QString& path);
    // Whether a format is known for the extension.
    static bool CanWrite(const QString& extension);
    // The picture encoded in the extension's format; empty when the format is unknown or the
    // encoder failed.
    static QByteArray Encode(const QImage& picture, const QString& extension, int quality = DefaultQuality);
    // True when the file was written.
    static bool PictureToFile(const QImage& picture, const QString& fileName, int quality = DefaultQuality);
};
