#include "engine/PathLevelsAndPhases.h"

#include "engine/NumericHelpers.h"
#include "engine/PistonDirectivity.h"
#include "engine/Progetto.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr int kWays = 3;
// The floor loss is (2 pi f)^a / K with K = (40 pi)^a: (f / 20)^a, none at 20 Hz.
constexpr double kFloorLossBase = 125.6637061435916;
constexpr double kTwoPi = 6.283185307179586;

} // namespace

std::size_t AttenuazioniESfasamenti::Indice(int w, int j) const
{
    if (w < 0 || w >= kWays || j < 0 || j > UltimoPunto)
        throw std::out_of_range("path table index");
    return static_cast<std::size_t>(w) * (UltimoPunto + 1) + j;
}

void CalcolaAttenuazioniESfasamenti(const Progetto& progetto, const BodeCurveStore& graficoRisposta,
                                    AttenuazioniESfasamenti& tabelle)
{
    const int P = graficoRisposta.Points();
    const std::size_t size = static_cast<std::size_t>(kWays) * (P + 1);
    tabelle.UltimoPunto = P;
    tabelle.attenuazioneDiretta.assign(size, 0.0f);
    tabelle.sfasamentoDiretto.assign(size, 0.0f);
    tabelle.attenuazioneRiflessa.assign(size, 0.0f);
    tabelle.sfasamentoRiflesso.assign(size, 0.0f);

    const float a = progetto.Sistema.Valore(SisAssorbimentoPavimento).ToSingle();
    const float K = static_cast<float>(std::pow(kFloorLossBase, static_cast<double>(a)));
    const int16_t alpha = AngoloIntero(progetto.Sistema.Valore(SisAngoloOrizzontale).ToSingle());
    const float D0 = progetto.Altoparlante(0).Geometria(GeoDistanza) / 100.0f;

    for (int w = 0; w < kWays; ++w) {
        const auto& geometria = progetto.Altoparlante(w).Geometria;
        const float Dw = progetto.Altoparlante(w).Parametro(ParD).ToSingle() / 1000.0f;
        const float d = geometria(GeoDistanza) / 100.0f;
        const float r = geometria(GeoDistanzaRiflessione) / 100.0f;
        const int16_t phiD = AngoloIntero(geometria(GeoAngoloVerticale));
        const int16_t phiR = AngoloIntero(geometria(GeoAngoloRiflessione));
        const float Ld = -DecibelLimitato(d);
        const float Lr = -DecibelLimitato(r);
        const float directDifference = d - D0;
        const float reflectedDifference = r - D0;
        for (int j = 0; j <= P; ++j) {
            const float f = graficoRisposta.Frequency(j);
            const std::size_t i = tabelle.Indice(w, j);
            const Complesso direct = DirettivitaCombinata(Dw, f, phiD, alpha);
            tabelle.attenuazioneDiretta[i] = static_cast<float>(Ld + direct.Re);
            tabelle.sfasamentoDiretto[i] = static_cast<float>(FaseCammino(f, directDifference) + direct.Im);
            const Complesso reflected = DirettivitaCombinata(Dw, f, phiR, alpha);
            const double floorLoss = LinearToDB(std::pow(kTwoPi * f, static_cast<double>(a)) / K);
            tabelle.attenuazioneRiflessa[i] = static_cast<float>(Lr + reflected.Re - floorLoss);
            tabelle.sfasamentoRiflesso[i] = static_cast<float>(-FaseCammino(f, reflectedDifference) + reflected.Im);
        }
    }
}
