#include "TestEngine.h"

#include "engine/RoomField.h"
#include "engine/VerticalPolarDiagram.h"
#include "engine/PistonDirectivity.h"
#include "engine/SystemResponses.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Way w active with a defined driver whose response is flat at `livello` dB and `fase` degrees;
// the filter transfer of the way is (filtroLivello, filtroFase) at every point.
void ViaPiatta(MotoreDiProva& m, int w, float livello, float fase, float filtroLivello = 0, float filtroFase = 0)
{
    Progetto& p = m.P();
    p.Via(w).Attiva = Vero;
    p.Via(w).FiltroUsato = Vero;
    DatiAltoparlante& d = p.Altoparlante(w);
    d.Definito = Vero;
    d.CurveDisponibili = Vero;
    d.RispostaPresente = Vero;
    d.Polarita = "+";
    d.Parametro(ParD) = Variante::Integer16(1);
    for (int i = 0; i < PuntiFrequenza; ++i) {
        m.stato.CurveAltoparlanti(w).Valore(0)(i) = livello;
        m.stato.CurveAltoparlanti(w).Valore(1)(i) = fase;
        m.stato.TrasferimentoFiltro(w, i) = {filtroLivello, filtroFase};
    }
    p.Sistema.Valore(SisUsaRisposta) = Variante::Boolean(true);
    p.Sistema.Valore(SisFiltriAttivi) = Variante::Boolean(true);
}

void StanzaValida(Progetto& p)
{
    p.Sistema.Valore(SisVolumeAmbiente) = Variante::Integer16(50);
    p.Sistema.Valore(SisAssorbimentoAmbiente) = Variante::Double(0.7);
    p.Sistema.Valore(SisAssorbimentoPavimento) = Variante::Double(0.3);
}

} // namespace

TEST(WayResponse, PhaseRoundsToWholeDegreesWithHalvesToEvenAndWrapsWithTheSignOfTheSum)
{
    const struct { double sum, phase; } cases[] = {
        {12.5, 12}, {13.5, 14}, {-370.4, -10}, {359.6, 0}, {-359.4, -359}, {719.5, 0}, {-180.5, -180},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FaseVia(c.sum), c.phase) << c.sum;
}

TEST(WayResponse, AddsFilterDriverAndPolarityAndCountsOnlyMinusAsInverted)
{
    const struct { const char* name; QString polarity; bool useResponse, filtersOn; float level, phase; } cases[] = {
        {"minus inverts", "-", true, true, 82, 80},
        {"plus", "+", true, true, 82, -100},
        {"other text is plus", "x", true, true, 82, -100},
        {"no response: flat 90 dB", "-", false, true, 87, 80},
        {"filters off", "+", true, false, 85, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MotoreDiProva m;
        ViaPiatta(m, 1, 85, 0, -3, -100);
        m.P().Altoparlante(1).Polarita = c.polarity;
        m.P().Sistema.Valore(SisUsaRisposta) = Variante::Boolean(c.useResponse);
        m.P().Sistema.Valore(SisFiltriAttivi) = Variante::Boolean(c.filtersOn);
        m.risposta.SetCurveEnabled(5, true);
        CalcolaRispostaAcusticaSingolaVia(m.motore, 1);
        for (int i : {0, 250, 500}) {
            EXPECT_FLOAT_EQ(m.risposta.Curves(4, i), c.level);
            EXPECT_FLOAT_EQ(m.risposta.Curves(5, i), c.phase);
        }
        EXPECT_TRUE(m.risposta.CurveEnabled(4));
        EXPECT_FALSE(m.risposta.CurveEnabled(5));

        // The sums read a driver without a response from the filter, with the same polarity rule.
        m.P().Altoparlante(1).RispostaPresente = Falso;
        float level = 0, phase = 0;
        LivelloEFaseVia(m.motore, 1, 250, level, phase);
        EXPECT_FLOAT_EQ(level, 87);
        EXPECT_FLOAT_EQ(phase, c.polarity == "-" ? 80 : -100);
        EXPECT_TRUE(m.reporter.errors.empty());
    }
}

TEST(WayResponse, SkippedWaysKeepTheirCurvesAndFlags)
{
    const struct { const char* name; void (*spoil)(Progetto&); } cases[] = {
        {"no curves", [](Progetto& p) { p.Altoparlante(2).CurveDisponibili = Falso; }},
        {"undefined driver", [](Progetto& p) { p.Altoparlante(2).Definito = Falso; }},
        {"inactive way", [](Progetto& p) { p.Via(2).Attiva = Falso; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MotoreDiProva m;
        ViaPiatta(m, 2, 85, 10);
        c.spoil(m.P());
        m.risposta.SetCurves(8, 100, 7);
        m.risposta.SetCurveEnabled(9, true);
        CalcolaRispostaAcusticaSingolaVia(m.motore, 2);
        EXPECT_EQ(m.risposta.Curves(8, 100), 7);
        EXPECT_FALSE(m.risposta.CurveEnabled(8));
        EXPECT_TRUE(m.risposta.CurveEnabled(9));
    }
}

TEST(SystemResponse, WithNoWayInTheSumsGivesTheFloorValues)
{
    MotoreDiProva m;
    StanzaValida(m.P());
    m.P().Altoparlante(0).Geometria(GeoDistanza) = 200;
    for (int w = 0; w < 3; ++w) {
        ViaPiatta(m, w, 90, 0);
        m.risposta.SetCurveEnabled(4 * w, true);
        m.impedenza.SetCurveEnabled(4 * w + 2, true);
        m.P().Via(w).Attiva = Falso; // enabled in the graphs but inactive
    }
    CalcolaRispostaComplessiva(m.motore, true);
    CalcolaImpedenzaTotale(m.motore);
    CalcolaRispostaAmbiente(m.motore);
    DiagrammaPolareVerticale(m.motore, 250, 0);
    for (int i : {0, 321, 500}) {
        EXPECT_NEAR(m.risposta.Curves(12, i), -120, 1e-4);
        EXPECT_EQ(m.risposta.Curves(13, i), 0);
        EXPECT_NEAR(m.fine.Curves(12, i), -120, 1e-4);
        EXPECT_FLOAT_EQ(m.impedenza.Curves(14, i), 1000000);
        EXPECT_EQ(m.impedenza.Curves(15, i), 0);
        EXPECT_NEAR(m.risposta.Curves(16, i), -118.28, 0.005);
        EXPECT_NEAR(m.risposta.Curves(17, i), -111.78, 0.005);
    }
    for (int a = -90; a <= 90; ++a)
        EXPECT_NEAR(m.polare.Curves(0, a), -120, 1e-4) << a;
    EXPECT_TRUE(m.risposta.CurveEnabled(12) && m.fine.CurveEnabled(12) && m.impedenza.CurveEnabled(14)
                && m.impedenza.CurveEnabled(15) && m.risposta.CurveEnabled(16) && m.risposta.CurveEnabled(17)
                && m.polare.CurveEnabled(0));
    EXPECT_FALSE(m.risposta.CurveEnabled(13) || m.fine.CurveEnabled(13));
    EXPECT_TRUE(m.reporter.errors.empty());
}

TEST(SystemResponse, TotalPhaseIsThePrincipalValueAndTheFloorSwitchOnlyChoosesTheSum)
{
    MotoreDiProva m;
    StanzaValida(m.P());
    m.PercorsiNeutri(); // the reflection arrives like the direct sound: it doubles the amplitude
    ViaPiatta(m, 0, 90, 135);
    CalcolaRispostaAcusticaSingolaVia(m.motore, 0);
    for (bool reflection : {false, true}) {
        SCOPED_TRACE(reflection);
        const float expected = reflection ? 90 + 20 * std::log10(2.0f) : 90;
        CalcolaRispostaComplessiva(m.motore, reflection);
        CalcolaRispostaAmbiente(m.motore); // no directions yet: a reverberant field of nothing
        for (int i : {0, 250, 500}) {
            EXPECT_NEAR(m.risposta.Curves(12, i), expected, 1e-4);
            EXPECT_NEAR(m.risposta.Curves(13, i), -45, 1e-4);
            EXPECT_EQ(m.fine.Curves(12, i), m.risposta.Curves(12, i));
            EXPECT_EQ(m.fine.Curves(13, i), m.risposta.Curves(13, i));
            // The room total is taken from the total just computed.
            EXPECT_NEAR(m.risposta.Curves(17, i), expected, 1e-4);
        }
    }
}

TEST(RoomField, RepairsMissingRoomValuesFromTheSettingsForGood)
{
    MotoreDiProva m;
    ValoriVarianti& s = m.P().Sistema.Valore;
    s(SisVolumeAmbiente) = Variante::Integer16(0);
    s(SisAssorbimentoPavimento) = Variante::Double(-1); // the mean absorption stays empty
    m.stato.Environment(33) = Variante::Integer16(80);
    m.stato.Environment(34) = Variante::Double(0.5);
    m.stato.Environment(35) = Variante::Double(0.2);
    CalcolaRispostaAmbiente(m.motore);
    EXPECT_EQ(s(SisVolumeAmbiente), Variante::Integer16(80));
    EXPECT_EQ(s(SisAssorbimentoAmbiente), Variante::Double(0.5));
    EXPECT_EQ(s(SisAssorbimentoPavimento), Variante::Double(0.2));

    m.stato.Environment(33) = Variante::Integer16(20);
    s(SisAssorbimentoAmbiente) = Variante::Single(0.25f);
    CalcolaRispostaAmbiente(m.motore);
    EXPECT_EQ(s(SisVolumeAmbiente), Variante::Integer16(80));
    EXPECT_EQ(s(SisAssorbimentoAmbiente), Variante::Single(0.25f));
}

TEST(RoomField, RoomWithoutAbsorptionFailsWithoutWritingCurves)
{
    MotoreDiProva m;
    m.risposta.SetCurves(16, 0, 7);
    EXPECT_THROW(CalcolaRispostaAmbiente(m.motore), std::exception); // settings without room defaults
    EXPECT_EQ(m.risposta.Curves(16, 0), 7);
    EXPECT_FALSE(m.risposta.CurveEnabled(16));
}

TEST(RoomField, SumsThePowerOfTheDirectionsWithTheOuterRingCountedFourTimes)
{
    MotoreDiProva m;
    Progetto& p = m.P();
    StanzaValida(p);
    p.Altoparlante(0).Geometria(GeoDistanza) = 100;
    ViaPiatta(m, 0, 90, 0);
    m.CatenaGeometria();
    m.PercorsiNeutri();
    CalcolaRispostaAcusticaSingolaVia(m.motore, 0);
    CalcolaRispostaComplessiva(m.motore, false);
    CalcolaRispostaAmbiente(m.motore);

    // Every direction lies 20 m away; a 1 mm piston radiates evenly up to a few kHz. 27 directions
    // plus 9 at four times the power.
    const double power = 63 * std::pow(10.0, (90 - 20 * std::log10(20.0)) / 10);
    const double area = 6 * std::pow(50.0, 2.0 / 3.0) * 0.7;
    for (int i = 0; i <= 250; i += 25) {
        const double f = m.risposta.Frequency(i);
        const double af = area * std::pow(f, 0.2) / std::pow(125.6637061435916, 0.2);
        const double reverberant = 20 * std::log10(8 * std::sqrt(power / af)) + 1.72;
        EXPECT_NEAR(m.risposta.Curves(16, i), reverberant, 0.001) << f;
        EXPECT_NEAR(m.risposta.Curves(17, i), 10 * std::log10(1e9 + std::pow(10.0, reverberant / 10)), 0.001) << f;
    }
    EXPECT_TRUE(m.reporter.errors.empty());
}

TEST(VerticalPolar, SmallDriverAloneGivesItsLevelLessTheDistanceAtEveryAngle)
{
    MotoreDiProva m;
    ViaPiatta(m, 0, 0, 0); // flat 90 dB without its response
    m.P().Sistema.Valore(SisUsaRisposta) = Variante::Boolean(false);
    m.P().Altoparlante(0).Geometria(GeoDistanza) = 200;
    m.CatenaGeometria();
    CalcolaRispostaAcusticaSingolaVia(m.motore, 0);
    DiagrammaPolareVerticale(m.motore, 100, 0);
    for (int a = -90; a <= 90; ++a)
        EXPECT_NEAR(m.polare.Curves(0, a), 90 - 20 * std::log10(2.0), 1e-4) << a;
    EXPECT_TRUE(m.polare.CurveEnabled(0));
    EXPECT_TRUE(m.reporter.errors.empty());
}

TEST(VerticalPolar, LowerDriversSeeThePointAtTheirOwnAngle)
{
    MotoreDiProva m;
    Progetto& p = m.P();
    ViaPiatta(m, 2, 90, 0);
    p.Altoparlante(2).Parametro(ParD) = Variante::Integer16(200);
    p.Altoparlante(2).Geometria(GeoOffsetVerticale) = 40;
    p.Altoparlante(0).Geometria(GeoDistanza) = 100;
    p.Sistema.Valore(SisAngoloOrizzontale) = Variante::Single(10.5f); // whole degree 10
    m.CatenaGeometria();
    CalcolaRispostaAcusticaSingolaVia(m.motore, 2);
    const int point = 300; // 2 kHz: the 20 cm piston beams
    DiagrammaPolareVerticale(m.motore, point, 0);
    const float f = m.risposta.Frequency(point);
    for (int a : {-60, -10, 0, 25, 70}) {
        const float d = m.motore.Direzioni.DistanzaPolare(2, a);
        const int16_t seen = AngoloIntero(m.motore.Direzioni.AngoloPolare(2, a));
        ASSERT_NE(seen, a);
        const double expected = 90 - 20 * std::log10(d) + DirettivitaPistone(0.2f, f, seen).Re
                                + DirettivitaPistone(0.2f, f, 10).Re;
        EXPECT_NEAR(m.polare.Curves(0, a), expected, 0.001) << a;
    }
}

TEST(VerticalPolar, RedrawsTheGraphOnlyOutsideAGlobalRecomputationAndAlwaysShowsTheReference)
{
    struct Painter : PolarGraphPainter
    {
        int paints = 0;
        void PaintBeneathCurves(PolarCurveStore&) override {}
        void PaintCurves(PolarCurveStore&) override { ++paints; }
    } painter;
    MotoreDiProva m;
    m.polare.SetPainter(&painter);
    m.polare.SetCurveVisible(0, true);
    ViaPiatta(m, 0, 0, 0);
    m.P().Sistema.Valore(SisUsaRisposta) = Variante::Boolean(false);
    m.P().Altoparlante(0).Geometria(GeoDistanza) = 100;
    m.CatenaGeometria();
    CalcolaRispostaAcusticaSingolaVia(m.motore, 0);

    m.stato.RicalcoloGlobale = true;
    CalcolaDiagrammaPolareVerticale(m.motore, 100);
    EXPECT_EQ(painter.paints, 0);
    m.stato.RicalcoloGlobale = false;
    CalcolaDiagrammaPolareVerticale(m.motore, 100);
    EXPECT_EQ(painter.paints, 1);
    ASSERT_EQ(m.risultati.riferimenti.size(), 2);
    EXPECT_EQ(m.risultati.riferimenti[0], FormatDecimals(0.0, 2));
    EXPECT_EQ(m.risultati.riferimenti[1], FormatDecimals(90.0, 2));
}

TEST(RoomField, DirectionAmplitudeIsExactlyTheSharedLevelConversion)
{
    int mismatches = 0;
    for (float level = -300; level <= 160; level += 0.0013f)
        if (AmpiezzaDirezione(level) != DBToLinear(level) && ++mismatches < 5)
            ADD_FAILURE() << level;
    for (float level : {-1e7f, 1e7f, 0.0f, 139.99f, 140.0f, 100.0f, 100.01f})
        EXPECT_EQ(AmpiezzaDirezione(level), DBToLinear(level)) << level;
}
