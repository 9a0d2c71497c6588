#pragma once

// The slots of the settings array that the program uses; every other slot is kept as read.
enum EnvironmentIndex : int {
    EnvCaricaFile = 1,   // start-up action: show the open dialog
    EnvCaricaUltimo = 2, // start-up action: load the last project; at exit save it there
    EnvWizardAvvio = 3,  // start-up action: run the new-project wizard
    EnvCloud = 4,
    EnvAggiornamento = 5, // check for a newer version at start
    EnvLayout = 8,        // window layout mode, 2 to 5
    EnvAggiornamentoAutomatico = 9,
    EnvAutore = 13,      // author written into new projects
    EnvLingua = 14,      // language file name
    EnvSaveConfirm = 19, // ask before writing the last-project file
    EnvMostraSuggerimenti = 30,
    EnvDistanzaAscolto = 31, // cm
    EnvVolumeAmbiente = 33,  // m^3
    EnvAssorbimentoAmbiente = 34,
    EnvAssorbimentoPavimento = 35,
    EnvAngoloFuoriAsse = 36, // degrees
};

// The values of EnvLayout: how the main window arranges its child windows.
enum ModoLayout : int {
    ModoFinestreSeparate = 2, // filter windows where they stand, each graph in a window of its own
    ModoFiltriASinistra = 3,  // filter windows in a column at the left, results with two tabs
    ModoFiltriInFondo = 4,    // results over the full width, filter windows in a row at the bottom
    ModoSchermoPiccolo = 5,   // as the column at the left, results with three tabs
};

// The mode a refresh lays the windows out in: a stored 0 (settings of an old version) is the
// column at the left.
inline int LayoutToApply(int stored) { return stored == 0 ? ModoFiltriASinistra : stored; }
