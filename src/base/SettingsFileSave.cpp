#include "base/SettingsFileSave.h"

#include "base/ReadRegularFile.h"
#include "base/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

const QByteArray& LineOr(const QList<QByteArray>& lines, qsizetype index, const QByteArray& otherwise)
{
    return index < lines.size() ? lines[index] : otherwise;
}

} // namespace

bool MoveAsideAsDamaged(const QString& path, QString* cause)
{
    const QString aside = DamagedSettingsCopyPath(path);
    if (const QFileInfo older(aside); older.isSymLink() || older.isFile())
        QFile::remove(aside);
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0)
        return true;
    *cause = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

QList<QByteArray> WrittenLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

QString DamagedSettingsCopyPath(const QString& path) { return path + QStringLiteral(".damaged"); }

QByteArray MergedSettingsLines(const QByteArray& asLoaded, const QByteArray& ours, const QByteArray& onDisk)
{
    const QList<QByteArray> loadedLines = WrittenLines(asLoaded);
    const QList<QByteArray> ourLines = WrittenLines(ours);
    const QList<QByteArray> diskLines = WrittenLines(onDisk);
    QByteArray merged;
    for (qsizetype i = 0; i < ourLines.size(); ++i) {
        const bool changedHere = i >= loadedLines.size() || ourLines[i] != loadedLines[i];
        merged += (changedHere ? ourLines[i] : LineOr(diskLines, i, ourLines[i])) + kLineEnd;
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
