/*
 * Sums the ways as complex amplitudes for each whole degree of the vertical half circle and keeps
 * the level of the sum. What does not depend on the angle is gathered once per way; the angle loop
 * then adds path and directivity from engine.Directions. The response curves and those matrices
 * therefore have to be up to date first. The second routine fills curve 0 through the first and
 * then informs the graph and the results window.
 */
#include "engine/VerticalPolarDiagram.h"

#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "engine/FiniteCurveValue.h"
#include "engine/NumericHelpers.h"
#include "engine/PistonDirectivity.h"
#include "engine/RunStep.h"
#include "engine/SystemResponses.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/polar/store/PolarCurveStore.h"

#include <array>
#include <cmath>

namespace {} // namespace

void DiagrammaPolareVerticale(AcousticEngine& engine, int16_t point, int16_t curva)
{
    const Progetto& project = engine.State.ProgettoCorrente;
    RoutineErrors errors(engine.State, engine.Reporter, QStringLiteral("DiagrammaPolareVerticale"));
    const BodeCurveStore& response = engine.Graphs.Response;
    PolarCurveStore& polar = engine.Graphs.VerticalPolar;
    const DirectionMatrices& matrices = engine.Directions;
    if (point > response.Points())
        point = static_cast<int16_t>(response.Points());

    // Each lookup is its own step: one that fails is reported and leaves its 0 here, and the
    // others still run.
    float R = 0, f = 0;
    int16_t horizontal = 0;
    // Centimetres to metres: 250 becomes 2.5.
    RunStep(errors, [&] { R = project.Altoparlante(0).Geometria(GeoDistanza) / 100.0f; });
    RunStep(errors, [&] { horizontal = WholeDegree(project.Sistema.Valore(SisAngoloOrizzontale).ToSingle()); });
    RunStep(errors, [&] { f = response.Frequency(point); });

    // What each way brings at this point, the same at every angle.
    struct Via
    {
        bool present = false;
        float level = 0, phase = 0, diameter = 0;
    };
    std::array<Via, WayCount> ways{};
    for (int w = 0; w < WayCount; ++w) {
        RunStep(errors, [&] {
            if (!WayInSums(response, CurvaGrafico::Level(w), project.Via(w)))
                return;
            // The way is assigned whole, after all its reads have succeeded, so one that cannot be
            // read stays absent at every angle. The diameter goes from millimetres to metres, 165
            // becoming 0.165.
            ways[w] = {true, response.Curves(CurvaGrafico::Level(w), point),
                       response.Curves(CurvaGrafico::Phase(w), point),
                       project.Altoparlante(w).Parametro(ParD).ToSingle() / 1000.0f};
        });
    }

    for (int a = DirectionMatrices::FirstAngle; a <= DirectionMatrices::LastAngle; ++a) {
        float sRe = 0, sIm = 0;
        for (int w = 0; w < WayCount; ++w) {
            if (!ways[w].present)
                continue;
            RunStep(errors, [&] {
                const float distance = matrices.DistanzaPolare(w, a);
                const float path = -DecibelLimitato(distance);
                const Complesso D = DirettivitaCombinata(ways[w].diameter, f, WholeDegree(matrices.AngoloPolare(w, a)),
                                                         horizontal);
                const double amplitude = DBToLinear(static_cast<float>(ways[w].level + path + D.Re));
                // Only the path beyond R is turned into phase: a distance common to all ways would
                // rotate them alike and leave the level of the sum unchanged.
                const double angle = (ways[w].phase + FaseCammino(f, distance - R) + D.Im)
                    * static_cast<double>(kDegToRadSingle);
                sRe = static_cast<float>(sRe + amplitude * std::cos(angle));
                sIm = static_cast<float>(sIm + amplitude * std::sin(angle));
            });
        }
        RunStep(errors, [&] {
            // The angle itself is the index, negative ones included. The phase of the sum is
            // dropped.
            polar.SetCurves(curva, a,
                            FiniteCurveValue(LinearToDB(
                                std::sqrt(static_cast<double>(sRe) * sRe + static_cast<double>(sIm) * sIm))));
        });
    }
    RunStep(errors, [&] { polar.SetCurveEnabled(curva, true); });
}

void CalcolaDiagrammaPolareVerticale(AcousticEngine& engine, int16_t point)
{
    // The call below keeps its own error record, so its failures are reported under its own name
    // and the steps here still run.
    RoutineErrors errors(engine.State, engine.Reporter, QStringLiteral("CalcolaDiagrammaPolareVerticale"));
    DiagrammaPolareVerticale(engine, point, 0);
    PolarCurveStore& polar = engine.Graphs.VerticalPolar;
    RunStep(errors, [&] {
        if (!engine.State.RicalcoloGlobale)
            polar.SetCurvesChanged(true);
    });
    // A separate step, so that a failure in notifying the graph does not keep the reference level
    // from being shown.
    RunStep(errors, [&] { engine.Results().ShowPolarReference(FormatDecimals(polar.Reference(), 2)); });
}
