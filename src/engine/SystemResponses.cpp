#include "engine/SystemResponses.h"

#include "engine/AcousticEngine.h"
#include "engine/NumericHelpers.h"
#include "engine/RunStep.h"
#include "engine/AppState.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr int kWays = 3;
constexpr float kLivelloSenzaRisposta = 90.0f; // a driver without a response curve counts as flat 90 dB
constexpr double kGradiRadianti = 0.017453292519943278;
constexpr double kPavimentoReale = 0.000001; // keeps the arctangent of the total phase defined
constexpr double kResistenzaAssenza = 1000000.0; // what the total impedance is with no way in it

bool UsaRisposta(const Progetto& progetto, int way)
{
    return progetto.Sistema.Valore(SisUsaRisposta).ToBoolean() && progetto.Altoparlante(way).RispostaPresente != Falso;
}

} // namespace

float FaseVia(double degrees)
{
    // fmod keeps the sign of the dividend; adding 0 turns a -0 into 0.
    return static_cast<float>(std::fmod(std::nearbyint(degrees), 360.0) + 0.0);
}

bool ViaNelleSomme(const BodeCurveStore& grafico, int curva, const DatiVia& via)
{
    return grafico.CurveEnabled(curva) && via.Attiva != Falso;
}

void CalcolaRispostaAcusticaSingolaVia(MotoreAcustico& motore, int16_t way)
{
    StatoApplicazione& stato = motore.Stato;
    const Progetto& progetto = stato.ProgettoCorrente;
    RoutineErrors errori(stato, motore.Reporter, QStringLiteral("CalcolaRispostaAcusticaSingolaVia"));
    bool salta = false;
    EseguiPasso(errori, [&] {
        const DatiAltoparlante& driver = progetto.Altoparlante(way);
        salta = driver.CurveDisponibili == Falso || driver.Definito == Falso || progetto.Via(way).Attiva == Falso;
    });
    if (salta || errori.Failed())
        return;

    const DatiAltoparlante& driver = progetto.Altoparlante(way);
    const double polarita = PolaritaInvertita(driver.Polarita) ? 180.0 : 0.0;
    const bool usaRisposta = UsaRisposta(progetto, way);
    const bool filtri = progetto.Sistema.Valore(SisFiltriAttivi).ToBoolean() && progetto.Via(way).FiltroUsato != Falso;
    const CurveVia& curve = stato.CurveAltoparlanti(way);
    BodeCurveStore& risposta = motore.Grafici.Risposta;
    const int curvaLivello = 4 * way;

    for (int i = 0; i <= risposta.Points(); ++i) {
        EseguiPasso(errori, [&] {
            const Complesso filtro = filtri ? stato.TrasferimentoFiltro(way, i) : Complesso{};
            const float livello = static_cast<float>(filtro.Re) + (usaRisposta ? curve.Valore(0)(i) : kLivelloSenzaRisposta);
            const double fase = filtro.Im + (usaRisposta ? curve.Valore(1)(i) : 0.0f) + polarita;
            risposta.SetCurves(curvaLivello, i, livello);
            risposta.SetCurves(curvaLivello + 1, i, FaseVia(fase));
        });
    }
    EseguiPasso(errori, [&] {
        risposta.SetCurveEnabled(curvaLivello, true);
        risposta.SetCurveEnabled(curvaLivello + 1, false);
    });
}

void LivelloEFaseVia(const MotoreAcustico& motore, int way, int i, float& livello, float& fase)
{
    const Progetto& progetto = motore.Stato.ProgettoCorrente;
    if (UsaRisposta(progetto, way)) {
        livello = motore.Grafici.Risposta.Curves(4 * way, i);
        fase = motore.Grafici.Risposta.Curves(4 * way + 1, i);
        return;
    }
    const Complesso& filtro = motore.Stato.TrasferimentoFiltro(way, i);
    livello = static_cast<float>(filtro.Re + kLivelloSenzaRisposta);
    fase = static_cast<float>(filtro.Im + (PolaritaInvertita(progetto.Altoparlante(way).Polarita) ? 180.0 : 0.0));
}

void CalcolaRispostaComplessiva(MotoreAcustico& motore, bool withReflection)
{
    const Progetto& progetto = motore.Stato.ProgettoCorrente;
    RoutineErrors errori(motore.Stato, motore.Reporter, QStringLiteral("CalcolaRispostaComplessiva"));
    BodeCurveStore& risposta = motore.Grafici.Risposta;
    BodeCurveStore& fine = motore.Grafici.RispostaFine;
    const AttenuazioniESfasamenti& percorsi = motore.Percorsi;

    for (int i = 0; i <= risposta.Points(); ++i) {
        // S: direct sound and reflections; Sd: direct sound only. Parts in single precision.
        float sRe = 0, sIm = 0, dRe = 0, dIm = 0;
        for (int w = 0; w < kWays; ++w) {
            EseguiPasso(errori, [&] {
                if (!ViaNelleSomme(risposta, 4 * w, progetto.Via(w)))
                    return;
                float L = 0, phi = 0;
                LivelloEFaseVia(motore, w, i, L, phi);
                const double a = DBToLinear(L + percorsi.AttenuazioneDiretta(w, i));
                const double theta = (phi + percorsi.SfasamentoDiretto(w, i)) * kGradiRadianti;
                const double re = a * std::cos(theta);
                const double im = a * std::sin(theta);
                sRe = static_cast<float>(sRe + re);
                sIm = static_cast<float>(sIm + im);
                dRe = static_cast<float>(dRe + re);
                dIm = static_cast<float>(dIm + im);
                const double ar = DBToLinear(risposta.Curves(4 * w, i) + percorsi.AttenuazioneRiflessa(w, i));
                const double thetaR = (risposta.Curves(4 * w + 1, i) - percorsi.SfasamentoRiflesso(w, i)) * kGradiRadianti;
                sRe = static_cast<float>(sRe + ar * std::cos(thetaR));
                sIm = static_cast<float>(sIm + ar * std::sin(thetaR));
            });
        }
        EseguiPasso(errori, [&] {
            const float re = withReflection ? sRe : dRe;
            const float im = withReflection ? sIm : dIm;
            const double denominatore = re + kPavimentoReale;
            if (denominatore == 0.0)
                throw std::domain_error("Division by zero");
            const auto livello = static_cast<float>(LinearToDB(std::sqrt(static_cast<double>(re) * re + static_cast<double>(im) * im)));
            const auto fase = static_cast<float>(std::atan(im / denominatore) / kGradiRadianti);
            risposta.SetCurves(12, i, livello);
            risposta.SetCurves(13, i, fase);
            fine.SetCurves(12, i, livello);
            fine.SetCurves(13, i, fase);
        });
    }
    EseguiPasso(errori, [&] {
        risposta.SetCurveEnabled(12, true);
        risposta.SetCurveEnabled(13, false);
        fine.SetCurveEnabled(12, true);
        fine.SetCurveEnabled(13, false);
    });
}

void CalcolaImpedenzaTotale(MotoreAcustico& motore)
{
    const Progetto& progetto = motore.Stato.ProgettoCorrente;
    RoutineErrors errori(motore.Stato, motore.Reporter, QStringLiteral("CalcolaImpedenzaTotale"));
    BodeCurveStore& impedenza = motore.Grafici.Impedenza;

    for (int i = 0; i <= impedenza.Points(); ++i) {
        Complesso Zt{kResistenzaAssenza, 0.0};
        for (int w = 0; w < kWays; ++w) {
            EseguiPasso(errori, [&] {
                if (!ViaNelleSomme(impedenza, 4 * w + 2, progetto.Via(w)))
                    return;
                const double m = impedenza.Curves(4 * w + 2, i);
                const double t = impedenza.Curves(4 * w + 3, i) * kGradiRadianti;
                Zt = CParallelo(Zt, {m * std::cos(t), m * std::sin(t)});
            });
        }
        EseguiPasso(errori, [&] {
            impedenza.SetCurves(14, i, static_cast<float>(CModulo(Zt)));
            impedenza.SetCurves(15, i, static_cast<float>(CFase(Zt)));
        });
    }
    EseguiPasso(errori, [&] {
        impedenza.SetCurveEnabled(14, true);
        impedenza.SetCurveEnabled(15, true);
    });
}
