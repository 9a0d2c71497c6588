#!/bin/bash
# Runs the benchmarks of the real program on the X platform, under a virtual X server at a
# desktop size, and prints the medians: the actions of bench_program_on_x, then the drag of the
# main window as the server delivers it (bench_main_window_drag_on_x). Extra arguments go to the
# benchmarks (for example --benchmark_filter=MainWindowDragOnX); one with nothing to match them is
# left out. Build first: make build.
set -euo pipefail
build="${BUILD:-$(dirname "$0")/../build}"
echo "cores: $(nproc); load: $(uptime | sed 's/.*load average: //')"
for name in program_on_x main_window_drag_on_x; do
    bench="$build/bench/bench_$name"
    [ -x "$bench" ] || bench="$build/bin/bench_$name"
    [ -n "$("$bench" --benchmark_list_tests "$@" 2>/dev/null)" ] || continue
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" \
        "$bench" --benchmark_report_aggregates_only=true "$@" 2>&1 | grep -v "_mean\|_stddev\|_cv"
done
echo "load after: $(uptime | sed 's/.*load average: //')"
