/*
 * Brings the results graphs to their starting state in three stages: look, curves, and what the
 * user may edit. All of them write straight into the stores that ResultGraphs refers to and keep
 * nothing themselves. The look comes first because it resets the stores, so running it again later
 * would discard the curve set-up. Editing rights come last, after the preset files have been read.
 */
#include "results/ResultCurveSetup.h"

#include "engine/AcousticEngine.h"
#include "engine/CurvaGrafico.h"
#include "engine/Progetto.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/polar/store/PolarCurveStore.h"

#include <array>

namespace {

// Colours are written blue, green, red from the high byte down, so 0x0000CC is a red and 0xDD0000
// a blue.
constexpr GraphColour kGridColour = 0x999999;
constexpr GraphColour kFineGridColour = 0xCCCCCC;
constexpr GraphColour kRed = 0x0000CC;
constexpr GraphColour kGreen = 0x006600;
constexpr GraphColour kPurple = 0xAA00AA;
constexpr GraphColour kBrown = 0x0055AA;
constexpr GraphColour kPink = 0xAAAAFF;
// The ways' default colours (ColoreVia): green, teal, blue.
constexpr std::array<GraphColour, WayCount> kWayColours{0x006600, 0x999900, 0xDD0000};

const QString kDecibel = QStringLiteral("dB");
const QString kOhm = QStringLiteral("ohm");
const QString kDegree = QStringLiteral("deg");

// A level on the 50 dB span from 60 dB, in 1 and 5 dB steps.
void LevelCurve(BodeCurveStore& graph, int curve, GraphColour colour)
{
    // The scale is given as a start and a span, not as two ends: 60 and 50 reach 110 dB. The
    // impedance and phase helpers follow the same pattern, -180 and 360 reaching 180 degrees.
    graph.CurveSet(curve, kDecibel, 0, false, 60, 50, 1, 5, QString(), colour, 0);
}

// An impedance magnitude from 2 to 22 ohm, in 1 and 2 ohm steps.
void ImpedanceCurve(BodeCurveStore& graph, int curve, GraphColour colour)
{
    graph.CurveSet(curve, kOhm, 0, false, 2, 20, 1, 2, QString(), colour, 0);
}

// A phase over the whole circle, in 5 and 45 degree steps.
void PhaseCurve(BodeCurveStore& graph, int curve, GraphColour colour)
{
    graph.CurveSet(curve, kDegree, 0, false, -180, 360, 5, 45, QString(), colour, 0);
}

} // namespace

void ApplyResultsDesignSettings(const ResultGraphs& graphs)
{
    for (BodeCurveStore* graph : {&graphs.Response, &graphs.Impedance, &graphs.FineResponse}) {
        // Has to precede every other setting, since it returns the store to its defaults and would
        // wipe them.
        graph->Graph_Init();
        graph->SetGridStyle(2);
    }
    // The fine graph is left out and keeps the grid colours its reset gave it.
    for (BodeCurveStore* graph : {&graphs.Response, &graphs.Impedance}) {
        graph->SetGridColor(kGridColour);
        graph->SetGridFineColor(kFineGridColour);
    }
    graphs.Response.SetTransparent(true);
    graphs.Response.SetRangeColor(255);
    graphs.Impedance.SetTransparent(false);
    graphs.Impedance.SetTitle(QStringLiteral("BodeGraph2"));
    graphs.FineResponse.SetTransparent(false);
    graphs.FineResponse.SetTitle(QStringLiteral("BodeGraph2"));

    PolarCurveStore& polar = graphs.VerticalPolar;
    polar.InitDefaults();
    polar.SetGraphBackColor(0xFFFFFF);
    polar.SetGridColor(kGridColour);
    polar.SetGridFineColor(kFineGridColour);
    polar.SetGridStyle(1);
    polar.SetTitle(QStringLiteral("PolarGraph1"));
    polar.SetAngleVariable(false);
    // The half circle first: over the whole circle the start angle is always 0.
    polar.SetAngleRange(180);
    // With the range of 180 set just before, the diagram runs from -90 to 90 degrees. Setting this
    // while the range was still the whole circle would lose the -90.
    polar.SetAngleMin(-90);
    // Start and span again: -24 and 30 put the outer edge at 6.
    polar.SetRMin(-24);
    polar.SetRRange(30);
    polar.SetTransparent(false);
}

void SetUpResultCurves(const ResultGraphs& graphs)
{
    BodeCurveStore& response = graphs.Response;
    BodeCurveStore& impedance = graphs.Impedance;
    BodeCurveStore& fine = graphs.FineResponse;

    // CurveCount answers the highest curve number, so curve 19 keeps its default.
    const int permanentCurves = response.CurveCount().ToInteger();
    // Stops below the highest number, unlike the colour copy in CurveColours.cpp, which includes
    // it. The impedance graph is given the response graph's limit.
    for (int i = 0; i < permanentCurves; ++i) {
        response.SetCurvePermanent(i, true);
        impedance.SetCurvePermanent(i, true);
    }
    graphs.VerticalPolar.SetCurvePermanent(0, true);

    for (int w = 0; w < WayCount; ++w) {
        // The table is sized by WayCount, so a way added there without a colour of its own would
        // get 0, which is black.
        const GraphColour colour = kWayColours[static_cast<std::size_t>(w)];
        const int level = CurvaGrafico::Level(w);
        LevelCurve(response, level, colour);
        response.SetCurveVisible(level, true);
        // Relies on the three numbers after a level belonging to the same way. If the numbering in
        // CurvaGrafico changed, this would hide other curves.
        for (int other = level + 1; other <= level + 3; ++other)
            response.SetCurveVisible(other, false);

        const int modulus = CurvaGrafico::ImpedanceModulus(w);
        impedance.SetCurveVisible(level, false);
        impedance.SetCurveVisible(CurvaGrafico::Phase(w), false);
        ImpedanceCurve(impedance, modulus, colour);
        impedance.SetCurvePermanent(modulus, true);
        // The ways' impedances start hidden, so the impedance graph opens with just the total's
        // magnitude and phase.
        impedance.SetCurveVisible(modulus, false);
        impedance.SetCurveVisible(CurvaGrafico::ImpedancePhase(w), false);
    }

    LevelCurve(response, CurvaGrafico::TotalLevel, kRed);
    response.SetCurveVisible(CurvaGrafico::TotalLevel, true);
    response.SetCurveVisible(CurvaGrafico::TotalPhase, false);
    LevelCurve(response, CurvaGrafico::ReverberantField, kPurple);
    response.SetCurveVisible(CurvaGrafico::ReverberantField, false);
    LevelCurve(response, CurvaGrafico::TotalInRoom, kBrown);
    response.SetCurveVisible(CurvaGrafico::TotalInRoom, false);
    response.SetEnableCurveSmoothing(CurvaGrafico::TotalInRoom, true);
    // Prepared for a further room curve that nothing writes.
    constexpr int spareLevel = 18;
    LevelCurve(response, spareLevel, kPink);
    response.SetCurveVisible(spareLevel, false);

    ImpedanceCurve(impedance, CurvaGrafico::TotalImpedanceModulus, kRed);
    impedance.SetCurveVisible(CurvaGrafico::TotalImpedanceModulus, true);
    PhaseCurve(impedance, CurvaGrafico::TotalImpedancePhase, kGreen);
    impedance.SetCurveVisible(CurvaGrafico::TotalImpedancePhase, true);

    // Written out because LevelCurve's scale is too coarse here: this one runs from 5 to 10 dB in
    // steps of 0.1 and 1.
    fine.CurveSet(CurvaGrafico::TotalLevel, kDecibel, 0, true, 5, 5, 0.1f, 1, QString(), kRed, 0);
    fine.SetCurveVisible(CurvaGrafico::TotalLevel, true);
    fine.SetCurvePermanent(CurvaGrafico::TotalLevel, true);
    // Opens this curve's scale to the user, which no other curve set up here gets.
    fine.SetEnableCurveScale(CurvaGrafico::TotalLevel, true);
    PhaseCurve(fine, CurvaGrafico::TotalPhase, kGreen);
    fine.SetCurveVisible(CurvaGrafico::TotalPhase, false);

    // The impedance graph needs two scales, ohms on 0 and degrees on 1; the response and fine
    // graphs set only scale 0, from their total level.
    response.SetScaleCurve(0, CurvaGrafico::TotalLevel);
    impedance.SetScaleCurve(0, CurvaGrafico::TotalImpedanceModulus);
    impedance.SetScaleCurve(1, CurvaGrafico::TotalImpedancePhase);
    fine.SetScaleCurve(0, CurvaGrafico::TotalLevel);

    graphs.VerticalPolar.SetCurveColor(0, kRed);
    graphs.VerticalPolar.SetCurveVisible(0, true);
}

void AllowResultGraphEdits(const ResultGraphs& graphs)
{
    for (BodeCurveStore* graph : {&graphs.Response, &graphs.Impedance, &graphs.FineResponse}) {
        graph->SetEnableColorsChange(true);
        graph->SetEnableCurvesColorChange(true);
    }
    // The polar diagram has its own store type, so it can't join the loop. Its colours also stay
    // its own: SincronizzaColoriCurve works on the three Bode graphs only.
    graphs.VerticalPolar.SetEnableColorsChange(true);
    graphs.VerticalPolar.SetEnableCurvesColorChange(true);
}
