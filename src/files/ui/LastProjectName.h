#pragma once
#include <QString>

class UserFolders;

// Where the automatic last project lives: "LastProject.TARVO" in the program's settings folder. The
// file's road (saving and opening it) is files/ui/LastProjectFile.h; opening any project asks only
// whether a path names it.

// Whether the path names the last-project file (its file name, in any letter case).
bool IsLastProjectFile(const QString& path);
// The same for a file name already taken from its path.
bool IsLastProjectName(const QString& fileName);
QString LastProjectPath(const UserFolders& folders);
// The folder where the project dialogs start when the project has none: the program's documents
// folder, ending with "/".
QString DocumentsFolder(const UserFolders& folders);
