#pragma once
#include "files/ui/SaveOutcome.h"

struct ProjectSnapshot;

// What the new-project wizard asks of the File commands: the Save command, the automatic
// last-project file it falls back on, and putting a project kept in memory back.
class NewProjectFiles
{
public:
    virtual ~NewProjectFiles() = default;
    virtual SaveOutcome SalvaCrossover() = 0;
    // Writes the open project into the last-project file; true when it was written.
    virtual bool WriteLastProject() = 0;
    virtual void CaricaUltimoProgetto() = 0;
    // Makes the kept project the open one again, with its windows and curves, as an open does.
    virtual void Reinstate(const ProjectSnapshot& snapshot) = 0;
};
