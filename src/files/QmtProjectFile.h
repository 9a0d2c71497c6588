#pragma once
#include "engine/Progetto.h"
#include "files/FileServices.h"

#include <QString>

class ProjectItemSource;

// The QMT project file (".qmt"): 197 fields on 188 lines carrying part of a project - per way the
// first ladder cells, the driver's main parameters and the way-active flag, then the listening
// geometry, the room, four switches and the notes. Both routines set FormatoQMT.
constexpr int kQmtFileLines = 188;
constexpr int kQmtFileFields = 197;

// Writes the file, replacing it only once it is complete. False after the file-error box.
bool SalvaQMT(FileServices& s, const QString& path, const Progetto& project);

// Reads the file into project, which the caller supplies blank; fields the file does not carry
// keep what the record holds. The driver types and filter kinds follow from the ways' places,
// the listening distance and activity of the ways are derived, and the cells of all three ways
// are normalised. A file that cannot be opened or is damaged is refused with a message:
// DialogCancelled is set, false is returned, and project and FormatoQMT are left as they were.
bool CaricaQMT(FileServices& s, const QString& path, Progetto& project);
// The same over items already read from the file, or from bytes in memory; `path` names the file.
bool CaricaQMT(FileServices& s, ProjectItemSource& items, const QString& path, Progetto& project);
