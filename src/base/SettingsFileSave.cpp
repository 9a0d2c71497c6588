/*
 * Saves settings by merging, line by line and by position, the program's own lines with those the
 * file holds at that moment. SaveSettingsFile reads the file, has the caller's readOver turn its
 * bytes into written lines, merges and replaces the file. Content that did not read clean is first
 * copied or renamed to the ".damaged" path, and a failure there ends the save before the replacing
 * write.
 */
#include "base/SettingsFileSave.h"

#include "base/ReadRegularFile.h"
#include "base/ReplaceFile.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr QByteArrayView kLineEnd = "\r\n";

// The lines of a settings file as the program writes them, without their line ends, as views of
// `bytes`: a save compares and copies them without a copy of each line of its own.
QList<QByteArrayView> WrittenLineViews(QByteArrayView bytes)
{
    // The views point into `bytes`, so the array behind them has to outlive the list.
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype lf; (lf = bytes.indexOf('\n', start)) >= 0; start = lf + 1)
        lines.append(bytes.sliced(start, lf - start));
    // Bytes after the last LF still make a line, while a closing LF adds no empty one: "a\r\nb"
    // gives a and b, "a\r\n" only a.
    if (start < bytes.size())
        lines.append(bytes.sliced(start));
    for (QByteArrayView& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

} // namespace

bool MoveAsideAsDamaged(const QString& path, QString* cause)
{
    const QString aside = DamagedSettingsCopyPath(path);
    // isFile() follows a link and is false for a dangling one, hence the separate test for links.
    // A folder at that path is not removed.
    if (const QFileInfo older(aside); older.isSymLink() || older.isFile())
        QFile::remove(aside);
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0)
        return true;
    *cause = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

QList<QByteArray> WrittenLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    for (const QByteArrayView line : WrittenLineViews(bytes))
        lines.append(line.toByteArray());
    return lines;
}

QString DamagedSettingsCopyPath(const QString& path) { return path + QStringLiteral(".damaged"); }

QByteArray MergedSettingsLines(const QByteArray& asLoaded, const QByteArray& ours, const QByteArray& onDisk)
{
    const QList<QByteArrayView> loadedLines = WrittenLineViews(asLoaded);
    const QList<QByteArrayView> ourLines = WrittenLineViews(ours);
    const QList<QByteArrayView> diskLines = WrittenLineViews(onDisk);
    QByteArray merged;
    merged.reserve(std::max(ours.size(), onDisk.size()) + kLineEnd.size() * ourLines.size());
    for (qsizetype i = 0; i < ourLines.size(); ++i) {
        // With 5, 7 as loaded, 5, 8 as ours and 6, 7 on disk, the merge gives 6, 8. A line beyond
        // the loaded ones counts as changed.
        const bool changedHere = i >= loadedLines.size() || ourLines[i] != loadedLines[i];
        merged += changedHere || i >= diskLines.size() ? ourLines[i] : diskLines[i];
        merged += kLineEnd;
    }
    return merged;
}

bool SaveSettingsFile(const QString& path, const QByteArray& asLoaded, const QByteArray& ours,
                      const SettingsReadOver& readOver, const FileErrorHandler& onFileError)
{
    QByteArray lines = ours;
    const QFileInfo info(path);
    if (info.exists()) {
        QString cause;
        if (const std::optional<QByteArray> bytes = ReadRegularFile(path, kMaxSettingsFileSize, &cause)) {
            const SettingsReadBack disk = readOver(*bytes);
            lines = MergedSettingsLines(asLoaded, ours, disk.lines);
            // The copy is made from the bytes as read, before the final write replaces them.
            if (!disk.clean && !ReplaceFileContents(DamagedSettingsCopyPath(path), *bytes, onFileError))
                return false;
        } else if (!MoveAsideAsDamaged(path, &cause)) {
            if (onFileError)
                onFileError(cause, path);
            return false;
        }
    }
    return ReplaceFileContents(path, lines, onFileError);
}
