#!/usr/bin/env bash
# Checks the files of the repository that git tracks or would add (untracked and not ignored) for what the house keeps out of them, in any file's
# text or name: the words for the requirements document and its numbered sections (only the issues
# refer to it; code, comments and tests say why in their own words), and notes left for later; and
# file names with characters beyond printable ASCII. It names each offender (file and line) and
# fails. The patterns are written so that this file does not match them.
# The test suite runs it; a checkout without git has no list of tracked files, and is skipped.
# Usage: scripts/check-words.sh [repository-root]   (default: the folder above this script)
set -euo pipefail

cd "${1:-"$(dirname "$0")/.."}"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "Not a git checkout: no tracked files to check."
    exit 77
fi

# What is banned: a description, and git grep's options and pattern (whole words).
rules=(
    "a word for the requirements document|-i -w -E|spe[c](s|ifications?)?"
    "a numbered section of that document|-i -w -E|par[t]s? [0-9]+(\.[0-9]+)+"
    "a note left for later|-w -E|T[O]DO|FIX[M]E"
)

offences=""
# Adds the lines of its input to the offences, each after the given description.
complain() {
    offences+=$(awk -v what="$1" '{ print "  " what ": " $0 }')$'\n'
}

for rule in "${rules[@]}"; do
    IFS='|' read -r what options pattern <<<"$rule"
    # shellcheck disable=SC2086 # the options are separate words
    found=$(git grep --untracked -n -I $options -e "$pattern" -- . 2>&1) && status=0 || status=$?
    if ((status > 1)); then
        echo "git grep failed: $found"
        exit 2
    fi
    [[ -z "$found" ]] || complain "$what" <<<"$found"
    # shellcheck disable=SC2086
    names=$(git ls-files -z --cached --others --exclude-standard | LC_ALL=C grep -z -a $options -e "$pattern" | tr '\0' '\n' || true)
    [[ -z "$names" ]] || complain "$what in a file name" <<<"$names"
done

# Names with bytes beyond printable ASCII (accents, controls, a character of another script).
names=$(git ls-files -z --cached --others --exclude-standard | LC_ALL=C grep -z -a -P '[^\x20-\x7e]' | LC_ALL=C tr '\0\n' '\n?' |
    LC_ALL=C sed 's/[^ -~]/?/g' || true)
[[ -z "$names" ]] || complain "a file name beyond printable ASCII (shown with ?)" <<<"$names"

if [[ -n "$offences" ]]; then
    echo "Banned in the files of the repository (scripts/check-words.sh says why):"
    printf '%s' "$offences"
    exit 1
fi
