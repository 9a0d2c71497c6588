/*
 * Combines distance loss, piston directivity, path phase and floor absorption into four flat
 * tables with one row per way. The tables are sized and zeroed first, then each entry is computed
 * in its own guarded step, so a failure leaves zeros there and the loop goes on.
 */
#include "engine/PathLevelsAndPhases.h"

#include "engine/FiniteCurveValue.h"
#include "engine/NumericHelpers.h"
#include "engine/PistonDirectivity.h"
#include "engine/Progetto.h"
#include "engine/RunStep.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <cmath>
#include <stdexcept>

namespace {

// The floor loss is (2 pi f)^a / K with K = (40 pi)^a: (f / 20)^a, none at 20 Hz.
constexpr double kFloorLossBase = 125.6637061435916;

} // namespace

// Rows hold LastPoint + 1 entries: with LastPoint 2, way 1 point 0 is entry 3. The check on j is
// needed because a point past the end would land in the next way's row, which the vector's own
// bounds check accepts.
std::size_t PathLevelsAndPhases::Index(int w, int j) const
{
    if (w < 0 || w >= WayCount || j < 0 || j > LastPoint)
        throw std::out_of_range("path table index");
    return static_cast<std::size_t>(w) * (LastPoint + 1) + j;
}

void CalcolaAttenuazioniESfasamenti(const Progetto& project, const BodeCurveStore& responseGraph,
                                    PathLevelsAndPhases& tables, RoutineErrors& errors)
{
    const int P = responseGraph.Points();
    const std::size_t size = static_cast<std::size_t>(WayCount) * (P + 1);
    tables.LastPoint = P;
    tables.directLevels.assign(size, 0.0f);
    tables.directPhases.assign(size, 0.0f);
    tables.reflectedLevels.assign(size, 0.0f);
    tables.reflectedPhases.assign(size, 0.0f);

    const float a = project.Sistema.Valore(SisAssorbimentoPavimento).ToSingle();
    // An absorption beyond about 18 overflows the normalisation: the floor loss cannot be worked
    // out, and the reflected entries stay 0 rather than gain the whole range of the level floor.
    const float K = static_cast<float>(std::pow(kFloorLossBase, static_cast<double>(a)));
    // The test for K above 0 covers a strongly negative absorption, whose K rounds to zero in
    // single precision and would then be a divisor.
    const bool floorLossDefined = std::isfinite(K) && K > 0.0f;
    int16_t alpha = 0;
    RunStep(errors, [&] { alpha = WholeDegree(project.Sistema.Valore(SisAngoloOrizzontale).ToSingle()); });
    const float D0 = project.Altoparlante(0).Geometria(GeoDistanza) / 100.0f;

    for (int w = 0; w < WayCount; ++w) {
        const auto& geometry = project.Altoparlante(w).Geometria;
        const float Dw = project.Altoparlante(w).Parametro(ParD).ToSingle() / 1000.0f;
        const float d = geometry(GeoDistanza) / 100.0f;
        const float r = geometry(GeoDistanzaRiflessione) / 100.0f;
        int16_t phiD = 0, phiR = 0;
        RunStep(errors, [&] { phiD = WholeDegree(geometry(GeoAngoloVerticale)); });
        RunStep(errors, [&] { phiR = WholeDegree(geometry(GeoAngoloRiflessione)); });
        // Level relative to 1 m: a path of 2 m gives about -6 dB.
        const float Ld = -DecibelLimitato(d);
        const float Lr = -DecibelLimitato(r);
        const float directDifference = d - D0;
        const float reflectedDifference = r - D0;
        for (int j = 0; j <= P; ++j) {
            const float f = responseGraph.Frequency(j);
            const std::size_t i = tables.Index(w, j);
            RunStep(errors, [&] {
                const Complesso direct = DirettivitaCombinata(Dw, f, phiD, alpha);
                // Level and phase are both computed before either is stored, so a failing phase
                // leaves the level at 0 too.
                const float level = FiniteCurveValue(Ld + direct.Re);
                const float phase = FiniteCurveValue(FaseCammino(f, directDifference) + direct.Im);
                tables.directLevels[i] = level;
                tables.directPhases[i] = phase;
            });
            RunStep(errors, [&] {
                // Thrown inside the step, so it is reported like other failures and the direct
                // entry above stays valid.
                if (!floorLossDefined)
                    throw std::overflow_error("Overflow");
                const Complesso reflected = DirettivitaCombinata(Dw, f, phiR, alpha);
                // With a = 1 at 200 Hz the ratio is 10, a loss of 20 dB.
                const double floorLoss = LinearToDB(std::pow(kTwoPiDouble * f, static_cast<double>(a)) / K);
                const float level = FiniteCurveValue(Lr + reflected.Re - floorLoss);
                // Only the path term is negated. The directivity phase is 0, -180 or -360, so its
                // sign makes no difference modulo a full turn.
                const float phase = FiniteCurveValue(-FaseCammino(f, reflectedDifference) + reflected.Im);
                tables.reflectedLevels[i] = level;
                tables.reflectedPhases[i] = phase;
            });
        }
    }
}
