/*
 * Checks the acoustic computations one by one: a way's response, the system total and impedance,
 * the room field and the vertical polar diagram. FlatWay and ValidRoom fill the model with simple
 * values, so that the expected numbers can be worked out by hand. The order of calls matters:
 * paths and directions come first, then the single way's curves, then the system total, and the
 * room field last because it starts from that total. Where a routine must not write, a marker
 * value or a preset flag shows that it did not.
 */
#include "engine/PistonDirectivity.h"
#include "engine/RoomField.h"
#include "engine/SystemResponses.h"
#include "engine/VerticalPolarDiagram.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Way w active with a defined driver whose response is flat at `level` dB and `phase` degrees;
// the filter transfer of the way is (filterLevel, filterPhase) at every point.
void FlatWay(TestEngine& m, int w, float level, float phase, float filterLevel = 0, float filterPhase = 0)
{
    Progetto& p = m.P();
    p.Via(w).Attiva = RecordTrue;
    p.Via(w).FiltroUsato = RecordTrue;
    DatiAltoparlante& d = p.Altoparlante(w);
    d.Definito = RecordTrue;
    d.CurveDisponibili = RecordTrue;
    d.RispostaPresente = RecordTrue;
    d.Polarita = "+";
    // The diameter is in millimetres; a 1 mm piston radiates almost evenly, so directivity stays
    // out of the expected levels.
    d.Parametro(ParD) = Variant::Integer16(1);
    for (int i = 0; i < GridPointCount; ++i) {
        m.state.CurveAltoparlanti(w).Valore(0)(i) = level;
        m.state.CurveAltoparlanti(w).Valore(1)(i) = phase;
        m.state.TrasferimentoFiltro(w, i) = {filterLevel, filterPhase};
    }
    // These two switches belong to the whole system and are turned on at each call, so a test that
    // wants them off must do it after FlatWay.
    p.Sistema.Valore(SisUsaRisposta) = Variant::Boolean(true);
    p.Sistema.Valore(SisFiltriAttivi) = Variant::Boolean(true);
}

void ValidRoom(Progetto& p)
{
    // All three values are positive, so the computation keeps them instead of taking the settings'
    // defaults.
    p.Sistema.Valore(SisVolumeAmbiente) = Variant::Integer16(50);
    p.Sistema.Valore(SisAssorbimentoAmbiente) = Variant::Double(0.7);
    p.Sistema.Valore(SisAssorbimentoPavimento) = Variant::Double(0.3);
}

} // namespace

TEST(WayResponse, PhaseRoundsToWholeDegreesWithHalvesToEvenAndWrapsWithTheSignOfTheSum)
{
    // Rounding comes before wrapping: 359.6 becomes 360 and then 0, and -370.4 becomes -370 and
    // then -10. Halves go to the even neighbour, so 12.5 gives 12 and 719.5 gives 720, which wraps
    // to 0.
    const struct
    {
        double sum, phase;
    } cases[] = {
        {12.5, 12}, {13.5, 14}, {-370.4, -10}, {359.6, 0}, {-359.4, -359}, {719.5, 0}, {-180.5, -180},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WayPhase(c.sum), c.phase) << c.sum;
}

TEST(WayResponse, AddsFilterDriverAndPolarityAndCountsOnlyMinusAsInverted)
{
    // The driver gives 85 dB at 0 degrees and the filter -3 dB at -100, so the sum is 82 dB at
    // -100; inversion adds 180 and gives 80. Without the response the flat 90 dB replaces 85 and
    // leaves 87.
    const struct
    {
        const char* name;
        QString polarity;
        bool useResponse, filtersOn;
        float level, phase;
    } cases[] = {
        {"minus inverts", "-", true, true, 82, 80},        {"plus", "+", true, true, 82, -100},
        {"other text is plus", "x", true, true, 82, -100}, {"no response: flat 90 dB", "-", false, true, 87, 80},
        {"filters off", "+", true, false, 85, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine m;
        FlatWay(m, 1, 85, 0, -3, -100);
        m.P().Altoparlante(1).Polarita = c.polarity;
        m.P().Sistema.Valore(SisUsaRisposta) = Variant::Boolean(c.useResponse);
        m.P().Sistema.Valore(SisFiltriAttivi) = Variant::Boolean(c.filtersOn);
        // Enabled beforehand to show that computing the way turns its phase curve off.
        m.response.SetCurveEnabled(5, true);
        CalcolaRispostaAcusticaSingolaVia(m.engine, 1);
        for (int i : {0, 250, 500}) {
            EXPECT_FLOAT_EQ(m.response.Curves(4, i), c.level);
            EXPECT_FLOAT_EQ(m.response.Curves(5, i), c.phase);
        }
        EXPECT_TRUE(m.response.CurveEnabled(4));
        EXPECT_FALSE(m.response.CurveEnabled(5));

        // The sums read a driver without a response from the filter, with the same polarity rule.
        m.P().Altoparlante(1).RispostaPresente = RecordFalse;
        float level = 0, phase = 0;
        // The expected 87 is the flat 90 dB less the filter's 3 dB. It holds in the "filters off"
        // case too: here the filter is read whatever the switch says.
        WayLevelAndPhase(m.engine, 1, 250, level, phase);
        EXPECT_FLOAT_EQ(level, 87);
        EXPECT_FLOAT_EQ(phase, c.polarity == "-" ? 80 : -100);
        EXPECT_TRUE(m.reporter.errors.empty());
    }
}

TEST(WayResponse, SkippedWaysKeepTheirCurvesAndFlags)
{
    const struct
    {
        const char* name;
        void (*spoil)(Progetto&);
    } cases[] = {
        {"no curves", [](Progetto& p) { p.Altoparlante(2).CurveDisponibili = RecordFalse; }},
        {"undefined driver", [](Progetto& p) { p.Altoparlante(2).Definito = RecordFalse; }},
        {"inactive way", [](Progetto& p) { p.Via(2).Attiva = RecordFalse; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine m;
        FlatWay(m, 2, 85, 10);
        c.spoil(m.P());
        // A computed way would overwrite the 7, enable curve 8 and disable curve 9; a skipped one
        // leaves all three as set here.
        m.response.SetCurves(8, 100, 7);
        m.response.SetCurveEnabled(9, true);
        CalcolaRispostaAcusticaSingolaVia(m.engine, 2);
        EXPECT_EQ(m.response.Curves(8, 100), 7);
        EXPECT_FALSE(m.response.CurveEnabled(8));
        EXPECT_TRUE(m.response.CurveEnabled(9));
    }
}

TEST(SystemResponse, WithNoWayInTheSumsGivesTheFloorValues)
{
    TestEngine m;
    ValidRoom(m.P());
    m.P().Altoparlante(0).Geometria(GeoDistanza) = 200;
    for (int w = 0; w < 3; ++w) {
        FlatWay(m, w, 90, 0);
        // The curves are enabled so that only the inactive flag can keep the ways out of the sums.
        m.response.SetCurveEnabled(4 * w, true);
        m.impedance.SetCurveEnabled(4 * w + 2, true);
        m.P().Via(w).Attiva = RecordFalse; // enabled in the graphs but inactive
    }
    CalcolaRispostaComplessiva(m.engine, true);
    CalcolaImpedenzaTotale(m.engine);
    CalcolaRispostaAmbiente(m.engine);
    DiagrammaPolareVerticale(m.engine, 250, 0);
    // The values fit an amplitude of 1e-6 added before each logarithm. An empty sum gives -120 dB,
    // and the room's constant 1.72 dB makes it -118.28. Both powers add to 2.486e-12, an amplitude
    // of 1.577e-6; with 1e-6 more that is 2.577e-6, or -111.78 dB.
    for (int i : {0, 321, 500}) {
        EXPECT_NEAR(m.response.Curves(12, i), -120, 1e-4);
        EXPECT_EQ(m.response.Curves(13, i), 0);
        EXPECT_NEAR(m.fine.Curves(12, i), -120, 1e-4);
        EXPECT_FLOAT_EQ(m.impedance.Curves(14, i), 1000000);
        EXPECT_EQ(m.impedance.Curves(15, i), 0);
        EXPECT_NEAR(m.response.Curves(16, i), -118.28, 0.005);
        EXPECT_NEAR(m.response.Curves(17, i), -111.78, 0.005);
    }
    for (int a = -90; a <= 90; ++a)
        EXPECT_NEAR(m.polar.Curves(0, a), -120, 1e-4) << a;
    EXPECT_TRUE(m.response.CurveEnabled(12) && m.fine.CurveEnabled(12) && m.impedance.CurveEnabled(14)
                && m.impedance.CurveEnabled(15) && m.response.CurveEnabled(16) && m.response.CurveEnabled(17)
                && m.polar.CurveEnabled(0));
    EXPECT_FALSE(m.response.CurveEnabled(13) || m.fine.CurveEnabled(13));
    EXPECT_TRUE(m.reporter.errors.empty());
}

TEST(SystemResponse, TotalPhaseIsThePrincipalValueAndTheFloorSwitchOnlyChoosesTheSum)
{
    TestEngine m;
    ValidRoom(m.P());
    m.NeutralPaths(); // the reflection arrives like the direct sound: it doubles the amplitude
    FlatWay(m, 0, 90, 135);
    CalcolaRispostaAcusticaSingolaVia(m.engine, 0);
    for (bool reflection : {false, true}) {
        SCOPED_TRACE(reflection);
        // Two equal waves in phase double the amplitude, which adds 6.02 dB: 96.02 instead of 90.
        const float expected = reflection ? 90 + 20 * std::log10(2.0f) : 90;
        CalcolaRispostaComplessiva(m.engine, reflection);
        CalcolaRispostaAmbiente(m.engine); // no directions yet: a reverberant field of nothing
        for (int i : {0, 250, 500}) {
            EXPECT_NEAR(m.response.Curves(12, i), expected, 1e-4);
            // The phase comes from the arctangent of a ratio, which cannot tell opposite
            // directions apart: 135 degrees has tangent -1 and reads as -45.
            EXPECT_NEAR(m.response.Curves(13, i), -45, 1e-4);
            EXPECT_EQ(m.fine.Curves(12, i), m.response.Curves(12, i));
            EXPECT_EQ(m.fine.Curves(13, i), m.response.Curves(13, i));
            // The room total is taken from the total just computed.
            EXPECT_NEAR(m.response.Curves(17, i), expected, 1e-4);
        }
    }
}

TEST(RoomField, RepairsMissingRoomValuesFromTheSettingsForGood)
{
    TestEngine m;
    // A reference into the project itself, so the checks see the repaired values stored in the
    // model and not just used once.
    VariantArray& s = m.P().Sistema.Valore;
    s(SisVolumeAmbiente) = Variant::Integer16(0);
    s(SisAssorbimentoPavimento) = Variant::Double(-1); // the mean absorption stays empty
    m.state.Environment(33) = Variant::Integer16(80);
    m.state.Environment(34) = Variant::Double(0.5);
    m.state.Environment(35) = Variant::Double(0.2);
    CalcolaRispostaAmbiente(m.engine);
    EXPECT_EQ(s(SisVolumeAmbiente), Variant::Integer16(80));
    EXPECT_EQ(s(SisAssorbimentoAmbiente), Variant::Double(0.5));
    EXPECT_EQ(s(SisAssorbimentoPavimento), Variant::Double(0.2));

    // The volume was already repaired to 80, so a later change of the setting must not reach it,
    // and a valid absorption keeps both its value and its Single type.
    m.state.Environment(33) = Variant::Integer16(20);
    s(SisAssorbimentoAmbiente) = Variant::Single(0.25f);
    CalcolaRispostaAmbiente(m.engine);
    EXPECT_EQ(s(SisVolumeAmbiente), Variant::Integer16(80));
    EXPECT_EQ(s(SisAssorbimentoAmbiente), Variant::Single(0.25f));

    // A double that is 0 once read in single precision, as the computation reads it, is no room
    // value either: repaired alike.
    s(SisVolumeAmbiente) = Variant::Double(1e-320);
    s(SisAssorbimentoAmbiente) = Variant::Double(-1e-320);
    CalcolaRispostaAmbiente(m.engine);
    EXPECT_EQ(s(SisVolumeAmbiente), Variant::Integer16(20));
    EXPECT_EQ(s(SisAssorbimentoAmbiente), Variant::Double(0.5));
}

TEST(RoomField, RoomWithoutAbsorptionFailsWithoutWritingCurves)
{
    TestEngine m;
    m.response.SetCurves(16, 0, 7);
    // Called directly, the routine lets the exception out; the marker and the flag show that it
    // fails before touching curve 16.
    EXPECT_THROW(CalcolaRispostaAmbiente(m.engine), std::exception); // settings without room defaults
    EXPECT_EQ(m.response.Curves(16, 0), 7);
    EXPECT_FALSE(m.response.CurveEnabled(16));
}

TEST(RoomField, SumsThePowerOfTheDirectionsWithTheOuterRingCountedFourTimes)
{
    TestEngine m;
    Progetto& p = m.P();
    ValidRoom(p);
    p.Altoparlante(0).Geometria(GeoDistanza) = 100;
    FlatWay(m, 0, 90, 0);
    m.GeometryChain();
    // Must follow GeometryChain, which fills the same path tables; the directions it built stay in
    // use.
    m.NeutralPaths();
    CalcolaRispostaAcusticaSingolaVia(m.engine, 0);
    CalcolaRispostaComplessiva(m.engine, false);
    CalcolaRispostaAmbiente(m.engine);

    // Every direction lies 20 m away; a 1 mm piston radiates evenly up to a few kHz. 27 directions
    // plus 9 at four times the power.
    const double power = 63 * std::pow(10.0, (90 - 20 * std::log10(20.0)) / 10);
    // Six faces of a cube of 50 cubic metres, times the mean absorption: 6 * 13.57 * 0.7 is about
    // 57.
    const double area = 6 * std::pow(50.0, 2.0 / 3.0) * 0.7;
    for (int i = 0; i <= 250; i += 25) {
        const double f = m.response.Frequency(i);
        const double af = area * std::pow(f, 0.2) / std::pow(125.6637061435916, 0.2);
        const double reverberant = 20 * std::log10(8 * std::sqrt(power / af)) + 1.72;
        EXPECT_NEAR(m.response.Curves(16, i), reverberant, 0.001) << f;
        // Direct and reverberant sound add as powers; 1e9 is the 90 dB total, 10 to the power 90 /
        // 10.
        EXPECT_NEAR(m.response.Curves(17, i), 10 * std::log10(1e9 + std::pow(10.0, reverberant / 10)), 0.001) << f;
    }
    EXPECT_TRUE(m.reporter.errors.empty());
}

TEST(VerticalPolar, SmallDriverAloneGivesItsLevelLessTheDistanceAtEveryAngle)
{
    TestEngine m;
    FlatWay(m, 0, 0, 0); // flat 90 dB without its response
    m.P().Sistema.Valore(SisUsaRisposta) = Variant::Boolean(false);
    m.P().Altoparlante(0).Geometria(GeoDistanza) = 200;
    m.GeometryChain();
    CalcolaRispostaAcusticaSingolaVia(m.engine, 0);
    DiagrammaPolareVerticale(m.engine, 100, 0);
    // The distance is set in centimetres: 2 m costs 6.02 dB, so each angle reads about 83.98 dB.
    for (int a = -90; a <= 90; ++a)
        EXPECT_NEAR(m.polar.Curves(0, a), 90 - 20 * std::log10(2.0), 1e-4) << a;
    EXPECT_TRUE(m.polar.CurveEnabled(0));
    EXPECT_TRUE(m.reporter.errors.empty());
}

TEST(VerticalPolar, LowerDriversSeeThePointAtTheirOwnAngle)
{
    TestEngine m;
    Progetto& p = m.P();
    FlatWay(m, 2, 90, 0);
    p.Altoparlante(2).Parametro(ParD) = Variant::Integer16(200);
    p.Altoparlante(2).Geometria(GeoOffsetVerticale) = 40;
    // The listening distance is taken from driver 0 even though only way 2 plays.
    p.Altoparlante(0).Geometria(GeoDistanza) = 100;
    p.Sistema.Valore(SisAngoloOrizzontale) = Variant::Single(10.5f); // whole degree 10
    m.GeometryChain();
    CalcolaRispostaAcusticaSingolaVia(m.engine, 2);
    const int point = 300; // 2 kHz: the 20 cm piston beams
    DiagrammaPolareVerticale(m.engine, point, 0);
    const float f = m.response.Frequency(point);
    for (int a : {-60, -10, 0, 25, 70}) {
        const float d = m.engine.Directions.DistanzaPolare(2, a);
        const int16_t seen = WholeDegree(m.engine.Directions.AngoloPolare(2, a));
        // If the driver saw the point at the circle's own angle, the check below could not tell
        // the two angles apart.
        ASSERT_NE(seen, a);
        // The vertical and horizontal directivities are in dB and simply add to the level; 0.2 is
        // the 200 mm diameter in metres, and 10 is the horizontal angle after rounding 10.5 to
        // even.
        const double expected = 90 - 20 * std::log10(d) + DirettivitaPistone(0.2f, f, seen).Re
            + DirettivitaPistone(0.2f, f, 10).Re;
        EXPECT_NEAR(m.polar.Curves(0, a), expected, 0.001) << a;
    }
}

TEST(VerticalPolar, RedrawsTheGraphOnlyOutsideAGlobalRecomputationAndAlwaysShowsTheReference)
{
    // Counts paints of the curves. It is declared before the engine so that it outlives the store
    // that is given its address.
    struct Painter : PolarGraphPainter
    {
        int paints = 0;
        void PaintBeneathCurves(PolarCurveStore&) override {}
        void PaintCurves(PolarCurveStore&) override { ++paints; }
    } painter;
    TestEngine m;
    m.polar.SetPainter(&painter);
    m.polar.SetCurveVisible(0, true);
    FlatWay(m, 0, 0, 0);
    m.P().Sistema.Valore(SisUsaRisposta) = Variant::Boolean(false);
    m.P().Altoparlante(0).Geometria(GeoDistanza) = 100;
    m.GeometryChain();
    CalcolaRispostaAcusticaSingolaVia(m.engine, 0);

    m.state.RicalcoloGlobale = true;
    CalcolaDiagrammaPolareVerticale(m.engine, 100);
    EXPECT_EQ(painter.paints, 0);
    m.state.RicalcoloGlobale = false;
    CalcolaDiagrammaPolareVerticale(m.engine, 100);
    EXPECT_EQ(painter.paints, 1);
    ASSERT_EQ(m.results.references.size(), 2);
    // The label is written in both calls. Without a redraw it still shows 0; after the redraw it
    // shows 90, the flat level at 1 m with no distance loss.
    EXPECT_EQ(m.results.references[0], FormatDecimals(0.0, 2));
    EXPECT_EQ(m.results.references[1], FormatDecimals(90.0, 2));
}

TEST(RoomField, DirectionAmplitudeIsExactlyTheSharedLevelConversion)
{
    int mismatches = 0;
    // Sweeps some 350,000 levels and demands exact equality; the counter limits the printed
    // failures to the first four.
    for (float level = -300; level <= 160; level += 0.0013f)
        if (DirectionAmplitude(level) != DBToLinear(level) && ++mismatches < 5)
            ADD_FAILURE() << level;
    // Adds levels far outside the sweep and values at and next to 100 and 140.
    for (float level : {-1e7f, 1e7f, 0.0f, 139.99f, 140.0f, 100.0f, 100.01f})
        EXPECT_EQ(DirectionAmplitude(level), DBToLinear(level)) << level;
}
