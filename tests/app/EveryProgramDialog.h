#pragma once
#include "app/Program.h"
#include "editors/crossover/FilterPictures.h"
#include "editors/crossover/ModificaAltoparlante.h"
#include "editors/drivers/frmLoudspeakers.h"
#include "engine/AppState.h"
#include "files/ui/frmSceltaSezioni.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "results/frmGrafici.h"

#include <QString>
#include <QTableWidget>
#include <QWidget>

#include <functional>
#include <vector>

// One dialog of the program: its name in a test's report, how a person opens it (a call that runs
// its modal loop), and what brings up what only a click shows once it stands (may be empty).
struct ProgramDialog
{
    QString name;
    std::function<void()> open;
    std::function<void(QWidget&)> prepare;
};

// The properties dialogs of the results window's graphs: the response graph's, the impedance
// graph's, the fine response graph's and the polar graph's.
inline std::vector<ProgramDialog> GraphPropertiesDialogs(Program& program)
{
    const auto results = [&program] { return program.ResultsWindow().Window(); };
    return {
        {QStringLiteral("bode-properties"), [results] { results()->BodeGraph1(0).ShowProperties(); }, {}},
        {QStringLiteral("bode-properties-1"), [results] { results()->BodeGraph1(1).ShowProperties(); }, {}},
        {QStringLiteral("bode-properties-2"), [results] { results()->BodeGraph1(2).ShowProperties(); }, {}},
        {QStringLiteral("polar-properties"), [results] { results()->pgrpVerticale().ShowProperties(); }, {}},
    };
}

// Every dialog of the real program with a project open: the graphs' properties, the project's,
// the print and preferences dialogs, the drivers table (with a cell's editor box up), the crossover
// design, the listening geometry, the compensation, the about window, each way's driver editor and
// the import's section choice.
inline std::vector<ProgramDialog> EveryProgramDialog(Program& program)
{
    constexpr int kReRow = 2; // the drivers table's row of the voice coil's resistance
    std::vector<ProgramDialog> dialogs = GraphPropertiesDialogs(program);
    const std::vector<ProgramDialog> others{
        {QStringLiteral("project-properties"), [&program] { program.Dialogs().ShowProperties(); }, {}},
        {QStringLiteral("print"), [&program] { program.Dialogs().ShowPrint(); }, {}},
        {QStringLiteral("preferences"), [&program] { program.Dialogs().ShowPreferences(); }, {}},
        {QStringLiteral("drivers-table"), [&program] { program.Dialogs().ShowDriversTable(); },
         [](QWidget& dialog) {
             // A pressed cell shows its editor box, over the cell.
             if (auto* table = dynamic_cast<frmLoudspeakers*>(&dialog)) {
                 table->MSFlexGrid1->setCurrentCell(kReRow, 1);
                 emit table->MSFlexGrid1->cellPressed(kReRow, 1);
             }
         }},
        {QStringLiteral("crossover-design"), [&program] { program.Dialogs().ShowCrossoverDesign(); }, {}},
        {QStringLiteral("listening-geometry"), [&program] { program.Dialogs().ShowListeningGeometry(); }, {}},
        {QStringLiteral("compensation"), [&program] { program.Dialogs().ShowCompensation(); }, {}},
        {QStringLiteral("about"), [&program] { program.Commands().mnuAiutoInformazioni_Click(); }, {}},
    };
    dialogs.insert(dialogs.end(), others.begin(), others.end());
    for (int16_t way = 0; way < WayCount; ++way)
        dialogs.push_back({QStringLiteral("driver-editor-%1").arg(way),
                           [&program, way] { ModificaAltoparlante(program.DriverEditors(), way); },
                           {}});
    dialogs.push_back({QStringLiteral("section-choice"),
                       [&program] {
                           AppState& state = program.Core().State;
                           state.ProgettoImportato = state.ProgettoCorrente;
                           ImportChoice choice;
                           const FilterPictures& elements = program.FilterWindows().Pictures();
                           frmSceltaSezioni dialog({state, program.Core().Lingua, program.Pictures(), choice,
                                                    elements.Element(CellInductor, true),
                                                    elements.Element(CellCapacitor, false)},
                                                   &program.MainWindow());
                           dialog.exec();
                       },
                       {}});
    return dialogs;
}
