#!/usr/bin/env bash
# Checks that every C++ source (*.cpp, *.h) that git tracks or would add (untracked and not ignored) is laid out as the repository's .clang-format
# says, with clang-format 14 (other versions lay some code out differently). It names each file that
# is not, with the first lines that differ, and fails; `clang-format -i <file>` mends one.
# The test suite runs it; a checkout without git has no list of tracked files, and is skipped.
# Usage: scripts/check-format.sh [repository-root]   (default: the folder above this script)
set -euo pipefail

cd "${1:-"$(dirname "$0")/.."}"

# clang-format 14: the one CLANG_FORMAT names, else clang-format-14, else clang-format if it is 14.
formatter=${CLANG_FORMAT:-}
if [[ -z "$formatter" ]]; then
    for candidate in clang-format-14 clang-format; do
        if command -v "$candidate" >/dev/null && [[ $("$candidate" --version) =~ version\ 14\. ]]; then
            formatter=$candidate
            break
        fi
    done
fi
if [[ -z "$formatter" ]]; then
    echo "clang-format 14 is not installed (scripts/install-deps.sh installs it)."
    exit 1
fi

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "Not a git checkout: no tracked sources to check."
    exit 77
fi
files=()
while IFS= read -r -d '' file; do
    [[ -f "$file" ]] && files+=("$file") # a file deleted but not yet committed is gone
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
((${#files[@]})) || exit 0

if ! report=$("$formatter" --dry-run -Werror --style=file "${files[@]}" 2>&1); then
    echo "Not laid out as .clang-format says (clang-format -i <file> mends it):"
    grep -E -o '^[^ ]+:[0-9]+:[0-9]+: error' <<<"$report" | sed -E 's/:[0-9]+: error$//' |
        awk -F: '!seen[$1]++ { print "  " $1 ", line " $2 }'
    echo
    head -n 40 <<<"$report"
    exit 1
fi
