#include "engine/RoomField.h"

#include "engine/AcousticEngine.h"
#include "engine/NumericHelpers.h"
#include "engine/SystemResponses.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kWays = 3;

constexpr double kGradiRadianti = 0.01745329238474369; // pi / 180 in single precision
constexpr double kNeperDecibel = 8.68588924407959;
constexpr double kPavimentoAmpiezza = 0.000001;
constexpr double kCorrezioneCampo = 1.72; // dB
// The absorption area grows with the frequency as f^0.2, normalised by (40 pi)^0.2.
constexpr double kEsponenteFrequenza = 0.2;
const float kNormaAssorbimento = static_cast<float>(std::pow(125.6637061435916, kEsponenteFrequenza));

// Cosine and sine of whole-degree angles. The directions' phases are whole degrees, and so is a
// way's phase when it comes from its curve: their sums are whole degrees, read from the table
// exactly as they would be computed.
class AngoliInteri
{
public:
    static constexpr int Limite = 2048;

    AngoliInteri()
    {
        for (int n = -Limite; n < Limite; ++n) {
            const double angolo = n * kGradiRadianti;
            coseni_[n + Limite] = std::cos(angolo);
            seni_[n + Limite] = std::sin(angolo);
        }
    }

    void CosSin(float gradi, double& c, double& s) const
    {
        if (std::fabs(gradi) < Limite) {
            const int n = static_cast<int>(gradi);
            if (static_cast<float>(n) == gradi) {
                c = coseni_[n + Limite];
                s = seni_[n + Limite];
                return;
            }
        }
        const double angolo = gradi * kGradiRadianti;
        c = std::cos(angolo);
        s = std::sin(angolo);
    }

private:
    std::array<double, 2 * Limite> coseni_;
    std::array<double, 2 * Limite> seni_;
};

const AngoliInteri& Angoli()
{
    static const AngoliInteri angoli;
    return angoli;
}

} // namespace

float AmpiezzaDirezione(float level)
{
    // exp gives the double that pow gives to within a few units of its last place, so unless that
    // double lies within a hair of the midpoint between two floats it rounds to the same float.
    // Near a midpoint, and for levels near the helper's ceiling, the helper itself answers.
    constexpr float kLivelloDiretto = 100.0f; // below the helper's ceiling
    constexpr double kLn10 = 2.302585092994045684;
    constexpr double kMargine = 1e-12; // far above the few units of the last place of a double
    if (!(level <= kLivelloDiretto))
        return DBToLinear(level);
    const float exponent = level / 20.0f;
    const double y = std::exp(static_cast<double>(exponent) * kLn10);
    const auto basso = static_cast<float>(y * (1.0 - kMargine));
    if (basso != static_cast<float>(y * (1.0 + kMargine)))
        return DBToLinear(level);
    return basso;
}

namespace {

// Directions 0 to `ultima` of way w at point i in one of the direction tables, checked at both ends.
const float* Riga(const MatriciDirezioni& direzioni, const std::vector<float>& tabella, int w, int i, int ultima)
{
    (void)tabella.at(direzioni.IndiceDirezione(w, i, ultima));
    return &tabella.at(direzioni.IndiceDirezione(w, i, 0));
}

void Ripara(ValoriVarianti& sistema, int indice, const Variante& predefinito)
{
    if (sistema(indice).ToDouble() <= 0)
        sistema(indice) = predefinito;
}

} // namespace

void CalcolaRispostaAmbiente(MotoreAcustico& motore)
{
    StatoApplicazione& stato = motore.Stato;
    ValoriVarianti& sistema = stato.ProgettoCorrente.Sistema.Valore;
    Ripara(sistema, SisVolumeAmbiente, stato.Environment(EnvVolumeAmbiente));
    Ripara(sistema, SisAssorbimentoAmbiente, stato.Environment(EnvAssorbimentoAmbiente));
    Ripara(sistema, SisAssorbimentoPavimento, stato.Environment(EnvAssorbimentoPavimento));

    // Absorption area: the surface of a cube of the room's volume times the mean absorption, m^2.
    const double volume = sistema(SisVolumeAmbiente).ToDouble();
    const auto A = static_cast<float>(6.0 * std::pow(volume, 2.0 / 3.0) * sistema(SisAssorbimentoAmbiente).ToDouble());
    if (!(A > 0.0f) || !std::isfinite(A))
        throw std::domain_error("Division by zero");

    const Progetto& progetto = stato.ProgettoCorrente;
    const MatriciDirezioni& direzioni = motore.Direzioni;
    BodeCurveStore& risposta = motore.Grafici.Risposta;
    std::array<bool, kWays> inSomma{};
    for (int w = 0; w < kWays; ++w)
        inSomma[w] = ViaNelleSomme(risposta, 4 * w, progetto.Via(w));

    const AngoliInteri& angoli = Angoli();
    std::array<float, kWays> L{}, phi{};
    for (int i = 0; i <= risposta.Points(); ++i) {
        const float f = risposta.Frequency(i);
        for (int w = 0; w < kWays; ++w)
            if (inSomma[w])
                LivelloEFaseVia(motore, w, i, L[w], phi[w]);

        const int ultima = direzioni.UltimaDirezione;
        std::array<const float*, kWays> livelli{}, fasi{};
        for (int w = 0; w < kWays; ++w) {
            if (!inSomma[w] || ultima < 0)
                continue;
            livelli[w] = Riga(direzioni, direzioni.livelloDirezioni, w, i, ultima);
            fasi[w] = Riga(direzioni, direzioni.faseDirezioni, w, i, ultima);
        }

        // Power radiated over the directions: the squared magnitude of the ways' sum in each.
        float P = 0;
        for (int k = 0; k <= ultima; ++k) {
            float sRe = 0, sIm = 0;
            for (int w = kWays - 1; w >= 0; --w) {
                if (!inSomma[w])
                    continue;
                const double ampiezza = AmpiezzaDirezione(L[w] + livelli[w][k]);
                double c = 0, s = 0;
                angoli.CosSin(phi[w] + fasi[w][k], c, s);
                sRe = static_cast<float>(sRe + ampiezza * c);
                sIm = static_cast<float>(sIm + ampiezza * s);
            }
            const auto modulo = static_cast<float>(std::sqrt(static_cast<double>(sRe) * sRe + static_cast<double>(sIm) * sIm));
            P += modulo * modulo;
        }

        const double Af = A * std::pow(static_cast<double>(f), kEsponenteFrequenza) / kNormaAssorbimento;
        const auto riverbero = static_cast<float>(std::log(8.0 * std::sqrt(P / Af) + kPavimentoAmpiezza) * kNeperDecibel
                                                  + kCorrezioneCampo);
        risposta.SetCurves(16, i, riverbero);
        const double totale = DBToLinear(risposta.Curves(12, i));
        const double campo = DBToLinear(riverbero);
        risposta.SetCurves(17, i, static_cast<float>(LinearToDB(std::sqrt(totale * totale + campo * campo))));
    }
    risposta.SetCurveEnabled(16, true);
    risposta.SetCurveEnabled(17, true);
}
