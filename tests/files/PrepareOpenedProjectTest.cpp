#include "NewProjectDefaults.h"
#include "engine/PrepareOpenedProject.h"

#include <gtest/gtest.h>

namespace {

// An engine around a just-read project, with recording windows.
struct OpenedProject : TestEngine
{
    OpenedProject()
    {
        engine.Yield = [] {};
        state.ProgettoCorrente = NewProjectDefaults();
        state.ProgettoCorrente.Aperto = RecordFalse;
        state.ProgettoCorrente.Generale(GenFrequenzaRiferimento) = Variant::Null();
        for (int w = 0; w < WayCount; ++w) {
            state.ProgettoCorrente.Altoparlante(w).CurveDisponibili = RecordFalse;
            curvesRead(w).Valore(0)(100) = 42.0f; // what the file brought
        }
        state.ProgettoCorrente.Altoparlante(1).Parametro(ParRe) = Variant(); // no midrange
        state.CurveAltoparlanti(1).Valore(0)(100) = -7.0f;                   // left from before
    }
    DriverCurveSet curvesRead;
};

TEST(PrepareOpenedProject, CompleteProjectTakesTheCurvesReadWithTheFile)
{
    OpenedProject o;
    PrepareOpenedProject(o.engine, o.curvesRead);
    const Progetto& p = o.state.ProgettoCorrente;
    EXPECT_EQ(p.Aperto, RecordTrue);
    EXPECT_EQ(p.Generale(GenFrequenzaRiferimento), Variant::Integer16(3500));
    for (int w : {0, 2}) {
        EXPECT_EQ(o.state.CurveAltoparlanti(w).Valore(0)(100), 42.0f);
        EXPECT_EQ(p.Altoparlante(w).CurveDisponibili, RecordTrue);
        EXPECT_TRUE(o.engine.FileCurves.at(w).held);
    }
    // The way without a driver: no curves taken, the store left alone, the way switched off.
    EXPECT_EQ(o.state.CurveAltoparlanti(1).Valore(0)(100), -7.0f);
    EXPECT_EQ(p.Altoparlante(1).CurveDisponibili, RecordFalse);
    EXPECT_EQ(p.Altoparlante(1).RispostaPresente, RecordFalse);
    EXPECT_EQ(p.Via(1).Attiva, RecordFalse);
    EXPECT_EQ(o.filters.types[1], QString("Re = 0!"));
    // The geometry chain ran: the woofer's path to the listening point is known.
    EXPECT_GT(p.Altoparlante(2).Geometria(GeoDistanza), 0.0f);
}

TEST(PrepareOpenedProject, QmtProjectSynthesisesMissingCurvesAndKeepsAvailableOnes)
{
    OpenedProject o;
    o.state.FormatoQMT = true;
    // Left alone by a partial import, with the curves an earlier file gave it.
    o.state.ProgettoCorrente.Altoparlante(2).CurveDisponibili = RecordTrue;
    o.state.CurveAltoparlanti(2).Valore(0)(100) = 55.0f;
    o.engine.FileCurves.at(2) = {true, CurveMakingParametersOf(o.state.ProgettoCorrente.Altoparlante(2)),
                                 o.state.CurveAltoparlanti(2)};
    o.state.ProgettoCorrente.Generale(GenFrequenzaRiferimento) = Variant::Text("0");
    PrepareOpenedProject(o.engine, o.curvesRead);
    EXPECT_NEAR(o.state.CurveAltoparlanti(0).Valore(0)(100), 90.0f, 0.5f); // the ideal driver's level
    EXPECT_FALSE(o.engine.FileCurves.at(0).held);
    EXPECT_EQ(o.state.CurveAltoparlanti(2).Valore(0)(100), 55.0f);
    EXPECT_EQ(o.state.ProgettoCorrente.Generale(GenFrequenzaRiferimento), Variant::Integer16(3500));
}

} // namespace
