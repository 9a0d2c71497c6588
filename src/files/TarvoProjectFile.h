#pragma once
#include "engine/Progetto.h"
#include "files/FileServices.h"

#include <QString>

class ProjectItemSource;

// The complete project file (".tarvo", and the automatic last project): every field of the record
// and the four curves of each driver, one value a line, 6,626 lines.
constexpr int kTarvoFileLines = 6626;

// Writes the file, replacing it only once it is complete. False after the file-error box.
bool SalvaTARVO(FileServices& s, const QString& path, const Progetto& project, const DriverCurveSet& curves);

// Reads the file into project and curves. A file from a newer version, a damaged file or one that
// cannot be opened is refused with a message: DialogCancelled is set, false is returned and
// project and curves are left as they were.
bool CaricaTARVO(FileServices& s, const QString& path, Progetto& project, DriverCurveSet& curves);
// The same over items already read from the file, or from bytes in memory; `path` names the file.
// With `itemsBefore`, the read goes on from where a read of the file's first `itemsBefore` items
// stood: `items` begins after them, and project and curves hold what those items gave. The many
// damaged copies of one file in the tests read the beginning they share with it only once.
bool CaricaTARVO(FileServices& s, ProjectItemSource& items, const QString& path, Progetto& project,
                 DriverCurveSet& curves, int itemsBefore = 0);
