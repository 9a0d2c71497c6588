#pragma once
#include "files/ui/LastProjectName.h"

struct ProjectFlowServices;

// The automatic last project (files/ui/LastProjectName.h), always in the complete format.

// Writes the open project into the last-project file, replacing it only once the new one is
// complete; with the confirm-save setting only after a Yes. True when it was written.
bool SalvaUltimoProgetto(ProjectFlowServices& s);
// Opens the last-project file without dialogs, when it exists, and recomputes every curve with
// the history cleared.
void CaricaUltimoProgetto(ProjectFlowServices& s);
