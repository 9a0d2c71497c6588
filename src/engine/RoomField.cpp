#include "engine/RoomField.h"

#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "engine/EnvironmentIndex.h"
#include "engine/FiniteCurveValue.h"
#include "engine/NumericHelpers.h"
#include "engine/RunStep.h"
#include "engine/SystemResponses.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double kFloorAmplitude = 0.000001;
constexpr double kFieldCorrection = 1.72; // dB
// The absorption area grows with the frequency as f^0.2, normalised by (40 pi)^0.2.
constexpr double kFrequencyExponent = 0.2;
const float kAbsorptionNorm = static_cast<float>(std::pow(125.6637061435916, kFrequencyExponent));

// Cosine and sine of whole-degree angles. The directions' phases are whole degrees, and so is a
// way's phase when it comes from its curve: their sums are whole degrees, read from the table
// exactly as they would be computed.
class WholeAngles
{
public:
    static constexpr int Limit = 2048;

    WholeAngles()
    {
        for (int n = -Limit; n < Limit; ++n) {
            const double angle = n * static_cast<double>(kDegToRadSingle);
            m_cosines[n + Limit] = std::cos(angle);
            m_sines[n + Limit] = std::sin(angle);
        }
    }

    void CosSin(float degrees, double& c, double& s) const
    {
        if (std::fabs(degrees) < Limit) {
            const int n = static_cast<int>(degrees);
            if (static_cast<float>(n) == degrees) {
                c = m_cosines[n + Limit];
                s = m_sines[n + Limit];
                return;
            }
        }
        const double angle = degrees * static_cast<double>(kDegToRadSingle);
        c = std::cos(angle);
        s = std::sin(angle);
    }

private:
    std::array<double, 2 * Limit> m_cosines;
    std::array<double, 2 * Limit> m_sines;
};

const WholeAngles& WholeAngleTable()
{
    static const WholeAngles angles;
    return angles;
}

} // namespace

float DirectionAmplitude(float level)
{
    // exp gives the double that pow gives to within a few units of its last place, so unless that
    // double lies within a hair of the midpoint between two floats it rounds to the same float.
    // Near a midpoint, and for levels near the helper's ceiling, the helper itself answers.
    constexpr float kDirectLevel = 100.0f; // below the helper's ceiling
    constexpr double kLn10 = 2.302585092994045684;
    constexpr double kMargin = 1e-12; // far above the few units of the last place of a double
    if (!(level <= kDirectLevel))
        return DBToLinear(level);
    const float exponent = level / 20.0f;
    const double y = std::exp(static_cast<double>(exponent) * kLn10);
    const auto low = static_cast<float>(y * (1.0 - kMargin));
    if (low != static_cast<float>(y * (1.0 + kMargin)))
        return DBToLinear(level);
    return low;
}

namespace {

// Directions 0 to `last` of way w at point i in one of the direction tables, checked at both ends.
const float* TableRow(const DirectionMatrices& directions, const std::vector<float>& table, int w, int i, int last)
{
    (void)table.at(directions.DirectionIndex(w, i, last));
    return &table.at(directions.DirectionIndex(w, i, 0));
}

// A value at or below 0 as the computation reads it, in single precision: a double too small for
// a single (1e-320) is 0 there, and would leave the absorption area 0.
void Repair(VariantArray& sistema, int index, const Variant& defaultValue)
{
    if (sistema(index).ToSingle() <= 0)
        sistema(index) = defaultValue;
}

} // namespace

void CalcolaRispostaAmbiente(AcousticEngine& engine)
{
    AppState& state = engine.State;
    VariantArray& sistema = state.ProgettoCorrente.Sistema.Valore;
    Repair(sistema, SisVolumeAmbiente, state.Environment(EnvVolumeAmbiente));
    Repair(sistema, SisAssorbimentoAmbiente, state.Environment(EnvAssorbimentoAmbiente));
    Repair(sistema, SisAssorbimentoPavimento, state.Environment(EnvAssorbimentoPavimento));

    // Absorption area: the surface of a cube of the room's volume times the mean absorption, m^2.
    const double volume = sistema(SisVolumeAmbiente).ToDouble();
    const auto A = static_cast<float>(6.0 * std::pow(volume, 2.0 / 3.0) * sistema(SisAssorbimentoAmbiente).ToDouble());
    if (!(A > 0.0f) || !std::isfinite(A))
        throw std::domain_error("Division by zero");

    const Progetto& project = state.ProgettoCorrente;
    const DirectionMatrices& directions = engine.Directions;
    BodeCurveStore& response = engine.Graphs.Response;
    std::array<bool, WayCount> inSum{};
    for (int w = 0; w < WayCount; ++w)
        inSum[w] = WayInSums(response, CurvaGrafico::Level(w), project.Via(w));

    const WholeAngles& angles = WholeAngleTable();
    RoutineErrors errors(state, engine.Reporter, QStringLiteral("CalcolaRispostaAmbiente"));
    std::array<float, WayCount> L{}, phi{};
    for (int i = 0; i <= response.Points(); ++i) {
        RunStep(errors, [&] {
            const float f = response.Frequency(i);
            for (int w = 0; w < WayCount; ++w)
                if (inSum[w])
                    WayLevelAndPhase(engine, w, i, L[w], phi[w]);

            const int last = directions.UltimaDirezione;
            std::array<const float*, WayCount> levels{}, phases{};
            for (int w = 0; w < WayCount; ++w) {
                if (!inSum[w] || last < 0)
                    continue;
                levels[w] = TableRow(directions, directions.directionLevels, w, i, last);
                phases[w] = TableRow(directions, directions.directionPhases, w, i, last);
            }

            // Power radiated over the directions: the squared magnitude of the ways' sum in each.
            float P = 0;
            for (int k = 0; k <= last; ++k) {
                float sRe = 0, sIm = 0;
                for (int w = WayCount - 1; w >= 0; --w) {
                    if (!inSum[w])
                        continue;
                    const double amplitude = DirectionAmplitude(L[w] + levels[w][k]);
                    double c = 0, s = 0;
                    angles.CosSin(phi[w] + phases[w][k], c, s);
                    sRe = static_cast<float>(sRe + amplitude * c);
                    sIm = static_cast<float>(sIm + amplitude * s);
                }
                const auto modulo = static_cast<float>(
                    std::sqrt(static_cast<double>(sRe) * sRe + static_cast<double>(sIm) * sIm));
                P += modulo * modulo;
            }

            const double Af = A * std::pow(static_cast<double>(f), kFrequencyExponent) / kAbsorptionNorm;
            const float reverberation = FiniteCurveValue(
                std::log(8.0 * std::sqrt(P / Af) + kFloorAmplitude) * kNepersToDecibels + kFieldCorrection);
            response.SetCurves(CurvaGrafico::ReverberantField, i, reverberation);
            const double total = DBToLinear(response.Curves(CurvaGrafico::TotalLevel, i));
            const double field = DBToLinear(reverberation);
            response.SetCurves(CurvaGrafico::TotalInRoom, i,
                               FiniteCurveValue(LinearToDB(std::sqrt(total * total + field * field))));
        });
    }
    response.SetCurveEnabled(CurvaGrafico::ReverberantField, true);
    response.SetCurveEnabled(CurvaGrafico::TotalInRoom, true);
}
