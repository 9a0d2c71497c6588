#include "engine/FilterSynthesis.h"
#include "engine/LadderCells.h"
#include "engine/AppState.h"
#include "support/RecordingErrorReporter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

Variante Testo(const char* t) { return Variante::Text(QString::fromLatin1(t)); }

// The published values are rounded to 4 significant digits.
void ExpectFourDigits(const std::vector<float>& actual, const std::vector<double>& expected, const char* name)
{
    ASSERT_EQ(actual.size(), expected.size()) << name;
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
    const auto pa2 = [](Variante a) {
        return [a] { float C, L; FormulaPA2(a, 6, 3500, 350, C, L); return std::vector<float>{C, L}; };
    };
    const auto band2 = [](float fA, float fB) {
        return [fA, fB] {
            float L2, C1, L3, C4, h;
            FormulaBanda2(Testo("cpc"), 6, fA, fB, L2, C1, L3, C4, h);
            return std::vector<float>{C1, L2, L3, C4, h};
        };
    };
    const std::vector<Case> cases = {
        {"PA1", [] { float C; FormulaPA1(6, 3500, C); return std::vector<float>{C}; }, {7.579}},
        {"PB1", [] { float L; FormulaPB1(6, 350, L); return std::vector<float>{L}; }, {2.728}},
        {"PA2 apc", pa2(Testo("apc")), {3.789, 0.5457}},
        {"PA2 0 dB", pa2(Variante::Double(0)), {3.789, 0.5457}},
        {"PA2 cpc", pa2(Testo("cpc")), {5.359, 0.3858}},
        {"PA2 1.5 dB", pa2(Variante::Double(1.5)), {4.504, 0.4591}},
        {"PB2 apc", [] { float L, C; FormulaPB2(Testo("apc"), 6, 3500, 350, L, C); return std::vector<float>{L, C}; },
         {5.457, 37.89}},
        {"PA3", [] { float a, b, c; FormulaPA3(6, 3500, a, b, c); return std::vector<float>{a, b, c}; },
         {5.053, 0.2046, 15.16}},
        {"PB3", [] { float a, b, c; FormulaPB3(6, 350, a, b, c); return std::vector<float>{a, b, c}; },
         {4.093, 101.1, 1.364}},
        {"PB4 apc",
         [] { float a, b, c, d; FormulaPB4(Testo("apc"), 6, 350, a, b, c, d); return std::vector<float>{a, b, c, d}; },
         {5.145, 120.6, 2.572, 26.80}},
        {"PA4 apc",
         [] { float a, b, c, d; FormulaPA4(Testo("apc"), 6, 3500, a, b, c, d); return std::vector<float>{a, b, c, d}; },
         {4.019, 0.1715, 8.039, 0.7717}},
        {"PB4 cpc",
         [] { float a, b, c, d; FormulaPB4(Testo("cpc"), 6, 350, a, b, c, d); return std::vector<float>{a, b, c, d}; },
         {4.176, 119.5, 2.953, 29.00}},
        {"Banda1", [] { float C, L, r; FormulaBanda1(6, 350, 3500, C, L, r); return std::vector<float>{C, L, r}; },
         {68.21, 0.3032, 1.333}},
        {"Banda2 350-3500", band2(350, 3500), {38.35, 7.090, 0.5835, 2.695, 1.623}},
    };
    for (const Case& c : cases)
        ExpectFourDigits(c.run(), c.expected, c.name);

    float L2, C1, L3, C4, h;
    FormulaBanda2(Variante(), 6, 500, 3000, L2, C1, L3, C4, h);
    EXPECT_NEAR(h, 2.400, 0.001);
}

TEST(FilterSynthesis, SecondOrderDampingFollowsTheAlignment)
{
    EXPECT_DOUBLE_EQ(SmorzamentoSecondoOrdine(Testo("APC")), 2.0);
    EXPECT_DOUBLE_EQ(SmorzamentoSecondoOrdine(Testo("cpc")), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(SmorzamentoSecondoOrdine(Variante()), 2.0);
    EXPECT_NEAR(SmorzamentoSecondoOrdine(Variante::Double(3.0103)), std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(SmorzamentoSecondoOrdine(Testo("1,5")), 2 * std::pow(10.0, -1.5 / 20), 1e-6);
    EXPECT_DOUBLE_EQ(SmorzamentoSecondoOrdine(Variante::Double(-1)), 0.0);
}

class FilterDesign : public testing::Test
{
protected:
    // A two-way project whose driver on way `w` has Re = 6.
    void Way(int w, int kind, int order, float fA, float fB, Variante alignment = Testo("apc"),
             Variante peak = Variante())
    {
        auto& p = state.ProgettoCorrente;
        p.Generale(GenNumeroVie) = Variante::Integer16(2);
        p.Via(w).FiltroUsato = Vero;
        p.Via(w).Parametro(ViaTipoFiltro) = Variante::Integer16(static_cast<int16_t>(kind));
        p.Via(w).Parametro(ViaOrdine) = Variante::Integer16(static_cast<int16_t>(order));
        p.Via(w).Parametro(ViaFtPA) = Variante::Single(fA);
        p.Via(w).Parametro(ViaFtPB) = Variante::Single(fB);
        p.Via(w).Parametro(ViaAllineamento) = alignment;
        p.Via(w).Parametro(ViaAmpiezzaPicco) = peak;
        p.Altoparlante(w).Parametro(ParRe) = Variante::Integer16(6);
    }
    const DatiVia& Via(int w) const { return state.ProgettoCorrente.Via(w); }

    StatoApplicazione state;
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
    const CellaFiltro corto{CellaCorto, 0}, aperto{CellaAperta, 0};
    const std::vector<Case> cases = {
        {FiltroPassaBasso, 1, {{CellaInduttore, 2.728f}, aperto, corto, aperto}, {0, 0, 0, 0, 0, 0}, corto},
        {FiltroPassaAlto, 1, {{CellaCondensatore, 7.579f}, aperto, corto, aperto}, {0, 0, 0, 0, 0, 0}, corto},
        {FiltroPassaBanda, 1, {{CellaCondensatore, 68.21f}, aperto, {CellaInduttore, 0.3032f}, aperto},
         {0, 0, 0, 0, 0, 0}, {CellaResistore, 1.333f}},
        {FiltroPassaBasso, 2, {{CellaInduttore, 5.457f}, {CellaCondensatore, 37.89f}, corto, aperto},
         {1, 0, 1, 0, 0, 0}, corto},
        {FiltroPassaBanda, 2,
         {{CellaCondensatore, 38.35f}, {CellaInduttore, 7.090f}, {CellaInduttore, 0.5835f}, {CellaCondensatore, 2.695f}},
         {1, 0, 1, 1, 0, 1}, {CellaResistore, 1.623f}},
        {FiltroPassaAlto, 3,
         {{CellaCondensatore, 5.053f}, {CellaInduttore, 0.2046f}, {CellaCondensatore, 15.16f}, aperto},
         {1, 0, 1, 0, 0, 0}, corto},
        {FiltroPassaBasso, 4,
         {{CellaInduttore, 5.145f}, {CellaCondensatore, 120.6f}, {CellaInduttore, 2.572f}, {CellaCondensatore, 26.80f}},
         {1, 0, 1, 1, 0, 1}, corto},
    };
    for (const Case& c : cases) {
        Way(0, c.kind, c.order, c.kind == FiltroPassaBasso ? 1000 : (c.kind == FiltroPassaAlto ? 3500 : 350),
            c.kind == FiltroPassaAlto ? 1000 : (c.kind == FiltroPassaBasso ? 350 : 3500));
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
        EXPECT_EQ(Via(0).Z(6).Tipo, CellaAperta) << name;
        EXPECT_EQ(Via(0).R(7).Tipo, CellaCorto) << name;
    }
    EXPECT_TRUE(reporter.errors.empty());
}

TEST_F(FilterDesign, ChoosesTheAlignmentByItsTextThePeakAndTheNumberOfWays)
{
    // A text other than apc/cpc selects the peak amplitude; an empty peak reads as 0 dB.
    Way(0, FiltroPassaAlto, 2, 3500, 350, Testo("  Compromesso"));
    ProgettaFiltro(state, reporter, 0);
    EXPECT_NEAR(Via(0).Z(1).Valore, 3.789f, 0.002);
    Way(0, FiltroPassaAlto, 2, 3500, 350, Testo(" CPC criterion"));
    ProgettaFiltro(state, reporter, 0);
    EXPECT_NEAR(Via(0).Z(1).Valore, 5.359f, 0.003);
    Way(0, FiltroPassaAlto, 2, 3500, 350, Testo("x"), Variante::Double(1.5));
    ProgettaFiltro(state, reporter, 0);
    EXPECT_NEAR(Via(0).Z(1).Valore, 4.504f, 0.003);

    // At fourth order an empty peak is k = 1, the coefficients of "apc".
    Way(0, FiltroPassaAlto, 4, 3500, 350, Testo("x"));
    ProgettaFiltro(state, reporter, 0);
    EXPECT_NEAR(Via(0).Z(1).Valore, 4.019f, 0.003);

    // Three ways force "apc" at second order only.
    Way(0, FiltroPassaAlto, 2, 3500, 350, Testo("x"), Variante::Double(1.5));
    state.ProgettoCorrente.Generale(GenNumeroVie) = Variante::Integer16(3);
    ProgettaFiltro(state, reporter, 0);
    EXPECT_NEAR(Via(0).Z(1).Valore, 3.789f, 0.002);
    Way(2, FiltroPassaBasso, 4, 3500, 350, Testo("cpc"));
    state.ProgettoCorrente.Generale(GenNumeroVie) = Variante::Integer16(3);
    ProgettaFiltro(state, reporter, 2);
    EXPECT_NEAR(Via(2).Z(1).Valore, 4.176f, 0.003);
}

TEST_F(FilterDesign, WayWithoutFilterOrWithoutDesignEndsAsAWire)
{
    for (const auto& [used, kind, order] : std::vector<std::tuple<int16_t, int, int>>{
             {Falso, FiltroPassaBasso, 2}, {Vero, FiltroPassaBanda, 3}, {Vero, FiltroPassaBasso, 5}, {Vero, 7, 2}}) {
        Way(1, kind, order, 350, 3500);
        state.ProgettoCorrente.Via(1).FiltroUsato = used;
        state.ProgettoCorrente.Via(1).Z(2) = {CellaCondensatore, 12};
        state.ProgettoCorrente.Via(1).R(3) = {CellaResistore, 4};
        ProgettaFiltro(state, reporter, 1);
        for (int p : {1, 3, 5, 7})
            EXPECT_EQ(Via(1).R(p), (CellaFiltro{CellaCorto, 0}));
        for (int p : {1, 3, 5})
            EXPECT_EQ(Via(1).Z(p), (CellaFiltro{CellaCorto, 0}));
        for (int p : {2, 4, 6})
            EXPECT_TRUE(Via(1).R(p).Tipo == CellaAperta && Via(1).Z(p) == CellaFiltro{} && Via(1).Zb(p) == CellaFiltro{});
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
        Variante peak;
    };
    const std::vector<Case> cases = {
        {"Re 0", FiltroPassaAlto, 2, 3500, 350, 0, {}},
        {"Re negative", FiltroPassaBasso, 1, 3500, 350, -6, {}},
        {"cut-off 0", FiltroPassaBasso, 3, 3500, 0, 6, {}},
        {"cut-off negative", FiltroPassaAlto, 4, -10, 350, 6, {}},
        {"band edges equal", FiltroPassaBanda, 1, 350, 350, 6, {}},
        {"band edges reversed", FiltroPassaBanda, 1, 3500, 350, 6, {}},
        {"second-order band too narrow", FiltroPassaBanda, 2, 350, 700, 6, {}},
        {"second-order band narrower still", FiltroPassaBanda, 2, 350, 500, 6, {}},
        {"negative peak", FiltroPassaAlto, 2, 3500, 350, 6, Variante::Double(-2)},
    };
    for (const Case& c : cases) {
        StatoApplicazione fresh;
        state = fresh;
        RecordingErrorReporter local(state);
        Way(0, c.kind, c.order, c.fA, c.fB, Testo("x"), c.peak);
        state.ProgettoCorrente.Altoparlante(0).Parametro(ParRe) = Variante::Single(c.re);
        const DatiVia before = Via(0);
        ProgettaFiltro(state, local, 0);
        for (int p = 1; p <= 6; ++p) {
            EXPECT_FALSE(Via(0).Z(p).Tipo == CellaInduttore || Via(0).Z(p).Tipo == CellaCondensatore) << c.name;
            EXPECT_TRUE(std::isfinite(Via(0).Z(p).Valore) && std::isfinite(Via(0).R(p).Valore)) << c.name;
        }
        EXPECT_EQ(Via(0).Parametro, before.Parametro) << c.name;
        EXPECT_EQ(Via(0).FiltroUsato, Vero) << c.name;
        ASSERT_EQ(local.errors.size(), 1u) << c.name;
        EXPECT_EQ(local.routines.front(), QString("ProgettaFiltro"));
    }
    // A negative peak is a valid fourth-order alignment.
    Way(0, FiltroPassaAlto, 4, 3500, 350, Testo("x"), Variante::Double(-2));
    ProgettaFiltro(state, reporter, 0);
    EXPECT_EQ(Via(0).Z(4).Tipo, CellaInduttore);
    EXPECT_TRUE(reporter.errors.empty());
}

TEST(FilterCells, NormalizzaCelleDerivesKindsFromValues)
{
    Progetto p;
    DatiVia& v = p.Via(1);
    v.R(1) = {CellaCorto, 2000000};    // valid: becomes a resistor
    v.R(3) = {CellaResistore, 1000000}; // the empty marker: a short
    v.R(2) = {CellaResistore, 0};       // shunt with a reactive value beside it: short
    v.Z(2) = {CellaCondensatore, 10};
    v.R(4) = {CellaResistore, 0.005f};  // below 0.01 and nothing beside it: open
    v.Za(1) = {CellaInduttore, 0};
    v.Z(3) = {CellaInduttore, 0.009f};
    v.Zb(2) = {CellaAperta, 0};
    v.Z(6) = {CellaInduttore, 0};
    v.Zb(6) = {CellaInduttore, 0};
    NormalizzaCelle(p, 1);
    EXPECT_EQ(v.R(1).Tipo, CellaResistore);
    EXPECT_EQ(v.R(3).Tipo, CellaCorto);
    EXPECT_EQ(v.R(2).Tipo, CellaCorto);
    EXPECT_EQ(v.R(4).Tipo, CellaAperta);
    EXPECT_EQ(v.R(6).Tipo, CellaAperta);
    EXPECT_EQ(v.Za(1).Tipo, CellaAperta);
    EXPECT_EQ(v.Z(3).Tipo, CellaCorto);
    EXPECT_EQ(v.Z(2).Tipo, CellaCondensatore); // valid value keeps its kind
    EXPECT_EQ(v.Zb(2).Tipo, CellaCorto);       // R(2) is not open
    EXPECT_EQ(v.Z(6).Tipo, CellaCorto);        // Zb(6) still holds its inductor kind at this step
    EXPECT_EQ(v.Zb(6).Tipo, CellaCorto);       // Z(6) is now a short
}

TEST(FilterCells, RegolePosizioneMakesAPositionConsistent)
{
    Progetto p;
    DatiVia& v = p.Via(0);
    v.R(2) = {CellaResistore, 10};
    v.Za(2) = {CellaCorto, 0};
    RegolePosizione(p, 0, 2);
    EXPECT_EQ(v.Za(2).Tipo, CellaAperta);
    EXPECT_EQ(v.Z(2).Tipo, CellaCorto);
    EXPECT_EQ(v.Zb(2).Tipo, CellaCorto);

    v.R(4) = {CellaCorto, 3};
    v.Za(4) = {CellaInduttore, 1};
    v.Z(4) = {CellaCorto, 0};
    v.Zb(4) = {CellaResistore, 5};
    RegolePosizione(p, 0, 4);
    EXPECT_EQ(v.R(4), (CellaFiltro{CellaAperta, 3}));
    EXPECT_EQ(v.Za(4), (CellaFiltro{CellaAperta, 1}));
    EXPECT_EQ(v.Z(4).Tipo, CellaAperta);
    EXPECT_EQ(v.Zb(4), (CellaFiltro{CellaAperta, 5}));

    v.R(6) = {CellaAperta, 0};
    v.Z(6) = {CellaCondensatore, 4};
    RegolePosizione(p, 0, 6);
    EXPECT_EQ(v.R(6).Tipo, CellaCorto);
    EXPECT_EQ(v.Zb(6).Tipo, CellaCorto);

    v.R(3) = {CellaCorto, 0};
    v.Za(3) = {CellaCondensatore, 2};
    RegolePosizione(p, 0, 3);
    EXPECT_EQ(v.Za(3).Tipo, CellaAperta);

    p.Via(0).R(1) = {CellaCorto, 0};
    p.Via(0).Za(1) = {CellaInduttore, 1};
    const Progetto marked = p;
    RegolePosizione(p, 0, 0);
    RegolePosizione(p, 0, 8);
    EXPECT_EQ(p, marked);
}

} // namespace
