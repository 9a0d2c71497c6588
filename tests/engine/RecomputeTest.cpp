/*
 * Runs whole recomputations, CalcolaCurve and RicalcolaTutto, on a designed three-way project and
 * checks what they write, what they leave alone and what they announce. Each test builds its own
 * engine, calls ThreeDesignedWays, changes model values or state flags, recomputes, then reads the
 * curve stores, the transfer table or the recorded window calls. Way w owns curves 4w and 4w+1 of
 * the response store and 4w+2 and 4w+3 of the impedance store, while indices 12 to 17 hold results
 * of the whole system.
 */
#include "engine/FilterSynthesis.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "engine/VerticalPolarDiagram.h"
#include "support/NgspiceRunner.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <complex>
#include <vector>

namespace {

// A new three-way project with its crossover designed: a second-order high-pass at 3500 Hz on
// the tweeter, a band-pass 350 to 3500 Hz on the midrange, a low-pass at 350 Hz on the woofer.
void ThreeDesignedWays(TestEngine& m)
{
    NuovoProgetto(m.engine);
    Progetto& p = m.P();
    p.Via(0).Parametro(ViaTipoFiltro) = Variant::Integer16(FilterHighPass);
    p.Via(1).Parametro(ViaTipoFiltro) = Variant::Integer16(FilterBandPass);
    p.Via(2).Parametro(ViaTipoFiltro) = Variant::Integer16(FilterLowPass);
    for (int16_t w = 0; w < 3; ++w) {
        p.Via(w).Parametro(ViaAllineamento) = Variant::Text("cpc");
        ProgettaFiltro(m.state, m.reporter, w);
    }
    // The recomputation reads path tables and directions, so they have to be built before a test
    // calls it.
    m.GeometryChain();
}

// The ladder of way w with its nodes and elements renamed for way w, its output at "out<w>".
QString LadderOfWay(const DatiVia& via, int w)
{
    QString netlist;
    const QString tag = QString::number(w);
    // Skipping empty parts matters: the loop below reads fields 1 and 2, which a blank line would
    // not have.
    for (const QString& line : LadderNetlist(via).split(u'\n', Qt::SkipEmptyParts)) {
        QStringList f = line.split(u' ');
        f[0] += QStringLiteral("_w") + tag;
        // "in" and "0" keep their names, which puts the three ladders in parallel on one source.
        // For way 1, "out" becomes "out1" and an inner node "3" becomes "3_w1".
        for (int n = 1; n <= 2; ++n)
            if (f[n] == QLatin1String("out"))
                f[n] = QStringLiteral("out") + tag;
            else if (f[n] != QLatin1String("in") && f[n] != QLatin1String("0"))
                f[n] += QStringLiteral("_w") + tag;
        netlist += f.join(u' ') + u'\n';
    }
    return netlist;
}

struct Snapshot
{
    std::vector<std::vector<float>> response, impedance;
    std::vector<Complesso> transfer;
};

std::vector<float> Curva(const BodeCurveStore& g, int c)
{
    std::vector<float> v;
    // Points() is the last index, not a count, so the bound is inclusive.
    for (int i = 0; i <= g.Points(); ++i)
        v.push_back(g.Curves(c, i));
    return v;
}

} // namespace

TEST(Recompute, TotalImpedanceOfADesignedThreeWayMatchesNgspice)
{
    TestEngine m;
    ThreeDesignedWays(m);
    // The circuit below loads each ladder with a plain resistor Re, so the engine must not use
    // impedance curves here.
    m.P().Sistema.Valore(SisUsaImpedenza) = Variant::Boolean(false);
    CalcolaCurve(m.engine, -1, true);
    ASSERT_TRUE(m.reporter.errors.empty()) << m.reporter.routines.join(", ").toStdString();
    ASSERT_TRUE(m.impedance.CurveEnabled(14));

    // One source drives the three ladders, each loaded with its driver's Re. Way 0's output is the
    // "out" node the runner reads.
    QString circuit;
    for (int w = 0; w < 3; ++w) {
        circuit += LadderOfWay(m.P().Via(w), w);
        circuit
            += QStringLiteral("rload_w%1 out%1 0 %2\n").arg(w).arg(m.P().Altoparlante(w).Parametro(ParRe).ToDouble());
    }
    // Renaming the finished text keeps ladder and load of way 0 on the same node: "rload_w0 out0
    // 0" becomes "rload_w0 out 0".
    circuit.replace(QStringLiteral("out0"), QStringLiteral("out"));
    const AcSweep sweep = RunAcSweep(circuit);
    ASSERT_TRUE(sweep.error.isEmpty()) << sweep.error.toStdString();
    ASSERT_EQ(sweep.points.size(), 501u);
    for (int i = 0; i < 501; ++i) {
        // Curve 14 is the modulus and curve 15 the phase in degrees, which std::polar needs in
        // radians.
        const std::complex<double> z = std::polar<double>(m.impedance.Curves(14, i),
                                                          m.impedance.Curves(15, i) * 3.14159265358979 / 180);
        const std::complex<double> expected = sweep.points[i].inputImpedance;
        // The complex difference bounds modulus and phase together: for 8 ohms the limit is 0.008
        // ohms.
        ASSERT_LE(std::abs(z - expected), 0.001 * std::abs(expected))
            << "point " << i << " at " << sweep.points[i].frequency << " Hz: " << z << " / " << expected;
    }
}

TEST(Recompute, OneWayLeavesTheOtherWaysAloneButRedoesEverythingFromAllWays)
{
    TestEngine m;
    ThreeDesignedWays(m);
    // Room curves are computed only when one of them is visible; without this, 16 and 17 would
    // stay equal in the checks below.
    m.response.SetCurveVisible(16, true);
    CalcolaCurve(m.engine, -1, false);
    auto snapshot = [&] {
        Snapshot s;
        for (int c = 0; c < 20; ++c) {
            s.response.push_back(Curva(m.response, c));
            s.impedance.push_back(Curva(m.impedance, c));
        }
        for (int w = 0; w < 3; ++w)
            for (int i = 0; i < GridPointCount; ++i)
                s.transfer.push_back(m.state.TrasferimentoFiltro(w, i));
        return s;
    };
    const Snapshot before = snapshot();

    // Every way changes in the model; only way 1 is recomputed.
    for (int w = 0; w < 3; ++w)
        m.P().Via(w).R(7).Valore = 2;
    CalcolaCurve(m.engine, 1, false);
    const Snapshot after = snapshot();
    // For way 2 these are response curves 8 and 9 and impedance curves 10 and 11. They must still
    // show the state before the model changed.
    for (int w : {0, 2}) {
        for (int c = 4 * w; c < 4 * w + 2; ++c)
            EXPECT_EQ(after.response[c], before.response[c]) << c;
        for (int c = 4 * w + 2; c < 4 * w + 4; ++c)
            EXPECT_EQ(after.impedance[c], before.impedance[c]) << c;
        // The snapshot appends way after way, so point i of way w sits at w * GridPointCount + i.
        for (int i = 0; i < GridPointCount; ++i)
            ASSERT_EQ(after.transfer[w * GridPointCount + i], before.transfer[w * GridPointCount + i]);
    }
    EXPECT_NE(after.response[4], before.response[4]);
    EXPECT_NE(after.impedance[6], before.impedance[6]);
    for (int c : {12, 16, 17})
        EXPECT_NE(after.response[c], before.response[c]) << c;
    EXPECT_NE(after.impedance[14], before.impedance[14]);
    EXPECT_TRUE(m.reporter.errors.empty());
}

TEST(Recompute, HiddenRoomCurvesAreOfferedButNotRecomputed)
{
    TestEngine m;
    ThreeDesignedWays(m);
    // The 7 is a marker: it survives at point 200 only if the curve is not rewritten.
    for (int c : {16, 17})
        m.response.SetCurves(c, 200, 7);
    CalcolaCurve(m.engine, -1, false);
    EXPECT_EQ(m.response.Curves(16, 200), 7);
    EXPECT_EQ(m.response.Curves(17, 200), 7);
    EXPECT_TRUE(m.response.CurveEnabled(16) && m.response.CurveEnabled(17));

    // Showing either room curve is enough to have both computed.
    m.response.SetCurveVisible(17, true);
    CalcolaCurve(m.engine, -1, false);
    EXPECT_NE(m.response.Curves(16, 200), 7);
    EXPECT_NE(m.response.Curves(17, 200), 7);
}

TEST(Recompute, RefreshesTheGraphsOnlyOutsideAGlobalRecomputationAndAlwaysMarksTheProjectModified)
{
    struct Counts
    {
        int redraws = 0, cleared = 0;
    };
    TestEngine m;
    ThreeDesignedWays(m);
    std::array<Counts, 3> bode{};
    std::array<BodeCurveStore*, 3> stores{&m.response, &m.impedance, &m.fine};
    for (int g = 0; g < 3; ++g) {
        // g is captured by value because the loop variable is gone when the signal arrives; the
        // counters are captured by reference.
        QObject::connect(stores[g], &BodeCurveStore::RedrawRequested, [&bode, g] { ++bode[g].redraws; });
        QObject::connect(stores[g], &BodeCurveStore::HistoryCleared, [&bode, g] { ++bode[g].cleared; });
    }
    int polarCleared = 0;
    QObject::connect(&m.polar, &PolarCurveStore::HistoryCleared, [&] { ++polarCleared; });
    // The counters are never reset, so the expected numbers are totals since the connections were
    // made.
    auto expectCounts = [&](int redraws, int cleared, int turns) {
        for (const Counts& c : bode) {
            EXPECT_EQ(c.redraws, redraws);
            EXPECT_EQ(c.cleared, cleared);
        }
        EXPECT_EQ(polarCleared, cleared);
        EXPECT_EQ(m.turns, turns);
    };

    m.state.RicalcoloGlobale = true;
    CalcolaCurve(m.engine, -1, true);
    EXPECT_TRUE(m.state.ProgettoModificato);
    EXPECT_FALSE(m.state.PolareDaAggiornare);
    expectCounts(0, 0, 0);

    m.state.RicalcoloGlobale = false;
    m.state.ProgettoModificato = false;
    CalcolaCurve(m.engine, -1, true);
    expectCounts(1, 1, 1);
    // With the last argument false the graphs are redrawn and a turn is yielded, but the history
    // stays: redraws go from 1 to 2, clearings remain 1.
    CalcolaCurve(m.engine, 0, false);
    expectCounts(2, 1, 2);
    EXPECT_TRUE(m.state.ProgettoModificato);
}

TEST(Recompute, PolarDiagramAtTheReferenceFrequencyPointClampedToTheGrid)
{
    // A reference of 0 Hz falls below the grid and takes point 0; 250000 Hz lies beyond its end
    // and takes the last point, 500, as 200000 Hz does.
    const struct
    {
        int reference;
        int16_t point;
    } cases[] = {{0, 0}, {3500, 325}, {200000, 500}, {250000, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        TestEngine m;
        ThreeDesignedWays(m);
        m.P().Generale(GenFrequenzaRiferimento) = Variant::Integer32(c.reference);
        CalcolaCurve(m.engine, -1, false);
        std::vector<float> diagram;
        for (int a = -90; a <= 90; ++a)
            diagram.push_back(m.polar.Curves(0, a));
        // The direct call writes the expected point's diagram to curve 1. Both diagrams come from
        // the same tables, so they must agree exactly.
        DiagrammaPolareVerticale(m.engine, c.point, 1);
        for (int a = -90; a <= 90; ++a)
            ASSERT_EQ(m.polar.Curves(1, a), diagram[a + 90]) << a;
        EXPECT_TRUE(m.reporter.errors.empty());
    }
}

TEST(Recompute, ARecomputationRequestedFromInsideOneIsDroppedAndOneFromTheFinalTurnRunsWhole)
{
    TestEngine m;
    ThreeDesignedWays(m);
    int fromLabel = 0, fromTurn = 0;
    // The reference label is written halfway through a recomputation.
    m.results.onReference = [&] {
        // The limit ends the recursion if nested requests were not dropped, so that the test fails
        // on its counts instead of never returning.
        if (fromLabel++ < 3)
            CalcolaCurve(m.engine, -1, false);
    };
    m.engine.Yield = [&] {
        if (fromTurn++ == 0)
            CalcolaCurve(m.engine, -1, false);
    };
    // The outer run writes label 1 and drops the nested request; its final turn starts a second
    // run, which writes label 2 and yields again. That second turn requests nothing, hence two
    // labels and two turns.
    CalcolaCurve(m.engine, -1, false);
    EXPECT_EQ(m.results.references.size(), 2); // the outer run and the one from its final turn
    EXPECT_EQ(fromTurn, 2);
    EXPECT_FALSE(m.engine.RecomputeRunning);
}

TEST(Recompute, RecomputeAllReindexesTheFilterWindowsUnderTheGlobalFlagsFirst)
{
    TestEngine m;
    ThreeDesignedWays(m);
    // Way 1 has no window, so the index texts must go to ways 0 and 2 only.
    m.filters.existing[1] = false;
    std::vector<bool> flagsDuringReload;
    m.filters.onIndex = [&](int) {
        flagsDuringReload.push_back(m.state.RicalcoloGlobale && m.state.AggiornamentoInCorso);
        CalcolaCurve(m.engine, 0, false); // a reloading window's own recomputation refreshes nothing
    };
    // During start-up RicalcolaTutto must do nothing: no window is reindexed and the project is
    // not marked modified.
    m.state.AvvioInCorso = true;
    RicalcolaTutto(m.engine, true);
    EXPECT_TRUE(m.filters.indices.empty());
    EXPECT_FALSE(m.state.ProgettoModificato);

    m.state.AvvioInCorso = false;
    RicalcolaTutto(m.engine, true);
    const std::vector<std::pair<int, QString>> expected{{0, "0"}, {2, "2"}};
    EXPECT_EQ(m.filters.indices, expected);
    EXPECT_EQ(flagsDuringReload, std::vector<bool>(2, true));
    EXPECT_FALSE(m.state.RicalcoloGlobale || m.state.AggiornamentoInCorso);
    EXPECT_EQ(m.turns, 1); // only the final recomputation refreshed and yielded
    EXPECT_TRUE(m.state.ProgettoModificato);
}

TEST(Recompute, AFailingRoomFieldIsReportedAsTheRecomputationWhichGoesOn)
{
    TestEngine m;
    ThreeDesignedWays(m);
    // Without a visible room curve the room field would not be computed and could not fail.
    m.response.SetCurveVisible(16, true);
    m.P().Sistema.Valore(SisAssorbimentoAmbiente) = Variant::Integer16(0);
    m.state.Environment(34) = Variant::Integer16(0); // no default either: a room without absorption
    CalcolaCurve(m.engine, -1, false);
    EXPECT_EQ(m.reporter.routines, QStringList{"CalcolaCurve"});
    EXPECT_EQ(m.results.references.size(), 1); // the polar diagram came after it
    EXPECT_TRUE(m.state.ProgettoModificato);
}
