/*
 * Checks the level and phase tables of each way's direct and reflected path against formulas
 * worked out here. Every run first computes the geometry, because the tables are built from its
 * distances and angles, then fills the tables over the frequency grid. The tests take distance
 * loss, floor absorption and driver directivity in turn, leaving the other settings at zero where
 * they can.
 */
#include "PistonReference.h"
#include "engine/ListeningGeometry.h"
#include "engine/PathLevelsAndPhases.h"
#include "engine/Progetto.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "support/FakeLanguageTexts.h"
#include "support/RecordingErrorReporter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Tweeter and listening point at 100 cm, 2 m apart; the mid driver 20 cm below the tweeter.
struct PathLevelsFixture : ::testing::Test
{
    PathLevelsFixture()
    {
        p.Sistema.Valore(SisAltezzaTweeter) = Variant::Integer16(100);
        p.Sistema.Valore(SisAltezzaAscolto) = Variant::Integer16(100);
        p.Altoparlante(0).Geometria(GeoDistanza) = 200;
        p.Altoparlante(1).Geometria(GeoOffsetVerticale) = 20;
    }
    // Can be repeated after a change to the project; the tables are then overwritten, so a test
    // that compares two runs must copy the first.
    void Run()
    {
        CalcolaGeometria(p);
        RoutineErrors errors(state, reporter, QStringLiteral("CalcolaAttenuazioniESfasamenti"));
        CalcolaAttenuazioniESfasamenti(p, responseGraph, tables, errors);
    }
    Progetto p;
    AppState state;
    // Members are built in the order declared, so state and texts must stay above the members that
    // refer to them.
    RecordingErrorReporter reporter{state};
    FakeLanguageTexts texts;
    BodeCurveStore responseGraph{texts};
    PathLevelsAndPhases tables;
};

const double kMidDirect = std::sqrt(2.0 * 2.0 + 0.2 * 0.2);
// In metres: the image lies 0.8 + 1.0 = 1.8 m away in height.
const double kMidReflected = std::sqrt(2.0 * 2.0 + 1.8 * 1.8);

} // namespace

using PathLevelsAndPhasesTest = PathLevelsFixture;

TEST_F(PathLevelsAndPhasesTest, DistanceLossAndPathLagAgainstTheTweeter)
{
    Run(); // diameters 0: no directivity, whose phase is -180 per plane
    ASSERT_EQ(tables.LastPoint, 500);
    for (int j : {0, 100, 300, 400, 500}) {
        const double f = responseGraph.Frequency(j);
        // Level is relative to 1 m, so 2 m lose 6.02 dB.
        EXPECT_NEAR(tables.AttenuazioneDiretta(0, j), -20 * std::log10(2.0), 1e-4);
        EXPECT_EQ(tables.SfasamentoDiretto(0, j), -360.0f);
        EXPECT_NEAR(tables.AttenuazioneDiretta(1, j), -20 * std::log10(kMidDirect), 1e-4);
        // At point 300, 2 kHz, the extra 0.009975 m lags by 20.9 degrees, stored near -381. The
        // tolerance of one degree allows for rounding to whole degrees.
        EXPECT_NEAR(tables.SfasamentoDiretto(1, j), PathPhase(f, kMidDirect - 2.0) - 360, 1.0) << j;
        // No floor absorption: no floor loss.
        EXPECT_NEAR(tables.AttenuazioneRiflessa(1, j), -20 * std::log10(kMidReflected), 1e-4);
        // The reflected path term is stored negated.
        EXPECT_NEAR(tables.SfasamentoRiflesso(1, j), -PathPhase(f, kMidReflected - 2.0) - 360, 1.0) << j;
    }
}

TEST_F(PathLevelsAndPhasesTest, FloorLossRisesWithFrequencyFromTwentyHertz)
{
    Run();
    const PathLevelsAndPhases hardFloor = tables;
    p.Sistema.Valore(SisAssorbimentoPavimento) = Variant::Double(0.5);
    Run();
    struct Case
    {
        int point;
        double loss;
    };
    // With absorption 0.5 the loss is 0.5 * 20 * log10(f / 20): 2 kHz is two decades up, so 20 dB.
    // Below 20 Hz it turns negative and raises the level.
    const Case cases[] = {{0, -10.0}, {100, 0.0}, {300, 20.0}, {500, 40.0}}; // 2 Hz, 20 Hz, 2 kHz, 200 kHz
    for (const Case& c : cases)
        for (int w = 0; w <= 2; ++w) {
            EXPECT_NEAR(hardFloor.AttenuazioneRiflessa(w, c.point) - tables.AttenuazioneRiflessa(w, c.point), c.loss,
                        1e-3);
            EXPECT_EQ(hardFloor.AttenuazioneDiretta(w, c.point), tables.AttenuazioneDiretta(w, c.point));
        }
}

TEST_F(PathLevelsAndPhasesTest, DirectivityAtThePathAngles)
{
    p.Sistema.Valore(SisAngoloOrizzontale) = Variant::Integer16(15);
    // The project holds 200 where the formula takes 0.2 m.
    p.Altoparlante(1).Parametro(ParD) = Variant::Integer16(200);
    Run();
    const double f = 2000; // grid point 300
    // The mid driver sees the listening point at +5.7 degrees and its floor image at -42.0.
    EXPECT_NEAR(tables.AttenuazioneDiretta(1, 300),
                -20 * std::log10(kMidDirect) + PistonLevel(0.2, f, 6) + PistonLevel(0.2, f, 15), 1e-3);
    EXPECT_NEAR(tables.AttenuazioneRiflessa(1, 300),
                -20 * std::log10(kMidReflected) + PistonLevel(0.2, f, 42) + PistonLevel(0.2, f, 15), 1e-3);
}
