#pragma once
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/stat.h>

// Files a reader must refuse without hanging or filling the memory.
enum class HostileFile {
    NamedPipe, // no writer ever comes: opening it to read would wait forever
    Huge,      // 100 MB of nothing (sparse), far more than any settings file
};

inline const char* HostileFileName(HostileFile kind)
{
    return kind == HostileFile::NamedPipe ? "a named pipe" : "a 100 MB file";
}

// Puts the hostile file at `path` (replacing what is there); false when it cannot.
inline bool MakeHostileFile(const QString& path, HostileFile kind)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    if (kind == HostileFile::NamedPipe)
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(100 * 1000 * 1000);
}
