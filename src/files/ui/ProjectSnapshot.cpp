/*
 * Copies the open project out of the engine and its state, in ProjectSnapshot's member order.
 */
#include "files/ui/ProjectSnapshot.h"

#include "engine/AcousticEngine.h"
#include "engine/AppState.h"

ProjectSnapshot TakeProjectSnapshot(const AcousticEngine& engine)
{
    const AppState& state = engine.State;
    return {state.ProgettoCorrente, state.CurveAltoparlanti, engine.FileCurves, state.FileProgettoCorrente,
            state.FormatoQMT};
}
