#pragma once
#include "files/SystemFolders.h"

class EnvironmentFile;
class UserFolders;
class WindowPlacementFile;
struct AppState;

// What the migration of the previous version's settings works on: the application state (the
// settings array, the routine for the error reporter), the per-user folders with the table of
// installed programs already loaded, the settings and placement files, and the special folders.
struct MigrationTargets
{
    AppState& state;
    UserFolders& folders;
    EnvironmentFile& settings;
    WindowPlacementFile& placement;
    SpecialFolderLookup specialFolders = GetSpecialFolder;
};

// Takes over the previous version's settings once. When its settings file (in a "Tarvo" folder
// right in the application-data folder) is found, its values go into the settings array and the
// main window's placement, both files are written, and only then is the old file deleted; the old
// folder's other files move into this program's settings folder (its polar graph preset is
// dropped), and the old folder goes when it is empty. True once the converted values are safely
// in the new files; a failure of the clean-up after that keeps True and leaves the files it could
// not move where they were. An old documents folder ("Velto/QMT" in the documents folder) becomes
// this program's documents folder for the run.
bool ConvertePreferenze(const MigrationTargets& targets);
