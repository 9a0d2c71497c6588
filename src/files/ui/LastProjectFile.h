#pragma once
#include "files/ui/LastProjectName.h"
#include "files/ui/SaveOutcome.h"

struct ProjectFlowServices;

// The automatic last project (files/ui/LastProjectName.h), always in the complete format.

// Writes the open project into the last-project file, replacing it only once the new one is
// complete; with the confirm-save setting only after a Yes. Failed also when the per-user folders,
// and with them the file's place, are unknown.
SaveOutcome SalvaUltimoProgetto(ProjectFlowServices& s);
// Opens the last-project file without dialogs, when it exists, and recomputes every curve with
// the history cleared.
void CaricaUltimoProgetto(ProjectFlowServices& s);
