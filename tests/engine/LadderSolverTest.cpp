#include "LadderComparison.h"
#include "engine/AppState.h"
#include "engine/FilterSynthesis.h"
#include "engine/LadderSolver.h"
#include "support/RecordingErrorReporter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Solution
{
    float level, phase, modulus, impedancePhase;
};

Solution Solve(const DatiVia& via, float f, float loadModulus, float loadPhase = 0)
{
    Solution s{};
    RisolviRete(via, loadModulus, loadPhase, f, s.level, s.phase, s.modulus, s.impedancePhase);
    return s;
}

TEST(LadderSolver, CellImpedanceFollowsItsKind)
{
    const float w = 1000.0f;
    struct Case
    {
        CellaFiltro cell;
        Complesso z;
    };
    const std::vector<Case> cases = {
        {{CellOpen, 5}, {1e7, 0}},
        {{CellShort, 5}, {0, 0}},
        {{CellInductor, 2}, {0, 2}},
        {{CellCapacitor, 100}, {0, -10}},
        {{CellCapacitor, 0}, {0, 1e7}},
        {{CellCapacitor, -3}, {0, 1e7}},
        {{CellResistor, 8}, {0, 0}},
        {{7, 8}, {0, 0}},
        {{-1, 8}, {0, 0}},
    };
    for (const Case& c : cases) {
        const Complesso z = ImpedenzaCella(c.cell, w);
        EXPECT_DOUBLE_EQ(z.Re, c.z.Re) << "kind " << c.cell.Tipo << " value " << c.cell.Valore;
        EXPECT_NEAR(z.Im, c.z.Im, 1e-9) << "kind " << c.cell.Tipo << " value " << c.cell.Valore;
    }
}

TEST(LadderSolver, PositionCombinesItsCellsAndCountsRAsAResistanceOfAnyKind)
{
    DatiVia via = Wire();
    via.Za(1) = {CellInductor, 1}; // j1 at omega 1000
    via.R(1) = {CellShort, 1};     // still 1 ohm
    via.Z(1) = {CellInductor, 2};
    const Complesso p1 = ImpedenzaPosizione(via, 1, 1000);
    EXPECT_NEAR(p1.Re, 0.5, 1e-6);
    EXPECT_NEAR(p1.Im, 2.5, 1e-6);

    via.Za(2) = {CellCapacitor, 100}; // -j10, shorted by R(2) = 0
    via.Z(2) = {CellResistor, 9};     // a short
    via.Zb(2) = {CellInductor, 3};
    const Complesso p2 = ImpedenzaPosizione(via, 2, 1000);
    EXPECT_NEAR(p2.Re, 0, 1e-9);
    EXPECT_NEAR(p2.Im, 3, 1e-9);
}

TEST(LadderSolver, SolvesTheClosedFormLadders)
{
    // A plain wire passes everything into the load.
    for (int i : {0, 250, 500}) {
        const Solution s = Solve(Wire(), GridFrequency(i), 8);
        EXPECT_NEAR(s.level, 0, 0.001);
        EXPECT_NEAR(s.modulus, 8, 1e-4);
    }

    // A series 1 mH inductor into 8 ohm: first-order low-pass at 8000 / (2 pi) Hz.
    DatiVia lowPass = Wire();
    lowPass.Z(1) = {CellInductor, 1};
    const Solution corner = Solve(lowPass, static_cast<float>(8000 / (2 * kPi)), 8);
    EXPECT_NEAR(corner.level, -3.0103, 0.001);
    EXPECT_NEAR(corner.phase, -45, 0.01);
    EXPECT_NEAR(corner.modulus, 8 * std::sqrt(2.0), 1e-3);
    EXPECT_NEAR(corner.impedancePhase, 45, 0.01);

    // R(7) is a series resistance whatever its kind; 2 ohm before 8 ohm is -1.94 dB.
    DatiVia attenuator = Wire();
    attenuator.R(7) = {CellOpen, 2};
    const Solution a = Solve(attenuator, 1000, 8);
    EXPECT_NEAR(a.level, 20 * std::log10(0.8), 1e-4);
    EXPECT_NEAR(a.modulus, 10, 1e-4);

    // A shunt capacitor of value 0 is almost open (+j 10 Mohm), not a short.
    DatiVia zeroCapacitor = Wire();
    zeroCapacitor.R(2) = {CellShort, 0};
    zeroCapacitor.Z(2) = {CellCapacitor, 0};
    zeroCapacitor.Zb(2) = {CellShort, 0};
    EXPECT_NEAR(Solve(zeroCapacitor, 1000, 8).level, 0, 0.001);

    // A series cell of the resistor kind is a short.
    DatiVia kindFour = Wire();
    kindFour.Z(3) = {CellResistor, 47};
    EXPECT_NEAR(Solve(kindFour, 1000, 8).level, 0, 0.001);

    // The load's phase reaches the input impedance.
    const Solution reactiveLoad = Solve(Wire(), 1000, 8, -30);
    EXPECT_NEAR(reactiveLoad.impedancePhase, -30, 1e-3);
}

Ladder Synthesised(int kind, int order, float fA, float fB, Variant alignment, float re = 6)
{
    AppState state;
    RecordingErrorReporter reporter(state);
    Progetto& p = state.ProgettoCorrente;
    p.Generale(GenNumeroVie) = Variant::Integer16(2);
    p.Via(0).FiltroUsato = RecordTrue;
    p.Via(0).Parametro(ViaTipoFiltro) = Variant::Integer16(static_cast<int16_t>(kind));
    p.Via(0).Parametro(ViaOrdine) = Variant::Integer16(static_cast<int16_t>(order));
    p.Via(0).Parametro(ViaFtPA) = Variant::Single(fA);
    p.Via(0).Parametro(ViaFtPB) = Variant::Single(fB);
    if (alignment.kind() == Variant::Kind::Text)
        p.Via(0).Parametro(ViaAllineamento) = alignment;
    else
        p.Via(0).Parametro(ViaAmpiezzaPicco) = alignment;
    p.Altoparlante(0).Parametro(ParRe) = Variant::Single(re);
    ProgettaFiltro(state, reporter, 0);
    EXPECT_TRUE(reporter.errors.empty());
    const std::string name = "kind " + std::to_string(kind) + " order " + std::to_string(order) + " "
        + alignment.ToText().toStdString() + " " + std::to_string(fA) + "-" + std::to_string(fB);
    return Resistive(name, p.Via(0), re);
}

TEST(LadderSolver, MatchesNgspiceOnSynthesisedFilters)
{
    const Variant apc = Variant::Text("apc"), cpc = Variant::Text("cpc");
    const std::vector<Ladder> ladders = {
        Synthesised(FilterHighPass, 1, 3500, 350, apc),
        Synthesised(FilterLowPass, 1, 3500, 350, apc),
        Synthesised(FilterBandPass, 1, 350, 3500, apc),
        Synthesised(FilterHighPass, 2, 3500, 350, apc),
        Synthesised(FilterHighPass, 2, 3500, 350, Variant::Double(0)),
        Synthesised(FilterHighPass, 2, 3500, 350, cpc),
        Synthesised(FilterHighPass, 2, 3500, 350, Variant::Double(1.5)),
        Synthesised(FilterLowPass, 2, 3500, 350, apc),
        Synthesised(FilterBandPass, 2, 350, 3500, apc),
        Synthesised(FilterBandPass, 2, 500, 3000, cpc),
        Synthesised(FilterBandPass, 2, 300, 1000, Variant::Double(1.5)),
        Synthesised(FilterHighPass, 3, 3500, 350, apc),
        Synthesised(FilterLowPass, 3, 3500, 350, apc),
        Synthesised(FilterLowPass, 4, 3500, 350, apc),
        Synthesised(FilterHighPass, 4, 3500, 350, apc),
        Synthesised(FilterLowPass, 4, 3500, 350, cpc),
        Synthesised(FilterHighPass, 4, 2500, 350, Variant::Double(1.5), 8),
    };
    for (const Ladder& ladder : ladders)
        ExpectMatchesNgspice(ladder);
}

TEST(LadderSolver, MatchesNgspiceOnHandMadeLaddersWithDriverLoads)
{
    const DriverLoad woofer{6.2, 0.0009, 48, 0.0286, 0.000553}; // Fs about 40 Hz, Le 0.9 mH
    const DriverLoad tweeter{5.4, 0.00005, 20, 0.00026, 0.000027};

    // Low-pass with an inductor bypassed by a resistor, a notch in the first shunt, a Zobel-like
    // shunt with a capacitor in parallel with its resistor, and a final series resistor.
    DatiVia first = Wire();
    first.Za(1) = {CellInductor, 2.2f};
    first.R(1) = {CellResistor, 15};
    first.Z(1) = {CellInductor, 0.8f};
    first.R(2) = {CellResistor, 1.2f};
    first.Z(2) = {CellCapacitor, 22};
    first.Zb(2) = {CellInductor, 0.33f};
    first.Z(3) = {CellInductor, 1.5f};
    first.Za(4) = {CellCapacitor, 4.7f};
    first.R(4) = {CellResistor, 8.2f};
    first.Z(4) = {CellCapacitor, 33};
    first.Zb(4) = {CellShort, 0};
    first.R(7) = {CellResistor, 0.47f};

    // High-pass with an L-pad: series capacitors, a shunt inductor with its own series resistor
    // in Zb's place, a capacitor bypassing the series resistor of position 5, a shunt resistor, and
    // R(7) kept as a short kind with a value, which still counts.
    DatiVia second = Wire();
    second.Z(1) = {CellCapacitor, 6.8f};
    second.R(2) = {CellShort, 0};
    second.Z(2) = {CellInductor, 0.56f};
    second.Zb(2) = {CellOpen, 0}; // open: position 2 carries only 20 Mohm
    second.Z(3) = {CellCapacitor, 15};
    second.R(4) = {CellResistor, 0.9f};
    second.Z(4) = {CellInductor, 0.22f};
    second.Zb(4) = {CellCapacitor, 47};
    second.Za(5) = {CellCapacitor, 2.2f};
    second.R(5) = {CellResistor, 3.3f};
    second.Z(5) = {CellShort, 0};
    second.R(6) = {CellResistor, 12};
    second.Z(6) = {CellShort, 0};
    second.Zb(6) = {CellShort, 0};
    second.R(7) = {CellShort, 1.5f};

    ExpectMatchesNgspice({"hand-made low-pass", first, woofer.Netlist(), woofer});
    ExpectMatchesNgspice({"hand-made high-pass", second, tweeter.Netlist(), tweeter});
}

} // namespace
