#pragma once
#include "BenchProject.h"
#include "app/Program.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/EnvironmentIndex.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "files/QmtProjectFile.h"
#include "support/QuietProgramSetup.h"
#include "support/ShownBodeGraphs.h"
#include "support/WindowPeer.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

// The real program as a person runs it, for the window benchmarks on a real display: the
// composition root on a temporary program folder (with the language files) and a temporary home,
// no server to reach, a three-way project opened from its file as the command line opens it, the
// main window at 1024 x 768 in the layout with the filter windows in a column at the left. A box
// that opens would wait for a person: it is closed at once and counted.
class BenchProgram
{
public:
    BenchProgram()
    {
        CopyLanguageFiles(QStringLiteral(TARVO_SOURCE_DIR "/lang"), m_folder);
        m_setup = QuietProgramSetup(m_folder, m_home, QStringLiteral("English (United States)"));
        StartClosingBoxes(m_boxCloser, m_boxesShown);

        // The project file, designed in a first run and saved by the program's own writer.
        const QString project = m_home.filePath(QStringLiteral("three-way.qmt"));
        m_program = Start({});
        ProgramCore& core = m_program->Core();
        NuovoProgetto(core.Engine());
        NoReports reporter;
        DesignThreeWays(core.State, reporter);
        SalvaQMT(core.Files, project, core.State.ProgettoCorrente);
        m_program.reset();
        Settle();

        m_program = Start({project});
        m_program->Core().State.Environment(EnvLayout) = Variant::Integer32(ModoFiltriASinistra);
        ResizeMainWindow(QSize(1024, 768));
        SettleTraces();
    }

    ~BenchProgram()
    {
        m_program.reset();
        Settle();
    }

    Program& Running() { return *m_program; }

    // The program ended and started anew with `project` on its command line, as a person opens a
    // file with it, its main window shown and settled.
    void StartWith(const QString& project)
    {
        m_program.reset();
        Settle();
        m_program = Start({project});
    }

    // Lets every posted event, layout and paint run, then makes a round trip to the display
    // server so that the server has the frame, and takes what it answered.
    static void Settle()
    {
        QCoreApplication::processEvents();
        QGuiApplication::sync();
        QCoreApplication::processEvents();
    }

    // Waits until every shown Bode graph has drawn exactly the history traces it showed stretched
    // while its size changed, which it does once the size has rested a moment, and has the frame.
    static void SettleTraces()
    {
        const QDeadlineTimer deadline(5000);
        while (AShownBodeGraphIsStretched() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Settle();
    }

    // The main window at this size, laid out and painted.
    void ResizeMainWindow(QSize size)
    {
        mdiMainForm& main = m_program->MainWindow();
        main.resize(size);
        Settle();
        for (int tries = 0; main.size() != size && tries < 100; ++tries)
            Settle();
    }

    // The history traces of each Bode graph of the results window (the polar graph keeps 20 at most).
    std::array<int, 3> HistoryTraces()
    {
        EngineCore& c = m_program->Core().Core;
        return {c.Response.HistoryPosition() + 1, c.Impedance.HistoryPosition() + 1,
                c.FineResponse.HistoryPosition() + 1};
    }

    // Every graph's history emptied (as the graph menu's command does), then Up and Down steps
    // committed in a filter window until every graph holds at least `traces` history traces.
    void CommitUntilHistory(int traces)
    {
        AzzeraMemoriaGrafici(m_program->Core().Engine().Graphs);
        Settle();
        bool up = true;
        for (int steps = 0; steps < 4 * traces; ++steps) {
            const std::array<int, 3> now = HistoryTraces();
            if (*std::min_element(now.begin(), now.end()) >= traces)
                break;
            CommitStep(up);
            up = !up;
        }
    }

    // One Up (or Down) step committed in the middle way's first value box, through the repainted
    // graphs.
    void CommitStep(bool up)
    {
        QKeyEvent key(QEvent::KeyPress, up ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(ControlsOf(*m_program->FilterWindows().FinestraFiltro(1)).txtZ[1], &key);
        Settle();
    }

    int BoxesShown() const { return m_boxesShown; }

private:
    std::unique_ptr<Program> Start(const QStringList& arguments)
    {
        MainWindowSetup window;
        window.arguments = arguments;
        window.arguments << QStringLiteral("/s");
        window.screen = [] { return ScreenTwips{1920 * 15.0, 1080 * 15.0, 15, 15}; };
        window.endProgram = [] {};
        auto program = std::make_unique<Program>(m_setup, window);
        program->Start();
        program->MainWindow().show();
        QApplication::setActiveWindow(&program->MainWindow());
        Settle();
        return program;
    }

    QTemporaryDir m_folder;
    QTemporaryDir m_home;
    ProgramSetup m_setup;
    QTimer m_boxCloser;
    int m_boxesShown = 0;
    std::unique_ptr<Program> m_program;
};
