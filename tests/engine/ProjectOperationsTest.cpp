/*
 * Runs the operations that change a whole project: starting a new one, checking a driver, filling
 * in an ideal driver, restoring an undo snapshot and ending a way's commit. Each test builds a
 * fresh engine, puts it in a state where a skipped step would show, calls one operation and then
 * compares project, curves and windows. Curves are not part of the project, so operations that
 * replace drivers must also bring the curves into line.
 */
#include "engine/CurvaGrafico.h"
#include "engine/DriverCurves.h"
#include "engine/FilterSynthesis.h"
#include "engine/LadderCells.h"
#include "engine/ProjectOperations.h"
#include "support/TestEngine.h"
#include "support/UndoSnapshotPeer.h"

#include <gtest/gtest.h>

namespace {

// The name, type and polarity differ from those of the ideal driver in at least one field for each
// way, so a replaced driver is noticed.
void DefineDriver(Progetto& p, int w, double re)
{
    DatiAltoparlante& d = p.Altoparlante(w);
    d.Definito = RecordTrue;
    d.Parametro(ParRe) = Variant::Double(re);
    d.Parametro(ParNome) = Variant::Text("Mine");
    d.Parametro(ParTipo) = Variant::Integer16(1);
    d.Polarita = "-";
}

} // namespace

TEST(NewProject, RepairsTheSettingsItUsesAndGivesEveryUndefinedWayTheIdealDriver)
{
    TestEngine m;
    m.state.Environment(13) = Variant::Text("Author");
    // Settings 31 to 34 stay empty and must be filled in, while this one is set and must survive.
    m.state.Environment(35) = Variant::Double(0.4);
    NuovoProgetto(m.engine);
    const VariantArray& env = m.state.Environment;
    EXPECT_EQ(env(31), Variant::Integer16(100));
    EXPECT_EQ(env(32), Variant::Integer16(0));
    EXPECT_EQ(env(33), Variant::Integer16(50));
    EXPECT_EQ(env(34), Variant::Double(0.7));
    EXPECT_EQ(env(35), Variant::Double(0.4));

    const Progetto& p = m.P();
    EXPECT_EQ(p.Generale(GenTitolo), Variant::Text("LS4"));
    EXPECT_EQ(p.Generale(GenAutore), Variant::Text("Author"));
    EXPECT_EQ(p.Generale(GenNumeroVie).ToInteger(), 3);
    EXPECT_EQ(p.Altoparlante(0).Geometria(GeoDistanza), 100);
    // Way 2 has no offset, so its path equals the listening distance of 100 only if the geometry
    // was computed after the defaults were stored.
    EXPECT_EQ(p.Altoparlante(2).Geometria(GeoDistanza), 100); // the geometry follows the defaults
    EXPECT_EQ(p.Sistema.Valore(SisVolumeAmbiente), Variant::Integer16(50));
    EXPECT_EQ(p.Sistema.Valore(SisAssorbimentoAmbiente), Variant::Double(0.7));
    EXPECT_EQ(p.Sistema.Valore(SisAssorbimentoPavimento), Variant::Double(0.4));
    EXPECT_EQ(p.Aperto, RecordFalse);
    for (int w = 0; w < 3; ++w) {
        SCOPED_TRACE(w);
        const DatiAltoparlante& d = p.Altoparlante(w);
        // The type runs against the way number: way 0 gets type 2 and LS142, way 2 gets type 0 and
        // LS140.
        EXPECT_EQ(d.Parametro(ParTipo).ToInteger(), 2 - w);
        EXPECT_EQ(d.Parametro(ParNome), Variant::Text(QStringLiteral("LS%1").arg(142 - w)));
        EXPECT_EQ(d.Polarita, "+");
        EXPECT_TRUE(d.Definito && d.CurveDisponibili && d.RispostaPresente && d.ImpedenzaPresente);
        EXPECT_TRUE(p.Via(w).Attiva && p.Via(w).FiltroUsato);
        EXPECT_FALSE(m.engine.FileCurves.at(w).held);
        // The ideal driver: flat 90 dB, 6 ohm above its resonance.
        EXPECT_NEAR(m.state.CurveAltoparlanti(w).Valore(0)(250), 90, 0.5);
        EXPECT_NEAR(m.state.CurveAltoparlanti(w).Valore(2)(250), 6, 0.1);
    }
}

TEST(NewProject, KeepsASettingThatIsSetAndTheDefinedDrivers)
{
    TestEngine m;
    m.state.Environment(33) = Variant::Integer16(80);
    Progetto& p = m.P();
    for (int w = 0; w < 3; ++w) {
        DefineDriver(p, w, 4);
        p.Via(w).Parametro(ViaTipoFiltro) = Variant::Integer16(FilterBandPass);
        p.Via(w).Z(1) = {CellInductor, 1.5f};
    }
    // One copy serves for all three ways, because DefineDriver gave them the same data.
    const DatiAltoparlante before = p.Altoparlante(1);
    NuovoProgetto(m.engine);
    EXPECT_EQ(p.Sistema.Valore(SisVolumeAmbiente), Variant::Integer16(80));
    // The expected cells come from AzzeraCelle itself, so the test does not depend on what a
    // cleared cell holds.
    Progetto cleared;
    for (int16_t w = 0; w < 3; ++w)
        AzzeraCelle(cleared, w);
    for (int w = 0; w < 3; ++w) {
        SCOPED_TRACE(w);
        EXPECT_EQ(p.Altoparlante(w).Parametro, before.Parametro);
        EXPECT_EQ(p.Altoparlante(w).Polarita, "-");
        EXPECT_EQ(p.Via(w).Z, cleared.Via(w).Z);
        EXPECT_EQ(p.Via(w).Parametro(ViaAmpiezzaPicco).ToDouble(), 1.5);
        // A new project empties the filter's cells but keeps the chosen filter type.
        EXPECT_EQ(p.Via(w).Parametro(ViaTipoFiltro).ToInteger(), FilterBandPass);
    }
}

TEST(DriverCheck, MarksTheDriverAndLabelsItsWindow)
{
    // A driver without a resistance, empty or zero, is undefined and switches its way off. A valid
    // one is defined but never switches a way on. Its label is the text for its type, LS141 for
    // type 1, and not its name "Mine"; with no project open the label is left as it was.
    const struct
    {
        const char* name;
        Variant re;
        bool open, active;
        QString label;
        bool defined, activeAfter;
    } cases[] = {
        {"Re empty", Variant(), true, true, "Re = 0!", false, false},
        {"Re 0", Variant::Integer16(0), true, true, "Re = 0!", false, false},
        {"valid, open project", Variant::Double(6.2), true, true, "LS141", true, true},
        {"valid, inactive way stays inactive", Variant::Double(6.2), true, false, "LS141", true, false},
        {"valid, no open project: label left", Variant::Double(6.2), false, true, "old", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine m;
        Progetto& p = m.P();
        p.Aperto = RecordBoolean(c.open);
        DefineDriver(p, 1, 0);
        p.Altoparlante(1).Parametro(ParRe) = c.re;
        // Starts at the opposite of the expected value, so the check passes only if the flag is
        // really written.
        p.Altoparlante(1).Definito = RecordBoolean(!c.defined);
        p.Via(1).Attiva = RecordBoolean(c.active);
        // Set to false beforehand, since the call must set it to true in every case, even for an
        // undefined driver.
        p.Via(1).FiltroUsato = RecordFalse;
        m.filters.types[1] = "old";
        VerificaAltoparlante(m.engine, 1);
        EXPECT_EQ(m.filters.types[1], c.label);
        EXPECT_EQ(p.Altoparlante(1).Definito, RecordBoolean(c.defined));
        EXPECT_EQ(p.Via(1).Attiva, RecordBoolean(c.activeAfter));
        EXPECT_EQ(p.Via(1).FiltroUsato, RecordTrue);
    }
}

TEST(IdealDriver, WooferParameters)
{
    TestEngine m;
    AltoparlanteIdeale(m.engine, 2);
    const VariantArray& params = m.P().Altoparlante(2).Parametro;
    EXPECT_EQ(params(ParTipo), Variant::Integer16(0));
    EXPECT_EQ(params(ParNome), Variant::Text("LS140"));
    EXPECT_EQ(params(ParInizioPendenza).ToDouble(), 200);
    // This is 0.4 times the 999999 held by ParFa.
    EXPECT_DOUBLE_EQ(params(ParFaRidotta).ToDouble(), 399999.6);
    EXPECT_EQ(params(ParQts), Variant::Double(0.8));
    EXPECT_EQ(params(ParFa), Variant::Integer32(999999));
}

TEST(UndoRestore, ResynthesisesCurvesFromParametersKeepsCurvesFromAFileAndLeavesTheWindows)
{
    TestEngine m;
    NuovoProgetto(m.engine);
    for (int i = 0; i < GridPointCount; ++i)
        m.state.CurveAltoparlanti(1).Valore(0)(i) = 77; // a measured curve read from the project
    // The held entry pairs the curve with the parameters of this moment, taken before the edit, so
    // they agree with those in the snapshot.
    m.engine.FileCurves.at(1) = {true, CurveMakingParametersOf(m.P().Altoparlante(1)), m.state.CurveAltoparlanti(1)};
    SetUndoSnapshot(m.state, m.P());
    const CurveVia synthesised = m.state.CurveAltoparlanti(0);
    const CurveVia measured = m.state.CurveAltoparlanti(1);

    // An edit of both drivers; the editor synthesises driver 0 again.
    for (int w : {0, 1})
        m.P().Altoparlante(w).Parametro(ParRe) = Variant::Integer16(12);
    SintetizzaCurve(m.state, m.hidden, 0);
    // Without a real change here, the later comparison with the first curve would prove nothing.
    ASSERT_NE(m.state.CurveAltoparlanti(0), synthesised);

    // Counts taken before the restore, so that window updates made earlier by the new project do
    // not matter.
    const std::size_t reloads = m.filters.indices.size();
    const std::size_t positionsShown = m.results.listeningPositions.size();
    RipristinaProgetto(m.engine, m.state.CopiaProgetto);
    EXPECT_EQ(m.P(), m.state.CopiaProgetto);
    // The snapshot holds no curves, so driver 0 gets its old curve back only by synthesis from the
    // restored parameters.
    EXPECT_EQ(m.state.CurveAltoparlanti(0), synthesised);
    EXPECT_EQ(m.state.CurveAltoparlanti(1), measured);
    // The model alone: the windows are the undo command's to refresh.
    EXPECT_EQ(m.filters.indices.size(), reloads);
    EXPECT_EQ(m.results.listeningPositions.size(), positionsShown);
}

TEST(WayCommitEnd, SwitchesOnlyTheWaysLevelAndImpedanceCurvesAndSnapshotsTheProject)
{
    for (int16_t way = 0; way < WayCount; ++way) {
        for (const bool active : {false, true}) {
            SCOPED_TRACE(testing::Message() << "way " << way << (active ? " on" : " off"));
            TestEngine m;
            NuovoProgetto(m.engine);
            SetUndoSnapshot(m.state, m.P());
            m.P().Via(way).R(1).Valore = 4.7f; // an edit the snapshot does not hold yet
            for (int c = 0; c < BodeCurveStore::NumberOfCurves; ++c) {
                // All curves start opposite to the requested state, so those that were switched
                // stand out and a switch too many is seen as well.
                m.response.SetCurveEnabled(c, !active);
                m.impedance.SetCurveEnabled(c, !active);
            }

            SwitchWayCurvesAndTakeSnapshot(m.engine, way, active);

            for (int c = 0; c < BodeCurveStore::NumberOfCurves; ++c) {
                // The response graph may change only this way's level curve, the impedance graph
                // only its modulus curve.
                EXPECT_EQ(m.response.CurveEnabled(c), c == CurvaGrafico::Level(way) ? active : !active) << c;
                EXPECT_EQ(m.impedance.CurveEnabled(c), c == CurvaGrafico::ImpedanceModulus(way) ? active : !active)
                    << c;
            }
            // Equality needs the 4.7 edit in the snapshot, so it must have been taken again during
            // the call.
            EXPECT_EQ(m.state.CopiaProgetto, m.P());
        }
    }
}
