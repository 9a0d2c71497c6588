// What a person waits for in the real program on a real display (run it on the X platform, see
// scripts/bench-on-x.sh): a three-way project open, the main window at 1024 x 768 with the filter
// windows in a column at the left, and 0, 60 or 1000 history traces in every graph. Each action
// ends when every window it touched is laid out and painted and the display server has the frame.
// The CPU column is the program's whole process (drawing threads too), the time column the wall
// clock. One frame is 16 ms.
#include "RunningBenchProgram.h"
#include "results/frmGrafici.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

namespace {

// One step of a drag of the main window's edge, 4 pixels at a time, narrower and back: the filter
// windows placed again, the results window sized, its tabs and graphs placed and everything
// repainted, the history traces stretched from the size where they last rested.
int DragWidth(int step)
{
    constexpr int Steps = 30;
    const int along = step % (2 * Steps);
    return 1020 - 4 * (along < Steps ? along : 2 * Steps - 1 - along);
}

void MainWindowResize(benchmark::State& run)
{
    BenchProgram& program = ProgramWithHistory(static_cast<int>(run.range(0)));
    int step = 0;
    for (auto _ : run)
        program.ResizeMainWindow(QSize(DragWidth(step++), 768));
    program.ResizeMainWindow(QSize(1024, 768));
    BenchProgram::SettleTraces();
    ReportHistory(run, program);
}

// The end of a drag: the history traces drawn exactly at the size where the window rests. The
// time includes the rest the graphs wait for before they draw (the CPU column does not).
void MainWindowResizeRest(benchmark::State& run)
{
    BenchProgram& program = ProgramWithHistory(static_cast<int>(run.range(0)));
    int step = 0;
    for (auto _ : run) {
        run.PauseTiming();
        program.ResizeMainWindow(QSize(DragWidth(step++), 768));
        run.ResumeTiming();
        BenchProgram::SettleTraces();
    }
    program.ResizeMainWindow(QSize(1024, 768));
    BenchProgram::SettleTraces();
    ReportHistory(run, program);
}

// A click on the results window's other tab.
void ResultsTabSwitch(benchmark::State& run)
{
    BenchProgram& program = ProgramWithHistory(static_cast<int>(run.range(0)));
    frmGrafici& results = *program.Running().ResultsWindow().Window();
    int tab = 1;
    for (auto _ : run) {
        results.imgTab_Click(tab);
        BenchProgram::Settle();
        tab = 1 - tab;
    }
    results.imgTab_Click(0);
    BenchProgram::Settle();
    ReportHistory(run, program);
}

// The View menu's separate-windows item, to the separate windows and back in turn. Timed: the
// switch itself, each time from a layout whose traces have rested; or the rest after it, where
// the graphs it resized draw their history traces exactly.
enum class Timed { Action, Rest };

void SwitchLayout(benchmark::State& run, Timed timed)
{
    BenchProgram& program = ProgramWithHistory(static_cast<int>(run.range(0)));
    QAction* separate = program.Running().Strip().Menus().mnuVisualizzaFinestre;
    for (auto _ : run) {
        if (timed == Timed::Rest)
            run.PauseTiming();
        separate->trigger();
        BenchProgram::Settle();
        if (timed == Timed::Rest)
            run.ResumeTiming();
        else
            run.PauseTiming();
        BenchProgram::SettleTraces();
        if (timed == Timed::Action)
            run.ResumeTiming();
    }
    if (separate->isChecked()) {
        separate->trigger();
        BenchProgram::SettleTraces();
    }
    ReportHistory(run, program);
}

void LayoutModeSwitch(benchmark::State& run) { SwitchLayout(run, Timed::Action); }
void LayoutModeSwitchRest(benchmark::State& run) { SwitchLayout(run, Timed::Rest); }

// An Up (then a Down) step committed in a filter window's value box, through the recomputation to
// the repainted graphs. Each step adds traces (about a dozen per graph), and a full ring starts
// again from its first entry: between the timed steps the history is committed anew (untimed)
// whenever it has left the band around the count asked for. Without history it is emptied
// before each step.
void FilterWindowCommit(benchmark::State& run)
{
    const int traces = static_cast<int>(run.range(0));
    const int band = std::min(traces / 2, 40);
    BenchProgram& program = ProgramWithHistory(traces);
    bool up = true;
    for (auto _ : run) {
        const std::array<int, 3> now = program.HistoryTraces();
        const int fewest = *std::min_element(now.begin(), now.end());
        const int most = *std::max_element(now.begin(), now.end());
        if (traces == 0 || fewest < traces - band || fewest > traces + band
            || most + 2 * band / 3 > BodeCurveStore::HistoryCapacity) {
            run.PauseTiming();
            program.CommitUntilHistory(traces - band);
            run.ResumeTiming();
        }
        program.CommitStep(up);
        up = !up;
    }
    ReportHistory(run, program);
}

// Every action at one history count before the next count is committed; the commit last, as it
// adds traces.
const bool registered = [] {
    const std::pair<const char*, void (*)(benchmark::State&)> actions[] = {
        {"MainWindowResize", MainWindowResize},         {"MainWindowResizeRest", MainWindowResizeRest},
        {"ResultsTabSwitch", ResultsTabSwitch},         {"LayoutModeSwitch", LayoutModeSwitch},
        {"LayoutModeSwitchRest", LayoutModeSwitchRest}, {"FilterWindowCommit", FilterWindowCommit},
    };
    for (const int traces : {0, 60, 1000})
        for (const auto& [name, action] : actions) {
            auto* b = RegisterAtHistory(name, action, traces);
            // A few steps at a time: the history is committed anew between them.
            if (action == FilterWindowCommit && traces > 0)
                b->Iterations(3);
        }
    return true;
}();

} // namespace
