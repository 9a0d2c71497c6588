#!/usr/bin/env bash
# Counts the includes between the window folders of src/: for every pair of folders a and b, how
# many `#include "b/..."` lines the files of a hold (a->b) and how many `#include "a/..."` lines
# the files of b hold (b->a). Then it lists the pairs that include each other both ways, each with
# the headers of its lighter direction. Only the files directly in a folder count: a sub-folder
# such as graphs/bode/store or shell/language belongs to a lower layer.
# Usage: scripts/window-includes.sh [source-root]   (default: the src/ beside this script)
set -euo pipefail

root=${1:-"$(dirname "$0")/../src"}
folders=(shell results editors/crossover editors/drivers files/ui report online platform
         graphs/bode graphs/polar graphs/common/painting widgets)

# Prints one line per include between two different window folders: "from to header".
edges() {
    local from
    for from in "${folders[@]}"; do
        [[ -d "$root/$from" ]] || continue
        find "$root/$from" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
            xargs -0 -r grep -h -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
            sed -E 's/^[^"]*"([^"]*)".*/\1/' |
            awk -v from="$from" -v list="${folders[*]}" '
                BEGIN { n = split(list, known, " ") }
                {
                    dir = $0
                    sub(/\/[^\/]*$/, "", dir)      # the folder of the included header
                    if (dir == $0) next           # a header beside the file, no folder named
                    for (i = 1; i <= n; i++)
                        if (dir == known[i] && dir != from) print from, dir, $0
                }'
    done
}

all=$(edges)

# "a b a->b b->a" for every unordered pair with includes either way, a before b by name.
table=$(awk '
    { count[$1 " " $2]++; if ($1 < $2) pair[$1 " " $2] = 1; else pair[$2 " " $1] = 1 }
    END {
        for (p in pair) {
            split(p, ab, " ")
            print ab[1], ab[2], count[ab[1] " " ab[2]] + 0, count[ab[2] " " ab[1]] + 0
        }
    }' <<<"$all" | sort)

printf '%-24s %-24s %5s %5s\n' "folder a" "folder b" "a->b" "b->a"
[[ -z "$table" ]] || printf '%-24s %-24s %5d %5d\n' $table

twoWay=$(awk '$3 && $4' <<<"$table")
printf '\nTwo-way pairs: %d\n' "$(grep -c . <<<"$twoWay" || true)"
while read -r a b there back; do
    [[ -n "$a" ]] || continue
    printf '  %s <-> %s (%d/%d)\n' "$a" "$b" "$there" "$back"
    if ((there <= back)); then from=$a to=$b; else from=$b to=$a; fi
    # The headers of the lighter direction, each with the number of files that include it.
    awk -v from="$from" -v to="$to" '$1 == from && $2 == to { print $3 }' <<<"$all" |
        sort | uniq -c | awk -v from="$from" '{ printf "      %s includes %s (%d)\n", from, $2, $1 }'
done <<<"$twoWay"
