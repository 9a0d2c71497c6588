#include "SilentServices.h"
#include "engine/AppState.h"
#include "engine/DirectionMatrices.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <benchmark/benchmark.h>

namespace {

// The project the runs fill the tables of: three ways of different diameters, each below and
// behind the one before.
void PlaceThreeWays(Progetto& project)
{
    const int diameters[] = {25, 100, 210};
    const float below[] = {0, 14, 32};
    const float behind[] = {0, 1.5f, 3};
    for (int w = 0; w <= 2; ++w) {
        project.Altoparlante(w).Parametro(ParD) = Variant::Integer16(static_cast<int16_t>(diameters[w]));
        project.Altoparlante(w).Geometria(GeoOffsetVerticale) = below[w];
        project.Altoparlante(w).Geometria(GeoOffsetProfondita) = behind[w];
    }
}

// One run fills the level and phase tables of all three ways: 3 ways x 501 points x 36 directions,
// over the tables of the run before, as every geometry change of a running program does.
void CalcolaMatriceDirezioniThreeWays(benchmark::State& run)
{
    AppState state;
    PlaceThreeWays(state.ProgettoCorrente);
    NoTexts texts;
    NoReports reporter;
    BodeCurveStore responseGraph(texts);
    DirectionMatrices matrices;
    for (auto _ : run) {
        CalcolaMatriceDirezioni(state, reporter, responseGraph, matrices);
        benchmark::DoNotOptimize(matrices.directionLevels.data());
    }
}
BENCHMARK(CalcolaMatriceDirezioniThreeWays)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The same run into fresh tables, as the first open of an engine fills them.
void CalcolaMatriceDirezioniFreshTables(benchmark::State& run)
{
    AppState state;
    PlaceThreeWays(state.ProgettoCorrente);
    NoTexts texts;
    NoReports reporter;
    BodeCurveStore responseGraph(texts);
    for (auto _ : run) {
        DirectionMatrices matrices;
        CalcolaMatriceDirezioni(state, reporter, responseGraph, matrices);
        benchmark::DoNotOptimize(matrices.directionLevels.data());
    }
}
BENCHMARK(CalcolaMatriceDirezioniFreshTables)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace
