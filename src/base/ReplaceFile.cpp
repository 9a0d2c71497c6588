#include "base/ReplaceFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// A save writes beside its target under the target's name, this mark and six random letters or
// digits; nothing else the program or its user makes is named so.
const QString kTemporaryMark = QStringLiteral(".tarvo-save-");
constexpr int kRandomLength = 6;
// A temporary older than this belongs to no save still running: one killed before its rename.
constexpr qint64 kStaleAfterSeconds = 60;

QString RandomLetters()
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < kRandomLength; ++i)
        text += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return text;
}

bool IsRandomPart(const QString& text)
{
    if (text.size() != kRandomLength)
        return false;
    for (QChar c : text)
        if (!(c.isDigit() || (c.unicode() < 128 && c.isLetter())))
            return false;
    return true;
}

// The file a save replaces: through links, to the file they name, as a save always has.
QString FinalTarget(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

// Writes every byte: a write that stops short (a disk that fills up) is tried again for the rest,
// so the failing one reports the system's cause instead of a short count with none.
bool WriteAll(QFile& file, const QByteArray& bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

// Creates a temporary beside the target that no one else has; false when none could be made.
bool CreateTemporary(const QString& target, QFile& temporary)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary.setFileName(target + kTemporaryMark + RandomLetters());
        if (temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        if (temporary.error() != QFileDevice::OpenError || !temporary.exists())
            return false;
    }
    return false;
}

// Removes the temporaries of saves of this target that were killed before their rename: only
// regular files of this user named exactly as this routine names them and left untouched long
// enough that no running save can own them.
void RemoveStaleTemporaries(const QString& target)
{
    const QFileInfo targetInfo(target);
    const QString prefix = targetInfo.fileName() + kTemporaryMark;
    const QDir folder = targetInfo.dir();
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-kStaleAfterSeconds);
    const QFileInfoList candidates = folder.entryInfoList({prefix + QStringLiteral("*")},
                                                          QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& candidate : candidates) {
        if (!candidate.fileName().startsWith(prefix) || !IsRandomPart(candidate.fileName().mid(prefix.size()))
            || candidate.isSymLink() || !candidate.isFile() || candidate.ownerId() != ::geteuid()
            || candidate.lastModified().toUTC() >= staleBefore)
            continue;
        QFile::remove(candidate.filePath());
    }
}

} // namespace

bool ReplaceFileContents(const QString& path, const QByteArray& bytes, const FileErrorHandler& onFileError)
{
    const QString target = FinalTarget(path);
    QFile temporary;
    QString failure;
    if (!CreateTemporary(target, temporary)) {
        failure = temporary.errorString();
    } else {
        // The temporary takes the target's permissions, so replacing the file keeps them.
        if (QFile::exists(target))
            temporary.setPermissions(QFile::permissions(target));
        bool written = WriteAll(temporary, bytes) && temporary.flush();
        if (written && ::fsync(temporary.handle()) != 0) {
            written = false;
            failure = QString::fromLocal8Bit(std::strerror(errno));
        }
        if (!written && failure.isEmpty())
            failure = temporary.errorString();
        temporary.close();
        // The rename replaces the target in one step: a reader sees the old file or the new one.
        if (written
            && std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(target).constData())
                != 0)
            failure = QString::fromLocal8Bit(std::strerror(errno));
        if (failure.isEmpty()) {
            RemoveStaleTemporaries(target);
            return true;
        }
        QFile::remove(temporary.fileName()); // the unfinished file never takes the target's place
    }
    if (onFileError)
        onFileError(failure, path);
    return false;
}
