/*
 * Makes a uniquely named folder, QTemporaryDir filling in the X's, and turns a failed creation
 * into a null pointer.
 */
#include "online/PrivateTemporaryFolder.h"

#include <QDir>

std::unique_ptr<QTemporaryDir> PrivateTemporaryFolder(const QString& base)
{
    const QString folder = base.isEmpty() ? QDir::tempPath() : base;
    auto dir = std::make_unique<QTemporaryDir>(QDir(folder).filePath(QStringLiteral("tarvo-XXXXXX")));
    if (!dir->isValid())
        return nullptr;
    return dir;
}
