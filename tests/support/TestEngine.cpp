/*
 * Joins the recording windows to a real engine core, so tests can run its computations without a
 * screen.
 */
#include "support/TestEngine.h"

#include "engine/GeometryChain.h"

TestEngine::TestEngine()
{
    engine.AttachFilterWindows(filters);
    engine.AttachResultsWindow(results);
    engine.Yield = [this] { ++turns; };
    state.TrasferimentoFiltro.Allocate(response.Points());
}

// Without the leading :: the name would find this method itself.
void TestEngine::GeometryChain() { ::GeometryChain(engine); }

void TestEngine::NeutralPaths()
{
    PathLevelsAndPhases& t = engine.Paths;
    // Points() is the last index, not a count: 200 would mean 201 entries per way.
    const std::size_t size = WayCount * static_cast<std::size_t>(response.Points() + 1);
    t.LastPoint = response.Points();
    t.directLevels.assign(size, 0.0f);
    t.directPhases.assign(size, 0.0f);
    t.reflectedLevels.assign(size, 0.0f);
    t.reflectedPhases.assign(size, 0.0f);
}
