#include "base/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A save writes beside its target under the target's name, this mark and six random letters or
// digits; nothing else the program or its user makes is named so.
const QString kTemporaryMark = QStringLiteral(".tarvo-save-");
constexpr int kRandomLength = 6;

std::function<void(const QString&)>& BeforeRenameHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

std::function<int(const QString&)>& WriteFaultHook()
{
    static std::function<int(const QString&)> hook;
    return hook;
}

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

// A name a save gives its temporary: the target's name (when given, that one), the mark and the
// random part.
bool IsTemporaryName(const QString& name, const QString& targetName)
{
    const qsizetype mark = name.size() - kRandomLength - kTemporaryMark.size();
    if (mark <= 0 || name.mid(mark, kTemporaryMark.size()) != kTemporaryMark
        || !IsRandomPart(name.mid(mark + kTemporaryMark.size())))
        return false;
    return targetName.isEmpty() || name.left(mark) == targetName;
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

// The open file is still the one the path names (a removal has not unlinked it).
bool StillNamed(int handle, const QString& path)
{
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(handle, &opened) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Creates a temporary beside the target that no one else has, and takes its lock, which the system
// lets go of when the process ends, however it ends. A removal of abandoned saves that found the
// new file before the lock was taken holds the lock itself or has unlinked the file: another name
// is tried. False when none could be made.
bool CreateTemporary(const QString& target, QFile& temporary)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary.setFileName(target + kTemporaryMark + RandomLetters());
        if (temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (::flock(temporary.handle(), LOCK_EX | LOCK_NB) == 0
                && StillNamed(temporary.handle(), temporary.fileName()))
                return true;
            temporary.close();
            continue;
        }
        if (temporary.error() != QFileDevice::OpenError || !temporary.exists())
            return false;
    }
    return false;
}

// Removes the temporaries in the folder (of the named target only, when one is given) that saves
// killed before their rename left: only regular files of this user, named exactly as a save names
// them, on which no running save holds its lock. The lock is kept while the file is unlinked, so
// a save that creates the same name at that moment sees it gone and takes another.
void RemoveAbandonedTemporaries(const QDir& folder, const QString& targetName)
{
    const QFileInfoList candidates = folder.entryInfoList({QStringLiteral("*") + kTemporaryMark + QStringLiteral("*")},
                                                          QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& candidate : candidates) {
        if (!IsTemporaryName(candidate.fileName(), targetName) || candidate.isSymLink() || !candidate.isFile()
            || candidate.ownerId() != ::geteuid())
            continue;
        const QByteArray path = QFile::encodeName(candidate.filePath());
        const int handle = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (handle < 0)
            continue;
        struct stat opened = {};
        if (::flock(handle, LOCK_EX | LOCK_NB) == 0 && ::fstat(handle, &opened) == 0 && S_ISREG(opened.st_mode)
            && StillNamed(handle, candidate.filePath()))
            ::unlink(path.constData());
        ::close(handle);
    }
}

// A file the user has write-protected: one this user may not write, or one without any write
// permission, which even the administrator's saves leave alone. The rename would go round the
// protection that a write into the file meets, so such a file is not replaced.
bool WriteProtected(const QString& target)
{
    const QByteArray name = QFile::encodeName(target);
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(name.constData(), W_OK) != 0;
}

// A folder the user has write-protected likewise: a new file in it would go round the protection
// that holds for this user's own programs, also the administrator's.
bool FolderWriteProtected(const QString& target)
{
    const QByteArray name = QFile::encodeName(QFileInfo(target).absolutePath());
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(name.constData(), W_OK) != 0;
}

} // namespace

void SetBeforeRenameHook(std::function<void(const QString& temporary)> hook) { BeforeRenameHook() = std::move(hook); }

void SetWriteFaultHook(std::function<int(const QString& target)> hook) { WriteFaultHook() = std::move(hook); }

void RemoveAbandonedSaves(const QString& folder) { RemoveAbandonedTemporaries(QDir(folder), QString()); }

bool ReplaceFileContents(const QString& path, const QByteArray& bytes, const FileErrorHandler& onFileError)
{
    const QString target = FinalTarget(path);
    QFile temporary;
    QString failure;
    // A folder, a named pipe or a device in the file's place is none of the program's to replace
    // (through a link, a rename would put a file where the system keeps a device).
    if (const QFileInfo existing(target); existing.exists() && !existing.isFile()) {
        failure = QString::fromLocal8Bit(std::strerror(existing.isDir() ? EISDIR : EINVAL));
    } else if (WriteProtected(target) || FolderWriteProtected(target)) {
        failure = QString::fromLocal8Bit(std::strerror(EACCES));
    } else if (!CreateTemporary(target, temporary)) {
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
        if (const auto fault = WriteFaultHook(); written && fault) {
            if (const int error = fault(target); error != 0) {
                written = false;
                failure = QString::fromLocal8Bit(std::strerror(error));
            }
        }
        if (!written && failure.isEmpty())
            failure = temporary.errorString();
        if (const auto hook = BeforeRenameHook(); written && hook)
            hook(temporary.fileName());
        // The rename replaces the target in one step: a reader sees the old file or the new one.
        // The lock goes with the file's closing, after it.
        if (written
            && std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(target).constData())
                != 0)
            failure = QString::fromLocal8Bit(std::strerror(errno));
        if (failure.isEmpty()) {
            temporary.close();
            const QFileInfo targetInfo(target);
            RemoveAbandonedTemporaries(targetInfo.dir(), targetInfo.fileName());
            return true;
        }
        QFile::remove(temporary.fileName()); // the unfinished file never takes the target's place
        temporary.close();
    }
    if (onFileError)
        onFileError(failure, path);
    return false;
}
