/*
 * Judges a path by its kind before opening it and by its size once open, so a wrong or oversized
 * file is refused before a byte is read. The full read goes through the same opening, then checks
 * its own count.
 */
#include "base/ReadRegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

QString SystemDescription(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace

bool IsOtherThanRegularFile(const QString& path)
{
    const QFileInfo info(path);
    // False for a missing path too, and for a link whose target is gone, as QFileInfo looks
    // through links.
    return info.exists() && !info.isFile();
}

bool OpenRegularFile(const QString& path, qint64 limit, QFile& file, QString* error)
{
    const auto fail = [&](const QString& description) {
        if (error)
            *error = description;
        return false;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return fail(SystemDescription(ENOENT));
    if (info.isDir())
        return fail(SystemDescription(EISDIR));
    if (!info.isFile())
        return fail(SystemDescription(EINVAL));
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    if (file.size() > limit) {
        file.close();
        return fail(SystemDescription(EFBIG));
    }
    return true;
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 limit, QString* error)
{
    QFile file;
    if (!OpenRegularFile(path, limit, file, error))
        return std::nullopt;
    // With a limit of 100 and a file of 100 bytes, 101 are asked for, so growth since the size
    // check shows below.
    QByteArray bytes = file.read(std::min(file.size(), limit) + 1);
    // An empty array could also be an empty file; only the error state tells them apart.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    if (bytes.size() > limit) {
        if (error)
            *error = SystemDescription(EFBIG);
        return std::nullopt;
    }
    return bytes;
}
