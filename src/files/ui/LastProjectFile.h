#pragma once
#include <QString>

class UserFolders;
struct ProjectFlowServices;

// The automatic last project: "LastProject.TARVO" in the program's settings folder, always in the
// complete format.

// Whether the path names the last-project file (its file name, in any letter case).
bool IsLastProjectFile(const QString& path);
QString LastProjectPath(const UserFolders& folders);
// The folder where the project dialogs start when the project has none: the program's documents
// folder, ending with "/".
QString DocumentsFolder(const UserFolders& folders);

// Writes the open project into the last-project file, replacing it only once the new one is
// complete; with the confirm-save setting only after a Yes. True when it was written.
bool SalvaUltimoProgetto(ProjectFlowServices& s);
// Opens the last-project file without dialogs, when it exists, and recomputes every curve with
// the history cleared.
void CaricaUltimoProgetto(ProjectFlowServices& s);
