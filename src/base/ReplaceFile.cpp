#include "base/ReplaceFile.h"

#include <QSaveFile>

bool ReplaceFileContents(const QString& path, const QByteArray& bytes, const FileErrorHandler& onFileError)
{
    QSaveFile file(path);
    // The explicit flush: Qt loses the error of a short write made while committing (a full disk,
    // a size limit) and would rename the cut file over the target.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit())
        return true;
    if (onFileError)
        onFileError(file.errorString(), path);
    return false;
}
