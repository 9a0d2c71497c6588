#pragma once
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

// The fuzzer's bytes as a file that the readers open by path.
inline QString FuzzInputFile(const uint8_t* data, size_t size, const char* name)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}
