// A drag of the main window's corner as the display server delivers it (run it on the X platform,
// see scripts/bench-on-x.sh): a second client asks the server for the main window's new sizes, as
// a window manager does while the user drags, several sizes in each frame, and the program learns
// of each one from the configure events the server sends it. The three-way project is open in the
// layout with the filter windows in a column at the left, with 0, 60 or 1000 history traces in
// every graph.
//
// MainWindowDragOnX: one frame of the drag, from the size requests to the program laid out,
// painted and its frame with the server. MainWindowDragOnXRest: the rest after a drag, where each
// graph the drag resized draws its history traces exactly, one graph per frame. The CPU column is the
// program's whole process (drawing threads too), the time column the wall clock. One frame is
// 16 ms.
#include "RunningBenchProgram.h"
#include "support/OutsideSizeRequests.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

// The drag: the corner moves 4 pixels left and 3 up at each size the server is asked for, three
// sizes in a frame, ten frames in and ten back out.
constexpr int SizesPerFrame = 3;
constexpr int FramesEachWay = 10;
const QSize RestingSize(1024, 768);

QSize DragSize(int request)
{
    const int along = request % (2 * FramesEachWay * SizesPerFrame);
    const int in = along < FramesEachWay * SizesPerFrame ? along + 1 : 2 * FramesEachWay * SizesPerFrame - along - 1;
    return RestingSize - QSize(4 * in, 3 * in);
}

// One frame of the drag: its sizes asked for, then every event handled until the main window has
// the last of them, laid out and painted, and the server has the frame.
void DragFrame(BenchProgram& program, OutsideSizeRequests& server, int& request)
{
    mdiMainForm& main = program.Running().MainWindow();
    QSize last;
    for (int k = 0; k < SizesPerFrame; ++k) {
        last = DragSize(request++);
        server.Ask(main, last);
    }
    server.Send();
    const QDeadlineTimer deadline(2000);
    while (main.size() != last && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    BenchProgram::Settle();
}

// Back at the resting size, with every graph's traces drawn exactly.
void RestAtRestingSize(BenchProgram& program, OutsideSizeRequests& server)
{
    mdiMainForm& main = program.Running().MainWindow();
    server.Ask(main, RestingSize);
    server.Send();
    const QDeadlineTimer deadline(2000);
    while (main.size() != RestingSize && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    BenchProgram::SettleTraces();
}

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// False, with the run marked skipped, when there is no display server to ask for sizes.
bool ServerAnswers(benchmark::State& run, const OutsideSizeRequests& server)
{
    if (!server.Connected())
        run.SkipWithError("no display server to ask for sizes");
    return server.Connected();
}

void MainWindowDragOnX(benchmark::State& run)
{
    BenchProgram& program = ProgramWithHistory(static_cast<int>(run.range(0)));
    OutsideSizeRequests server;
    if (!ServerAnswers(run, server))
        return;
    int request = 0;
    for (auto _ : run)
        DragFrame(program, server, request);
    RestAtRestingSize(program, server);
    ReportHistory(run, program);
}

// The rest after a few frames of a drag: each graph the drag stretched draws its traces exactly
// in a turn of its own, as its timer would have it, and its frame goes to the server. The counters
// give one graph's turn in milliseconds: cpu_per_graph of the whole process, wall_per_graph of
// the clock.
void MainWindowDragOnXRest(benchmark::State& run)
{
    BenchProgram& program = ProgramWithHistory(static_cast<int>(run.range(0)));
    OutsideSizeRequests server;
    if (!ServerAnswers(run, server))
        return;
    int request = 0;
    double graphCpu = 0;
    double graphWall = 0;
    int graphs = 0;
    for (auto _ : run) {
        run.PauseTiming();
        for (int frame = 0; frame < 3; ++frame)
            DragFrame(program, server, request);
        run.ResumeTiming();
        for (BodeGraph* graph : ShownBodeGraphs()) {
            if (!graph->HistoryStretched())
                continue;
            const double before = ProcessCpuMs();
            QElapsedTimer wall;
            wall.start();
            graph->SettleHistory();
            BenchProgram::Settle();
            graphWall += static_cast<double>(wall.nsecsElapsed()) / 1e6;
            graphCpu += ProcessCpuMs() - before;
            ++graphs;
        }
    }
    RestAtRestingSize(program, server);
    run.counters["cpu_per_graph"] = graphs > 0 ? graphCpu / graphs : 0;
    run.counters["wall_per_graph"] = graphs > 0 ? graphWall / graphs : 0;
    run.counters["graphs"] = benchmark::Counter(graphs, benchmark::Counter::kAvgIterations);
    ReportHistory(run, program);
}

const bool registered = [] {
    const std::pair<const char*, void (*)(benchmark::State&)> actions[] = {
        {"MainWindowDragOnX", MainWindowDragOnX},
        {"MainWindowDragOnXRest", MainWindowDragOnXRest},
    };
    for (const int traces : {0, 60, 1000})
        for (const auto& [name, action] : actions)
            RegisterAtHistory(name, action, traces);
    return true;
}();

} // namespace
