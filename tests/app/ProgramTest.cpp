/*
 * Starts the assembled program on the fixture's temporary folders and checks what reaches its
 * state, its stores and its windows. A project gets in by several roads: loaded from a file into
 * the state, edited in memory and reinstated, named on the command line, or made by confirming the
 * wizard's dialogs. State and windows are read after Start, since that call sets up what the
 * checks look at. Programs started one after the other in a test share the home folder, which is
 * how settings and the last project pass between them. Some tests also save window pictures to the
 * build folder.
 */
#include "ProgramRoot.h"
#include "app/Program.h"
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/frmSistema.h"
#include "engine/CurvaGrafico.h"
#include "engine/EnvironmentIndex.h"
#include "engine/FilterSynthesis.h"
#include "engine/GeometryChain.h"
#include "engine/PrepareOpenedProject.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "files/ui/ProjectSnapshot.h"
#include "files/ui/frmProprieta.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "results/frmGrafici.h"
#include "shell/CustomMenu.h"
#include "shell/MainMenus.h"
#include "support/QuietProgramSetup.h"
#include "support/WindowPeer.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Covers the state right after Start, before any project is opened: the record already holds
// default values while its open flag is still false.
TEST_F(ProgramRoot, StartsWithTheNewProjectDefaultsAndASizedTransferTable)
{
    Program program(m_setup, m_window);
    program.Start();
    const AppState& state = program.Core().State;
    const Progetto& p = state.ProgettoCorrente;

    EXPECT_TRUE(program.MainWindow().isVisible());
    EXPECT_FALSE(state.AvvioInCorso);
    EXPECT_EQ(p.Aperto, RecordFalse); // no start action of a first start opens anything yet
    EXPECT_EQ(p.Generale(GenNumeroVie).ToInteger(), 3);
    // The expected title is looked up in the program's own language table, so the test holds
    // whatever wording the language file gives to entry 4.
    EXPECT_EQ(p.Generale(GenTitolo).ToText(), program.Core().Lingua.LanguageString(4));
    for (int w = 0; w < WayCount; ++w)
        EXPECT_EQ(p.Altoparlante(w).Definito, RecordTrue) << w;
    // The last point must equal the response's point count itself, not one less; a table left
    // unsized by the start would fail here.
    EXPECT_EQ(state.TrasferimentoFiltro.LastPoint(), program.Core().Core.Response.Points());
    EXPECT_EQ(m_boxesShown, 0);

    // The pictures the main window lends are drawn, in the program's accent colour.
    const SharedPictures& pictures = program.Pictures();
    EXPECT_EQ(pictures.imgCaptionDark().height(), SharedPictures::CaptionHeight);
    EXPECT_FALSE(pictures.imgButtonMouseMove().isNull());
    EXPECT_GT(pictures.imgSpeakerType(0).width(), pictures.imgSpeakerType(2).width()); // woofer, tweeter
    EXPECT_EQ(SharedPictures::AccentColour(), QColor(0xCC, 0, 0));
}

// Feeds a saved project through the engine and then reads the results through graphs built on the
// root's stores, which shows that engine and graphs share the same objects and not equal copies.
TEST_F(ProgramRoot, AProjectPreparedThroughTheRootFillsTheStoresItHandsToTheGraphs)
{
    Program program(m_setup, m_window);
    program.Start();
    ProgramCore& core = program.Core();
    AcousticEngine& engine = core.Engine();

    Progetto loaded;
    DriverCurveSet curves;
    // A failed load ends the test here, because the steps below would otherwise compute on an
    // empty record and fail for a misleading reason.
    ASSERT_TRUE(
        CaricaTARVO(core.Files, QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/new-project.tarvo"), loaded, curves));
    // The loaded record goes into the state first: the two engine calls after it are given the
    // curves but not the project, so they have to find it there.
    core.State.ProgettoCorrente = loaded;
    PrepareOpenedProject(engine, curves);
    RicalcolaTutto(engine, true);

    // A graph of a window is handed the root's store: the very store the engine computed into.
    BodeGraph response(core.Core.Response, core.Lingua);
    BodeGraph impedance(core.Core.Impedance, core.Lingua);
    // Addresses are compared, not contents. A graph holding a copy would show the right curves
    // once and then miss the next recompute.
    EXPECT_EQ(&response.Store(), &engine.Graphs.Response);
    EXPECT_EQ(&impedance.Store(), &engine.Graphs.Impedance);
    EXPECT_EQ(&core.Core.VerticalPolar, &engine.Graphs.VerticalPolar);
    // ... and the root's services, so that its dialogs take part in the shared flags.
    response.SetHost(program.GraphServices());
    EXPECT_TRUE(response.Host().Complete());
    EXPECT_EQ(response.Host().state, &core.State);

    const BodeCurveStore& level = response.Store();
    // The curves have to be enabled before their values mean anything, so these two checks stop
    // the test instead of letting it read on.
    ASSERT_TRUE(level.CurveEnabled(CurvaGrafico::TotalLevel));
    ASSERT_TRUE(impedance.Store().CurveEnabled(CurvaGrafico::TotalImpedanceModulus));
    // Curves are read by point index, not by frequency; this finds the index for 1000 Hz, and both
    // graphs are then read at that same index.
    const int kHz1 = level.SearchCursorFrequency(1000.0f);
    EXPECT_GT(level.Curves(CurvaGrafico::TotalLevel, kHz1), 80.0f); // three ideal 90 dB drivers
    EXPECT_GT(impedance.Store().Curves(CurvaGrafico::TotalImpedanceModulus, kHz1), 0.0f);
    EXPECT_TRUE(core.Core.VerticalPolar.CurveEnabled(0));
    EXPECT_TRUE(std::isfinite(core.Core.VerticalPolar.Curves(0, 0)));
    EXPECT_TRUE(core.State.ProgettoModificato);
    EXPECT_EQ(m_boxesShown, 0);
}

} // namespace

// Makes the project in memory the open one with its windows, as an open does.
void InstallProjectInMemory(Program& program)
{
    // The snapshot is taken from the engine's current project and handed straight back, so the
    // project's data stays as it is while the windows are brought up for it. Edits to the project
    // must be made before this call.
    program.ProjectCommands().Reinstate(TakeProjectSnapshot(program.Core().Engine()));
}

// Designs three filters directly in the state, without dialogs, and follows them to the curves and
// the results window. Way 0 is the high-pass one and way 2 the low-pass one, which decides the
// direction of the level checks below.
TEST_F(ProgramRoot, ADesignedThreeWayProjectIsRecomputedIntoTheResultsWindow)
{
    Program program(m_setup, m_window);
    program.Start();
    Progetto& p = program.Core().State.ProgettoCorrente;
    p.Via(0).Parametro(ViaTipoFiltro) = Variant::Integer16(FilterHighPass);
    p.Via(1).Parametro(ViaTipoFiltro) = Variant::Integer16(FilterBandPass);
    p.Via(2).Parametro(ViaTipoFiltro) = Variant::Integer16(FilterLowPass);
    for (int16_t w = 0; w < WayCount; ++w) {
        // Filter type and alignment are both set before the design call, which receives only the
        // way's index and so must take them from the project.
        p.Via(w).Parametro(ViaAllineamento) = Variant::Text("cpc");
        ProgettaFiltro(program.Core().State, program.Core().ErrorReports, w);
    }
    p.Generale(GenFrequenzaRiferimento) = Variant::Single(3500);
    // The project was never opened by a command, so its open flag is set by hand before the
    // snapshot carries it along.
    p.Aperto = RecordTrue;
    GeometryChain(program.Core().Engine());
    program.MainWindow().resize(1280, 800);
    program.MainWindow().show();
    InstallProjectInMemory(program);
    // Lets pending layout and paint events run, so that the checks and the pictures see the
    // windows as they finally stand.
    QApplication::processEvents();

    // The ways' levels fall away from their pass bands; the total stays near the drivers' 90 dB.
    const BodeCurveStore& response = program.Core().Core.Response;
    const int low = response.SearchCursorFrequency(50);
    const int high = response.SearchCursorFrequency(15000);
    EXPECT_TRUE(response.CurveEnabled(CurvaGrafico::TotalLevel));
    // Way 0 must lie more than 20 dB lower at 50 Hz than at 15000 Hz: with 90 dB at the top,
    // anything from 70 dB up at the bottom fails. Way 2 is checked the other way round.
    EXPECT_LT(response.Curves(CurvaGrafico::Level(0), low), response.Curves(CurvaGrafico::Level(0), high) - 20);
    EXPECT_LT(response.Curves(CurvaGrafico::Level(2), high), response.Curves(CurvaGrafico::Level(2), low) - 20);
    // Accepts 87 to 93 dB.
    EXPECT_NEAR(response.Curves(CurvaGrafico::TotalLevel, low), 90, 3);
    frmGrafici* results = program.ResultsWindow().Window();
    // The reference frequency set above as the number 3500 must arrive in the window as plain
    // text, without decimals or a group separator.
    EXPECT_EQ(ControlsOf(*results).txtFVert->ShownText(), QStringLiteral("3500"));
    program.MainWindow().grab().save(QStringLiteral(TARVO_BINARY_DIR "/results-window-three-way.png"));
    results->imgTab_Click(1);
    QApplication::processEvents();
    results->grab().save(QStringLiteral(TARVO_BINARY_DIR "/results-window-polar.png"));
    // The polar graph works with the program's services, as the Bode graphs do.
    EXPECT_EQ(results->pgrpVerticale().Host().state, &program.Core().State);

    // The small-screen arrangement, as the layout routines will make it: three tabs, the
    // impedance graph on the second and the polar graph on the third.
    program.Core().State.Environment(EnvLayout) = Variant::Integer16(5);
    ControlsOf(*results).imgTab[2]->show();
    ControlsOf(*results).lblTab[2]->show();
    ControlsOf(*results).picGraph2->setParent(ControlsOf(*results).picTabPanel[1]);
    ControlsOf(*results).picGraph3->setParent(ControlsOf(*results).picTabPanel[2]);
    // Qt hides a widget when its parent changes, so both pictures must be shown again after the
    // move or their tabs would stay empty.
    ControlsOf(*results).picGraph2->show();
    ControlsOf(*results).picGraph3->show();
    results->InizializzaCaptions();
    // The width really has to change: resizing a widget to the size it already has sends no resize
    // event, and the window would not arrange its controls anew.
    results->resize(results->width() + 15, results->height()); // the layout's resize
    for (int tab : {0, 1, 2}) {
        results->imgTab_Click(tab);
        QApplication::processEvents();
        results->grab().save(QStringLiteral(TARVO_BINARY_DIR "/results-window-small-screen-%1.png").arg(tab));
    }
}

// Three programs run in turn on one home folder: the first writes a project file, the second opens
// it from its arguments and closes, the third starts without a path and must find the project
// again.
TEST_F(ProgramRoot, AProjectNamedOnTheCommandLineOpensAndComesBackAsTheLastProject)
{
    const QString path = m_home.filePath("two-way.qmt");
    {
        // The inner block destroys this program before the next one starts, so the later one can
        // take the project only from disk.
        Program maker(m_setup, m_window);
        maker.Start();
        AcousticEngine& engine = maker.Core().Engine();
        Progetto& p = maker.Core().State.ProgettoCorrente;
        // Zeroing this value of the middle loudspeaker is what makes the project a two-way one:
        // the default count is 3, and 2 is expected after the opening.
        p.Altoparlante(1).Parametro(ParRe) = Variant::Single(0);
        p.Via(0).Parametro(ViaTipoFiltro) = Variant::Integer16(FilterHighPass);
        p.Via(2).Parametro(ViaTipoFiltro) = Variant::Integer16(FilterLowPass);
        // Way 1 is skipped, as its loudspeaker was just taken out.
        for (const int16_t w : {0, 2}) {
            p.Via(w).Parametro(ViaAllineamento) = Variant::Text("cpc");
            ProgettaFiltro(engine.State, engine.Reporter, w);
        }
        ASSERT_TRUE(SalvaQMT(maker.Core().Files, path, p));
    }

    m_window.arguments = {path, QStringLiteral("/s")};
    {
        Program program(m_setup, m_window);
        program.Start();
        AppState& state = program.Core().State;
        EXPECT_NE(state.ProgettoCorrente.Aperto, RecordFalse);
        // No title was set before saving, so the expected text is the file's name without its
        // extension.
        EXPECT_EQ(state.ProgettoCorrente.Generale(GenTitolo).ToText(), "two-way");
        EXPECT_EQ(state.ProgettoCorrente.Generale(GenNumeroVie).ToInteger(), 2);
        // Three filter windows are expected even though the project has two ways.
        EXPECT_EQ(program.FilterWindows().Count(), 3);
        EXPECT_TRUE(program.FilterWindows().FinestraFiltro(0)->Holder()->isVisible());
        EXPECT_TRUE(program.ResultsWindow().Holder()->isVisible());
        EXPECT_TRUE(program.MainWindow().grab().save(QStringLiteral(TARVO_BINARY_DIR "/command-line-project.png")));
        // Must be set before the close, which writes the settings; the third program reads the
        // choice from there.
        state.Environment(EnvCaricaUltimo) = Variant::Boolean(true);
        program.MainWindow().close(); // the shut-down writes the last project and the settings
    }

    // The path is dropped from the arguments, so an open project can now come only from what the
    // last shut-down left behind.
    m_window.arguments = {QStringLiteral("/s")};
    Program again(m_setup, m_window);
    again.Start();
    const AppState& state = again.Core().State;
    EXPECT_NE(state.ProgettoCorrente.Aperto, RecordFalse);
    EXPECT_EQ(state.ProgettoCorrente.Generale(GenTitolo).ToText(), "two-way");
    EXPECT_TRUE(state.FileProgettoCorrente.endsWith("LastProject.TARVO"));
    EXPECT_TRUE(again.ResultsWindow().Holder()->isVisible());
    EXPECT_TRUE(again.MainWindow().grab().save(QStringLiteral(TARVO_BINARY_DIR "/last-project-reopened.png")));
    EXPECT_EQ(m_boxesShown, 0);
}

TEST_F(ProgramRoot, TheNewProjectWizardRunsThroughItsThreeDialogs)
{
    Program program(m_setup, m_window);
    program.Start();
    program.MainWindow().resize(1280, 800);
    // The helper itself checks that the three dialogs came in order; an unexpected dialog would
    // appear as an extra step there.
    RunWizardConfirmingEveryStep(program, m_boxCloser);

    AppState& state = program.Core().State;
    EXPECT_NE(state.ProgettoCorrente.Aperto, RecordFalse);
    EXPECT_FALSE(state.NuovoProgettoInCorso);
    EXPECT_TRUE(state.ProgettoModificato);
    // Three filter windows and one results window make 4; a window left over or opened twice would
    // change the count.
    EXPECT_EQ(program.MainWindow().mdiArea()->subWindowList().size(), 4); // three filter windows, results
    for (int w = 0; w < WayCount; ++w)
        EXPECT_TRUE(program.FilterWindows().FinestraFiltro(w)->Holder()->isVisible());
    EXPECT_TRUE(program.ResultsWindow().Holder()->isVisible());
    EXPECT_EQ(program.Strip().ProjectName(), state.ProgettoCorrente.Generale(GenTitolo).ToText());
    EXPECT_TRUE(program.Strip().Menus().mnuFileSalvaProgetto->isEnabled());
    // The box closer is stopped while the wizard runs, so this count covers the time before and
    // after it.
    EXPECT_EQ(m_boxesShown, 0);
}

// A wizard started on an open project whose last-project file is not overwritten (the question
// answered No) and then cancelled puts the open project back, not an older file.
TEST_F(ProgramRoot, ACancelledWizardPutsBackTheOpenProjectWhenNoLastProjectWasWritten)
{
    Program program(m_setup, m_window);
    program.Start();
    RunWizardConfirmingEveryStep(program, m_boxCloser);
    AppState& state = program.Core().State;
    // A title the wizard did not give tells the kept project apart from a fresh default one.
    state.ProgettoCorrente.Generale(GenTitolo) = Variant::Text("Kept");
    state.ProgettoModificato = false;
    state.Environment(EnvSaveConfirm) = Variant::Boolean(true); // the box closer answers No
    // Taken as a copy, since a reference would follow the state through the cancel and compare the
    // project with itself.
    const Progetto before = state.ProgettoCorrente;

    program.Commands().GestioneShortcut(Qt::Key_N, Qt::ControlModifier); // the box closer cancels step 1
    // With no such file on disk, the project checked below cannot have been read back from it.
    EXPECT_FALSE(QFile::exists(m_home.filePath("appdata/Velto/Tarvo/LastProject.TARVO")));
    EXPECT_NE(state.ProgettoCorrente.Aperto, RecordFalse);
    EXPECT_EQ(state.ProgettoCorrente.Generale(GenTitolo).ToText(), "Kept");
    // A filter value is compared as well as the title, so that restoring the title alone would not
    // pass.
    EXPECT_EQ(state.ProgettoCorrente.Via(0).R(1), before.Via(0).R(1));
    EXPECT_EQ(program.Strip().ProjectName(), "Kept");
    EXPECT_EQ(program.FilterWindows().Count(), 3);
}

TEST_F(ProgramRoot, TheItalianFlagSwitchesTheOpenProjectsWindowsAndKeepsAShownCursor)
{
    Program program(m_setup, m_window);
    program.Start();
    program.MainWindow().resize(1280, 800);
    RunWizardConfirmingEveryStep(program, m_boxCloser);
    QApplication::processEvents();
    EXPECT_TRUE(program.MainWindow().grab().save(QStringLiteral(TARVO_BINARY_DIR "/main-window-english.png")));

    frmGrafici* results = program.ResultsWindow().Window();
    // The cursor is switched on in graph 0 only; after the switch it must still be there, and
    // graph 1 must not have gained one.
    results->BodeGraph1(0).SetCursorVisible(true);
    frmFiltro* tweeter = program.FilterWindows().FinestraFiltro(0);
    // The English text is kept now because the label is rewritten in place by the switch.
    const QString englishPhase = ControlsOf(*tweeter).lblFase->text();
    MenuStripPanel& strip = program.Strip();
    // The flag of the language in use is disabled and the other enabled. This also matters for the
    // click below, as a disabled widget does not react to the mouse.
    EXPECT_TRUE(strip.picFlag(1)->isEnabled());
    EXPECT_FALSE(strip.picFlag(0)->isEnabled());

    QTest::mouseClick(strip.picFlag(1), Qt::LeftButton);
    QApplication::processEvents();
    AppState& state = program.Core().State;
    EXPECT_EQ(program.Core().Lingua.CurrentLanguage(), "italiano.lng");
    EXPECT_EQ(state.Environment(EnvLingua).ToText(), "italiano.lng");
    EXPECT_FALSE(strip.picFlag(1)->isEnabled());
    EXPECT_TRUE(strip.picFlag(0)->isEnabled());
    EXPECT_TRUE(program.Help().HelpFile.endsWith("help-it.hta"));
    // Looked up after the switch, so it is the Italian entry; the ampersand is Qt's mark for the
    // menu's access key.
    const QString verify = QStringLiteral("&") + program.Core().Lingua.LanguageString(6);
    EXPECT_EQ(strip.Menus().mnuMenu[1]->title(), verify);
    EXPECT_EQ(strip.CustomMenu1().ButtonCaption(1), verify);
    EXPECT_EQ(ControlsOf(*tweeter).lblFase->text(), program.Core().Lingua.LanguageString(66) + ":");
    // Needed beside the check above: had the language table stayed English, label and lookup would
    // still agree with each other.
    EXPECT_NE(ControlsOf(*tweeter).lblFase->text(), englishPhase);
    EXPECT_TRUE(results->BodeGraph1(0).CursorVisible());
    EXPECT_FALSE(results->BodeGraph1(1).CursorVisible());
    EXPECT_TRUE(program.MainWindow().grab().save(QStringLiteral(TARVO_BINARY_DIR "/main-window-italian.png")));
}
