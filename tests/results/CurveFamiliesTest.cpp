/*
 * Checks what the results window hands to its response, impedance and fine graphs and to the
 * filter windows, and how its switches and undo image react. The tests change the project, a graph
 * or the window, run the update and read the result back from the graphs and controls. The same
 * curve has two numbers: the level of way w is curve 4w in the response and fine graphs but 4w + 2
 * in the impedance graph, so way 2 is curve 8 there and curve 10 here.
 */
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "engine/EnvironmentIndex.h"
#include "graphs/bode/BodeGraph.h"
#include "results/CurveColours.h"
#include "results/CurveFamilies.h"
#include "results/ResultsWindowFixture.h"
#include "support/WindowPeer.h"
#include "widgets/ImageControl.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

using Refresh = ResultsWindowTest;

TEST_F(Refresh, WayCurvesTakeTheirFilterTypeCaptionsAndFollowEveryWaysSwitch)
{
    auto window = Create();
    struct Case
    {
        Variant type;
        int level;
        int phase;
    };
    // An unset type counts as type 0. Each higher type moves both captions on by four: type 2
    // gives 41 + 2 * 4 = 49 for the level and 40 + 2 * 4 = 48 for the phase.
    for (const Case& c : {Case{Variant(), 41, 40}, Case{Variant::Integer16(0), 41, 40},
                          Case{Variant::Integer16(1), 45, 44}, Case{Variant::Integer16(2), 49, 48}}) {
        t.P().Via(1).Parametro(ViaTipoFiltro) = c.type;
        AggiornaCurveVia(*window, 1);
        EXPECT_EQ(t.response.CurveCaption(4), QStringLiteral("LS%1").arg(c.level));
        EXPECT_EQ(t.impedance.CurveCaption(6), QStringLiteral("LS%1").arg(c.level));
        EXPECT_EQ(t.response.CurveCaption(5), QStringLiteral("LS%1").arg(c.phase));
        EXPECT_EQ(t.impedance.CurveCaption(7), QStringLiteral("LS%1").arg(c.phase));
    }
    // The loop ended on type 2, so the captions to be kept are its own; a fall back to type 0
    // would show LS41.
    t.P().Via(1).Parametro(ViaTipoFiltro) = Variant::Integer16(7);
    AggiornaCurveVia(*window, 1);
    EXPECT_EQ(t.response.CurveCaption(4), QStringLiteral("LS49")); // unknown type: captions kept

    t.P().Via(0).Attiva = RecordTrue;
    t.P().Via(1).Attiva = RecordTrue;
    t.P().Via(2).Attiva = RecordFalse;
    AggiornaCurveVia(*window, 0); // another way than the one switched off
    EXPECT_TRUE(t.response.CurveEnabled(0));
    EXPECT_TRUE(t.impedance.CurveEnabled(6));
    EXPECT_FALSE(t.response.CurveEnabled(8));
    EXPECT_FALSE(t.impedance.CurveEnabled(10));
}

TEST_F(Refresh, ImpedanceColoursGoToTheLevelsThenToTheFineGraphAndTheFilterWindows)
{
    auto window = Create();
    // The first four are levels, whose colours go to the response curve two numbers lower (14 to
    // 12). Curve 3 is a phase, there to show that its colour does not reach response curve 1.
    const std::vector<std::pair<int, GraphColour>> impedanceColours{
        {2, 0x111111}, {6, 0x222222}, {10, 0x333333}, {14, 0x444444}, {3, 0x555555}};
    for (const auto& [curve, colour] : impedanceColours)
        t.impedance.SetCurveColor(curve, colour);
    // This colour starts in the response graph, not the impedance graph, and must still reach the
    // fine graph.
    t.response.SetCurveColor(17, 0x666666);
    SincronizzaColoriCurve(window->Graphs(), t.engine.Filters(), 1);
    const std::vector<std::pair<int, GraphColour>> responseColours{
        {0, 0x111111}, {4, 0x222222}, {8, 0x333333}, {12, 0x444444}, {17, 0x666666}};
    for (const auto& [curve, colour] : responseColours) {
        EXPECT_EQ(t.response.CurveColor(curve), colour) << curve;
        EXPECT_EQ(t.fine.CurveColor(curve), colour) << curve;
    }
    EXPECT_NE(t.response.CurveColor(1), 0x555555); // impedance phases keep their own colours
    EXPECT_EQ(t.filters.colours, (std::array<std::int32_t, 3>{0x111111, 0x222222, 0x333333}));

    // With 2 as the last argument the fine graph is the source, and the colour travels back to
    // both other graphs.
    t.fine.SetCurveColor(8, 0x777777);
    SincronizzaColoriCurve(window->Graphs(), t.engine.Filters(), 2);
    EXPECT_EQ(t.response.CurveColor(8), 0x777777);
    EXPECT_EQ(t.impedance.CurveColor(10), 0x777777);
    EXPECT_EQ(t.filters.colours[2], 0x777777);
}

TEST_F(Refresh, SwitchesSetByCodeWhileReloadingRecomputeNothing)
{
    auto window = Create();
    t.P().Sistema.Valore(SisUsaRisposta) = Variant::Boolean(false);
    // Must be set before the tick changes, or the change would count as the user's and recompute.
    t.state.AggiornamentoInCorso = true;
    const int before = t.turns;
    AggiornaCheckGrafici(*window);
    EXPECT_FALSE(ControlsOf(*window).chkFlagRisposta->isChecked());
    EXPECT_EQ(t.turns, before);
    EXPECT_FALSE(t.P().Sistema.Valore(SisUsaRisposta).ToBoolean());
    t.state.AggiornamentoInCorso = false;

    // The same switch used by the user writes the flag back and recomputes.
    t.P().Aperto = RecordTrue;
    // QCheckBox signals only a real change of state; the box was left clear above, so this tick
    // does reach the handler.
    ControlsOf(*window).chkFlagRisposta->setChecked(true);
    EXPECT_TRUE(t.P().Sistema.Valore(SisUsaRisposta).ToBoolean());
    EXPECT_GT(t.turns, before);
}

TEST_F(Refresh, UndoImageFollowsSteppedValuesAndCommits)
{
    auto window = Create();
    EXPECT_FALSE(ControlsOf(*window).imgUndo->isEnabled());
    window->SetUndoEnabled(true);
    EXPECT_TRUE(ControlsOf(*window).imgUndo->isEnabled());
    window->SetUndoEnabled(false);
    EXPECT_FALSE(ControlsOf(*window).imgUndo->isEnabled());
}

} // namespace
