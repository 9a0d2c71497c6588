/*
 * Tests the new project command from Ctrl+N to its end: the offer to save, the three dialogs in
 * turn, and what happens on completion or on a cancel at each step. The open project is written as
 * the last project before the first dialog, and a cancel loads it again from there. If that write
 * did not happen, a snapshot in memory is reinstated instead. The shared log shows which way was
 * taken.
 */
#include "MenuFixture.h"
#include "engine/EnvironmentIndex.h"

namespace {

// A modified three-way project is open, titled "Old".
struct Wizard : MenuCommandsFixture
{
    Wizard()
    {
        t.P().Generale(GenTitolo) = Variant::Text("Old");
        t.state.ProgettoModificato = true;
        t.state.FileProgettoCorrente = "/projects/Old.qmt";
        // Copied after the title is set and with the project open, so assigning it back restores
        // the full starting point between passes.
        before = t.P();
    }
    void Run() { commands.GestioneShortcut(Qt::Key_N, Qt::ControlModifier); }
    Progetto before;
};

} // namespace

TEST_F(Wizard, AModifiedProjectIsOfferedForSavingFirst)
{
    struct Case
    {
        MessageBoxService::Answer answer;
        QStringList calls;
    };
    const QStringList wizard{"WriteLastProject", "Dialog Properties", "Dialog CrossoverDesign",
                             "Dialog ListeningGeometry", "AggiornaMenu"};
    // Yes saves and stops there, Cancel does nothing at all, and only No goes on to the wizard in
    // the same command.
    for (const Case& c : {Case{MessageBoxService::Answer::Yes, {"SalvaCrossover"}},
                          Case{MessageBoxService::Answer::Cancel, {}}, Case{MessageBoxService::Answer::No, wizard}}) {
        log.calls.clear();
        messages.messages.clear();
        // A pass that reaches the wizard replaces the project and its flag, so both are set again
        // for each answer.
        t.P() = before;
        t.state.ProgettoModificato = true;
        messages.answer = c.answer;
        Run();
        EXPECT_EQ(messages.messages, QStringList{"LS160"});
        EXPECT_EQ(log.calls, c.calls);
    }
}

TEST_F(Wizard, AfterSavingOnYesTheNextNewProjectAsksNothing)
{
    files.onSave = [this] { t.state.ProgettoModificato = false; }; // a written save
    messages.answer = MessageBoxService::Answer::Yes;
    Run();
    EXPECT_EQ(log.calls, QStringList{"SalvaCrossover"});
    log.calls.clear();
    messages.messages.clear();
    Run();
    EXPECT_TRUE(messages.messages.isEmpty());
    // Entry 0 is WriteLastProject, so the first dialog is entry 1. value() gives an empty string
    // for a short log, which fails the check instead of aborting.
    EXPECT_EQ(log.calls.value(1), "Dialog Properties");
}

TEST_F(Wizard, CompletionOpensTheNewProjectOverTheDefaults)
{
    t.state.ProgettoModificato = false;
    // While the dialogs run the new project is not yet open and is marked as in progress. The
    // title is set here, so the plate check below shows that the plate is filled after the
    // dialogs.
    dialogs.work = [this](const QString& name) {
        EXPECT_EQ(t.P().Aperto, RecordFalse);
        EXPECT_TRUE(t.state.NuovoProgettoInCorso);
        if (name == "Properties")
            t.P().Generale(GenTitolo) = Variant::Text("New box");
    };
    // Left over from the project before; completion has to clear it.
    t.state.StoriaFineAzzerata = true;
    Run();
    EXPECT_NE(t.P().Aperto, RecordFalse);
    EXPECT_FALSE(t.state.NuovoProgettoInCorso);
    EXPECT_FALSE(t.state.StoriaFineAzzerata);
    EXPECT_TRUE(t.state.ProgettoModificato);
    EXPECT_EQ(menu.plate, "New box");
    EXPECT_EQ(t.state.FileProgettoCorrente, QString()); // Save proposes the new title, not Old.qmt
    ASSERT_FALSE(refresh.refreshes.empty());
    EXPECT_EQ(refresh.refreshes.back(), std::make_pair(true, true));
    for (int way = 0; way < WayCount; ++way)
        EXPECT_NE(t.P().Altoparlante(way).Definito, RecordFalse); // the ideal drivers
    EXPECT_EQ(t.state.CopiaProgetto, t.P());
}

TEST_F(Wizard, ACancelledStepStopsTheWizardAndLoadsTheLastProjectItWrote)
{
    t.state.ProgettoModificato = false;
    for (const QString step : {"Properties", "CrossoverDesign", "ListeningGeometry"}) {
        SCOPED_TRACE(step.toStdString());
        log.calls.clear();
        t.P() = before;
        dialogs.CancelAt(step);
        Run();
        EXPECT_EQ(log.calls.first(), "WriteLastProject");
        EXPECT_EQ(log.calls.last(), "CaricaUltimoProgetto");
        // The cancelled dialog must be the last one logged.
        EXPECT_EQ(log.calls.filter("Dialog").last(), "Dialog " + step); // no later step shown
        EXPECT_FALSE(log.calls.contains("AggiornaMenu"));
        // The wizard takes the cancel as its own and clears the flag, so it does not reach a later
        // command.
        EXPECT_FALSE(t.state.DialogCancelled);
        EXPECT_FALSE(t.state.NuovoProgettoInCorso);
    }
}

TEST_F(Wizard, WithoutAWrittenLastProjectTheOpenProjectComesBackFromMemory)
{
    t.state.ProgettoModificato = false;
    files.lastProjectWritten = false; // declined overwrite, or a failed write
    // A marker in the drivers' curves, which the snapshot holds apart from the project; comparing
    // the project alone would not notice their loss.
    t.state.CurveAltoparlanti(1).Valore(0)(10) = 42.0f;
    dialogs.CancelAt("CrossoverDesign");
    Run();
    // Loading here would bring back whatever an earlier write left, not the project that was open.
    EXPECT_FALSE(log.calls.contains("CaricaUltimoProgetto"));
    EXPECT_EQ(log.calls.last(), "Reinstate");
    ASSERT_TRUE(files.reinstated.has_value());
    EXPECT_EQ(files.reinstated->project, before);
    EXPECT_EQ(files.reinstated->file, "/projects/Old.qmt");
    EXPECT_EQ(files.reinstated->curves(1).Valore(0)(10), 42.0f);
}

TEST_F(Wizard, WithNoProjectOpenACancelLoadsWhateverLastProjectThereIs)
{
    t.P().Aperto = RecordFalse;
    dialogs.CancelAt("Properties");
    Run();
    // The modified flag is still set by the fixture, yet with no project open there is nothing to
    // save: no question is asked and no last project is written.
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_EQ(log.calls, (QStringList{"Dialog Properties", "CaricaUltimoProgetto"}));
    EXPECT_EQ(t.P().Aperto, RecordFalse); // no file: no project open
}
