// One way's full filter sweep: a fourth-order low-pass ladder solved at all 501 grid points with the
// driver's impedance curve as the load, transfer and input impedance written to their stores.
#include "SilentServices.h"
#include "engine/AppState.h"
#include "engine/FilterResponse.h"
#include "engine/FilterSynthesis.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void BM_LadderSweepFourthOrder(benchmark::State& run)
{
    NoTexts texts;
    NoReports reporter;
    BodeCurveStore response(texts);
    BodeCurveStore impedance(texts);
    AppState state;
    Progetto& p = state.ProgettoCorrente;
    p.Generale(GenNumeroVie) = Variant::Integer16(2);
    p.Sistema.Valore(SisFiltriAttivi) = Variant::Boolean(true);
    p.Sistema.Valore(SisUsaImpedenza) = Variant::Boolean(true);
    DatiVia& via = p.Via(2);
    via.Attiva = RecordTrue;
    via.FiltroUsato = RecordTrue;
    via.Parametro(ViaTipoFiltro) = Variant::Integer16(FilterLowPass);
    via.Parametro(ViaOrdine) = Variant::Integer16(4);
    via.Parametro(ViaAllineamento) = Variant::Text("apc");
    via.Parametro(ViaFtPB) = Variant::Integer16(350);
    DatiAltoparlante& driver = p.Altoparlante(2);
    driver.Definito = RecordTrue;
    driver.CurveDisponibili = RecordTrue;
    driver.ImpedenzaPresente = RecordTrue;
    driver.Parametro(ParRe) = Variant::Double(6);
    ProgettaFiltro(state, reporter, 2);
    // A woofer-like impedance: Re plus a resonance peak near 40 Hz.
    for (int i = 0; i < GridPointCount; ++i) {
        const double u = response.Frequency(i) / 40.0;
        state.CurveAltoparlanti(2).Valore(2)(i) = static_cast<float>(6 + 54 / (1 + 25 * std::pow(u - 1 / u, 2)));
        state.CurveAltoparlanti(2).Valore(3)(i) = static_cast<float>(30 * std::tanh(1 / u - u));
    }
    DimensionaTrasferimento(state, response);

    for (auto _ : run) {
        CalcolaRispostaEImpedenzaFiltro(state, response, impedance, reporter, 2);
        benchmark::DoNotOptimize(state.TrasferimentoFiltro(2, 250));
    }
}
BENCHMARK(BM_LadderSweepFourthOrder)->Unit(benchmark::kMicrosecond);

} // namespace
