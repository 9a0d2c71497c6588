#include "engine/ProjectOperations.h"

#include "engine/DriverCurves.h"
#include "engine/EngineWindows.h"
#include "engine/ListeningGeometry.h"
#include "engine/AcousticEngine.h"
#include "engine/FilterSynthesis.h"
#include "engine/LadderCells.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "base/LanguageTexts.h"

#include <QDate>
#include <QLocale>

namespace {

constexpr int kWays = 3;

// The settings slot after the listening distance, given its default together with it.
constexpr int kEnvDopoDistanzaAscolto = EnvDistanzaAscolto + 1;

// Language texts: the default project title and the driver type names (woofer + type).
constexpr int kTestoTitolo = 4;
constexpr int kTestoTipoAltoparlante = 140;

void RiparaSeZero(ValoriVarianti& environment, int indice, const Variante& predefinito)
{
    if (environment(indice).ToDouble() == 0)
        environment(indice) = predefinito;
}

} // namespace

void NuovoProgetto(MotoreAcustico& motore)
{
    StatoApplicazione& stato = motore.Stato;
    ValoriVarianti& env = stato.Environment;
    RiparaSeZero(env, EnvDistanzaAscolto, Variante::Integer16(100));
    RiparaSeZero(env, kEnvDopoDistanzaAscolto, Variante::Integer16(0));
    RiparaSeZero(env, EnvVolumeAmbiente, Variante::Integer16(50));
    RiparaSeZero(env, EnvAssorbimentoAmbiente, Variante::Double(0.7));
    RiparaSeZero(env, EnvAssorbimentoPavimento, Variante::Double(0.3));

    Progetto& p = stato.ProgettoCorrente;
    p.Generale(GenTitolo) = Variante::Text(motore.Lingua.LanguageString(kTestoTitolo));
    p.Generale(GenData) = Variante::Text(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    p.Generale(GenAutore) = env(EnvAutore);
    p.Generale(GenNote) = Variante::Text(QString());
    p.Generale(GenNumeroVie) = Variante::Integer16(3);
    p.Generale(GenFrequenzaRiferimento) = Variante::Integer16(0);

    ValoriVarianti& sistema = p.Sistema.Valore;
    sistema(SisAltezzaTweeter) = Variante::Integer16(110);
    sistema(SisAltezzaAscolto) = Variante::Integer16(110);
    sistema(SisDistanzaAscolto) = Variante::Integer16(100);

    p.Altoparlante(0).Geometria(GeoDistanza) = env(EnvDistanzaAscolto).ToSingle();
    for (int w = 0; w < kWays; ++w) {
        DatiAltoparlante& driver = p.Altoparlante(w);
        driver.Geometria(GeoOffsetVerticale) = 0;
        driver.Geometria(GeoOffsetProfondita) = 0;
        p.Via(w).Attiva = Vero;
        p.Via(w).FiltroUsato = Vero;
        driver.RispostaPresente = Vero;
        driver.ImpedenzaPresente = Vero;
        p.Via(w).Parametro(ViaOrdine) = Variante::Integer16(2);
    }
    p.Via(0).Parametro(ViaFtPA) = Variante::Integer16(3500);
    p.Via(1).Parametro(ViaFtPB) = Variante::Integer16(3500);
    p.Via(1).Parametro(ViaFtPA) = Variante::Integer16(350);
    p.Via(2).Parametro(ViaFtPB) = Variante::Integer16(350);

    sistema(SisVolumeAmbiente) = env(EnvVolumeAmbiente);
    sistema(SisAssorbimentoAmbiente) = env(EnvAssorbimentoAmbiente);
    sistema(SisAssorbimentoPavimento) = env(EnvAssorbimentoPavimento);
    sistema(SisRiflessionePavimento) = Variante::Boolean(false);
    sistema(SisFiltriAttivi) = Variante::Boolean(true);
    sistema(SisUsaRisposta) = Variante::Boolean(true);
    sistema(SisUsaImpedenza) = Variante::Boolean(true);

    for (int16_t w = 0; w < kWays; ++w) {
        AzzeraCelle(p, w);
        if (p.Altoparlante(w).Definito == Falso)
            AltoparlanteIdeale(motore, w);
        p.Via(w).Parametro(ViaAmpiezzaPicco) = Variante::Double(1.5);
    }
    CalcolaGeometria(p);
    p.Aperto = Falso;
}

void VerificaAltoparlante(MotoreAcustico& motore, int16_t way)
{
    Progetto& p = motore.Stato.ProgettoCorrente;
    DatiAltoparlante& driver = p.Altoparlante(way);
    const bool finestra = motore.Filtri.Esiste(way);
    if (driver.Parametro(ParRe).ToDouble() <= 0) {
        if (finestra)
            motore.Filtri.ImpostaTipo(way, QStringLiteral("Re = 0!"));
        driver.Definito = Falso;
        p.Via(way).Attiva = Falso;
    } else {
        if (p.Aperto != Falso && finestra)
            motore.Filtri.ImpostaTipo(way, motore.Lingua.LanguageString(kTestoTipoAltoparlante
                                                                        + driver.Parametro(ParTipo).ToInteger()));
        driver.Definito = Vero;
    }
    p.Via(way).FiltroUsato = Vero;
}

void AltoparlanteIdeale(MotoreAcustico& motore, int16_t way)
{
    StatoApplicazione& stato = motore.Stato;
    DatiAltoparlante& driver = stato.ProgettoCorrente.Altoparlante(way);
    ValoriVarianti& par = driver.Parametro;
    par(ParRe) = Variante::Integer16(6);
    par(ParLe) = Variante::Integer16(0);
    par(ParQts) = Variante::Double(0.8);
    par(ParQms) = Variante::Integer16(5);
    par(ParSpl) = Variante::Integer16(90);
    par(ParQa) = Variante::Integer16(1);
    par(ParPendenza) = Variante::Integer16(0);

    // Way 0 is the tweeter, way 1 the midrange, way 2 the woofer.
    const auto tipo = static_cast<int16_t>(TipoTweeter - way);
    driver.Polarita = QStringLiteral("+");
    par(ParNome) = Variante::Text(motore.Lingua.LanguageString(kTestoTipoAltoparlante + tipo));
    par(ParTipo) = Variante::Integer16(tipo);
    par(ParD) = Variante::Integer16(1);
    par(ParFs) = Variante::Integer16(1);
    par(ParFa) = Variante::Integer32(999999);

    const double fs = par(ParFs).ToDouble();
    par(ParInizioPendenza) = fs < 200 ? Variante::Integer16(200) : Variante::Double(2.5 * fs);
    par(ParFaRidotta) = Variante::Double(par(ParFa).ToDouble() / 2.5);

    SintetizzaCurve(stato, motore.GraficoNascosto, way);
    motore.CurveDaFile[way] = false;
    driver.Definito = Vero;
    driver.CurveDisponibili = Vero;
}

void RipristinaProgetto(MotoreAcustico& motore, const Progetto& source)
{
    StatoApplicazione& stato = motore.Stato;
    if (&source != &stato.ProgettoCorrente)
        stato.ProgettoCorrente = source;
    for (int16_t w = 0; w < kWays; ++w)
        if (!motore.CurveDaFile[w])
            SintetizzaCurve(stato, motore.GraficoNascosto, w);
    motore.Risultati.AggiornaFinestre(true, true);
}
