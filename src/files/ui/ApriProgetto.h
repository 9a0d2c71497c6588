#pragma once
#include "engine/Progetto.h"

#include <QString>

struct ProjectFlowServices;
struct ProjectSnapshot;

// Reads a project file into record (and curves, for a complete file). Unless silent, the open
// dialog chooses the file (its path written back into path) and the section-choice dialog what is
// taken over the open project. The empty date becomes the file's modification time, another one
// is read as a date; the number of ways follows the midrange driver's Re. False after a cancel, a
// missing file, an extension of neither project format or a refused file; record is then not to
// be used.
bool CaricaCrossover(ProjectFlowServices& s, QString& path, Progetto& record, DriverCurveSet& curves, bool silent);

// Opens a project file (through the dialogs unless silent) and makes it the open project: titled
// after the file (the last-project file keeps its stored title), fresh filter windows, the drivers'
// curves read or synthesised, geometry, menus, colours, titles and switches refreshed, every
// window reloaded and every curve recomputed, the results window shown outside start-up. A file
// that is not read leaves the open project and its windows as they were. Either way the undo
// snapshot is taken of the open project. True when a project was installed.
bool ApriProgetto(ProjectFlowServices& s, QString& path, bool silent);

// Opens the project file named on the command line as the silent open does, whatever an earlier
// step left in DialogCancelled. The open itself says what became of the file, and that decides
// the box of a file it did not open: none more after a reader's box or the file-error box of a
// file that cannot be read; the file-error box with the system's words for a missing file; the
// damaged-file text for one that is no project file of either format (another extension, a hidden
// or system file). The file is opened once. DialogCancelled is set after a file not opened. True
// when a project was installed.
bool OpenNamedProject(ProjectFlowServices& s, const QString& file);

// Makes a project kept in memory the open one again, as opening it would: its file, title, curves
// and their origin come back, fresh filter windows, every window reloaded, every curve recomputed
// with the history cleared, and the undo snapshot taken.
void ReinstateProject(ProjectFlowServices& s, const ProjectSnapshot& snapshot);
