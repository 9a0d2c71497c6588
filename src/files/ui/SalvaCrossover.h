#pragma once
#include "files/ui/SaveOutcome.h"

#include <QString>

struct ProjectFlowServices;

// Saves the open project under a name chosen in the save dialog, which starts at path (written
// back with the chosen name). A name of neither project format gets ".qmt" appended. The title
// becomes the file's name without its extension (kept as it is when the file is named after it)
// and an empty date today's; only once the file is written do the project, its path, the name
// plate and the graph titles take them. After a cancel, a declined replace or a failed write
// everything is as it was, with DialogCancelled set.
SaveOutcome SalvaCrossover(ProjectFlowServices& s, QString& path);

// The name the Save command proposes: the project's file, or for a new project and one reopened
// from the last-project file its whole title as a file name followed by ".qmt" in the documents
// folder.
QString ProposedSaveName(const ProjectFlowServices& s);
