#include "engine/Recompute.h"

#include "engine/RoomField.h"
#include "engine/VerticalPolarDiagram.h"
#include "engine/EngineWindows.h"
#include "engine/AcousticEngine.h"
#include "engine/RunStep.h"
#include "engine/FilterResponse.h"
#include "engine/SystemResponses.h"
#include "engine/AppState.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/polar/store/PolarCurveStore.h"

namespace {

constexpr int kWays = 3;

// Sets a flag for a scope and clears it on the way out, however the scope ends.
class FlagAttivo
{
public:
    explicit FlagAttivo(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagAttivo() { flag_ = false; }
    FlagAttivo(const FlagAttivo&) = delete;
    FlagAttivo& operator=(const FlagAttivo&) = delete;

private:
    bool& flag_;
};

void RicalcolaVia(MotoreAcustico& motore, int16_t way)
{
    CalcolaRispostaEImpedenzaFiltro(motore.Stato, motore.Grafici.Risposta, motore.Grafici.Impedenza, motore.Reporter,
                                    way);
    CalcolaRispostaAcusticaSingolaVia(motore, way);
}

// Computes every curve; false when the recomputation was dropped because one is running.
bool Calcola(MotoreAcustico& motore, int16_t way, bool clearHistory)
{
    if (motore.RicalcoloInCorso)
        return false;
    FlagAttivo inCorso(motore.RicalcoloInCorso);
    StatoApplicazione& stato = motore.Stato;
    GraficiRisultati& grafici = motore.Grafici;
    RoutineErrors errori(stato, motore.Reporter, QStringLiteral("CalcolaCurve"));

    stato.PolareDaAggiornare = true;
    if (way == -1) {
        for (int16_t w = 0; w < kWays; ++w)
            EseguiPasso(errori, [&] { RicalcolaVia(motore, w); });
    } else {
        EseguiPasso(errori, [&] { RicalcolaVia(motore, way); });
    }
    bool riflessione = false;
    EseguiPasso(errori, [&] { riflessione = stato.ProgettoCorrente.Sistema.Valore(SisRiflessionePavimento).ToBoolean(); });
    CalcolaRispostaComplessiva(motore, riflessione);
    CalcolaImpedenzaTotale(motore);
    EseguiPasso(errori, [&] {
        if (grafici.Risposta.CurveVisible(16) || grafici.Risposta.CurveVisible(17)) {
            CalcolaRispostaAmbiente(motore);
        } else {
            // Offered to the user, who can show them; showing them recomputes.
            grafici.Risposta.SetCurveEnabled(16, true);
            grafici.Risposta.SetCurveEnabled(17, true);
        }
    });
    int16_t punto = 0;
    EseguiPasso(errori, [&] {
        const float riferimento = stato.ProgettoCorrente.Generale(GenFrequenzaRiferimento).ToSingle();
        punto = static_cast<int16_t>(grafici.Risposta.SearchCursorFrequency(riferimento));
    });
    CalcolaDiagrammaPolareVerticale(motore, punto);
    stato.PolareDaAggiornare = false;

    if (!stato.RicalcoloGlobale) {
        EseguiPasso(errori, [&] {
            if (clearHistory) {
                grafici.Risposta.ClearHistory();
                grafici.RispostaFine.ClearHistory();
                grafici.Impedenza.ClearHistory();
                grafici.Verticale.ClearHistory();
            } else {
                grafici.Risposta.SetCurvesChanged(true);
                grafici.RispostaFine.SetCurvesChanged(true);
                grafici.Impedenza.SetCurvesChanged(true);
                grafici.Verticale.SetCurvesChanged(true);
            }
        });
    }
    return true;
}

} // namespace

void CalcolaCurve(MotoreAcustico& motore, int16_t way, bool clearHistory)
{
    if (!Calcola(motore, way, clearHistory))
        return;
    // The turn of the event loop comes after the guard is released: a recomputation that a
    // handler starts now runs whole.
    if (!motore.Stato.RicalcoloGlobale && motore.Cedi)
        motore.Cedi();
    motore.Stato.ProgettoModificato = true;
}

void RicalcolaTutto(MotoreAcustico& motore, bool clearHistory)
{
    StatoApplicazione& stato = motore.Stato;
    if (stato.AvvioInCorso)
        return;
    {
        FlagAttivo aggiornamento(stato.AggiornamentoInCorso);
        FlagAttivo globale(stato.RicalcoloGlobale);
        for (int w = 0; w < kWays; ++w)
            if (motore.Filtri.Esiste(w))
                motore.Filtri.ImpostaIndice(w, QString::number(w));
    }
    CalcolaCurve(motore, -1, clearHistory);
}
