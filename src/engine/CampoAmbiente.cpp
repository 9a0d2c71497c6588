/*
 * Computes the reverberant field of the room and the total heard in it, for each grid frequency.
 * The ways' levels and phases are combined with the direction tables into a radiated power, which
 * the room's absorption area turns into a level. That level goes to curve 16, and its energy sum
 * with the total level in curve 12 goes to curve 17. The direction tables and curve 12 must
 * therefore be up to date before the call.
 */
#include "engine/CampoAmbiente.h"

#include "engine/MotoreAcustico.h"
#include "engine/NumericHelpers.h"
#include "engine/RisposteSistema.h"
#include "engine/StatoApplicazione.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kWays = 3;
// Settings slots of the room defaults.
constexpr int kEnvVolumeAmbiente = 33;
constexpr int kEnvAssorbimentoAmbiente = 34;
constexpr int kEnvAssorbimentoPavimento = 35;

constexpr double kGradiRadianti = 0.01745329238474369; // pi / 180 in single precision
// 20 / ln 10, which turns a natural logarithm of an amplitude into decibels.
constexpr double kNeperDecibel = 8.68588924407959;
constexpr double kPavimentoAmpiezza = 0.000001;
constexpr double kCorrezioneCampo = 1.72; // dB
// The absorption area grows with the frequency as f^0.2, normalised by (40 pi)^0.2.
constexpr double kEsponenteFrequenza = 0.2;
const float kNormaAssorbimento = static_cast<float>(std::pow(125.6637061435916, kEsponenteFrequenza));

// Writes the default into the project itself, so the replaced value stays in the model after the
// run. The default is not tested here.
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
    Ripara(sistema, SisVolumeAmbiente, stato.Environment(kEnvVolumeAmbiente));
    Ripara(sistema, SisAssorbimentoAmbiente, stato.Environment(kEnvAssorbimentoAmbiente));
    Ripara(sistema, SisAssorbimentoPavimento, stato.Environment(kEnvAssorbimentoPavimento));

    // Absorption area: the surface of a cube of the room's volume times the mean absorption, m^2.
    const double volume = sistema(SisVolumeAmbiente).ToDouble();
    // For example, 64 m^3 is a cube of 4 m with 96 m^2 of surface; a mean absorption of 0.25 gives
    // A = 24.
    const auto A = static_cast<float>(6.0 * std::pow(volume, 2.0 / 3.0) * sistema(SisAssorbimentoAmbiente).ToDouble());
    // Written as a negation so that NaN is refused too; A divides the power below.
    if (!(A > 0.0f) || !std::isfinite(A))
        throw std::domain_error("Division by zero");

    const Progetto& progetto = stato.ProgettoCorrente;
    const MatriciDirezioni& direzioni = motore.Direzioni;
    BodeCurveStore& risposta = motore.Grafici.Risposta;
    std::array<bool, kWays> inSomma{};
    for (int w = 0; w < kWays; ++w)
        inSomma[w] = ViaNelleSomme(risposta, 4 * w, progetto.Via(w));

    std::array<float, kWays> L{}, phi{};
    for (int i = 0; i <= risposta.Points(); ++i) {
        const float f = risposta.Frequency(i);
        for (int w = 0; w < kWays; ++w)
            if (inSomma[w])
                LivelloEFaseVia(motore, w, i, L[w], phi[w]);

        // Power radiated over the directions: the squared magnitude of the ways' sum in each.
        float P = 0;
        for (int k = 0; k <= direzioni.UltimaDirezione; ++k) {
            float sRe = 0, sIm = 0;
            for (int w = kWays - 1; w >= 0; --w) {
                // A way left out keeps L and phi at 0, and 0 dB would add an amplitude of 1 to the
                // sum.
                if (!inSomma[w])
                    continue;
                const double ampiezza = DBToLinear(L[w] + direzioni.LivelloDirezioni(w, i, k));
                const double angolo = (phi[w] + direzioni.FaseDirezioni(w, i, k)) * kGradiRadianti;
                sRe = static_cast<float>(sRe + ampiezza * std::cos(angolo));
                sIm = static_cast<float>(sIm + ampiezza * std::sin(angolo));
            }
            const auto modulo = static_cast<float>(std::sqrt(static_cast<double>(sRe) * sRe + static_cast<double>(sIm) * sIm));
            // Phase counts between ways but not between directions: two ways of amplitude 1 add 4
            // when in phase and 0 when opposed.
            P += modulo * modulo;
        }

        // At about 125.7 Hz Af equals A; a frequency 32 times higher doubles it.
        const double Af = A * std::pow(static_cast<double>(f), kEsponenteFrequenza) / kNormaAssorbimento;
        // The small term keeps the logarithm finite when P is 0: the field then bottoms out at
        // -120 + 1.72 = -118.28 dB.
        const auto riverbero = static_cast<float>(std::log(8.0 * std::sqrt(P / Af) + kPavimentoAmpiezza) * kNeperDecibel
                                                  + kCorrezioneCampo);
        risposta.SetCurves(16, i, riverbero);
        const double totale = DBToLinear(risposta.Curves(12, i));
        const double campo = DBToLinear(riverbero);
        // Energies add without regard to phase, so a field as strong as the total raises it by
        // about 3 dB.
        risposta.SetCurves(17, i, static_cast<float>(LinearToDB(std::sqrt(totale * totale + campo * campo))));
    }
    risposta.SetCurveEnabled(16, true);
    risposta.SetCurveEnabled(17, true);
}
