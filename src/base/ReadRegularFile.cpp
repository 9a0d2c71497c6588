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
    return info.exists() && !info.isFile();
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 limit, QString* error)
{
    const auto fail = [&](const QString& description) -> std::optional<QByteArray> {
        if (error)
            *error = description;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return fail(SystemDescription(ENOENT));
    if (info.isDir())
        return fail(SystemDescription(EISDIR));
    if (!info.isFile())
        return fail(SystemDescription(EINVAL));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    QByteArray bytes = file.read(std::min(file.size(), limit) + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (bytes.size() > limit)
        return fail(SystemDescription(EFBIG));
    return bytes;
}
