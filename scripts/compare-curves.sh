#!/usr/bin/env bash
# Compares the curves two builds of curvedump compute for the same project files, value by value:
# the GCC program a user builds must compute what the sanitizer build the suite runs computes.
# Usage: compare-curves.sh <curvedump> <other curvedump> <project file>...
# Prints how many values differ for each file and fails when any does, or when one build reads a
# file the other refuses.
set -euo pipefail
first=$1 second=$2
shift 2
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-curves.XXXXXX")
trap 'rm -rf "$work"' EXIT
status=0
for project in "$@"; do
    a=0 b=0
    "$first" "$project" >"$work/a.csv" 2>"$work/a.err" || a=$?
    "$second" "$project" >"$work/b.csv" 2>"$work/b.err" || b=$?
    if [[ $a -ne $b ]]; then
        echo "$project: $first ended with $a, $second with $b"
        cat "$work/a.err" "$work/b.err"
        status=1
        continue
    fi
    differing=$(python3 - "$work/a.csv" "$work/b.csv" <<'PY'
import sys
a = [line.split(",") for line in open(sys.argv[1]).read().splitlines()]
b = [line.split(",") for line in open(sys.argv[2]).read().splitlines()]
rows = max(len(a), len(b))
count = sum(1 for i in range(rows)
            for x, y in [(a[i] if i < len(a) else [], b[i] if i < len(b) else [])]
            for j in range(max(len(x), len(y)))
            if (x[j] if j < len(x) else None) != (y[j] if j < len(y) else None))
values = sum(len(r) for r in a)
print(f"{count} {values}")
PY
)
    read -r count values <<<"$differing"
    echo "$project: $count of $values values differ"
    [[ $count -eq 0 && $values -gt 0 ]] || status=1
done
exit $status
