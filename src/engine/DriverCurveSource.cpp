/*
 * Settles which curves each way's driver uses: those its project file supplied or freshly
 * synthesised ones. The choice compares the driver's present parameters, in single precision, with
 * the set kept beside the file's curves, and the result goes into the application state.
 */
#include "engine/DriverCurveSource.h"

#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/DriverCurves.h"

#include <iterator>
#include <tuple>

CurveMakingParameters CurveMakingParametersOf(const DatiAltoparlante& driver)
{
    CurveMakingParameters made;
    const int read[] = {ParTipo, ParD, ParFs, ParRe, ParQts, ParQms, ParSpl, ParLe, ParQa, ParFa, ParPendenza};
    static_assert(std::size(read) == std::tuple_size_v<decltype(made.values)>);
    for (std::size_t i = 0; i < made.values.size(); ++i)
        made.values.at(i) = driver.Parametro(read[i]).ToSingle();
    return made;
}

void MakeDriverCurves(AcousticEngine& engine)
{
    AppState& state = engine.State;
    for (int16_t w = 0; w < WayCount; ++w) {
        DatiAltoparlante& driver = state.ProgettoCorrente.Altoparlante(w);
        if (driver.Parametro(ParRe).ToSingle() <= 0.0f)
            continue;
        const FileDriverCurves& file = engine.FileCurves.at(static_cast<std::size_t>(w));
        // The comparison is exact, so one changed value rejects the file's curves; a NaN never
        // equals itself and leads to synthesis too.
        if (file.held && file.parameters == CurveMakingParametersOf(driver)) {
            state.CurveAltoparlanti(w) = file.curves;
            driver.CurveDisponibili = RecordTrue;
        } else {
            SintetizzaCurve(state, engine.HiddenGraph, w, &engine.Reporter);
        }
    }
}
