#pragma once
#include "engine/DirectionMatrices.h"
#include "engine/PathLevelsAndPhases.h"

#include <array>
#include <functional>

class BodeCurveStore;
class ErrorReporter;
class FinestraRisultati;
class FinestreFiltro;
class LanguageTexts;
class PolarCurveStore;
struct StatoApplicazione;

// The curve stores of the results window's graphs: the engine's result store.
struct GraficiRisultati
{
    BodeCurveStore& Risposta;     // response: way level 4w and phase 4w + 1, totals 12 and 13, room 16 and 17
    BodeCurveStore& Impedenza;    // impedance: way modulus 4w + 2 and phase 4w + 3, total 14 and 15
    BodeCurveStore& RispostaFine; // fine-scale response: a copy of 12 and 13
    PolarCurveStore& Verticale;   // vertical polar diagram, curve 0
};

// Everything a recomputation reads and writes besides the model itself: the application state,
// the result graphs, the main window's hidden scratch graph, the geometry tables, the windows the
// engine addresses and the error reporter. `main` builds one once the results window exists and
// hands it to every editor that recomputes; a test builds its own around fakes.
struct MotoreAcustico
{
    MotoreAcustico(StatoApplicazione& stato, ErrorReporter& reporter, const LanguageTexts& lingua,
                   BodeCurveStore& graficoNascosto, GraficiRisultati grafici, FinestreFiltro& filtri,
                   FinestraRisultati& risultati);

    StatoApplicazione& Stato;
    ErrorReporter& Reporter;
    const LanguageTexts& Lingua;
    BodeCurveStore& GraficoNascosto; // scratch store of the driver-curve synthesis
    GraficiRisultati Grafici;
    FinestreFiltro& Filtri;
    FinestraRisultati& Risultati;

    // Per way and grid point, the direct and floor-reflected path terms (the geometry chain fills them).
    AttenuazioniESfasamenti Percorsi;
    // The vertical polar circle and the 36 room directions (the geometry chain fills them).
    MatriciDirezioni Direzioni;

    // Where each driver's curves in CurveAltoparlanti came from: true when a project file supplied
    // them, false when they were synthesised from the driver's parameters. Not part of the project
    // record, so an undo restore leaves it alone; whoever fills the curves sets it.
    std::array<bool, 3> CurveDaFile{};

    // One turn of the message loop (QCoreApplication::processEvents by default).
    std::function<void()> Cedi;

    // A recomputation is running: a recomputation requested from inside it (through an error box's
    // own event loop) is dropped.
    bool RicalcoloInCorso = false;
};
