#pragma once
#include "BenchProgram.h"
#include "WidgetApplication.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

// The one real program a benchmark of the windows on X drives, started at its first use and
// kept until the process ends, as the application is.
inline BenchProgram& Program()
{
    static BenchProgram* program = [] {
        WidgetApplication();
        return new BenchProgram;
    }();
    return *program;
}

// The program with the history traces the benchmark asks for, committed once for all the
// actions at that count.
inline BenchProgram& ProgramWithHistory(int traces)
{
    static int committed = -1;
    BenchProgram& program = Program();
    if (committed != traces) {
        program.CommitUntilHistory(traces);
        committed = traces;
    }
    return program;
}

// The history the benchmark ran over, and the boxes that opened on the way, beside its figures.
inline void ReportHistory(benchmark::State& run, BenchProgram& program)
{
    const std::array<int, 3> traces = program.HistoryTraces();
    run.counters["traces"] = *std::min_element(traces.begin(), traces.end());
    run.counters["boxes"] = program.BoxesShown();
}

// An action of the program on X, at a count of history traces: ten runs in milliseconds, the CPU
// of the whole process beside the wall clock.
inline benchmark::internal::Benchmark* RegisterAtHistory(const char* name, void (*action)(benchmark::State&),
                                                         int traces)
{
    return benchmark::RegisterBenchmark(name, action)
        ->Arg(traces)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
}
