#!/usr/bin/env bash
# Every change the person confirms takes the undo snapshot through one road, TakeUndoSnapshot
# (src/engine/ProjectOperations.cpp), which also darkens the results window's Undo image. A source
# of src/ that assigns the snapshot (CopiaProgetto) itself, or darkens the image itself
# (DisabilitaUndo), would leave the image lit with nothing to take back, or dark with something
# to take back. Names each such line and fails; the helper's own two lines pass.
# Usage: check-undo-snapshot.sh <source-root>
set -euo pipefail

cd "$1"
helper=src/engine/ProjectOperations.cpp

# The lines of the helper's body, as file:line.
allowed=$(awk -v file="$helper" '
    /^void TakeUndoSnapshot\(/ { inside = 1 }
    inside { print file ":" FNR }
    inside && /^}/ { inside = 0 }' "$helper" 2>/dev/null || true)

offenders=$(grep -rnE --include='*.cpp' --include='*.h' '\bCopiaProgetto[[:space:]]*=([^=]|$)|[.>]DisabilitaUndo\(\)' src |
    while IFS= read -r line; do
        where=${line%%:*}:$(cut -d: -f2 <<<"$line")
        grep -qxF -- "$where" <<<"$allowed" || echo "$line"
    done)

if [[ -n $offenders ]]; then
    echo "The undo snapshot is taken, or the Undo image darkened, outside TakeUndoSnapshot ($helper):"
    echo "$offenders"
    exit 1
fi
