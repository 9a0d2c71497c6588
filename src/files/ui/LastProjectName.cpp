/*
 * Names the automatic project file and recognises it by file name alone, whatever folder a path
 * puts it in.
 */
#include "files/ui/LastProjectName.h"

#include "files/PathPieces.h"
#include "files/UserFolders.h"

#include <QDir>

namespace {
constexpr const char* kLastProjectName = "LastProject.TARVO";
} // namespace

bool IsLastProjectName(const QString& fileName)
{
    return fileName.compare(QLatin1String(kLastProjectName), Qt::CaseInsensitive) == 0;
}

bool IsLastProjectFile(const QString& path) { return IsLastProjectName(GetFileName(path)); }

QString LastProjectPath(const UserFolders& folders)
{
    const QString folder = folders.SettingsFolder();
    // QDir of an empty string is the current directory, so an unknown folder must give an empty
    // path.
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QLatin1String(kLastProjectName));
}

QString DocumentsFolder(const UserFolders& folders)
{
    QString folder = folders.DocumentsFolder();
    // ProposedSaveName appends the file name directly.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}
