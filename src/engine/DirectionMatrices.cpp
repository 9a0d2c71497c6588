#include "engine/DirectionMatrices.h"

#include "engine/PistonDirectivity.h"
#include "engine/Progetto.h"
#include "engine/ErrorReporter.h"
#include "engine/AppState.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kDefaultDistance = 0.3f; // m, for a distance of 0
constexpr float kDirectionDistance = 20.0f; // m from the tweeter
constexpr int kWays = 3;
constexpr int kPolarAngles = MatriciDirezioni::UltimoAngolo - MatriciDirezioni::PrimoAngolo + 1;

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
constexpr std::array<Direction, 36> kDirections = MakeDirections();

// Sets a flag for the life of a run; a run that finds it set must not start.
class RunGuard
{
public:
    explicit RunGuard(bool& flag) : flag_(flag), entered_(!flag) { flag_ = true; }
    ~RunGuard()
    {
        if (entered_)
            flag_ = false;
    }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;
    bool Entered() const { return entered_; }

private:
    bool& flag_;
    bool entered_;
};

} // namespace

std::size_t MatriciDirezioni::IndicePolare(int w, int angolo)
{
    if (w < 0 || w >= kWays || angolo < PrimoAngolo || angolo > UltimoAngolo)
        throw std::out_of_range("polar table index");
    return static_cast<std::size_t>(w * kPolarAngles + (angolo - PrimoAngolo));
}

std::size_t MatriciDirezioni::IndiceDirezione(int w, int j, int k) const
{
    if (w < 0 || w >= kWays || j < 0 || j > UltimoPunto || k < 0 || k >= DirezioniAllocate)
        throw std::out_of_range("direction table index");
    return (static_cast<std::size_t>(w) * (UltimoPunto + 1) + j) * DirezioniAllocate + k;
}

RoutineErrors ErroriDistanzaEAngolo(StatoApplicazione& stato, ErrorReporter& reporter)
{
    return RoutineErrors(stato, reporter, QStringLiteral("CalcolaDistanzaEAngolo"));
}

void CalcolaDistanzaEAngolo(const Progetto& progetto, int IndiceVia, float Distanza, float Angolo,
                            float AngoloOrizzontale, float& DistanzaVia, float& AngoloVia,
                            float& AngoloOrizzontaleVia, RoutineErrors& errori)
{
    const auto& geometria = progetto.Altoparlante(IndiceVia).Geometria;
    const float R = Distanza == 0.0f ? kDefaultDistance : Distanza;
    const float t = Angolo * kDegToRad;
    const float X = static_cast<float>(R * std::cos(static_cast<double>(t)) + geometria(GeoOffsetProfondita) / 100.0f);
    const float Y = static_cast<float>(R * std::sin(static_cast<double>(t)) + geometria(GeoOffsetVerticale) / 100.0f);
    DistanzaVia = std::sqrt(X * X + Y * Y);
    if (X == 0.0f)
        errori.Fail({11, QStringLiteral("Division by zero")});
    else
        AngoloVia = static_cast<float>(std::atan(static_cast<double>(Y) / X) / static_cast<double>(kDegToRad));
    AngoloOrizzontaleVia = AngoloOrizzontale;
}

void CalcolaMatricePolareVerticale(StatoApplicazione& stato, ErrorReporter& reporter, MatriciDirezioni& matrici)
{
    RunGuard guard(matrici.PolareInCorso);
    if (!guard.Entered())
        return;
    const Progetto& progetto = stato.ProgettoCorrente;
    RoutineErrors errori = ErroriDistanzaEAngolo(stato, reporter);
    matrici.distanzaPolare.assign(kWays * kPolarAngles, 0.0f);
    matrici.angoloPolare.assign(kWays * kPolarAngles, 0.0f);

    const float R = progetto.Altoparlante(0).Geometria(GeoDistanza) / 100.0f;
    for (int a = MatriciDirezioni::PrimoAngolo; a <= MatriciDirezioni::UltimoAngolo; ++a) {
        // The tweeter stands at the centre of the circle.
        matrici.distanzaPolare[MatriciDirezioni::IndicePolare(0, a)] = R;
        matrici.angoloPolare[MatriciDirezioni::IndicePolare(0, a)] = static_cast<float>(a);
        for (int w = 1; w < kWays; ++w) {
            const std::size_t i = MatriciDirezioni::IndicePolare(w, a);
            float horizontal = 0.0f;
            CalcolaDistanzaEAngolo(progetto, w, R, static_cast<float>(a), 0.0f, matrici.distanzaPolare[i],
                                   matrici.angoloPolare[i], horizontal, errori);
        }
    }
}

void CalcolaMatriceDirezioni(StatoApplicazione& stato, ErrorReporter& reporter, const BodeCurveStore& graficoRisposta,
                             MatriciDirezioni& matrici)
{
    RunGuard guard(matrici.DirezioniInCorso);
    if (!guard.Entered())
        return;
    const Progetto& progetto = stato.ProgettoCorrente;
    RoutineErrors errori = ErroriDistanzaEAngolo(stato, reporter);
    const int P = graficoRisposta.Points();
    const std::size_t size = static_cast<std::size_t>(kWays) * (P + 1) * MatriciDirezioni::DirezioniAllocate;
    matrici.UltimoPunto = P;
    matrici.livelloDirezioni.assign(size, 0.0f);
    matrici.faseDirezioni.assign(size, 0.0f);

    // The path to each direction depends on the way only, not on the frequency: it is worked out
    // once per way and direction, in the order the directions are numbered. The 36 directions meet
    // the piston at a handful of whole angles; the combined directivity of each direction is the
    // sum of the piston's values at its two angles, each computed once per grid point.
    struct Path { float distance; double distanceLevel; std::size_t vertical; std::size_t horizontal; };
    float d = 0.0f, psi = 0.0f, theta = 0.0f;
    for (int w = 0; w < kWays; ++w) {
        const float Dw = progetto.Altoparlante(w).Parametro(ParD).ToSingle() / 1000.0f;
        std::vector<int16_t> angles;
        auto angleSlot = [&angles](int16_t angle) {
            const auto found = std::find(angles.begin(), angles.end(), angle);
            if (found != angles.end())
                return static_cast<std::size_t>(found - angles.begin());
            angles.push_back(angle);
            return angles.size() - 1;
        };
        std::array<Path, kDirections.size()> paths{};
        for (std::size_t k = 0; k < kDirections.size(); ++k) {
            const Direction& direction = kDirections[k];
            CalcolaDistanzaEAngolo(progetto, w, kDirectionDistance, direction.vertical, direction.horizontal, d, psi,
                                   theta, errori);
            paths[k] = {d, -DecibelLimitato(d) + direction.weightDB, angleSlot(AngoloIntero(psi)), angleSlot(AngoloIntero(theta))};
        }
        std::vector<Complesso> piston(angles.size());
        for (int j = 0; j <= P; ++j) {
            const float f = graficoRisposta.Frequency(j);
            for (std::size_t a = 0; a < angles.size(); ++a)
                piston[a] = DirettivitaPistone(Dw, f, angles[a]);
            std::size_t i = matrici.IndiceDirezione(w, j, 0);
            for (const Path& path : paths) {
                const Complesso& vertical = piston[path.vertical];
                const Complesso& horizontal = piston[path.horizontal];
                matrici.livelloDirezioni[i] = static_cast<float>(path.distanceLevel + (vertical.Re + horizontal.Re));
                matrici.faseDirezioni[i] = static_cast<float>(FaseCammino(f, path.distance) + (vertical.Im + horizontal.Im));
                ++i;
            }
        }
    }
    matrici.UltimaDirezione = static_cast<int16_t>(kDirections.size() - 1);
}
