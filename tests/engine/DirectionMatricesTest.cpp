#include "PistonReference.h"
#include "engine/AppState.h"
#include "engine/DirectionMatrices.h"
#include "engine/ErrorReporter.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "support/FakeLanguageTexts.h"
#include "support/RecordingErrorReporter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

struct DirectionMatricesFixture : ::testing::Test
{
    DirectionMatricesFixture() { Project().Altoparlante(0).Geometria(GeoDistanza) = 200; }
    Progetto& Project() { return state.ProgettoCorrente; }
    void Place(int w, float below, float behind)
    {
        Project().Altoparlante(w).Geometria(GeoOffsetVerticale) = below;
        Project().Altoparlante(w).Geometria(GeoOffsetProfondita) = behind;
    }

    AppState state;
    RecordingErrorReporter reporter{state};
    FakeLanguageTexts texts;
    BodeCurveStore responseGraph{texts};
    DirectionMatrices matrices;
};

// Calls back into the engine from inside an error box, as a message box's event loop may.
class ReenteringReporter : public ErrorReporter
{
public:
    void SegnalaErrore(const ComputationError&) override
    {
        ++reports;
        if (onReport)
            onReport();
    }
    int reports = 0;
    std::function<void()> onReport;
};

} // namespace

using DirectionMatricesTest = DirectionMatricesFixture;

TEST_F(DirectionMatricesTest, PolarCircleDistancesAndAngles)
{
    Place(0, 15, 5); // the tweeter's own offsets play no part: it is the centre
    Place(1, 20, 0);
    CalcolaMatricePolareVerticale(state, reporter, matrices);
    for (int a = -90; a <= 90; ++a) {
        EXPECT_EQ(matrices.DistanzaPolare(0, a), 2.0f);
        EXPECT_EQ(matrices.AngoloPolare(0, a), static_cast<float>(a));
    }
    EXPECT_NEAR(matrices.DistanzaPolare(1, 0), std::sqrt(4.04), 1e-6);
    EXPECT_NEAR(matrices.AngoloPolare(1, 0), 5.7106, 1e-4);
    // cos of the single-precision right angle is slightly negative: X is a tiny negative number.
    EXPECT_EQ(matrices.AngoloPolare(1, 90), -90.0f);
    EXPECT_EQ(matrices.AngoloPolare(1, -90), 90.0f);
    EXPECT_EQ(matrices.AngoloPolare(2, 90), -90.0f);
    EXPECT_TRUE(reporter.errors.empty());
}

TEST_F(DirectionMatricesTest, PointStraightAboveTheDriverKeepsTheAngleAndReportsOnce)
{
    float distance = -1, angle = 42, horizontal = 0;
    Place(1, 20, -200); // 2 m in front of the tweeter: the point at 2 m, 0 degrees is straight above it
    RoutineErrors errors = DistanceAndAngleErrors(state, reporter);
    CalcolaDistanzaEAngolo(Project(), 1, 2.0f, 0.0f, 30.0f, distance, angle, horizontal, errors);
    EXPECT_FLOAT_EQ(distance, 0.2f);
    EXPECT_EQ(angle, 42.0f);
    EXPECT_EQ(horizontal, 30.0f);
    ASSERT_EQ(reporter.errors.size(), 1u);
    EXPECT_EQ(reporter.errors[0].Number, 11);
    EXPECT_EQ(reporter.routines[0], QString("CalcolaDistanzaEAngolo"));

    Place(2, 20, -200);
    CalcolaMatricePolareVerticale(state, reporter, matrices);
    EXPECT_EQ(matrices.AngoloPolare(1, 0), 0.0f); // the freshly cleared table keeps its 0
    EXPECT_FALSE(std::isnan(matrices.AngoloPolare(2, 0)));
    EXPECT_EQ(reporter.errors.size(), 2u); // one more for the whole run, though two ways failed
}

TEST_F(DirectionMatricesTest, ZeroDistanceIsReadAsThirtyCentimetres)
{
    float distance = 0, angle = 0, horizontal = 0;
    RoutineErrors errors = DistanceAndAngleErrors(state, reporter);
    CalcolaDistanzaEAngolo(Project(), 1, 0.0f, 0.0f, 0.0f, distance, angle, horizontal, errors);
    EXPECT_FLOAT_EQ(distance, 0.3f);
}

TEST_F(DirectionMatricesTest, RunStartedFromAnErrorBoxDoesNothing)
{
    ReenteringReporter reentering;
    Place(1, 20, -200);
    reentering.onReport = [&] {
        CalcolaMatricePolareVerticale(state, reentering, matrices);
        CalcolaMatriceDirezioni(state, reentering, responseGraph, matrices);
    };
    CalcolaMatricePolareVerticale(state, reentering, matrices);
    EXPECT_EQ(reentering.reports, 1);
    EXPECT_NEAR(matrices.DistanzaPolare(2, 45), 2.0, 1e-6);
    EXPECT_FALSE(matrices.PolarRunning);

    reentering.reports = 0;
    Place(1, 20, -2000); // the horizontal directions pass straight above way 1
    reentering.onReport = [&] { CalcolaMatriceDirezioni(state, reentering, responseGraph, matrices); };
    CalcolaMatriceDirezioni(state, reentering, responseGraph, matrices);
    EXPECT_EQ(reentering.reports, 1);
    EXPECT_FALSE(matrices.DirectionsRunning);
    EXPECT_EQ(matrices.UltimaDirezione, 35);
}

TEST_F(DirectionMatricesTest, DirectionsWithoutDirectivityCarryDistanceAndRingWeight)
{
    CalcolaMatriceDirezioni(state, reporter, responseGraph, matrices);
    EXPECT_EQ(matrices.UltimaDirezione, 35);
    EXPECT_EQ(matrices.LastPoint, 500);
    for (int w = 0; w <= 2; ++w)
        for (int j = 0; j <= 500; j += 50)
            for (int k = 0; k <= 100; ++k) {
                if (k > 35) {
                    ASSERT_EQ(matrices.LivelloDirezioni(w, j, k), 0.0f);
                    ASSERT_EQ(matrices.FaseDirezioni(w, j, k), 0.0f);
                    continue;
                }
                // Diameter 0: no directivity. 20 m is -26.02 dB; the 88-degree ring (k 27..35)
                // carries its power weight of 4, +6.02 dB.
                ASSERT_NEAR(matrices.LivelloDirezioni(w, j, k), k >= 27 ? -20.0 : -26.0206, 1e-4) << k;
                const float f = responseGraph.Frequency(j);
                // The path phase is worked in single precision: at the top of the grid it may round
                // to the neighbouring whole degree.
                ASSERT_NEAR(matrices.FaseDirezioni(w, j, k), PathPhase(f, 20.0) - 360.0, 1.0) << j;
            }
}

TEST_F(DirectionMatricesTest, DirectionLevelFollowsThePistonInBothPlanes)
{
    Place(1, 20, 0);
    Project().Altoparlante(0).Parametro(ParD) = Variant::Integer16(200);
    Project().Altoparlante(1).Parametro(ParD) = Variant::Integer16(200);
    CalcolaMatriceDirezioni(state, reporter, responseGraph, matrices);
    // k = 13: horizontal 44, vertical 0; way 1 sees it from 20 cm below, at about +0.57 degrees.
    const double distance = std::sqrt(20.0 * 20.0 + 0.2 * 0.2);
    const double f = 2000.0; // grid point 300
    const double expected = -20.0 * std::log10(distance) + PistonLevel(0.2, f, 1) + PistonLevel(0.2, f, 44);
    EXPECT_NEAR(matrices.LivelloDirezioni(1, 300, 13), expected, 0.001);
    EXPECT_EQ(matrices.FaseDirezioni(1, 300, 13), PathPhase(f, distance) - 360.0);
    // k = 35: horizontal and vertical 88 degrees, deep in the side lobes, with the ring weight.
    const double edge = -20.0 * std::log10(20.0) + 6.0206 + 2 * PistonLevel(0.2, f, 88);
    EXPECT_NEAR(matrices.LivelloDirezioni(0, 300, 35), edge, 0.001);
}

// Tables computed again over the last run's hold what fresh tables hold: a way whose paths cannot
// be worked out reads 0, not what the run before wrote for it.
TEST_F(DirectionMatricesTest, ARunOverTheLastOneLeavesWhatAFreshRunLeaves)
{
    Place(1, 20, 0);
    Project().Altoparlante(1).Parametro(ParD) = Variant::Integer16(200);
    CalcolaMatriceDirezioni(state, reporter, responseGraph, matrices);
    ASSERT_NE(matrices.LivelloDirezioni(1, 300, 13), 0.0f);

    Place(1, std::nanf(""), 0);
    CalcolaMatriceDirezioni(state, reporter, responseGraph, matrices);
    DirectionMatrices fresh;
    CalcolaMatriceDirezioni(state, reporter, responseGraph, fresh);
    EXPECT_EQ(matrices.LivelloDirezioni(1, 300, 13), 0.0f);
    EXPECT_EQ(matrices.directionLevels, fresh.directionLevels);
    EXPECT_EQ(matrices.directionPhases, fresh.directionPhases);
    EXPECT_EQ(matrices.LastPoint, fresh.LastPoint);
}
