#include "TestEngine.h"

#include "engine/VerticalPolarDiagram.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "engine/FilterSynthesis.h"
#include "support/NgspiceRunner.h"

#include <gtest/gtest.h>

#include <array>
#include <complex>
#include <vector>

namespace {

// A new three-way project with its crossover designed: a second-order high-pass at 3500 Hz on
// the tweeter, a band-pass 350 to 3500 Hz on the midrange, a low-pass at 350 Hz on the woofer.
void TreVieProgettate(MotoreDiProva& m)
{
    NuovoProgetto(m.motore);
    Progetto& p = m.P();
    p.Via(0).Parametro(ViaTipoFiltro) = Variante::Integer16(FiltroPassaAlto);
    p.Via(1).Parametro(ViaTipoFiltro) = Variante::Integer16(FiltroPassaBanda);
    p.Via(2).Parametro(ViaTipoFiltro) = Variante::Integer16(FiltroPassaBasso);
    for (int16_t w = 0; w < 3; ++w) {
        p.Via(w).Parametro(ViaAllineamento) = Variante::Text("cpc");
        ProgettaFiltro(m.stato, m.reporter, w);
    }
    m.CatenaGeometria();
}

// The ladder of way w with its nodes and elements renamed for way w, its output at "out<w>".
QString LadderOfWay(const DatiVia& via, int w)
{
    QString netlist;
    const QString tag = QString::number(w);
    for (const QString& line : LadderNetlist(via).split(u'\n', Qt::SkipEmptyParts)) {
        QStringList f = line.split(u' ');
        f[0] += QStringLiteral("_w") + tag;
        for (int n = 1; n <= 2; ++n)
            if (f[n] == QLatin1String("out"))
                f[n] = QStringLiteral("out") + tag;
            else if (f[n] != QLatin1String("in") && f[n] != QLatin1String("0"))
                f[n] += QStringLiteral("_w") + tag;
        netlist += f.join(u' ') + u'\n';
    }
    return netlist;
}

struct Istantanea
{
    std::vector<std::vector<float>> risposta, impedenza;
    std::vector<Complesso> trasferimento;
};

std::vector<float> Curva(const BodeCurveStore& g, int c)
{
    std::vector<float> v;
    for (int i = 0; i <= g.Points(); ++i)
        v.push_back(g.Curves(c, i));
    return v;
}

} // namespace

TEST(Recompute, TotalImpedanceOfADesignedThreeWayMatchesNgspice)
{
    MotoreDiProva m;
    TreVieProgettate(m);
    m.P().Sistema.Valore(SisUsaImpedenza) = Variante::Boolean(false);
    CalcolaCurve(m.motore, -1, true);
    ASSERT_TRUE(m.reporter.errors.empty()) << m.reporter.routines.join(", ").toStdString();
    ASSERT_TRUE(m.impedenza.CurveEnabled(14));

    // One source drives the three ladders, each loaded with its driver's Re. Way 0's output is the
    // "out" node the runner reads.
    QString circuit;
    for (int w = 0; w < 3; ++w) {
        circuit += LadderOfWay(m.P().Via(w), w);
        circuit += QStringLiteral("rload_w%1 out%1 0 %2\n").arg(w).arg(m.P().Altoparlante(w).Parametro(ParRe).ToDouble());
    }
    circuit.replace(QStringLiteral("out0"), QStringLiteral("out"));
    const AcSweep sweep = RunAcSweep(circuit);
    ASSERT_TRUE(sweep.error.isEmpty()) << sweep.error.toStdString();
    ASSERT_EQ(sweep.points.size(), 501u);
    for (int i = 0; i < 501; ++i) {
        const std::complex<double> z = std::polar<double>(m.impedenza.Curves(14, i),
                                                          m.impedenza.Curves(15, i) * 3.14159265358979 / 180);
        const std::complex<double> expected = sweep.points[i].inputImpedance;
        ASSERT_LE(std::abs(z - expected), 0.001 * std::abs(expected))
            << "point " << i << " at " << sweep.points[i].frequency << " Hz: " << z << " / " << expected;
    }
}

TEST(Recompute, OneWayLeavesTheOtherWaysAloneButRedoesEverythingFromAllWays)
{
    MotoreDiProva m;
    TreVieProgettate(m);
    m.risposta.SetCurveVisible(16, true);
    CalcolaCurve(m.motore, -1, false);
    auto snapshot = [&] {
        Istantanea s;
        for (int c = 0; c < 20; ++c) {
            s.risposta.push_back(Curva(m.risposta, c));
            s.impedenza.push_back(Curva(m.impedenza, c));
        }
        for (int w = 0; w < 3; ++w)
            for (int i = 0; i < PuntiFrequenza; ++i)
                s.trasferimento.push_back(m.stato.TrasferimentoFiltro(w, i));
        return s;
    };
    const Istantanea before = snapshot();

    // Every way changes in the model; only way 1 is recomputed.
    for (int w = 0; w < 3; ++w)
        m.P().Via(w).R(7).Valore = 2;
    CalcolaCurve(m.motore, 1, false);
    const Istantanea after = snapshot();
    for (int w : {0, 2}) {
        for (int c = 4 * w; c < 4 * w + 2; ++c)
            EXPECT_EQ(after.risposta[c], before.risposta[c]) << c;
        for (int c = 4 * w + 2; c < 4 * w + 4; ++c)
            EXPECT_EQ(after.impedenza[c], before.impedenza[c]) << c;
        for (int i = 0; i < PuntiFrequenza; ++i)
            ASSERT_EQ(after.trasferimento[w * PuntiFrequenza + i], before.trasferimento[w * PuntiFrequenza + i]);
    }
    EXPECT_NE(after.risposta[4], before.risposta[4]);
    EXPECT_NE(after.impedenza[6], before.impedenza[6]);
    for (int c : {12, 16, 17})
        EXPECT_NE(after.risposta[c], before.risposta[c]) << c;
    EXPECT_NE(after.impedenza[14], before.impedenza[14]);
    EXPECT_TRUE(m.reporter.errors.empty());
}

TEST(Recompute, HiddenRoomCurvesAreOfferedButNotRecomputed)
{
    MotoreDiProva m;
    TreVieProgettate(m);
    for (int c : {16, 17})
        m.risposta.SetCurves(c, 200, 7);
    CalcolaCurve(m.motore, -1, false);
    EXPECT_EQ(m.risposta.Curves(16, 200), 7);
    EXPECT_EQ(m.risposta.Curves(17, 200), 7);
    EXPECT_TRUE(m.risposta.CurveEnabled(16) && m.risposta.CurveEnabled(17));

    m.risposta.SetCurveVisible(17, true);
    CalcolaCurve(m.motore, -1, false);
    EXPECT_NE(m.risposta.Curves(16, 200), 7);
    EXPECT_NE(m.risposta.Curves(17, 200), 7);
}

TEST(Recompute, RefreshesTheGraphsOnlyOutsideAGlobalRecomputationAndAlwaysMarksTheProjectModified)
{
    struct Conteggi { int redraws = 0, cleared = 0; };
    MotoreDiProva m;
    TreVieProgettate(m);
    std::array<Conteggi, 3> bode{};
    std::array<BodeCurveStore*, 3> stores{&m.risposta, &m.impedenza, &m.fine};
    for (int g = 0; g < 3; ++g) {
        QObject::connect(stores[g], &BodeCurveStore::RedrawRequested, [&bode, g] { ++bode[g].redraws; });
        QObject::connect(stores[g], &BodeCurveStore::HistoryCleared, [&bode, g] { ++bode[g].cleared; });
    }
    int polarCleared = 0;
    QObject::connect(&m.polare, &PolarCurveStore::HistoryCleared, [&] { ++polarCleared; });
    auto expectCounts = [&](int redraws, int cleared, int turns) {
        for (const Conteggi& c : bode) {
            EXPECT_EQ(c.redraws, redraws);
            EXPECT_EQ(c.cleared, cleared);
        }
        EXPECT_EQ(polarCleared, cleared);
        EXPECT_EQ(m.turni, turns);
    };

    m.stato.RicalcoloGlobale = true;
    CalcolaCurve(m.motore, -1, true);
    EXPECT_TRUE(m.stato.ProgettoModificato);
    EXPECT_FALSE(m.stato.PolareDaAggiornare);
    expectCounts(0, 0, 0);

    m.stato.RicalcoloGlobale = false;
    m.stato.ProgettoModificato = false;
    CalcolaCurve(m.motore, -1, true);
    expectCounts(1, 1, 1);
    CalcolaCurve(m.motore, 0, false);
    expectCounts(2, 1, 2);
    EXPECT_TRUE(m.stato.ProgettoModificato);
}

TEST(Recompute, PolarDiagramAtTheReferenceFrequencyPointClampedToTheGrid)
{
    const struct { int reference; int16_t point; } cases[] = {{0, 0}, {3500, 325}, {200000, 500}, {250000, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        MotoreDiProva m;
        TreVieProgettate(m);
        m.P().Generale(GenFrequenzaRiferimento) = Variante::Integer32(c.reference);
        CalcolaCurve(m.motore, -1, false);
        std::vector<float> diagram;
        for (int a = -90; a <= 90; ++a)
            diagram.push_back(m.polare.Curves(0, a));
        DiagrammaPolareVerticale(m.motore, c.point, 1);
        for (int a = -90; a <= 90; ++a)
            ASSERT_EQ(m.polare.Curves(1, a), diagram[a + 90]) << a;
        EXPECT_TRUE(m.reporter.errors.empty());
    }
}

TEST(Recompute, ARecomputationRequestedFromInsideOneIsDroppedAndOneFromTheFinalTurnRunsWhole)
{
    MotoreDiProva m;
    TreVieProgettate(m);
    int fromLabel = 0, fromTurn = 0;
    // The reference label is written halfway through a recomputation.
    m.risultati.allRiferimento = [&] {
        if (fromLabel++ < 3)
            CalcolaCurve(m.motore, -1, false);
    };
    m.motore.Cedi = [&] {
        if (fromTurn++ == 0)
            CalcolaCurve(m.motore, -1, false);
    };
    CalcolaCurve(m.motore, -1, false);
    EXPECT_EQ(m.risultati.riferimenti.size(), 2); // the outer run and the one from its final turn
    EXPECT_EQ(fromTurn, 2);
    EXPECT_FALSE(m.motore.RicalcoloInCorso);
}

TEST(Recompute, RecomputeAllReindexesTheFilterWindowsUnderTheGlobalFlagsFirst)
{
    MotoreDiProva m;
    TreVieProgettate(m);
    m.filtri.esistenti[1] = false;
    std::vector<bool> flagsDuringReload;
    m.filtri.allIndice = [&](int) {
        flagsDuringReload.push_back(m.stato.RicalcoloGlobale && m.stato.AggiornamentoInCorso);
        CalcolaCurve(m.motore, 0, false); // a reloading window's own recomputation refreshes nothing
    };
    m.stato.AvvioInCorso = true;
    RicalcolaTutto(m.motore, true);
    EXPECT_TRUE(m.filtri.indici.empty());
    EXPECT_FALSE(m.stato.ProgettoModificato);

    m.stato.AvvioInCorso = false;
    RicalcolaTutto(m.motore, true);
    const std::vector<std::pair<int, QString>> expected{{0, "0"}, {2, "2"}};
    EXPECT_EQ(m.filtri.indici, expected);
    EXPECT_EQ(flagsDuringReload, std::vector<bool>(2, true));
    EXPECT_FALSE(m.stato.RicalcoloGlobale || m.stato.AggiornamentoInCorso);
    EXPECT_EQ(m.turni, 1); // only the final recomputation refreshed and yielded
    EXPECT_TRUE(m.stato.ProgettoModificato);
}

TEST(Recompute, AFailingRoomFieldIsReportedAsTheRecomputationWhichGoesOn)
{
    MotoreDiProva m;
    TreVieProgettate(m);
    m.risposta.SetCurveVisible(16, true);
    m.P().Sistema.Valore(SisAssorbimentoAmbiente) = Variante::Integer16(0);
    m.stato.Environment(34) = Variante::Integer16(0); // no default either: a room without absorption
    CalcolaCurve(m.motore, -1, false);
    EXPECT_EQ(m.reporter.routines, QStringList{"CalcolaCurve"});
    EXPECT_EQ(m.risultati.riferimenti.size(), 1); // the polar diagram came after it
    EXPECT_TRUE(m.stato.ProgettoModificato);
}
