#include "app/WindowsRefreshOwner.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "graphs/bode/BodeGraph.h"
#include "results/CurveFamilies.h"
#include "results/ResultsWindowFixture.h"
#include "support/WindowPeer.h"

#include <QCheckBox>
#include <QLineEdit>

#include <functional>
#include <string>
#include <utility>

namespace {

// The program's refresh of every window over the results window of the fixture.
class WindowsRefresh : public ResultsWindowTest
{
protected:
    std::unique_ptr<frmGrafici> window = Create();
    WindowsRefreshOwner refresh{t.engine, [this] { return window.get(); }, layout};
};

TEST_F(WindowsRefresh, ReloadsTheFilterWindowsFromWayTwoDownAndLaysOutAsModeThreeByDefault)
{
    bool flagDuringReload = false;
    t.filters.onIndex = [&](int) { flagDuringReload = t.state.AggiornamentoInCorso; };
    for (const Variant& layoutMode : {Variant(), Variant::Integer16(0)}) {
        t.filters.indices.clear();
        layout.calls.clear();
        t.state.Environment(EnvLayout) = layoutMode;
        flagDuringReload = false;
        refresh.AggiornaFinestre(false, false);
        const std::vector<std::pair<int, QString>> expected{{2, ""}, {2, "2"}, {1, ""}, {1, "1"}, {0, ""}, {0, "0"}};
        EXPECT_EQ(t.filters.indices, expected);
        EXPECT_TRUE(flagDuringReload);
        EXPECT_FALSE(t.state.AggiornamentoInCorso);
        ASSERT_EQ(layout.calls.size(), 1u);
        EXPECT_EQ(layout.calls[0], std::make_pair(3, true));
    }
    t.state.Environment(EnvLayout) = Variant::Integer16(5);
    refresh.AggiornaFinestre(false, false);
    EXPECT_EQ(layout.calls.back().first, 5);
}

TEST_F(WindowsRefresh, ThePolarBoxShowsTheReferenceFrequencyWithEitherRoutine)
{
    struct Case
    {
        float frequency;
        const char* afterRefresh;
        const char* afterWayCurves;
    };
    for (const Case& c : {Case{3500, "3500", "3500"}, Case{0, "0", ""}}) {
        t.P().Generale(GenFrequenzaRiferimento) = Variant::Single(c.frequency);
        refresh.AggiornaFinestre(false, false);
        EXPECT_EQ(ControlsOf(*window).txtFVert->ShownText(), QString::fromLatin1(c.afterRefresh));
        AggiornaCurveVia(*window, 1);
        EXPECT_EQ(ControlsOf(*window).txtFVert->ShownText(), QString::fromLatin1(c.afterWayCurves));
    }
    // An empty box hides the polar curve at once.
    EXPECT_FALSE(t.polar.CurveVisible(0));
}

// The crossover design of a new project shows its way curves while the reference frequency is
// still 0, which empties the polar box and hides the polar curve; the valid frequency the program
// then shows there brings the curve back, whatever it was before. A curve the user hid, with the
// box never emptied, stays hidden on every refresh.
TEST_F(WindowsRefresh, ThePolarCurveComesBackOnlyWhereTheProgramEmptiedItsBox)
{
    struct Case
    {
        const char* road;
        bool emptied;
        float frequency;
        bool shown;
    };
    using Road = std::pair<const char*, std::function<void()>>;
    const Road roads[] = {{"refresh", [this] { refresh.AggiornaFinestre(false, false); }},
                          {"way curves", [this] { AggiornaCurveVia(*window, 0); }}};
    for (const auto& [road, run] : roads) {
        for (const Case& c :
             {Case{"lowest", true, 2, true}, Case{"crossover", true, 3500, true}, Case{"highest", true, 200000, true},
              Case{"none", true, 0, false}, Case{"below the band", true, 1.5f, false},
              Case{"hidden by the user", false, 3500, false}}) {
            SCOPED_TRACE(std::string(road) + ", " + c.road);
            window = Create();
            ControlsOf(*window).txtFVert->setText(QStringLiteral("500")); // the last project's frequency
            t.polar.SetCurveVisible(0, false); // as the user unticks it in the properties dialog
            if (c.emptied) {
                t.P().Generale(GenFrequenzaRiferimento) = Variant::Single(0);
                AggiornaCurveVia(*window, 0);
                ASSERT_TRUE(ControlsOf(*window).txtFVert->ShownText().isEmpty());
            }
            t.P().Generale(GenFrequenzaRiferimento) = Variant::Single(c.frequency);
            run();
            EXPECT_EQ(t.polar.CurveVisible(0), c.shown);
        }
    }
}

// The polar settings file written at the exit keeps the curve hidden where the user hid it, and
// visible where only the program's empty box hid it.
TEST_F(WindowsRefresh, ThePolarSettingsFileKeepsTheUsersVisibilityNotTheEmptyBoxs)
{
    for (const bool emptied : {false, true}) {
        SCOPED_TRACE(emptied ? "emptied by the program" : "hidden by the user");
        window = Create();
        ControlsOf(*window).txtFVert->setText(QStringLiteral("500"));
        t.polar.SetCurveVisible(0, false);
        if (emptied)
            ControlsOf(*window).txtFVert->clear();
        window->Form_Unload();
        t.polar.SetCurveVisible(0, !emptied);
        window = Create(); // the next start reads the file
        EXPECT_EQ(t.polar.CurveVisible(0), emptied);
    }
}

TEST_F(WindowsRefresh, TheResponseScaleShownBeforeIsShownAgain)
{
    window->lbl5dB_Click();
    refresh.AggiornaFinestre(false, false);
    EXPECT_FALSE(window->BodeGraph1(2).isHidden());
    EXPECT_FALSE(ControlsOf(*window).txtDistanza_mic[0]->isEnabled());
    EXPECT_TRUE(t.P().Generale(GenScalaFine).ToBoolean());
    window->lbl50dB_Click();
    refresh.AggiornaFinestre(false, false);
    EXPECT_FALSE(window->BodeGraph1(0).isHidden());
    EXPECT_TRUE(window->BodeGraph1(2).isHidden());
    EXPECT_TRUE(ControlsOf(*window).txtDistanza_mic[0]->isEnabled());
}

// After an undo the switches and the listening position show the restored project, without a
// recomputation of their own, and the refresh recomputes from them.
TEST_F(WindowsRefresh, ARestoredProjectShowsItsSwitchesAndListeningPosition)
{
    // What the windows showed before the restore.
    ControlsOf(*window).chkFlagImpedenza->setChecked(true);
    ControlsOf(*window).txtAngolo_Orizzontale_mic[0]->setText("-45");
    // The restored project.
    Progetto& p = t.P();
    p.Sistema.Valore(SisUsaImpedenza) = Variant::Boolean(false);
    p.Sistema.Valore(SisRiflessionePavimento) = Variant::Boolean(true);
    p.Altoparlante(0).Geometria(GeoDistanza) = 180;
    p.Altoparlante(0).Geometria(GeoAngoloVerticale) = 5;
    p.Sistema.Valore(SisAngoloVerticale) = Variant::Single(5);
    p.Sistema.Valore(SisAngoloOrizzontale) = Variant::Single(-15);
    t.filters.indices.clear();

    refresh.ShowRestoredProject();

    EXPECT_FALSE(ControlsOf(*window).chkFlagImpedenza->isChecked());
    EXPECT_TRUE(ControlsOf(*window).chkFlagPavimento->isChecked());
    EXPECT_EQ(ControlsOf(*window).txtDistanza_mic[0]->ShownText(), QStringLiteral("180"));
    EXPECT_EQ(ControlsOf(*window).txtAngolo_Verticale_mic->ShownText(), QLocale().toString(5.0, 'f', 1));
    EXPECT_EQ(ControlsOf(*window).txtAngolo_Orizzontale_mic[0]->ShownText(), QLocale().toString(-15.0, 'f', 1));
    EXPECT_FALSE(t.P().Sistema.Valore(SisUsaImpedenza).ToBoolean()); // the switch wrote nothing back
    EXPECT_EQ(t.filters.indices.size(), 9u); // the reload of every window, then the recomputation's
    EXPECT_FALSE(t.state.AggiornamentoInCorso);
}

} // namespace
