#!/usr/bin/env bash
# Checks the files of the repository that git tracks or would add (untracked and not ignored) for what the house keeps out of them, in any file's
# text or name: the words for the requirements document and its numbered sections (only the issues
# refer to it; code, comments and tests say why in their own words), a section's number standing
# alone in prose, a comment or a string (one in code is a number like any other); notes left for
# later, in any letter case; a file-scope using-directive in a C++ source, which a unity build
# carries into the files after it in the batch; and file names with characters beyond printable
# ASCII. It names each offender (file and line) and fails. The patterns are written so that this
# file does not match them.
# The test suite runs it; a checkout without git has no list of tracked files, and is skipped.
# Usage: scripts/check-words.sh [repository-root]   (default: the folder above this script)
set -euo pipefail
set -f # the rules' file patterns are git's, not the shell's

cd "${1:-"$(dirname "$0")/.."}"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "Not a git checkout: no tracked files to check."
    exit 77
fi

# What is banned, one rule a line, its fields apart by ";": a description, git grep's options and
# pattern, the files it looks in (all when empty), and "names" where file names are checked too.
# A section's number is a digit from 1, a point and three digits, not part of a longer number (such
# as "1.000,5"); it counts anywhere in prose files, and elsewhere after a comment's mark or inside a
# string (after an odd number of quotes on its line).
number='(?<![\w.,])[1-9][.]\d{3}(?![\w.]|,\d)'
rules=(
    "a word for the requirements document;-i -w -E;spe[c](s|ifications?)?;;names"
    "a numbered section of that document;-i -w -E;par[t]s? [0-9]+(\.[0-9]+)+;;names"
    "a section's number standing alone;-P;$number;*.md *.txt;"
    "a section's number standing alone in a comment;-P;(//|/\*|^\s*\*\s|(^|\s)#(\s|$)).*$number;:!*.md :!*.txt;"
    "a section's number standing alone in a string;-P;^(?:[^\"]*+\"[^\"]*+\")*?[^\"]*+\"[^\"]*?$number;:!*.md :!*.txt;"
    "a note left for later;-i -w -E;T[O]DO|FIX[M]E;;names"
    "a note left for later;-w -E;X[X]X|HAC[K];;names"
    "a using-directive at file scope;-E;^using[[:space:]]+namespace;*.cpp *.h;"
)

offences=""
# Adds the lines of its input to the offences, each after the given description.
complain() {
    offences+=$(awk -v what="$1" '{ print "  " what ": " $0 }')$'\n'
}

for rule in "${rules[@]}"; do
    IFS=';' read -r what options pattern paths names <<<"$rule"
    # shellcheck disable=SC2086 # the options and paths are separate words
    found=$(git grep --untracked -n -I $options -e "$pattern" -- ${paths:-.} 2>&1) && status=0 || status=$?
    if ((status > 1)); then
        echo "git grep failed: $found"
        exit 2
    fi
    [[ -z "$found" ]] || complain "$what" <<<"$found"
    [[ -n "$names" ]] || continue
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
