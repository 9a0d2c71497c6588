// A full recomputation of a designed three-way loudspeaker: the three ways' filters and acoustic
// responses, the totals, the total impedance, the room field over its 36 directions and the
// vertical polar diagram, after the geometry chain has built its tables.
#include "engine/Recompute.h"

#include "SilentServices.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "engine/EngineCore.h"
#include "engine/FilterResponse.h"
#include "engine/FilterSynthesis.h"
#include "engine/GeometryChain.h"
#include "engine/ProjectOperations.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/polar/store/PolarCurveStore.h"

#include <benchmark/benchmark.h>

namespace {

void CalcolaCurveAllWaysWithRoomAndPolar(benchmark::State& run)
{
    NoTexts texts;
    NoReports reporter;
    AppState state;
    EngineCore core(state, reporter, texts);
    AcousticEngine& engine = core.Engine;
    BodeCurveStore& response = core.Response;
    engine.Yield = [] {}; // no event loop here: the turn at the end costs nothing

    NuovoProgetto(engine);
    Progetto& p = state.ProgettoCorrente;
    const int diameters[] = {25, 100, 210};
    const float below[] = {0, 14, 32};
    const float behind[] = {0, 1.5f, 3};
    const int kinds[] = {FilterHighPass, FilterBandPass, FilterLowPass};
    for (int16_t w = 0; w < 3; ++w) {
        p.Altoparlante(w).Parametro(ParD) = Variant::Integer16(static_cast<int16_t>(diameters[w]));
        p.Altoparlante(w).Geometria(GeoOffsetVerticale) = below[w];
        p.Altoparlante(w).Geometria(GeoOffsetProfondita) = behind[w];
        p.Via(w).Parametro(ViaTipoFiltro) = Variant::Integer16(static_cast<int16_t>(kinds[w]));
        p.Via(w).Parametro(ViaAllineamento) = Variant::Text("cpc");
        ProgettaFiltro(state, reporter, w);
    }
    p.Sistema.Valore(SisRiflessionePavimento) = Variant::Boolean(true);
    p.Generale(GenFrequenzaRiferimento) = Variant::Integer16(3500);
    DimensionaTrasferimento(state, response);
    GeometryChain(engine);
    response.SetCurveVisible(CurvaGrafico::TotalInRoom, true);

    for (auto _ : run) {
        CalcolaCurve(engine, -1, false);
        benchmark::DoNotOptimize(response.Curves(CurvaGrafico::ReverberantField, 250));
    }
}
BENCHMARK(CalcolaCurveAllWaysWithRoomAndPolar)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
