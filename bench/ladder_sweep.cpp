// One way's full filter sweep: a fourth-order low-pass ladder solved at all 501 grid points with the
// driver's impedance curve as the load, transfer and input impedance written to their stores.
#include "engine/FilterResponse.h"
#include "engine/FilterSynthesis.h"
#include "engine/AppState.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include "SilentServices.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void BM_LadderSweepFourthOrder(benchmark::State& run)
{
    NoTexts texts;
    NoReports reporter;
    BodeCurveStore risposta(texts);
    BodeCurveStore impedenza(texts);
    StatoApplicazione state;
    Progetto& p = state.ProgettoCorrente;
    p.Generale(GenNumeroVie) = Variante::Integer16(2);
    p.Sistema.Valore(SisFiltriAttivi) = Variante::Boolean(true);
    p.Sistema.Valore(SisUsaImpedenza) = Variante::Boolean(true);
    DatiVia& via = p.Via(2);
    via.Attiva = Vero;
    via.FiltroUsato = Vero;
    via.Parametro(ViaTipoFiltro) = Variante::Integer16(FiltroPassaBasso);
    via.Parametro(ViaOrdine) = Variante::Integer16(4);
    via.Parametro(ViaAllineamento) = Variante::Text("apc");
    via.Parametro(ViaFtPB) = Variante::Integer16(350);
    DatiAltoparlante& driver = p.Altoparlante(2);
    driver.Definito = Vero;
    driver.CurveDisponibili = Vero;
    driver.ImpedenzaPresente = Vero;
    driver.Parametro(ParRe) = Variante::Double(6);
    ProgettaFiltro(state, reporter, 2);
    // A woofer-like impedance: Re plus a resonance peak near 40 Hz.
    for (int i = 0; i < PuntiFrequenza; ++i) {
        const double u = risposta.Frequency(i) / 40.0;
        state.CurveAltoparlanti(2).Valore(2)(i) = static_cast<float>(6 + 54 / (1 + 25 * std::pow(u - 1 / u, 2)));
        state.CurveAltoparlanti(2).Valore(3)(i) = static_cast<float>(30 * std::tanh(1 / u - u));
    }
    DimensionaTrasferimento(state, risposta);

    for (auto _ : run) {
        CalcolaRispostaEImpedenzaFiltro(state, risposta, impedenza, reporter, 2);
        benchmark::DoNotOptimize(state.TrasferimentoFiltro(2, 250));
    }
}
BENCHMARK(BM_LadderSweepFourthOrder)->Unit(benchmark::kMicrosecond);

} // namespace
