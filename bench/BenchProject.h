#pragma once
#include "SilentServices.h"
#include "editors/crossover/DriverEditorFactory.h"
#include "engine/AppState.h"
#include "engine/EngineCore.h"
#include "engine/FilterResponse.h"
#include "engine/FilterSynthesis.h"
#include "engine/GeometryChain.h"
#include "engine/ProjectOperations.h"

#include <memory>

// What the window benchmarks share: a three-way design to time, and no results window (the
// engine's own stand-ins) or driver editor behind the filter windows, so that a step measured
// ends at the graphs.
struct NoDriverEditor : DriverEditorFactory
{
    std::unique_ptr<DriverEditorWindow> Create() override { return nullptr; }
};

// A high-pass tweeter, band-pass midrange and low-pass woofer synthesised on the project in memory.
inline void DesignThreeWays(AppState& state, ErrorReporter& reporter)
{
    Progetto& p = state.ProgettoCorrente;
    const int kinds[] = {FilterHighPass, FilterBandPass, FilterLowPass};
    for (int16_t w = 0; w < 3; ++w) {
        p.Via(w).Parametro(ViaTipoFiltro) = Variant::Integer16(static_cast<int16_t>(kinds[w]));
        p.Via(w).Parametro(ViaAllineamento) = Variant::Text("cpc");
        ProgettaFiltro(state, reporter, w);
    }
}

// The engine with an open three-way project designed, its transfer table sized and its geometry
// computed, answering no texts and reporting nothing.
struct OpenThreeWayProject
{
    OpenThreeWayProject()
    {
        NuovoProgetto(engine);
        DesignThreeWays(state, reporter);
        state.ProgettoCorrente.Aperto = RecordTrue;
        DimensionaTrasferimento(state, core.Response);
        GeometryChain(engine);
    }
    NoTexts texts;
    NoReports reporter;
    AppState state;
    EngineCore core{state, reporter, texts};
    AcousticEngine& engine = core.Engine;
};
