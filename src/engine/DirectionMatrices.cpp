#include "engine/DirectionMatrices.h"

#include "engine/AppState.h"
#include "engine/ErrorReporter.h"
#include "engine/FiniteCurveValue.h"
#include "engine/NumericHelpers.h"
#include "engine/PistonDirectivity.h"
#include "engine/Progetto.h"
#include "engine/RunStep.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

constexpr float kDefaultDistance = 0.3f;    // m, for a distance of 0
constexpr float kDirectionDistance = 20.0f; // m from the tweeter
constexpr int kPolarAngles = DirectionMatrices::LastAngle - DirectionMatrices::FirstAngle + 1;

// Power weight of the 88-degree horizontal ring, as a level: 10 log10 4.
constexpr double kOuterRingWeightDB = 6.020599913279624;

struct Direction
{
    int16_t horizontal;
    int16_t vertical;
    double weightDB;
};

constexpr std::array<Direction, 36> MakeDirections()
{
    std::array<Direction, 36> directions{};
    int k = 0;
    for (int16_t horizontal = 22; horizontal <= 88; horizontal += 22)
        for (int16_t vertical = -88; vertical <= 88; vertical += 22)
            directions[k++] = {horizontal, vertical, horizontal == 88 ? kOuterRingWeightDB : 0.0};
    return directions;
}
constexpr std::array<Direction, DirectionMatrices::FilledDirections> kDirections = MakeDirections();

// Sets a flag for the life of a run; a run that finds it set must not start.
class RunGuard
{
public:
    explicit RunGuard(bool& flag) : m_flag(flag), m_entered(!flag) { m_flag = true; }
    ~RunGuard()
    {
        if (m_entered)
            m_flag = false;
    }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;
    bool Entered() const { return m_entered; }

private:
    bool& m_flag;
    bool m_entered;
};

} // namespace

std::size_t DirectionMatrices::PolarIndex(int w, int angle)
{
    if (w < 0 || w >= WayCount || angle < FirstAngle || angle > LastAngle)
        throw std::out_of_range("polar table index");
    return static_cast<std::size_t>(w * kPolarAngles + (angle - FirstAngle));
}

std::size_t DirectionMatrices::DirectionIndex(int w, int j, int k) const
{
    if (w < 0 || w >= WayCount || j < 0 || j > LastPoint || k < 0 || k >= FilledDirections)
        throw std::out_of_range("direction table index");
    return (static_cast<std::size_t>(w) * (LastPoint + 1) + j) * FilledDirections + k;
}

float DirectionMatrices::StoredOrZero(const std::vector<float>& table, int w, int j, int k) const
{
    if (k >= FilledDirections && k < AllocatedDirections) {
        static_cast<void>(DirectionIndex(w, j, 0)); // the way and point are checked all the same
        return 0.0f;
    }
    return table.at(DirectionIndex(w, j, k));
}

RoutineErrors DistanceAndAngleErrors(AppState& state, ErrorReporter& reporter)
{
    return RoutineErrors(state, reporter, QStringLiteral("CalcolaDistanzaEAngolo"));
}

void CalcolaDistanzaEAngolo(const Progetto& project, int IndiceVia, float Distanza, float Angolo,
                            float AngoloOrizzontale, float& DistanzaVia, float& AngoloVia, float& AngoloOrizzontaleVia,
                            RoutineErrors& errors)
{
    const auto& geometry = project.Altoparlante(IndiceVia).Geometria;
    const float R = Distanza == 0.0f ? kDefaultDistance : Distanza;
    const float t = Angolo * kDegToRadSingle;
    const float X = static_cast<float>(R * std::cos(static_cast<double>(t)) + geometry(GeoOffsetProfondita) / 100.0f);
    const float Y = static_cast<float>(R * std::sin(static_cast<double>(t)) + geometry(GeoOffsetVerticale) / 100.0f);
    DistanzaVia = std::sqrt(X * X + Y * Y);
    if (X == 0.0f)
        errors.Fail({11, QStringLiteral("Division by zero")});
    else
        AngoloVia = static_cast<float>(std::atan(static_cast<double>(Y) / X) / static_cast<double>(kDegToRadSingle));
    AngoloOrizzontaleVia = AngoloOrizzontale;
}

void CalcolaMatricePolareVerticale(AppState& state, ErrorReporter& reporter, DirectionMatrices& matrices)
{
    RunGuard guard(matrices.PolarRunning);
    if (!guard.Entered())
        return;
    const Progetto& project = state.ProgettoCorrente;
    RoutineErrors errors = DistanceAndAngleErrors(state, reporter);
    matrices.polarDistance.assign(WayCount * kPolarAngles, 0.0f);
    matrices.polarAngle.assign(WayCount * kPolarAngles, 0.0f);

    const float R = project.Altoparlante(0).Geometria(GeoDistanza) / 100.0f;
    for (int a = DirectionMatrices::FirstAngle; a <= DirectionMatrices::LastAngle; ++a) {
        // The tweeter stands at the centre of the circle.
        matrices.polarDistance[DirectionMatrices::PolarIndex(0, a)] = R;
        matrices.polarAngle[DirectionMatrices::PolarIndex(0, a)] = static_cast<float>(a);
        for (int w = 1; w < WayCount; ++w) {
            const std::size_t i = DirectionMatrices::PolarIndex(w, a);
            float horizontal = 0.0f;
            CalcolaDistanzaEAngolo(project, w, R, static_cast<float>(a), 0.0f, matrices.polarDistance[i],
                                   matrices.polarAngle[i], horizontal, errors);
        }
    }
}

void CalcolaMatriceDirezioni(AppState& state, ErrorReporter& reporter, const BodeCurveStore& responseGraph,
                             DirectionMatrices& matrices)
{
    RunGuard guard(matrices.DirectionsRunning);
    if (!guard.Entered())
        return;
    const Progetto& project = state.ProgettoCorrente;
    RoutineErrors errors = DistanceAndAngleErrors(state, reporter);
    const int P = responseGraph.Points();
    const std::size_t size = static_cast<std::size_t>(WayCount) * (P + 1) * DirectionMatrices::FilledDirections;
    matrices.LastPoint = P;
    // Tables of the same size are written over: a run writes every entry, and what a failing step
    // or way leaves unwritten is set to 0 below, as a fresh table holds it.
    if (matrices.directionLevels.size() != size) {
        matrices.directionLevels.assign(size, 0.0f);
        matrices.directionPhases.assign(size, 0.0f);
    }
    const auto clear = [&matrices](std::size_t from, std::size_t count) {
        const auto first = static_cast<std::ptrdiff_t>(from);
        const auto last = static_cast<std::ptrdiff_t>(from + count);
        std::fill(matrices.directionLevels.begin() + first, matrices.directionLevels.begin() + last, 0.0f);
        std::fill(matrices.directionPhases.begin() + first, matrices.directionPhases.begin() + last, 0.0f);
    };

    // The path to each direction depends on the way only, not on the frequency: it is worked out
    // once per way and direction, in the order the directions are numbered. The 36 directions meet
    // the piston at a handful of whole angles; the combined directivity of each direction is the
    // sum of the piston's values at its two angles, each computed once per grid point.
    struct Path
    {
        float distance;
        double distanceLevel;
        std::size_t vertical;
        std::size_t horizontal;
    };
    float d = 0.0f, psi = 0.0f, theta = 0.0f;
    for (int w = 0; w < WayCount; ++w) {
        const float Dw = project.Altoparlante(w).Parametro(ParD).ToSingle() / 1000.0f;
        std::vector<int16_t> angles;
        auto angleSlot = [&angles](int16_t angle) {
            const auto found = std::find(angles.begin(), angles.end(), angle);
            if (found != angles.end())
                return static_cast<std::size_t>(found - angles.begin());
            angles.push_back(angle);
            return angles.size() - 1;
        };
        // A way whose paths cannot be worked out (an angle beyond the whole-degree range) keeps its
        // entries at 0; a point whose values are not finite keeps them at 0 too.
        std::array<Path, kDirections.size()> paths{};
        bool pathsKnown = false;
        RunStep(errors, [&] {
            for (std::size_t k = 0; k < kDirections.size(); ++k) {
                const Direction& direction = kDirections[k];
                CalcolaDistanzaEAngolo(project, w, kDirectionDistance, direction.vertical, direction.horizontal, d, psi,
                                       theta, errors);
                paths[k] = {d, -DecibelLimitato(d) + direction.weightDB, angleSlot(WholeDegree(psi)),
                            angleSlot(WholeDegree(theta))};
            }
            pathsKnown = true;
        });
        if (!pathsKnown) {
            clear(matrices.DirectionIndex(w, 0, 0), static_cast<std::size_t>(P + 1) * kDirections.size());
            continue;
        }
        std::vector<Complesso> piston(angles.size());
        for (int j = 0; j <= P; ++j) {
            bool written = false;
            RunStep(errors, [&] {
                const float f = responseGraph.Frequency(j);
                for (std::size_t a = 0; a < angles.size(); ++a)
                    piston[a] = DirettivitaPistone(Dw, f, angles[a]);
                std::size_t i = matrices.DirectionIndex(w, j, 0);
                for (const Path& path : paths) {
                    const Complesso& vertical = piston[path.vertical];
                    const Complesso& horizontal = piston[path.horizontal];
                    const float level = FiniteCurveValue(path.distanceLevel + (vertical.Re + horizontal.Re));
                    const float phase = FiniteCurveValue(FaseCammino(f, path.distance) + (vertical.Im + horizontal.Im));
                    matrices.directionLevels[i] = level;
                    matrices.directionPhases[i] = phase;
                    ++i;
                }
                written = true;
            });
            if (!written)
                clear(matrices.DirectionIndex(w, j, 0), kDirections.size());
        }
    }
    matrices.UltimaDirezione = static_cast<int16_t>(kDirections.size() - 1);
}
