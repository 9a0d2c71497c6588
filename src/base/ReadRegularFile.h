#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// The whole of the regular file at `path` when it holds at most `limit` bytes; nothing when it is
// missing, is something else (a folder, a named pipe, a device, whose reading could block or never
// end), cannot be read or holds more. `error`, when given, then receives the system's description
// of the cause.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 limit, QString* error = nullptr);
// Opens the regular file at `path` for reading when it holds at most `limit` bytes (by the file
// system's count, before anything is read); false as ReadRegularFile gives nothing, `error`
// receiving the cause.
bool OpenRegularFile(const QString& path, qint64 limit, QFile& file, QString* error = nullptr);

// The file at `path` exists and is something other than a regular file.
bool IsOtherThanRegularFile(const QString& path);
