#pragma once
#include "app/Program.h"
#include "editors/crossover/FilterPictures.h"
#include "editors/crossover/ModificaAltoparlante.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "editors/drivers/frmLoudspeakers.h"
#include "editors/drivers/frmSistema.h"
#include "engine/AppState.h"
#include "files/ui/frmProprieta.h"
#include "files/ui/frmSceltaSezioni.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/common/painting/GraphPreferencesDialog.h"
#include "graphs/polar/PolarGraph.h"
#include "report/frmStampa.h"
#include "results/frmGrafici.h"
#include "shell/MainMenus.h"
#include "shell/frmPreferenze.h"
#include "support/WindowPeer.h"

#include <QDialogButtonBox>
#include <QKeyCombination>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTableWidget>
#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QMenu;

// How a person opens a dialog from the main window with the keyboard alone.
struct KeyRoad
{
    enum class Kind {
        None,          // no road of keys from the main window: only `open` opens it
        Key,           // `key` pressed in the main window
        MenuItem,      // Alt and the letter of menu `menu`, Down to `item`, Enter
        GraphItem,     // the Graph menu's `submenu`, Down to the item of graph `graph`, Enter (the
                       // polar diagram's item shows once its tab has been shown)
        DriverPicture, // Ctrl+Tab to the woofer's filter window, Tab to its driver's picture, Space
        Import,        // Ctrl+O, the open project's path typed into the file chooser, Enter
        WizardStep,    // Ctrl+N, the question to save first answered No, Enter in each step before `step`
    };
    Kind kind = Kind::None;
    QKeyCombination key{};
    int menu = 0;
    QAction* MainMenus::*item = nullptr;
    QMenu* MainMenus::*submenu = nullptr;
    int graph = 0;
    int step = 0; // 0 the project's properties, 1 the crossover design, 2 the listening geometry
};

// One dialog of the program, as every test that walks the program's dialogs takes it: its name in
// a report, the class (or object name) of the window it shows, how a call opens it (running its
// modal loop; empty where only keys open it), what brings up what only a click shows once it
// stands (may be empty), its road of keys, and the button that closes it changing nothing (none for
// a window that any key closes). A dialog that another row shows already, opened here by another
// road, names that row in `sameAs`.
struct ProgramDialog
{
    QString name;
    QString shows;
    std::function<void()> open;
    std::function<void(QWidget&)> prepare;
    KeyRoad keys;
    std::function<QWidget*(QWidget&)> closer{};
    QString sameAs{};
};

namespace ProgramDialogClosers {
template <class Dialog>
QWidget* Cancel(QWidget& dialog)
{
    return ControlsOf(static_cast<Dialog&>(dialog)).cmdCancel;
}
inline QWidget* GraphCancel(QWidget& dialog) { return static_cast<GraphPreferencesDialog&>(dialog).Command2; }
inline QWidget* FileChooserCancel(QWidget& dialog)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    return buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
}
} // namespace ProgramDialogClosers

// The section choice of an import of the open project into itself, opened as the open does.
inline void OpenTheSectionChoice(Program& program)
{
    AppState& state = program.Core().State;
    state.ProgettoImportato = state.ProgettoCorrente;
    ImportChoice choice;
    const FilterPictures& elements = program.FilterWindows().Pictures();
    frmSceltaSezioni dialog({state, program.Core().Lingua, program.Pictures(), choice,
                             elements.Element(CellInductor, true), elements.Element(CellCapacitor, false)},
                            &program.MainWindow());
    dialog.exec();
}

// Every dialog of the real program with a project open, the one list of them: the graphs'
// properties, the project's, the print and preferences dialogs, the drivers table (with a cell's
// editor box up), the crossover design, the listening geometry, the compensation, the about window,
// each way's driver editor, the import's section choice, the file choosers, the question before a
// new project and the new-project wizard's steps. A new dialog class of the program that is not
// here fails ProgramDialogList.
inline std::vector<ProgramDialog> ProgramDialogs(Program& program)
{
    using namespace ProgramDialogClosers;
    using Kind = KeyRoad::Kind;
    constexpr int kReRow = 2; // the drivers table's row of the voice coil's resistance
    constexpr int kWoofer = 2;
    const auto results = [&program] { return program.ResultsWindow().Window(); };
    const auto graphItem = [](int graph) {
        return KeyRoad{Kind::GraphItem, {}, 0, nullptr, &MainMenus::mnuGraficoProprietàIndex, graph};
    };
    const auto key = [](QKeyCombination combination) { return KeyRoad{Kind::Key, combination}; };
    std::vector<ProgramDialog> dialogs{
        {QStringLiteral("drivers-table"), QStringLiteral("frmLoudspeakers"),
         [&program] { program.Dialogs().ShowDriversTable(); },
         [](QWidget& dialog) {
             // A pressed cell shows its editor box, over the cell.
             if (auto* table = dynamic_cast<frmLoudspeakers*>(&dialog)) {
                 table->MSFlexGrid1->setCurrentCell(kReRow, 1);
                 emit table->MSFlexGrid1->cellPressed(kReRow, 1);
             }
         },
         key(Qt::Key_F2), Cancel<frmLoudspeakers>},
        {QStringLiteral("crossover-design"),
         QStringLiteral("frmCalcoloCrossover2"),
         [&program] { program.Dialogs().ShowCrossoverDesign(); },
         {},
         key(Qt::Key_F3),
         Cancel<frmCalcoloCrossover2>},
        {QStringLiteral("listening-geometry"),
         QStringLiteral("frmSistema"),
         [&program] { program.Dialogs().ShowListeningGeometry(); },
         {},
         key(Qt::Key_F4),
         Cancel<frmSistema>},
        // Its OK changes nothing: it only closes the view.
        {QStringLiteral("compensation"),
         QStringLiteral("frmReteCompensazione"),
         [&program] { program.Dialogs().ShowCompensation(); },
         {},
         key(Qt::Key_F5),
         [](QWidget& dialog) -> QWidget* { return dialog.findChild<QPushButton*>(); }},
        {QStringLiteral("project-properties"),
         QStringLiteral("frmProprieta"),
         [&program] { program.Dialogs().ShowProperties(); },
         {},
         key(Qt::Key_F7),
         Cancel<frmProprietà>},
        {QStringLiteral("print"),
         QStringLiteral("frmStampa"),
         [&program] { program.Dialogs().ShowPrint(); },
         {},
         key(Qt::CTRL | Qt::Key_P),
         Cancel<frmStampa>},
        {QStringLiteral("preferences"),
         QStringLiteral("frmPreferenze"),
         [&program] { program.Dialogs().ShowPreferences(); },
         {},
         KeyRoad{Kind::MenuItem, {}, 0, &MainMenus::mnuFilePreferenze},
         Cancel<frmPreferenze>},
        {QStringLiteral("bode-properties"),
         QStringLiteral("frmBodeGraphPreferences"),
         [results] { results()->BodeGraph1(0).ShowProperties(); },
         {},
         graphItem(0),
         GraphCancel},
        {QStringLiteral("bode-properties-1"),
         QStringLiteral("frmBodeGraphPreferences"),
         [results] { results()->BodeGraph1(1).ShowProperties(); },
         {},
         graphItem(1),
         GraphCancel},
        // The fine response graph has no item in the Graph menu: its toolbox opens its properties.
        {QStringLiteral("bode-properties-2"),
         QStringLiteral("frmBodeGraphPreferences"),
         [results] { results()->BodeGraph1(2).ShowProperties(); },
         {},
         {},
         GraphCancel},
        {QStringLiteral("polar-properties"),
         QStringLiteral("frmPolarGraphPreferences"),
         [results] { results()->pgrpVerticale().ShowProperties(); },
         {},
         graphItem(MainMenus::GraphIndices.back()),
         GraphCancel},
    };
    for (int16_t way = 0; way < WayCount; ++way)
        dialogs.push_back({QStringLiteral("driver-editor-%1").arg(way),
                           QStringLiteral("frmLoudspeaker"),
                           [&program, way] { ModificaAltoparlante(program.DriverEditors(), way); },
                           {},
                           way == kWoofer ? KeyRoad{Kind::DriverPicture} : KeyRoad{},
                           Cancel<frmLoudspeaker>});
    const std::vector<ProgramDialog> following{
        {QStringLiteral("about"),
         QStringLiteral("frmSplashScreen"),
         [&program] { program.Commands().mnuAiutoInformazioni_Click(); },
         {},
         KeyRoad{Kind::MenuItem, {}, 4, &MainMenus::mnuAiutoInformazioni},
         {}},
        // The platform's file chooser, its answer typed: no call opens it without a person.
        {QStringLiteral("project-file-chooser"),
         QStringLiteral("QFileDialog"),
         {},
         {},
         key(Qt::CTRL | Qt::Key_O),
         FileChooserCancel},
        {QStringLiteral("graph-picture-file-chooser"),
         QStringLiteral("QFileDialog"),
         {},
         {},
         KeyRoad{Kind::GraphItem, {}, 0, nullptr, &MainMenus::mnuGraficoSalvaIndex, 0},
         FileChooserCancel,
         QStringLiteral("project-file-chooser")},
        {QStringLiteral("section-choice"),
         QStringLiteral("frmSceltaSezioni"),
         [&program] { OpenTheSectionChoice(program); },
         {},
         KeyRoad{Kind::Import},
         Cancel<frmSceltaSezioni>},
        // The project open counts as changed (its curves were computed after the load), so New asks
        // first whether to save it.
        {QStringLiteral("question-before-a-new-project"),
         QStringLiteral("QMessageBox"),
         {},
         {},
         key(Qt::CTRL | Qt::Key_N),
         [](QWidget& dialog) -> QWidget* { return static_cast<QMessageBox&>(dialog).button(QMessageBox::Cancel); }},
        {QStringLiteral("wizard-project-properties"),
         QStringLiteral("frmProprieta"),
         {},
         {},
         KeyRoad{Kind::WizardStep, {}, 0, nullptr, nullptr, 0, 0},
         Cancel<frmProprietà>,
         QStringLiteral("project-properties")},
        {QStringLiteral("wizard-crossover-design"),
         QStringLiteral("frmCalcoloCrossover2"),
         {},
         {},
         KeyRoad{Kind::WizardStep, {}, 0, nullptr, nullptr, 0, 1},
         Cancel<frmCalcoloCrossover2>,
         QStringLiteral("crossover-design")},
        {QStringLiteral("wizard-listening-geometry"),
         QStringLiteral("frmSistema"),
         {},
         {},
         KeyRoad{Kind::WizardStep, {}, 0, nullptr, nullptr, 0, 2},
         Cancel<frmSistema>,
         QStringLiteral("listening-geometry")},
    };
    dialogs.insert(dialogs.end(), following.begin(), following.end());
    return dialogs;
}

// The dialogs a call opens, in the list's order, for the walks that open them by their call.
inline std::vector<ProgramDialog> EveryProgramDialog(Program& program)
{
    std::vector<ProgramDialog> opened;
    for (ProgramDialog& dialog : ProgramDialogs(program))
        if (dialog.open)
            opened.push_back(std::move(dialog));
    return opened;
}

// The dialogs the keyboard opens from the main window, in the list's order.
inline std::vector<ProgramDialog> DialogsOpenedByKeys(Program& program)
{
    std::vector<ProgramDialog> byKeys;
    for (ProgramDialog& dialog : ProgramDialogs(program))
        if (dialog.keys.kind != KeyRoad::Kind::None)
            byKeys.push_back(std::move(dialog));
    return byKeys;
}

// The properties dialogs of the results window's graphs: the response graph's, the impedance
// graph's, the fine response graph's and the polar graph's.
inline std::vector<ProgramDialog> GraphPropertiesDialogs(Program& program)
{
    std::vector<ProgramDialog> graphs;
    for (ProgramDialog& dialog : ProgramDialogs(program))
        if (dialog.open && dialog.shows.endsWith(QStringLiteral("GraphPreferences")))
            graphs.push_back(std::move(dialog));
    return graphs;
}
