#pragma once
#include "engine/FilterTransferTable.h"
#include "engine/Progetto.h"
#include "engine/UndoSnapshot.h"

#include <QString>

#include <array>
#include <cstdint>

// The program's shared model and flags. The composition root creates the one instance and hands
// it to whoever needs it; a test makes its own. Single-threaded: the flags guard re-entry through
// the event loop.
struct AppState
{
    // The open project, the just-read project awaiting the section choice, and the undo snapshot.
    Progetto ProgettoCorrente;
    Progetto ProgettoImportato;
    UndoSnapshot CopiaProgetto;
    // Each driver's curves; not part of Progetto, so copies and restores leave them alone.
    DriverCurveSet CurveAltoparlanti;
    // Each way's filter transfer on the grid; sized once at start-up by DimensionaTrasferimento.
    FilterTransferTable TrasferimentoFiltro;

    // The path of the open project's file; set by an open and by a save that wrote the file.
    QString FileProgettoCorrente;

    // The settings array (51 tagged values).
    VariantArray Environment;

    // "v" + major.minor.revision.
    QString VersioneProgramma;

    bool DialogoModaleAperto = false; // a modal dialog or the about window is open
    bool DialogCancelled = false;     // the last modal step or file dialog was cancelled or failed
    bool ProgettoModificato = false;
    bool AvvioInCorso = false;         // the start-up sequence is running
    bool AggiornamentoInCorso = false; // windows are being reloaded from the model
    bool RicalcoloGlobale = false;     // filter windows are re-indexed before recomputing all ways
    bool PolareDaAggiornare = false;   // a recomputation's vertical polar diagram is still pending
    bool StoriaFineAzzerata = false;   // the fine-scale graph's history was cleared once
    bool FormatoQMT = false;           // the project in memory came from or went to a QMT file
    bool NuovoProgettoInCorso = false; // the new-project wizard runs
    bool ModalitaInformazioni = false; // the splash window runs as the about window
    // The hourglass shows: set and cleared together with the wait pointer; filter windows drop
    // commits while it is set.
    bool BusyPointer = false;
    // The selected tab of the results window.
    int16_t SchedaGraficoCorrente = 0;
    // The way of the filter window activated last.
    int16_t FinestraFiltroAttiva = 0;
    // Element w: the filter window of way w has received its way index once (never reset).
    std::array<bool, 4> FiltroInizializzato{};

    // What the error reporter shows: the running routine and the file or folder it works on.
    QString RoutineCorrente;
    QString FileCorrente;
    // A failure while the graph titles were rebuilt, for the listening-geometry dialog to show;
    // empty when the last rebuild succeeded.
    QString ErroreTitoliGrafici;
};

// "v" followed by major, minor and revision.
QString FormatProgramVersion(int major, int minor, int revision);
