/*
 * Reads a small open file whole, or gives nothing.
 */
#include "files/ReadAtMost.h"

#include <algorithm>

std::optional<QByteArray> ReadAtMost(QFile& file, qint64 limit)
{
    // Asking for one byte past the limit shows up an oversized file.
    QByteArray bytes = file.read(std::min(file.size(), limit) + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > limit)
        return std::nullopt;
    return bytes;
}
