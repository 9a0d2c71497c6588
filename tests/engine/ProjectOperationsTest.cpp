#include "TestEngine.h"

#include "engine/DriverCurves.h"
#include "engine/ProjectOperations.h"
#include "engine/FilterSynthesis.h"
#include "engine/LadderCells.h"

#include <gtest/gtest.h>

namespace {

void AltoparlanteMio(Progetto& p, int w, double re)
{
    DatiAltoparlante& d = p.Altoparlante(w);
    d.Definito = Vero;
    d.Parametro(ParRe) = Variante::Double(re);
    d.Parametro(ParNome) = Variante::Text("Mine");
    d.Parametro(ParTipo) = Variante::Integer16(1);
    d.Polarita = "-";
}

} // namespace

TEST(NewProject, RepairsTheSettingsItUsesAndGivesEveryUndefinedWayTheIdealDriver)
{
    MotoreDiProva m;
    m.stato.Environment(13) = Variante::Text("Author");
    m.stato.Environment(35) = Variante::Double(0.4);
    NuovoProgetto(m.motore);
    const ValoriVarianti& env = m.stato.Environment;
    EXPECT_EQ(env(31), Variante::Integer16(100));
    EXPECT_EQ(env(32), Variante::Integer16(0));
    EXPECT_EQ(env(33), Variante::Integer16(50));
    EXPECT_EQ(env(34), Variante::Double(0.7));
    EXPECT_EQ(env(35), Variante::Double(0.4));

    const Progetto& p = m.P();
    EXPECT_EQ(p.Generale(GenTitolo), Variante::Text("LS4"));
    EXPECT_EQ(p.Generale(GenAutore), Variante::Text("Author"));
    EXPECT_EQ(p.Generale(GenNumeroVie).ToInteger(), 3);
    EXPECT_EQ(p.Altoparlante(0).Geometria(GeoDistanza), 100);
    EXPECT_EQ(p.Altoparlante(2).Geometria(GeoDistanza), 100); // the geometry follows the defaults
    EXPECT_EQ(p.Sistema.Valore(SisVolumeAmbiente), Variante::Integer16(50));
    EXPECT_EQ(p.Sistema.Valore(SisAssorbimentoAmbiente), Variante::Double(0.7));
    EXPECT_EQ(p.Sistema.Valore(SisAssorbimentoPavimento), Variante::Double(0.4));
    EXPECT_EQ(p.Aperto, Falso);
    for (int w = 0; w < 3; ++w) {
        SCOPED_TRACE(w);
        const DatiAltoparlante& d = p.Altoparlante(w);
        EXPECT_EQ(d.Parametro(ParTipo).ToInteger(), 2 - w);
        EXPECT_EQ(d.Parametro(ParNome), Variante::Text(QStringLiteral("LS%1").arg(142 - w)));
        EXPECT_EQ(d.Polarita, "+");
        EXPECT_TRUE(d.Definito && d.CurveDisponibili && d.RispostaPresente && d.ImpedenzaPresente);
        EXPECT_TRUE(p.Via(w).Attiva && p.Via(w).FiltroUsato);
        EXPECT_FALSE(m.motore.CurveDaFile[w]);
        // The ideal driver: flat 90 dB, 6 ohm above its resonance.
        EXPECT_NEAR(m.stato.CurveAltoparlanti(w).Valore(0)(250), 90, 0.5);
        EXPECT_NEAR(m.stato.CurveAltoparlanti(w).Valore(2)(250), 6, 0.1);
    }
}

TEST(NewProject, KeepsASettingThatIsSetAndTheDefinedDrivers)
{
    MotoreDiProva m;
    m.stato.Environment(33) = Variante::Integer16(80);
    Progetto& p = m.P();
    for (int w = 0; w < 3; ++w) {
        AltoparlanteMio(p, w, 4);
        p.Via(w).Parametro(ViaTipoFiltro) = Variante::Integer16(FiltroPassaBanda);
        p.Via(w).Z(1) = {CellaInduttore, 1.5f};
    }
    const DatiAltoparlante before = p.Altoparlante(1);
    NuovoProgetto(m.motore);
    EXPECT_EQ(p.Sistema.Valore(SisVolumeAmbiente), Variante::Integer16(80));
    Progetto cleared;
    for (int16_t w = 0; w < 3; ++w)
        AzzeraCelle(cleared, w);
    for (int w = 0; w < 3; ++w) {
        SCOPED_TRACE(w);
        EXPECT_EQ(p.Altoparlante(w).Parametro, before.Parametro);
        EXPECT_EQ(p.Altoparlante(w).Polarita, "-");
        EXPECT_EQ(p.Via(w).Z, cleared.Via(w).Z);
        EXPECT_EQ(p.Via(w).Parametro(ViaAmpiezzaPicco).ToDouble(), 1.5);
        EXPECT_EQ(p.Via(w).Parametro(ViaTipoFiltro).ToInteger(), FiltroPassaBanda);
    }
}

TEST(DriverCheck, MarksTheDriverAndLabelsItsWindow)
{
    const struct { const char* name; Variante re; bool open, active; QString label; bool defined, activeAfter; } cases[] = {
        {"Re empty", Variante(), true, true, "Re = 0!", false, false},
        {"Re 0", Variante::Integer16(0), true, true, "Re = 0!", false, false},
        {"valid, open project", Variante::Double(6.2), true, true, "LS141", true, true},
        {"valid, inactive way stays inactive", Variante::Double(6.2), true, false, "LS141", true, false},
        {"valid, no open project: label left", Variante::Double(6.2), false, true, "old", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MotoreDiProva m;
        Progetto& p = m.P();
        p.Aperto = Booleano(c.open);
        AltoparlanteMio(p, 1, 0);
        p.Altoparlante(1).Parametro(ParRe) = c.re;
        p.Altoparlante(1).Definito = Booleano(!c.defined);
        p.Via(1).Attiva = Booleano(c.active);
        p.Via(1).FiltroUsato = Falso;
        m.filtri.tipi[1] = "old";
        VerificaAltoparlante(m.motore, 1);
        EXPECT_EQ(m.filtri.tipi[1], c.label);
        EXPECT_EQ(p.Altoparlante(1).Definito, Booleano(c.defined));
        EXPECT_EQ(p.Via(1).Attiva, Booleano(c.activeAfter));
        EXPECT_EQ(p.Via(1).FiltroUsato, Vero);
    }
}

TEST(IdealDriver, WooferParameters)
{
    MotoreDiProva m;
    AltoparlanteIdeale(m.motore, 2);
    const ValoriVarianti& par = m.P().Altoparlante(2).Parametro;
    EXPECT_EQ(par(ParTipo), Variante::Integer16(0));
    EXPECT_EQ(par(ParNome), Variante::Text("LS140"));
    EXPECT_EQ(par(ParInizioPendenza).ToDouble(), 200);
    EXPECT_DOUBLE_EQ(par(ParFaRidotta).ToDouble(), 399999.6);
    EXPECT_EQ(par(ParQts), Variante::Double(0.8));
    EXPECT_EQ(par(ParFa), Variante::Integer32(999999));
}

TEST(UndoRestore, ResynthesisesCurvesFromParametersAndKeepsCurvesFromAFile)
{
    MotoreDiProva m;
    NuovoProgetto(m.motore);
    m.motore.CurveDaFile[1] = true;
    for (int i = 0; i < PuntiFrequenza; ++i)
        m.stato.CurveAltoparlanti(1).Valore(0)(i) = 77; // a measured curve read from the project
    m.stato.CopiaProgetto = m.P();
    const CurveVia synthesised = m.stato.CurveAltoparlanti(0);
    const CurveVia measured = m.stato.CurveAltoparlanti(1);

    // An edit of both drivers; the editor synthesises driver 0 again.
    for (int w : {0, 1})
        m.P().Altoparlante(w).Parametro(ParRe) = Variante::Integer16(12);
    SintetizzaCurve(m.stato, m.nascosto, 0);
    ASSERT_NE(m.stato.CurveAltoparlanti(0), synthesised);

    RipristinaProgetto(m.motore, m.stato.CopiaProgetto);
    EXPECT_EQ(m.P(), m.stato.CopiaProgetto);
    EXPECT_EQ(m.stato.CurveAltoparlanti(0), synthesised);
    EXPECT_EQ(m.stato.CurveAltoparlanti(1), measured);
    const std::vector<std::pair<bool, bool>> refresh{{true, true}};
    EXPECT_EQ(m.risultati.aggiornamenti, refresh);
}
