#pragma once
#include <QString>

struct ProjectFlowServices;
struct ProjectSnapshot;

// Opens a project file (through the dialogs unless silent) and makes it the open project: titled
// after the file (the last-project file keeps its stored title), fresh filter windows, the drivers'
// curves read or synthesised, geometry, menus, colours, titles and switches refreshed, every
// window reloaded and every curve recomputed, the results window shown outside start-up. A file
// that is not read leaves the open project and its windows as they were; one chosen in the dialog
// that is no file at all (a named pipe, a device) gets the damaged-file text the command line gives
// it. Either way the undo snapshot is taken of the open project. True when a project was installed.
bool ApriProgetto(ProjectFlowServices& s, QString& path, bool silent);

// Opens the project file named on the command line as the silent open does, whatever an earlier
// step left in DialogCancelled. The open itself says what became of the file, and that decides
// the box of a file it did not open: none more after a reader's box or the file-error box of a
// file that cannot be read; for a file that is not there, the file-error box in the words Qt gives
// for it (as for every file error, not the C library's, which follow the system's language); the
// damaged-file text for one that is no project file of either format (another extension, or a
// folder or anything else that is no regular file). A hidden file opens as any other. The file is
// opened once. DialogCancelled is set after a file not opened. True when a project was installed.
bool OpenNamedProject(ProjectFlowServices& s, const QString& file);

// Makes a project kept in memory the open one again, as opening it would: its file, title, curves
// and their origin come back, fresh filter windows, every window reloaded, every curve recomputed
// with the history cleared, and the undo snapshot taken.
void ReinstateProject(ProjectFlowServices& s, const ProjectSnapshot& snapshot);
