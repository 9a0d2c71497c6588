/*
 * Checks filter design in three layers: the formulas that turn Re, cut-offs and alignment into
 * component values, ProgettaFiltro, which writes such values into a way's cells, and the two
 * routines that make cell kinds consistent. Values are in ohm, mH and uF. The design tests fill a
 * way through the fixture's Way, apply any override after it, run the design and read the cells
 * back from the same state. Refused inputs leave one recorded error, whereas a way with no filter
 * or no matching formula becomes a wire without one.
 */
#include "engine/AppState.h"
#include "engine/FilterSynthesis.h"
#include "engine/LadderCells.h"
#include "support/RecordingErrorReporter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

Variant Text(const char* t) { return Variant::Text(QString::fromLatin1(t)); }

// The published values are rounded to 4 significant digits.
void ExpectFourDigits(const std::vector<float>& actual, const std::vector<double>& expected, const char* name)
{
    ASSERT_EQ(actual.size(), expected.size()) << name;
    // Rounding to 4 digits can shift a value by up to 5e-4 of itself (1.000 against 1.0005), so
    // 6e-4 leaves a little room for float error.
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], std::abs(expected[i]) * 6e-4) << name << " value " << i;
}

TEST(FilterSynthesis, FormulasGiveTheReferenceValues)
{
    struct Case
    {
        const char* name;
        std::function<std::vector<float>()> run;
        std::vector<double> expected;
    };
    // Only the alignment varies: C is 7.579 / d and L is 0.2728 * d, where d is the second-order
    // damping. For 1.5 dB d is 1.683, giving 4.504 uF and 0.4591 mH.
    const auto pa2 = [](Variant a) {
        return [a] {
            float C, L;
            FormulaPA2(a, 6, 3500, 350, C, L);
            return std::vector<float>{C, L};
        };
    };
    // The formula hands back L2 before C1; the list puts C1 first, in the order the parts take
    // along the ladder.
    const auto band2 = [](float fA, float fB) {
        return [fA, fB] {
            float L2, C1, L3, C4, h;
            FormulaBanda2(Text("cpc"), 6, fA, fB, L2, C1, L3, C4, h);
            return std::vector<float>{C1, L2, L3, C4, h};
        };
    };
    const std::vector<Case> cases = {
        {"PA1",
         [] {
             float C;
             FormulaPA1(6, 3500, C);
             return std::vector<float>{C};
         },
         {7.579}},
        {"PB1",
         [] {
             float L;
             FormulaPB1(6, 350, L);
             return std::vector<float>{L};
         },
         {2.728}},
        {"PA2 apc", pa2(Text("apc")), {3.789, 0.5457}},
        {"PA2 0 dB", pa2(Variant::Double(0)), {3.789, 0.5457}},
        {"PA2 cpc", pa2(Text("cpc")), {5.359, 0.3858}},
        {"PA2 1.5 dB", pa2(Variant::Double(1.5)), {4.504, 0.4591}},
        {"PB2 apc",
         [] {
             float L, C;
             FormulaPB2(Text("apc"), 6, 3500, 350, L, C);
             return std::vector<float>{L, C};
         },
         {5.457, 37.89}},
        {"PA3",
         [] {
             float a, b, c;
             FormulaPA3(6, 3500, a, b, c);
             return std::vector<float>{a, b, c};
         },
         {5.053, 0.2046, 15.16}},
        {"PB3",
         [] {
             float a, b, c;
             FormulaPB3(6, 350, a, b, c);
             return std::vector<float>{a, b, c};
         },
         {4.093, 101.1, 1.364}},
        {"PB4 apc",
         [] {
             float a, b, c, d;
             FormulaPB4(Text("apc"), 6, 350, a, b, c, d);
             return std::vector<float>{a, b, c, d};
         },
         {5.145, 120.6, 2.572, 26.80}},
        {"PA4 apc",
         [] {
             float a, b, c, d;
             FormulaPA4(Text("apc"), 6, 3500, a, b, c, d);
             return std::vector<float>{a, b, c, d};
         },
         {4.019, 0.1715, 8.039, 0.7717}},
        {"PB4 cpc",
         [] {
             float a, b, c, d;
             FormulaPB4(Text("cpc"), 6, 350, a, b, c, d);
             return std::vector<float>{a, b, c, d};
         },
         {4.176, 119.5, 2.953, 29.00}},
        {"Banda1",
         [] {
             float C, L, r;
             FormulaBanda1(6, 350, 3500, C, L, r);
             return std::vector<float>{C, L, r};
         },
         {68.21, 0.3032, 1.333}},
        {"Banda2 350-3500", band2(350, 3500), {38.35, 7.090, 0.5835, 2.695, 1.623}},
    };
    for (const Case& c : cases)
        ExpectFourDigits(c.run(), c.expected, c.name);

    float L2, C1, L3, C4, h;
    // The ratio of the band edges falls from 10 to 6 and h rises from 1.623 to 2.400. This value
    // ends up as the resistor R(5) of a second-order band-pass.
    FormulaBanda2(Variant(), 6, 500, 3000, L2, C1, L3, C4, h);
    EXPECT_NEAR(h, 2.400, 0.001);
}

TEST(FilterSynthesis, SecondOrderDampingFollowsTheAlignment)
{
    // Damping is 2 * 10^(-dB / 20): 0 dB gives 2, the same as apc, and 3.0103 dB gives 1.414, the
    // same as cpc. Letter case does not matter.
    EXPECT_DOUBLE_EQ(SecondOrderDamping(Text("APC")), 2.0);
    EXPECT_DOUBLE_EQ(SecondOrderDamping(Text("cpc")), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(SecondOrderDamping(Variant()), 2.0);
    EXPECT_NEAR(SecondOrderDamping(Variant::Double(3.0103)), std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(SecondOrderDamping(Text("1,5")), 2 * std::pow(10.0, -1.5 / 20), 1e-6);
    // A negative peak has no second-order design, and 0 marks that; ProgettaFiltro reports such an
    // input as an error.
    EXPECT_DOUBLE_EQ(SecondOrderDamping(Variant::Double(-1)), 0.0);
}

class FilterDesign : public testing::Test
{
protected:
    // A two-way project whose driver on way `w` has Re = 6.
    void Way(int w, int kind, int order, float fA, float fB, Variant alignment = Text("apc"), Variant peak = Variant())
    {
        auto& p = state.ProgettoCorrente;
        // Each call sets the project to two ways again, and three ways would change the
        // second-order alignment. A test that needs three has to set the count after calling Way.
        p.Generale(GenNumeroVie) = Variant::Integer16(2);
        p.Via(w).FiltroUsato = RecordTrue;
        p.Via(w).Parametro(ViaTipoFiltro) = Variant::Integer16(static_cast<int16_t>(kind));
        p.Via(w).Parametro(ViaOrdine) = Variant::Integer16(static_cast<int16_t>(order));
        p.Via(w).Parametro(ViaFtPA) = Variant::Single(fA);
        p.Via(w).Parametro(ViaFtPB) = Variant::Single(fB);
        p.Via(w).Parametro(ViaAllineamento) = alignment;
        p.Via(w).Parametro(ViaAmpiezzaPicco) = peak;
        p.Altoparlante(w).Parametro(ParRe) = Variant::Integer16(6);
    }
    const DatiVia& Via(int w) const { return state.ProgettoCorrente.Via(w); }

    AppState state;
    RecordingErrorReporter reporter{state};
};

TEST_F(FilterDesign, WritesEachDesignIntoItsCells)
{
    struct Case
    {
        int kind, order;
        std::vector<CellaFiltro> z;      // Z(1..4)
        std::vector<int32_t> shuntKinds; // kinds of R, Za, Zb at positions 2 and 4
        CellaFiltro r5;
    };
    const CellaFiltro shortCell{CellShort, 0}, open{CellOpen, 0};
    // In shuntKinds 0 is open and 1 is short. A shunt in use has R and Zb shorted and Za open,
    // which leaves Z as the only part in the path; an unused one is open throughout.
    const std::vector<Case> cases = {
        {FilterLowPass, 1, {{CellInductor, 2.728f}, open, shortCell, open}, {0, 0, 0, 0, 0, 0}, shortCell},
        {FilterHighPass, 1, {{CellCapacitor, 7.579f}, open, shortCell, open}, {0, 0, 0, 0, 0, 0}, shortCell},
        {FilterBandPass,
         1,
         {{CellCapacitor, 68.21f}, open, {CellInductor, 0.3032f}, open},
         {0, 0, 0, 0, 0, 0},
         {CellResistor, 1.333f}},
        {FilterLowPass,
         2,
         {{CellInductor, 5.457f}, {CellCapacitor, 37.89f}, shortCell, open},
         {1, 0, 1, 0, 0, 0},
         shortCell},
        {FilterBandPass,
         2,
         {{CellCapacitor, 38.35f}, {CellInductor, 7.090f}, {CellInductor, 0.5835f}, {CellCapacitor, 2.695f}},
         {1, 0, 1, 1, 0, 1},
         {CellResistor, 1.623f}},
        {FilterHighPass,
         3,
         {{CellCapacitor, 5.053f}, {CellInductor, 0.2046f}, {CellCapacitor, 15.16f}, open},
         {1, 0, 1, 0, 0, 0},
         shortCell},
        {FilterLowPass,
         4,
         {{CellInductor, 5.145f}, {CellCapacitor, 120.6f}, {CellInductor, 2.572f}, {CellCapacitor, 26.80f}},
         {1, 0, 1, 1, 0, 1},
         shortCell},
    };
    for (const Case& c : cases) {
        // The cut-off that a low-pass or high-pass does not use is set to 1000, so a design that
        // picked the wrong one would miss the expected values.
        Way(0, c.kind, c.order, c.kind == FilterLowPass ? 1000 : (c.kind == FilterHighPass ? 3500 : 350),
            c.kind == FilterHighPass ? 1000 : (c.kind == FilterLowPass ? 350 : 3500));
        // Way 0 is not cleared between cases, so a design must also remove the parts of the one
        // before: the third-order high-pass has to open Z(4), where the band-pass left a
        // capacitor.
        ProgettaFiltro(state, reporter, 0);
        const std::string name = "kind " + std::to_string(c.kind) + " order " + std::to_string(c.order);
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(Via(0).Z(p).Tipo, c.z[p - 1].Tipo) << name << " Z" << p;
            EXPECT_NEAR(Via(0).Z(p).Valore, c.z[p - 1].Valore, c.z[p - 1].Valore * 6e-4) << name << " Z" << p;
        }
        const std::vector<int32_t> shunt = {Via(0).R(2).Tipo, Via(0).Za(2).Tipo, Via(0).Zb(2).Tipo,
                                            Via(0).R(4).Tipo, Via(0).Za(4).Tipo, Via(0).Zb(4).Tipo};
        EXPECT_EQ(shunt, c.shuntKinds) << name;
        EXPECT_EQ(Via(0).R(5).Tipo, c.r5.Tipo) << name;
        EXPECT_NEAR(Via(0).R(5).Valore, c.r5.Valore, 0.001) << name;
        EXPECT_EQ(Via(0).Z(6).Tipo, CellOpen) << name;
        EXPECT_EQ(Via(0).R(7).Tipo, CellShort) << name;
    }
    EXPECT_TRUE(reporter.errors.empty());
}

TEST_F(FilterDesign, ChoosesTheAlignmentByItsTextThePeakAndTheNumberOfWays)
{
    // A text other than apc/cpc selects the peak amplitude; an empty peak reads as 0 dB.
    Way(0, FilterHighPass, 2, 3500, 350, Text("  Compromesso"));
    ProgettaFiltro(state, reporter, 0);
    EXPECT_NEAR(Via(0).Z(1).Valore, 3.789f, 0.002);
    Way(0, FilterHighPass, 2, 3500, 350, Text(" CPC criterion"));
    ProgettaFiltro(state, reporter, 0);
    EXPECT_NEAR(Via(0).Z(1).Valore, 5.359f, 0.003);
    Way(0, FilterHighPass, 2, 3500, 350, Text("x"), Variant::Double(1.5));
    ProgettaFiltro(state, reporter, 0);
    EXPECT_NEAR(Via(0).Z(1).Valore, 4.504f, 0.003);

    // At fourth order an empty peak is k = 1, the coefficients of "apc".
    Way(0, FilterHighPass, 4, 3500, 350, Text("x"));
    ProgettaFiltro(state, reporter, 0);
    EXPECT_NEAR(Via(0).Z(1).Valore, 4.019f, 0.003);

    // Three ways force "apc" at second order only.
    Way(0, FilterHighPass, 2, 3500, 350, Text("x"), Variant::Double(1.5));
    // Set after Way, which writes 2. The 1.5 dB peak would give 4.504; the forced apc gives 3.789.
    state.ProgettoCorrente.Generale(GenNumeroVie) = Variant::Integer16(3);
    ProgettaFiltro(state, reporter, 0);
    EXPECT_NEAR(Via(0).Z(1).Valore, 3.789f, 0.002);
    Way(2, FilterLowPass, 4, 3500, 350, Text("cpc"));
    state.ProgettoCorrente.Generale(GenNumeroVie) = Variant::Integer16(3);
    ProgettaFiltro(state, reporter, 2);
    // 4.176 is the cpc value; had apc been forced here too, it would be 5.145.
    EXPECT_NEAR(Via(2).Z(1).Valore, 4.176f, 0.003);
}

TEST_F(FilterDesign, WayWithoutFilterOrWithoutDesignEndsAsAWire)
{
    // The first case has its filter switched off; the others ask for a kind and order with no
    // formula. Neither counts as an error.
    for (const auto& [used, kind, order] : std::vector<std::tuple<int16_t, int, int>>{{RecordFalse, FilterLowPass, 2},
                                                                                      {RecordTrue, FilterBandPass, 3},
                                                                                      {RecordTrue, FilterLowPass, 5},
                                                                                      {RecordTrue, 7, 2}}) {
        Way(1, kind, order, 350, 3500);
        state.ProgettoCorrente.Via(1).FiltroUsato = used;
        state.ProgettoCorrente.Via(1).Z(2) = {CellCapacitor, 12};
        state.ProgettoCorrente.Via(1).R(3) = {CellResistor, 4};
        ProgettaFiltro(state, reporter, 1);
        for (int p : {1, 3, 5, 7})
            EXPECT_EQ(Via(1).R(p), (CellaFiltro{CellShort, 0}));
        for (int p : {1, 3, 5})
            EXPECT_EQ(Via(1).Z(p), (CellaFiltro{CellShort, 0}));
        // Even positions lie across the line to the load, so a wire needs them open; a short there
        // would cut the load off. For R only the kind is compared, not the value.
        for (int p : {2, 4, 6})
            EXPECT_TRUE(Via(1).R(p).Tipo == CellOpen && Via(1).Z(p) == CellaFiltro{} && Via(1).Zb(p) == CellaFiltro{});
    }
    EXPECT_TRUE(reporter.errors.empty());
}

TEST_F(FilterDesign, RefusesInputsWithoutADesignReportsOnceAndKeepsTheWay)
{
    struct Case
    {
        const char* name;
        int kind, order;
        float fA, fB, re;
        Variant peak;
    };
    // A band-pass needs fA below fB, and at second order a wide enough gap as well: 350-700, a
    // ratio of 2, is refused, while 350-3500 has a design. The alignment text is x throughout, so
    // the negative peak is not passed over.
    const std::vector<Case> cases = {
        {"Re 0", FilterHighPass, 2, 3500, 350, 0, {}},
        {"Re negative", FilterLowPass, 1, 3500, 350, -6, {}},
        {"cut-off 0", FilterLowPass, 3, 3500, 0, 6, {}},
        {"cut-off negative", FilterHighPass, 4, -10, 350, 6, {}},
        {"band edges equal", FilterBandPass, 1, 350, 350, 6, {}},
        {"band edges reversed", FilterBandPass, 1, 3500, 350, 6, {}},
        {"second-order band too narrow", FilterBandPass, 2, 350, 700, 6, {}},
        {"second-order band narrower still", FilterBandPass, 2, 350, 500, 6, {}},
        {"negative peak", FilterHighPass, 2, 3500, 350, 6, Variant::Double(-2)},
    };
    for (const Case& c : cases) {
        AppState fresh;
        // Assigning into state keeps the fixture's reporter and Via on the same object while
        // dropping the parts left by the case before.
        state = fresh;
        RecordingErrorReporter local(state);
        Way(0, c.kind, c.order, c.fA, c.fB, Text("x"), c.peak);
        state.ProgettoCorrente.Altoparlante(0).Parametro(ParRe) = Variant::Single(c.re);
        const DatiVia before = Via(0);
        ProgettaFiltro(state, local, 0);
        for (int p = 1; p <= 6; ++p) {
            EXPECT_FALSE(Via(0).Z(p).Tipo == CellInductor || Via(0).Z(p).Tipo == CellCapacitor) << c.name;
            EXPECT_TRUE(std::isfinite(Via(0).Z(p).Valore) && std::isfinite(Via(0).R(p).Valore)) << c.name;
        }
        EXPECT_EQ(Via(0).Parametro, before.Parametro) << c.name;
        EXPECT_EQ(Via(0).FiltroUsato, RecordTrue) << c.name;
        ASSERT_EQ(local.errors.size(), 1u) << c.name;
        EXPECT_EQ(local.routines.front(), QString("ProgettaFiltro"));
    }
    // A negative peak is a valid fourth-order alignment.
    Way(0, FilterHighPass, 4, 3500, 350, Text("x"), Variant::Double(-2));
    // The last case above failed with the same text and peak at second order, so the order alone
    // makes the difference.
    ProgettaFiltro(state, reporter, 0);
    EXPECT_EQ(Via(0).Z(4).Tipo, CellInductor);
    EXPECT_TRUE(reporter.errors.empty());
}

TEST(FilterCells, NormalizzaCelleDerivesKindsFromValues)
{
    // Several cells get kinds that clash with their values. A value below 0.01 or equal to 1000000
    // counts as empty here, and what an empty cell becomes depends on its place and its
    // neighbours.
    Progetto p;
    DatiVia& v = p.Via(1);
    v.R(1) = {CellShort, 2000000};    // valid: becomes a resistor
    v.R(3) = {CellResistor, 1000000}; // the empty marker: a short
    v.R(2) = {CellResistor, 0};       // shunt with a reactive value beside it: short
    v.Z(2) = {CellCapacitor, 10};
    v.R(4) = {CellResistor, 0.005f}; // below 0.01 and nothing beside it: open
    v.Za(1) = {CellInductor, 0};
    v.Z(3) = {CellInductor, 0.009f};
    v.Zb(2) = {CellOpen, 0};
    v.Z(6) = {CellInductor, 0};
    v.Zb(6) = {CellInductor, 0};
    NormalizzaCelle(p, 1);
    EXPECT_EQ(v.R(1).Tipo, CellResistor);
    EXPECT_EQ(v.R(3).Tipo, CellShort);
    EXPECT_EQ(v.R(2).Tipo, CellShort);
    EXPECT_EQ(v.R(4).Tipo, CellOpen);
    EXPECT_EQ(v.R(6).Tipo, CellOpen);
    // Za lies in parallel with R, so when empty it opens; a short would bypass the resistor. Z
    // lies in series, so when empty it shorts and lets the current through.
    EXPECT_EQ(v.Za(1).Tipo, CellOpen);
    EXPECT_EQ(v.Z(3).Tipo, CellShort);
    EXPECT_EQ(v.Z(2).Tipo, CellCapacitor); // valid value keeps its kind
    EXPECT_EQ(v.Zb(2).Tipo, CellShort);    // R(2) is not open
    EXPECT_EQ(v.Z(6).Tipo, CellShort);     // Zb(6) still holds its inductor kind at this step
    EXPECT_EQ(v.Zb(6).Tipo, CellShort);    // Z(6) is now a short
}

TEST(FilterCells, RegolePosizioneMakesAPositionConsistent)
{
    Progetto p;
    DatiVia& v = p.Via(0);
    // 10 ohm with a short beside it would count for nothing, so Za opens. Z and Zb start open and
    // are shorted, which completes the path through R.
    v.R(2) = {CellResistor, 10};
    v.Za(2) = {CellShort, 0};
    RegolePosizione(p, 0, 2);
    EXPECT_EQ(v.Za(2).Tipo, CellOpen);
    EXPECT_EQ(v.Z(2).Tipo, CellShort);
    EXPECT_EQ(v.Zb(2).Tipo, CellShort);

    // Judged by kind, no part is left in this shunt's path: R bypasses the inductor, and Zb of the
    // resistor kind counts as a short. It would short the line, so all four cells open, with the
    // values 3, 1 and 5 kept.
    v.R(4) = {CellShort, 3};
    v.Za(4) = {CellInductor, 1};
    v.Z(4) = {CellShort, 0};
    v.Zb(4) = {CellResistor, 5};
    RegolePosizione(p, 0, 4);
    EXPECT_EQ(v.R(4), (CellaFiltro{CellOpen, 3}));
    EXPECT_EQ(v.Za(4), (CellaFiltro{CellOpen, 1}));
    EXPECT_EQ(v.Z(4).Tipo, CellOpen);
    EXPECT_EQ(v.Zb(4), (CellaFiltro{CellOpen, 5}));

    v.R(6) = {CellOpen, 0};
    v.Z(6) = {CellCapacitor, 4};
    RegolePosizione(p, 0, 6);
    EXPECT_EQ(v.R(6).Tipo, CellShort);
    EXPECT_EQ(v.Zb(6).Tipo, CellShort);

    v.R(3) = {CellShort, 0};
    v.Za(3) = {CellCapacitor, 2};
    RegolePosizione(p, 0, 3);
    EXPECT_EQ(v.Za(3).Tipo, CellOpen);

    p.Via(0).R(1) = {CellShort, 0};
    p.Via(0).Za(1) = {CellInductor, 1};
    // Positions run from 1 to 7, so 0 and 8 must be ignored. The snapshot holds an inconsistent
    // position 1, a short R beside an inductor, so a call that strayed there would show.
    const Progetto marked = p;
    RegolePosizione(p, 0, 0);
    RegolePosizione(p, 0, 8);
    EXPECT_EQ(p, marked);
}

} // namespace
