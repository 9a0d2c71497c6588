#!/usr/bin/env bash
# Every change the person confirms takes the undo snapshot through one road, TakeUndoSnapshot
# (src/engine/ProjectOperations.cpp), which in the same step darkens the results window's Undo
# image. The compiler holds the snapshot itself (src/engine/UndoSnapshot.h: it cannot be assigned);
# this check holds the image: a source of src/ that darkens it itself (DisabilitaUndo) would leave it
# dark with something to take back. Names each such line and fails; the helper's own line passes.
# Usage: check-undo-snapshot.sh <source-root>
set -euo pipefail

cd "$1"
helper=src/engine/ProjectOperations.cpp

# The lines of the helper's body, as file:line.
allowed=$(awk -v file="$helper" '
    /^void TakeUndoSnapshot\(/ { inside = 1 }
    inside { print file ":" FNR }
    inside && /^}/ { inside = 0 }' "$helper" 2>/dev/null || true)

offenders=$(grep -rnE --include='*.cpp' --include='*.h' '[.>]DisabilitaUndo\(\)' src |
    while IFS= read -r line; do
        where=${line%%:*}:$(cut -d: -f2 <<<"$line")
        grep -qxF -- "$where" <<<"$allowed" || echo "$line"
    done)

if [[ -n $offenders ]]; then
    echo "The Undo image is darkened outside TakeUndoSnapshot ($helper):"
    echo "$offenders"
    exit 1
fi
