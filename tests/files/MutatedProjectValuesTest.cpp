/*
 * Puts extreme values into a copy of the new project's record, one mutation at a time, and checks
 * that opening and recomputing it leave the points of the result curves finite. MutatedProject
 * does the whole run in its constructor, so the first test only has to inspect its curve stores
 * and its reporter afterwards. The record is mutated before it enters the state, and the room
 * curves are made visible before the project is prepared and recomputed. The last test calls the
 * impedance routine directly with zero values.
 */
#include "NewProjectDefaults.h"
#include "engine/CurvaGrafico.h"
#include "engine/DriverCurves.h"
#include "engine/FilterResponse.h"
#include "engine/PrepareOpenedProject.h"
#include "engine/Recompute.h"
#include "files/EnvironmentFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A value a reader takes from a file that reads cleanly, put into the new project.
struct Mutation
{
    const char* name;
    std::function<void(Progetto&)> apply;
};

// Many of the values lie beyond a number type's range: 2^31 is one more than the largest 32-bit
// signed integer, 40000 and 65536 exceed the 16-bit limit of 32767, and "1e999" is past the
// largest double, about 1.8e308. The "nothing" entry is the control, which the test finds by that
// name.
const Mutation kMutations[] = {
    {"nothing", [](Progetto&) {}},
    {"horizontal angle 2^31",
     [](Progetto& p) { p.Sistema.Valore(SisAngoloOrizzontale) = Variant::Double(2147483648.0); }},
    {"horizontal angle 65536", [](Progetto& p) { p.Sistema.Valore(SisAngoloOrizzontale) = Variant::Integer32(65536); }},
    {"horizontal angle 40000", [](Progetto& p) { p.Sistema.Valore(SisAngoloOrizzontale) = Variant::Integer32(40000); }},
    {"listening distance -1e30", [](Progetto& p) { p.Altoparlante(0).Geometria(GeoDistanza) = -1e30f; }},
    {"depth offset 1e20", [](Progetto& p) { p.Altoparlante(2).Geometria(GeoOffsetProfondita) = 1e20f; }},
    {"vertical offset 2^31", [](Progetto& p) { p.Altoparlante(1).Geometria(GeoOffsetVerticale) = 2147483648.0f; }},
    {"tweeter height infinity text", [](Progetto& p) { p.Sistema.Valore(SisAltezzaTweeter) = Variant::Text("1e999"); }},
    {"diameter NaN", [](Progetto& p) { p.Altoparlante(0).Parametro(ParD) = Variant::Double(kNaN); }},
    {"diameter infinity text", [](Progetto& p) { p.Altoparlante(2).Parametro(ParD) = Variant::Text("1e999"); }},
    {"sensitivity minus infinity",
     [](Progetto& p) { p.Altoparlante(1).Parametro(ParSpl) = Variant::Double(-kInfinity); }},
    {"resonance NaN", [](Progetto& p) { p.Altoparlante(2).Parametro(ParFs) = Variant::Double(kNaN); }},
    {"floor absorption 19",
     [](Progetto& p) {
         // Both are set, so the case does not depend on the new project's own value of the flag.
         p.Sistema.Valore(SisAssorbimentoPavimento) = Variant::Integer16(19);
         p.Sistema.Valore(SisRiflessionePavimento) = Variant::Boolean(true);
     }},
    {"floor absorption 400",
     [](Progetto& p) {
         p.Sistema.Valore(SisAssorbimentoPavimento) = Variant::Integer16(400);
         p.Sistema.Valore(SisRiflessionePavimento) = Variant::Boolean(true);
     }},
    {"room volume infinity", [](Progetto& p) { p.Sistema.Valore(SisVolumeAmbiente) = Variant::Double(kInfinity); }},
    {"Re 0 and Le 0",
     [](Progetto& p) {
         p.Altoparlante(1).Parametro(ParRe) = Variant::Integer16(0);
         p.Altoparlante(1).Parametro(ParLe) = Variant::Integer16(0);
     }},
    {"Re tiny and Le 0",
     [](Progetto& p) {
         // Not zero, so a test for exact zero does not catch it, yet so small that a float can
         // hold it only as its smallest step, about 1.4e-45.
         p.Altoparlante(1).Parametro(ParRe) = Variant::Double(1e-45);
         p.Altoparlante(1).Parametro(ParLe) = Variant::Integer16(0);
     }},
    {"driver type 2^31", [](Progetto& p) { p.Altoparlante(0).Parametro(ParTipo) = Variant::Double(2147483648.0); }},
    {"filter order 2^31", [](Progetto& p) { p.Via(2).Parametro(ViaOrdine) = Variant::Double(2147483648.0); }},
    {"filter type NaN", [](Progetto& p) { p.Via(1).Parametro(ViaTipoFiltro) = Variant::Double(kNaN); }},
    {"reference frequency infinity",
     [](Progetto& p) { p.Generale(GenFrequenzaRiferimento) = Variant::Double(kInfinity); }},
};

// Opens the mutated new project as a read QMT file is opened and recomputes every curve, the
// room field included.
struct MutatedProject : TestEngine
{
    explicit MutatedProject(const Mutation& mutation)
    {
        engine.Yield = [] {};
        state.Environment = EnvironmentDefaults();
        state.FormatoQMT = true;
        // A copy, so that a mutation reaches neither the shared static record nor the next case.
        Progetto p = NewProjectDefaults();
        // No way claims curves of its own, in step with the empty DriverCurveSet given to
        // PrepareOpenedProject below. This comes before the mutation, which so has the last word
        // on the record.
        for (int w = 0; w < WayCount; ++w)
            p.Altoparlante(w).CurveDisponibili = RecordFalse;
        mutation.apply(p);
        state.ProgettoCorrente = p;
        DimensionaTrasferimento(state, response);
        response.SetCurveVisible(CurvaGrafico::ReverberantField, true);
        response.SetCurveVisible(CurvaGrafico::TotalInRoom, true);
        PrepareOpenedProject(engine, DriverCurveSet{});
        CalcolaCurve(engine, -1, true);
    }
};

// NaN and both infinities count. Points() is itself a valid index, so each curve has Points() + 1
// values; a count rather than a flag lets a failure show how many went bad.
int NonFinitePoints(const BodeCurveStore& store)
{
    int count = 0;
    for (int c = 0; c < BodeCurveStore::NumberOfCurves; ++c)
        for (int i = 0; i <= store.Points(); ++i)
            count += std::isfinite(store.Curves(c, i)) ? 0 : 1;
    return count;
}

// Here the curve bound is inclusive as well: a CurveCount() of 3 visits curves 0 to 3, while the
// overload above stops before NumberOfCurves.
int NonFinitePoints(const PolarCurveStore& store)
{
    int count = 0;
    for (int c = 0; c <= store.CurveCount().ToInteger(); ++c)
        for (int a = 0; a <= store.Points(); ++a)
            count += std::isfinite(store.Curves(c, a)) ? 0 : 1;
    return count;
}

TEST(MutatedProjectValues, EveryResultCurveStaysFiniteAndEachRoutineReportsOnce)
{
    for (const Mutation& mutation : kMutations) {
        SCOPED_TRACE(mutation.name);
        MutatedProject m(mutation);
        EXPECT_EQ(NonFinitePoints(m.response), 0);
        EXPECT_EQ(NonFinitePoints(m.impedance), 0);
        EXPECT_EQ(NonFinitePoints(m.fine), 0);
        EXPECT_EQ(NonFinitePoints(m.polar), 0);
        // removeDuplicates returns how many entries it took out, so 0 means that no routine
        // reported twice; a routine that reported nothing passes too. It changes the list, so the
        // failure message shows each name once.
        EXPECT_EQ(m.reporter.routines.removeDuplicates(), 0) << m.reporter.routines.join(", ").toStdString();
        // Only the control must be free of errors; the other cases may report some. The
        // std::string makes this compare characters, not pointers.
        if (std::string(mutation.name) == "nothing") {
            EXPECT_TRUE(m.reporter.errors.empty());
        }
    }
}

// With both values zero the impedance has no direction, so its angle has to be settled by rule
// rather than come out as NaN.
TEST(MutatedProjectValues, VoiceCoilWithoutResistanceOrInductanceHasPhaseZero)
{
    FakeLanguageTexts texts;
    BodeCurveStore graph{texts};
    CurvaImpedenzaAltoparlante(0, 0, 0, 0, 0, DriverTweeter, 2, 3, graph);
    for (int i = 0; i <= graph.Points(); ++i) {
        // Curves 2 and 3 are the indexes passed to the call above. NaN equals nothing, so an exact
        // comparison with zero rejects it too.
        EXPECT_EQ(graph.Curves(2, i), 0.0f);
        EXPECT_EQ(graph.Curves(3, i), 0.0f);
    }
}

} // namespace
