#include "engine/VerticalPolarDiagram.h"

#include "engine/EngineWindows.h"
#include "engine/AcousticEngine.h"
#include "engine/NumericHelpers.h"
#include "engine/RunStep.h"
#include "engine/PistonDirectivity.h"
#include "engine/SystemResponses.h"
#include "engine/AppState.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/polar/store/PolarCurveStore.h"

#include <array>
#include <cmath>

namespace {

constexpr int kWays = 3;
constexpr double kGradiRadianti = 0.01745329238474369; // pi / 180 in single precision

} // namespace

void DiagrammaPolareVerticale(MotoreAcustico& motore, int16_t point, int16_t curva)
{
    const Progetto& progetto = motore.Stato.ProgettoCorrente;
    RoutineErrors errori(motore.Stato, motore.Reporter, QStringLiteral("DiagrammaPolareVerticale"));
    const BodeCurveStore& risposta = motore.Grafici.Risposta;
    PolarCurveStore& polare = motore.Grafici.Verticale;
    const MatriciDirezioni& matrici = motore.Direzioni;
    if (point > risposta.Points())
        point = static_cast<int16_t>(risposta.Points());

    float R = 0, f = 0;
    int16_t orizzontale = 0;
    EseguiPasso(errori, [&] { R = progetto.Altoparlante(0).Geometria(GeoDistanza) / 100.0f; });
    EseguiPasso(errori, [&] { orizzontale = AngoloIntero(progetto.Sistema.Valore(SisAngoloOrizzontale).ToSingle()); });
    EseguiPasso(errori, [&] { f = risposta.Frequency(point); });

    // What each way brings at this point, the same at every angle.
    struct Via { bool presente = false; float livello = 0, fase = 0, diametro = 0; };
    std::array<Via, kWays> vie{};
    for (int w = 0; w < kWays; ++w) {
        EseguiPasso(errori, [&] {
            if (!ViaNelleSomme(risposta, 4 * w, progetto.Via(w)))
                return;
            vie[w] = {true, risposta.Curves(4 * w, point), risposta.Curves(4 * w + 1, point),
                      progetto.Altoparlante(w).Parametro(ParD).ToSingle() / 1000.0f};
        });
    }

    for (int a = MatriciDirezioni::PrimoAngolo; a <= MatriciDirezioni::UltimoAngolo; ++a) {
        float sRe = 0, sIm = 0;
        for (int w = 0; w < kWays; ++w) {
            if (!vie[w].presente)
                continue;
            EseguiPasso(errori, [&] {
                const float distanza = matrici.DistanzaPolare(w, a);
                const float percorso = -DecibelLimitato(distanza);
                const Complesso D = DirettivitaCombinata(vie[w].diametro, f, AngoloIntero(matrici.AngoloPolare(w, a)),
                                                         orizzontale);
                const double ampiezza = DBToLinear(static_cast<float>(vie[w].livello + percorso + D.Re));
                const double angolo = (vie[w].fase + FaseCammino(f, distanza - R) + D.Im) * kGradiRadianti;
                sRe = static_cast<float>(sRe + ampiezza * std::cos(angolo));
                sIm = static_cast<float>(sIm + ampiezza * std::sin(angolo));
            });
        }
        EseguiPasso(errori, [&] {
            polare.SetCurves(curva, a, static_cast<float>(LinearToDB(
                                           std::sqrt(static_cast<double>(sRe) * sRe + static_cast<double>(sIm) * sIm))));
        });
    }
    EseguiPasso(errori, [&] { polare.SetCurveEnabled(curva, true); });
}

void CalcolaDiagrammaPolareVerticale(MotoreAcustico& motore, int16_t point)
{
    RoutineErrors errori(motore.Stato, motore.Reporter, QStringLiteral("CalcolaDiagrammaPolareVerticale"));
    DiagrammaPolareVerticale(motore, point, 0);
    PolarCurveStore& polare = motore.Grafici.Verticale;
    EseguiPasso(errori, [&] {
        if (!motore.Stato.RicalcoloGlobale)
            polare.SetCurvesChanged(true);
    });
    EseguiPasso(errori, [&] { motore.Risultati.MostraRiferimentoPolare(FormatDecimals(polare.Reference(), 2)); });
}
