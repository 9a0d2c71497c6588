#pragma once
#include "engine/Progetto.h"
#include "files/FileErrorHandler.h"

#include <QString>

struct StatoApplicazione;

// The slots of the settings array that the program uses; every other slot is kept as read.
enum IndiceEnvironment : int {
    EnvCaricaFile = 1,        // start-up action: show the open dialog
    EnvCaricaUltimo = 2,      // start-up action: load the last project; at exit save it there
    EnvWizardAvvio = 3,       // start-up action: run the new-project wizard
    EnvCloud = 4,
    EnvAggiornamento = 5,     // check for a newer version at start
    EnvLayout = 8,            // window layout mode, 2 to 5
    EnvAggiornamentoAutomatico = 9,
    EnvAutore = 13,           // author written into new projects
    EnvLingua = 14,           // language file name
    EnvSaveConfirm = 19,      // ask before writing the last-project file
    EnvMostraSuggerimenti = 30,
    EnvDistanzaAscolto = 31,  // cm
    EnvVolumeAmbiente = 33,   // m^3
    EnvAssorbimentoAmbiente = 34,
    EnvAssorbimentoPavimento = 35,
    EnvAngoloFuoriAsse = 36,  // degrees
};

// The settings when no settings file exists.
ValoriVarianti EnvironmentDefaults();

// The settings array's file: 51 lines, line k+1 holding slot k in the written form.
class EnvironmentFile
{
public:
    EnvironmentFile(StatoApplicazione& state, QString path, FileErrorHandler onFileError = {});

    // Fills state.Environment from the file, or with the defaults when there is none, then forces
    // the update check on and the automatic install off. False when the file exists but could
    // not be read whole: the slots read before the failure keep their values, nothing is forced.
    bool CaricaEnvironment();
    // Writes the 51 slots through a temporary file renamed over the settings file. A file that
    // could not be read is never written over with what little was read of it: the write is
    // skipped until a load succeeded, defaulted, or the array was filled another way
    // (ArrayFilled). False when the file could not be written.
    bool SalvaEnvironment();
    // The array was filled from elsewhere (the previous version's settings), so it may be written.
    void ArrayFilled() { scrivibile_ = true; }

    const QString& Path() const { return path_; }

private:
    StatoApplicazione& state_;
    QString path_;
    FileErrorHandler onFileError_;
    bool scrivibile_ = false;
};
