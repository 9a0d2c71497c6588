#!/bin/bash
# Runs the benchmarks of the real program on the X platform, under a virtual X server at a
# desktop size, and prints the medians. Extra arguments go to the benchmark (for example
# --benchmark_filter=MainWindowResize). Build first: make build.
set -euo pipefail
build="${BUILD:-$(dirname "$0")/../build}"
bench="$build/bench/bench_program_on_x"
[ -x "$bench" ] || bench="$build/bin/bench_program_on_x"
echo "cores: $(nproc); load: $(uptime | sed 's/.*load average: //')"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$bench" --benchmark_report_aggregates_only=true "$@" 2>&1 | grep -v "_mean\|_stddev\|_cv"
echo "load after: $(uptime | sed 's/.*load average: //')"
