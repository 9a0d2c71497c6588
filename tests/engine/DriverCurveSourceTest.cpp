#include "engine/DriverCurveSource.h"
#include "engine/DriverCurves.h"
#include "engine/ProjectOperations.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A new project's drivers, the tweeter's with curves a file gave it (a hump no synthesis makes).
struct DriversWithAFile : TestEngine
{
    DriversWithAFile()
    {
        NuovoProgetto(engine);
        for (int i = 0; i < GridPointCount; ++i)
            measured.Valore(0)(i) = 80.0f + static_cast<float>(i % 7);
        state.CurveAltoparlanti(0) = measured;
        engine.FileCurves.at(0) = {true, CurveMakingParametersOf(P().Altoparlante(0)), measured};
    }
    // The curves the synthesis makes of driver `way`'s parameters as they are now.
    CurveVia SynthesisedFor(int16_t way)
    {
        const CurveVia kept = state.CurveAltoparlanti(way);
        SintetizzaCurve(state, hidden, way);
        const CurveVia made = state.CurveAltoparlanti(way);
        state.CurveAltoparlanti(way) = kept;
        return made;
    }
    CurveVia measured;
};

struct ParameterEdit
{
    const char* name;
    std::function<void(DatiAltoparlante&)> edit;
    bool fileCurvesStay; // of the tweeter, whose curves came from a file
};

} // namespace

// Whatever wrote the parameters, each driver with an Re shows the curves of the parameters it
// holds: a driver synthesised from its parameters follows them, a file's curves stay while the
// driver holds the parameters the file gave with them (and come back with them).
TEST(MakeDriverCurves, GivesEachDriverTheCurvesOfTheParametersItHolds)
{
    const ParameterEdit edits[] = {
        {"no change", [](DatiAltoparlante&) {}, true},
        {"the name only", [](DatiAltoparlante& d) { d.Parametro(ParNome) = Variant::Text("Mine"); }, true},
        {"the same Re held in another kind", [](DatiAltoparlante& d) { d.Parametro(ParRe) = Variant::Single(6); },
         true},
        {"Re typed", [](DatiAltoparlante& d) { d.Parametro(ParRe) = Variant::Single(3.3f); }, false},
        {"Fs typed", [](DatiAltoparlante& d) { d.Parametro(ParFs) = Variant::Single(40); }, false},
        {"the type chosen", [](DatiAltoparlante& d) { d.Parametro(ParTipo) = Variant::Integer16(1); }, false},
    };
    for (const ParameterEdit& e : edits) {
        SCOPED_TRACE(e.name);
        DriversWithAFile m;
        for (int16_t w = 0; w < WayCount; ++w)
            e.edit(m.P().Altoparlante(w));
        MakeDriverCurves(m.engine);
        EXPECT_EQ(m.state.CurveAltoparlanti(0) == m.measured, e.fileCurvesStay);
        if (!e.fileCurvesStay) {
            EXPECT_EQ(m.state.CurveAltoparlanti(0), m.SynthesisedFor(0));
        }
        for (int16_t w : {1, 2})
            EXPECT_EQ(m.state.CurveAltoparlanti(w), m.SynthesisedFor(w)) << w;
        for (int16_t w = 0; w < WayCount; ++w)
            EXPECT_EQ(m.P().Altoparlante(w).CurveDisponibili, RecordTrue) << w;
    }
}

TEST(MakeDriverCurves, FileCurvesComeBackWithTheFilesParametersAndADriverWithoutReIsLeftAlone)
{
    DriversWithAFile m;
    const VariantArray fileParameters = m.P().Altoparlante(0).Parametro;
    m.P().Altoparlante(0).Parametro(ParRe) = Variant::Single(3.3f);
    m.P().Altoparlante(1).Parametro(ParRe) = Variant::Single(0);
    m.P().Altoparlante(1).CurveDisponibili = RecordFalse;
    const CurveVia midrange = m.state.CurveAltoparlanti(1);
    MakeDriverCurves(m.engine);
    EXPECT_EQ(m.state.CurveAltoparlanti(0), m.SynthesisedFor(0));
    EXPECT_EQ(m.state.CurveAltoparlanti(1), midrange);
    EXPECT_EQ(m.P().Altoparlante(1).CurveDisponibili, RecordFalse);

    m.P().Altoparlante(0).Parametro = fileParameters;
    MakeDriverCurves(m.engine);
    EXPECT_EQ(m.state.CurveAltoparlanti(0), m.measured);
}
