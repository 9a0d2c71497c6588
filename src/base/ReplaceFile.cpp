#include "base/ReplaceFile.h"

#include <QSaveFile>

bool ReplaceFileContents(const QString& path, const QByteArray& bytes, const FileErrorHandler& onFileError)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (onFileError)
        onFileError(file.errorString(), path);
    return false;
}
