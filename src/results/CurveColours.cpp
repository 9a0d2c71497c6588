/*
 * Spreads a colour change made on one Bode graph to the other two, then to the filter windows.
 * Whichever graph was edited, the response store holds the final level colours by the time the
 * last loop runs, so the filter windows are served from that store alone.
 */
#include "results/CurveColours.h"

#include "engine/AcousticEngine.h"
#include "engine/CurvaGrafico.h"
#include "engine/FilterWindowsView.h"
#include "graphs/bode/store/BodeCurveStore.h"

namespace {

void CopyAllColours(const BodeCurveStore& from, BodeCurveStore& to)
{
    // The highest curve number, not a count, so the loop includes it; stopping one short would
    // leave the last curve's colour behind.
    const int last = from.CurveCount().ToInteger();
    for (int k = 0; k <= last; ++k)
        to.SetCurveColor(k, from.CurveColor(k));
    to.SetCurvesChanged(true);
}

} // namespace

void SincronizzaColoriCurve(const ResultGraphs& graphs, FilterWindowsView& filters, int16_t graph)
{
    BodeCurveStore& response = graphs.Response;
    BodeCurveStore& impedance = graphs.Impedance;
    BodeCurveStore& fine = graphs.FineResponse;

    // The impedance magnitudes (and the total) follow the levels; the impedance phases keep theirs.
    const auto impedanceFromLevels = [&](const BodeCurveStore& levels) {
        for (int w = 0; w < WayCount; ++w)
            impedance.SetCurveColor(CurvaGrafico::ImpedanceModulus(w), levels.CurveColor(CurvaGrafico::Level(w)));
        impedance.SetCurveColor(CurvaGrafico::TotalImpedanceModulus, levels.CurveColor(CurvaGrafico::TotalLevel));
        impedance.SetCurvesChanged(true);
    };
    if (graph == 0 || graph == 2) {
        const BodeCurveStore& source = graph == 0 ? response : fine;
        CopyAllColours(source, graph == 0 ? fine : response);
        impedanceFromLevels(source);
    } else if (graph == 1) {
        // Level and total colours come back from the impedance graph; the response's other curves
        // keep theirs.
        for (int w = 0; w < WayCount; ++w)
            response.SetCurveColor(CurvaGrafico::Level(w), impedance.CurveColor(CurvaGrafico::ImpedanceModulus(w)));
        response.SetCurveColor(CurvaGrafico::TotalLevel, impedance.CurveColor(CurvaGrafico::TotalImpedanceModulus));
        response.SetCurvesChanged(true);
        // Must follow the loop above: the fine graph would otherwise copy the old level colours.
        CopyAllColours(response, fine);
    }
    // Runs for any graph number, even one that changed no store.
    for (int w = 0; w < WayCount; ++w)
        ImpostaColoreVia(filters, static_cast<int16_t>(w), response.CurveColor(CurvaGrafico::Level(w)));
}

void ImpostaColoreVia(FilterWindowsView& filters, int16_t way, std::int32_t colour)
{
    filters.SetWayColour(way, colour);
}
