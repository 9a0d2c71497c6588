#pragma once
#include "base/FileErrorHandler.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// A settings file holds a few hundred bytes or a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxSettingsFileSize = 1024 * 1024;

// The settings file as it now stands, read over the program's own settings: the program's written
// form of the result (a line the file does not give keeps the program's value), and whether every
// line gave its value.
struct SettingsReadBack
{
    QByteArray lines;
    bool clean = true;
};
using SettingsReadOver = std::function<SettingsReadBack(const QByteArray& fileBytes)>;

// The lines of a settings file as the program writes them, without their line ends.
QList<QByteArray> WrittenLines(const QByteArray& bytes);

// Where a settings file that did not read clean is kept before a new one takes its place.
QString DamagedSettingsCopyPath(const QString& path);

// Moves whatever is in a settings file's place that cannot be read whole aside to
// DamagedSettingsCopyPath() (an older copy there that is a file or a link gives way), so that
// nothing of it is lost and a whole file can be written in its place. False, with the system's
// cause, when it cannot be moved.
bool MoveAsideAsDamaged(const QString& path, QString* cause);

// The lines a settings file gets at a save, each written form CR LF ended: where a setting changed
// since the program read the file (its line in `ours` differs from the one in `asLoaded`), the
// program's line; elsewhere the file's own line as it now stands (`onDisk`), which another running
// copy of the program may have changed since.
QByteArray MergedSettingsLines(const QByteArray& asLoaded, const QByteArray& ours, const QByteArray& onDisk);

// Saves a settings file so that neither this program's changes nor another copy's are lost: the
// settings this run changed go into the file as it now stands (MergedSettingsLines), written whole
// through ReplaceFileContents. What is in the file's place and cannot be read clean is kept first:
// a file with an unreadable line as DamagedSettingsCopyPath() (a copy), anything that cannot be
// read at all (a folder, a named pipe, a device, no permission, more than kMaxSettingsFileSize bytes) moved
// there. False, with onFileError told the path and the cause, when nothing could be written.
bool SaveSettingsFile(const QString& path, const QByteArray& asLoaded, const QByteArray& ours,
                      const SettingsReadOver& readOver, const FileErrorHandler& onFileError);
