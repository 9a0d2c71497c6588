#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (make fuzz) from an empty input for a set number of inputs,
# one target after the other, each on a fresh corpus of its own that is dropped afterwards. An input
# that makes a target fail (a crash, a failed check, a sanitizer's report, a hang of more than
# 60 s, more than 2 GB) is kept in the findings folder as <target>-crash-..., -timeout-... or
# -oom-..., beside the target's log; it replays with build-fuzz/bin/<target> <that file>.
# Usage: run-fuzzers.sh <folder of the fuzz_* executables> <inputs per target> <findings folder>
# Prints each target's inputs and outcome; fails when any target found a fault.
set -euo pipefail
bin=$1 runs=$2 findings=$3
mkdir -p "$findings"
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
status=0
targets=("$bin"/fuzz_*)
if [[ ! -x ${targets[0]} ]]; then
    echo "no fuzz targets in $bin"
    exit 1
fi
for target in "${targets[@]}"; do
    name=$(basename "$target")
    log="$findings/$name.log"
    mkdir "$work/$name"
    start=$SECONDS
    outcome=0
    "$target" -runs="$runs" -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/$name-" "$work/$name" >"$log" 2>&1 || outcome=$?
    # The final count where the run ended normally, else the last progress line's.
    ran=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    [[ -n $ran ]] || ran=$(sed -n 's/^#\([0-9]*\).*/\1/p' "$log" | tail -n 1)
    if [[ $outcome -eq 0 ]]; then
        echo "$name: ${ran:-?} inputs, no fault, $((SECONDS - start)) s"
    else
        echo "$name: FAULT after ${ran:-?} inputs, $((SECONDS - start)) s (log: $log)"
        grep -E '^(SUMMARY|==[0-9]+== ?ERROR|artifact_prefix|Test unit written)' "$log" | sed 's/^/  /' || true
        status=1
    fi
done
exit $status
