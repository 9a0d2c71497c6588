/*
 * Refreshes the data derived from the listening geometry, in order: the project's geometry, then
 * the path levels and phases, then the directions. The steps share the engine's project, so the
 * geometry must be brought up to date first.
 */
#include "engine/GeometryChain.h"

#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/DirectionMatrices.h"
#include "engine/ErrorReporter.h"
#include "engine/ListeningGeometry.h"
#include "engine/PathLevelsAndPhases.h"

void GeometryChain(AcousticEngine& engine, bool withPolarCircle)
{
    Progetto& project = engine.State.ProgettoCorrente;
    CalcolaGeometria(project);
    RoutineErrors pathErrors(engine.State, engine.Reporter, QStringLiteral("CalcolaAttenuazioniESfasamenti"));
    CalcolaAttenuazioniESfasamenti(project, engine.Graphs.Response, engine.Paths, pathErrors);
    // When skipped, the polar circle from an earlier run has to be still valid.
    if (withPolarCircle)
        CalcolaMatricePolareVerticale(engine.State, engine.Reporter, engine.Directions);
    CalcolaMatriceDirezioni(engine.State, engine.Reporter, engine.Graphs.Response, engine.Directions);
}
