#include "base/ReplaceFile.h"

#include <QSaveFile>

namespace {

// Writes every byte, unbuffered: a write that stops short (a disk that fills up) is tried again for
// the rest, so the failing one reports the system's cause instead of a short count with none.
bool WriteAll(QSaveFile& file, const QByteArray& bytes)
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

} // namespace

bool ReplaceFileContents(const QString& path, const QByteArray& bytes, const FileErrorHandler& onFileError)
{
    QSaveFile file(path);
    QString failure;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failure = file.errorString();
    else if (!WriteAll(file, bytes))
        failure = file.errorString(); // the unfinished file goes with `file`, never renamed over the target
    else if (!file.commit())
        failure = file.errorString();
    else
        return true;
    if (onFileError)
        onFileError(failure, path);
    return false;
}
