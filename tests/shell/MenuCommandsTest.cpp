/*
 * Drives the menu commands by key and by menu item and checks what reaches the fakes and the
 * project state. Keys enter through GestioneShortcut, items through trigger(); the dialogs, file
 * commands, layout, splash and exit then write to one shared log, so comparing the whole log also
 * proves that nothing else ran. Tests that need a dialog to be answered set `dialogs.work`, which
 * runs while the dialog would be open. Graph items are followed further, into the results window
 * and its fake clipboard, file chooser and modal presenter.
 */
#include "MenuFixture.h"
#include "graphs/bode/BodeGraph.h"
#include "results/frmGrafici.h"
#include "shell/MainMenus.h"

#include <QAction>
#include <QMenu>

namespace {

using Commands = MenuCommandsFixture;

} // namespace

// Keys do not go through the menu items, so a disabled item does not block its key. Shift+F2 and
// Ctrl+F3 run the same dialogs as the plain keys, while a plain S or N does nothing, so that
// letters need their modifier.
TEST_F(Commands, KeysRunTheirCommandsWhateverTheItemsState)
{
    t.P().Aperto = RecordFalse;
    strip.AggiornaMenu(); // every project item disabled
    ASSERT_FALSE(strip.Menus().mnuVerificaAltoparlanti->isEnabled());
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString call; // empty: nothing runs
    };
    const Case cases[] = {
        {Qt::Key_O, Qt::ControlModifier, "FileOpenCommand"},
        {Qt::Key_S, Qt::ControlModifier, "SalvaCrossover"},
        {Qt::Key_P, Qt::ControlModifier, "Dialog Print"},
        {Qt::Key_F2, Qt::NoModifier, "Dialog DriversTable"},
        {Qt::Key_F2, Qt::ShiftModifier, "Dialog DriversTable"},
        {Qt::Key_F3, Qt::ControlModifier, "Dialog CrossoverDesign"},
        {Qt::Key_F5, Qt::NoModifier, "Dialog Compensation"},
        {Qt::Key_F6, Qt::NoModifier, "Dialog Compensation"},
        {Qt::Key_F7, Qt::NoModifier, "Dialog Properties"},
        {Qt::Key_F8, Qt::NoModifier, ""},
        {Qt::Key_N, Qt::NoModifier, ""},
        {Qt::Key_S, Qt::NoModifier, ""},
    };
    // No project is open here, so an accepted Ctrl+F3 would complete a new project and add
    // AggiornaMenu to the log; the one-entry comparison below would then fail.
    dialogs.work = [this](const QString&) { t.state.DialogCancelled = true; }; // each dialog cancelled
    for (const Case& c : cases) {
        log.calls.clear();
        commands.GestioneShortcut(c.key, c.modifiers);
        EXPECT_EQ(log.calls, c.call.isEmpty() ? QStringList{} : QStringList{c.call}) << c.key;
    }
}

// A crossover designed while no project is open becomes the open project as at the end of the
// wizard; with a project open, or after Cancel, the command adds nothing to the dialog's own work.
TEST_F(Commands, ACrossoverDesignedWithNoProjectOpenBecomesTheOpenProject)
{
    struct Case
    {
        bool open;
        bool cancelled;
        bool completed;
    };
    // Of the three cases only the first, not open and not cancelled, completes a project.
    for (const Case c : {Case{false, false, true}, Case{false, true, false}, Case{true, false, false}}) {
        t.P().Aperto = RecordBoolean(c.open);
        t.P().Generale(GenTitolo) = Variant::Text("Designed");
        // An old path and a cleared modified flag are planted so that both outcomes show:
        // completion empties the path and sets the flag, and the other two cases must leave them
        // as they are.
        t.state.FileProgettoCorrente = "/projects/Old.qmt";
        t.state.ProgettoModificato = false;
        refresh.refreshes.clear();
        log.calls.clear();
        dialogs.work = [&](const QString&) { t.state.DialogCancelled = c.cancelled; };
        commands.GestioneShortcut(Qt::Key_F3, Qt::NoModifier);
        SCOPED_TRACE(testing::Message() << "open " << c.open << ", cancelled " << c.cancelled);
        EXPECT_EQ(t.P().Aperto != RecordFalse, c.open || c.completed);
        EXPECT_EQ(t.state.ProgettoModificato, c.completed);
        EXPECT_EQ(refresh.refreshes.size(), c.completed ? 1u : 0u);
        EXPECT_EQ(log.calls.contains("AggiornaMenu"), c.completed);
        EXPECT_EQ(t.state.FileProgettoCorrente.isEmpty(), c.completed);
        if (c.completed) {
            EXPECT_EQ(menu.plate, "Designed");
            // The comparison copy is taken last, after the project has been marked open; a copy
            // taken earlier would differ in Aperto.
            EXPECT_EQ(t.state.CopiaProgetto, t.P());
        }
    }
}

TEST_F(Commands, AltWithAnAccessLetterOpensThatMenu)
{
    // The captions carry the access letters, so they are filled in before the bar is built from
    // them.
    strip.InizializzaCaptions();
    strip.InitializeMenuBar();
    commands.GestioneShortcut(Qt::Key_L, Qt::AltModifier); // "&L1": the File menu
    // Every title in this language file starts with the access letter L, and the first menu is the
    // one that opens. Q belongs to no title, so the count stays at 1 below.
    ASSERT_EQ(modal.menusShown, 1);
    EXPECT_EQ(modal.menuTexts.value(0), "L4...\tCtrl+N");
    commands.GestioneShortcut(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(modal.menusShown, 1);
}

TEST_F(Commands, OpenAndSaveLeaveTheModifiedFlagToTheFileCommands)
{
    // The file commands clear it only after an installed open or a written save; these fakes do
    // neither, as a cancelled dialog would.
    t.state.ProgettoModificato = true;
    strip.Menus().mnuFileCaricaProgetto->trigger();
    strip.Menus().mnuFileSalvaProgetto->trigger();
    EXPECT_EQ(log.calls, (QStringList{"FileOpenCommand", "SalvaCrossover"}));
    EXPECT_TRUE(t.state.ProgettoModificato);
}

TEST_F(Commands, TheListeningGeometryIsRecomputedOnlyAfterOk)
{
    for (const bool cancelled : {true, false}) {
        // -1 is a marker: the recomputation after OK overwrites it, while Cancel leaves it in
        // place.
        t.P().Altoparlante(2).Geometria(GeoDistanza) = -1;
        t.state.DialogCancelled = true; // left over from an earlier dialog
        dialogs.work = [&](const QString&) {
            EXPECT_FALSE(t.state.DialogCancelled); // cleared before the dialog
            t.state.DialogCancelled = cancelled;
        };
        commands.GestioneShortcut(Qt::Key_F4, Qt::NoModifier);
        EXPECT_EQ(t.P().Altoparlante(2).Geometria(GeoDistanza) == -1, cancelled);
    }
}

TEST_F(Commands, TheViewToggleSwitchesBetweenSeparateWindowsAndFiltersAtTheLeft)
{
    QAction* toggle = strip.Menus().mnuVisualizzaFinestre;
    EXPECT_FALSE(toggle->isChecked()); // whatever layout is stored
    // Each trigger asks for one layout, mode 2 when the item becomes checked and mode 3 when it is
    // unchecked. The 0 in the log is `force`, passed as false.
    toggle->trigger();
    EXPECT_TRUE(toggle->isChecked());
    toggle->trigger();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(log.calls, (QStringList{"DisponiFinestre 2 0", "DisponiFinestre 3 0"}));
}

TEST_F(Commands, AboutShowsTheSplashAsAModalAboutWindow)
{
    strip.Menus().mnuAiutoInformazioni->trigger();
    // The fake reads both flags while ShowAbout runs, so this line proves that they were set
    // before the call. The modal flag must be down again once the command returns.
    EXPECT_EQ(log.calls, QStringList{"ShowAbout modal=1 about=1"});
    EXPECT_FALSE(t.state.DialogoModaleAperto);
}

TEST_F(Commands, HelpOpensTheHelpFileOfTheCurrentLanguageWhenItExists)
{
    commands.GestioneShortcut(Qt::Key_F1, Qt::NoModifier);
    EXPECT_TRUE(opener.opened.isEmpty());
    // Existence is checked at each key press, not once at construction, so an empty file created
    // now is enough for the second F1.
    QFile page(folder.filePath("help-en.hta"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    commands.GestioneShortcut(Qt::Key_F1, Qt::NoModifier);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(opener.opened[0].endsWith("help-en.hta"));
}

TEST_F(Commands, ExitAndClearCurves)
{
    strip.Menus().mnuFileEsce->trigger();
    EXPECT_EQ(log.calls, QStringList{"Exit"});
    int cleared = 0;
    // The handler is shared by the three stores, so the total of 3 shows that F9 reaches the fine
    // response as well as the two normal graphs.
    for (BodeCurveStore* graph : {&t.response, &t.impedance, &t.fine})
        QObject::connect(graph, &BodeCurveStore::HistoryCleared, [&] { ++cleared; });
    commands.GestioneShortcut(Qt::Key_F9, Qt::NoModifier);
    EXPECT_EQ(cleared, 3);
}

// The scale matters only for index 0, which has a normal and a fine graph; index 1 gives the
// impedance even on the fine scale, and index 2 stands for no graph.
TEST(GraphMenuItems, PickTheGraphByIndexAndScale)
{
    EXPECT_EQ(GraphOfItem(0, false), MenuGraph::Response);
    EXPECT_EQ(GraphOfItem(0, true), MenuGraph::FineResponse);
    EXPECT_EQ(GraphOfItem(1, true), MenuGraph::Impedance);
    EXPECT_EQ(GraphOfItem(3, false), MenuGraph::Polar);
    EXPECT_EQ(GraphOfItem(2, false), MenuGraph::None);
}

TEST_F(Commands, GraphCopySaveAndPropertiesReachEveryGraphOfTheResultsWindow)
{
    MainMenus& m = strip.Menus();
    // The polar items stay hidden until this call, which otherwise comes from the results window.
    m.ShowPolarGraphEntries();
    for (const bool fine : {false, true}) {
        t.P().Generale(GenScalaFine) = Variant::Boolean(fine);
        for (const int index : MainMenus::GraphIndices) {
            SCOPED_TRACE(QString("graph %1 fine %2").arg(index).arg(fine).toStdString());
            // The fakes keep counting through all the passes, so each check compares with the
            // count just before its own trigger.
            const int images = clipboard.images;
            MainMenus::GraphItem(m.mnuGraficoCopiaIndex, index)->trigger();
            EXPECT_EQ(clipboard.images, images + 1);

            // A title no chooser would be given; it changes only if this pass really asks for a
            // file name.
            chooser.lastTitle = "none";
            MainMenus::GraphItem(m.mnuGraficoSalvaIndex, index)->trigger();
            EXPECT_NE(chooser.lastTitle, "none"); // the graph asked for a file name

            const int dialogs = modal.dialogsShown;
            MainMenus::GraphItem(m.mnuGraficoProprietàIndex, index)->trigger();
            EXPECT_EQ(modal.dialogsShown, dialogs + 1);
        }
    }
}
