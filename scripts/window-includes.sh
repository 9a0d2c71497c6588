#!/usr/bin/env bash
# Counts the includes between the window folders of src/: for every pair of folders a and b, how
# many `#include "b/..."` lines the files of a hold (a->b) and how many `#include "a/..."` lines
# the files of b hold (b->a). Then it lists the pairs that include each other both ways, each with
# the headers of its lighter direction. Only the files directly in a folder count: a sub-folder
# such as graphs/bode/store or shell/language belongs to a lower layer.
#
# With --check it holds the folders to their rule instead, as the test suite does: apart from the
# interface headers declared below, the window folders include each other one way only, also
# through a third folder (no loop a -> b -> ... -> a), and no folder reaches one it is barred from
# (the list `barred` below). It names every include of a loop's lighter step and every barred
# include, and fails when there is one.
#
# Usage: scripts/window-includes.sh [--check] [source-root]   (default: the src/ beside this script)
set -euo pipefail

check=false
if [[ ${1:-} == --check ]]; then
    check=true
    shift
fi
root=${1:-"$(dirname "$0")/../src"}
folders=(shell results editors/crossover editors/drivers files/ui report online platform
         graphs/bode graphs/polar graphs/common/painting widgets)

# Headers that a folder declares for the folders it calls to implement (the calling side declares
# the small interface, the other side implements it): including one is no dependency on the
# folder that declares it. A new one is added here with its path from src/.
interfaces=(shell/StartupCollaborators.h files/ui/ProjectWindows.h)

# Folders that must not reach another at all, though the layers would let them: "from to" pairs,
# `to` with every folder under it. The generic widgets know no engine (a value's range and its
# written form are the base's); the open and save flows know no window they install a project
# into (they ask ProjectWindows).
barred=("widgets engine" "files/ui results" "files/ui editors")

# Prints "file includes header" for every include in the files directly in folder $1 of a header
# in folder $2 or under it.
barred_includes() {
    [[ -d "$root/$1" ]] || return 0
    find "$root/$1" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
        { xargs -0 -r grep -H -E "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$2/" || true; } |
        sed -E "s#^$root/?##; s/^([^:]*):[^\"]*\"([^\"]*)\".*/\1 includes \2/"
}

# Prints one line per include between two different window folders: "from to header file".
edges() {
    local from
    for from in "${folders[@]}"; do
        [[ -d "$root/$from" ]] || continue
        find "$root/$from" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
            xargs -0 -r grep -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
            sed -E 's/^(.*):[^"]*"([^"]*)".*/\2 \1/' |
            awk -v from="$from" -v list="${folders[*]}" -v root="$root/" '
                BEGIN { n = split(list, known, " ") }
                {
                    header = $1
                    file = substr($0, length(header) + 2)
                    if (index(file, root) == 1)
                        file = substr(file, length(root) + 1)
                    dir = header
                    sub(/\/[^\/]*$/, "", dir)      # the folder of the included header
                    if (dir == header) next       # a header beside the file, no folder named
                    for (i = 1; i <= n; i++)
                        if (dir == known[i] && dir != from) print from, dir, header, file
                }'
    done
}

# "a b a->b b->a" for every unordered pair with includes either way, a before b by name.
pairs() {
    awk '
        NF >= 2 { count[$1 " " $2]++; if ($1 < $2) pair[$1 " " $2] = 1; else pair[$2 " " $1] = 1 }
        END {
            for (p in pair) {
                split(p, ab, " ")
                print ab[1], ab[2], count[ab[1] " " ab[2]] + 0, count[ab[2] " " ab[1]] + 0
            }
        }' | sort
}

all=$(edges)

if $check; then
    declared=" ${interfaces[*]} "
    binding=$(awk -v declared="$declared" 'index(declared, " " $3 " ") == 0' <<<"$all")
    failed=0
    for pair in "${barred[@]}"; do
        read -r from to <<<"$pair"
        found=$(barred_includes "$from" "$to")
        [[ -n "$found" ]] || continue
        echo "The folder $from must not include from $to:"
        sed 's/^/  /' <<<"$found"
        failed=1
    done
    # Two folders that include each other: the includes of the lighter direction, by file.
    while read -r a b there back; do
        [[ -n "$a" ]] || continue
        if ((there <= back)); then from=$a to=$b; else from=$b to=$a; fi
        echo "The window folders $a and $b include each other; the includes of $from in $to:"
        awk -v from="$from" -v to="$to" '$1 == from && $2 == to { print "  " $4 " includes " $3 }' <<<"$binding"
        failed=1
    done < <(pairs <<<"$binding" | awk '$3 && $4')
    # A loop through three folders or more, which no pair shows: its folders in order, and the
    # includes of its lightest steps.
    if ((failed == 0)); then
        loop=$(awk '{ print $1, $2 }' <<<"$binding" | sort -u | awk '
            NF >= 2 {
                if (!($1 in adj)) order[++nodes] = $1
                adj[$1] = adj[$1] " " $2
            }
            function visit(u,    n, i, v, next_, k, path) {
                state[u] = 1
                stack[++depth] = u
                n = split(adj[u], next_, " ")
                for (i = 1; i <= n && loop == ""; i++) {
                    v = next_[i]
                    if (state[v] == 1) {
                        for (k = depth; stack[k] != v; k--) {}
                        for (path = ""; k <= depth; k++) path = path stack[k] " "
                        loop = path v
                    } else if (!state[v]) {
                        visit(v)
                    }
                }
                depth--
                state[u] = 2
            }
            END {
                for (i = 1; i <= nodes && loop == ""; i++)
                    if (!state[order[i]]) visit(order[i])
                print loop
            }')
        if [[ -n "$loop" ]]; then
            read -r -a steps <<<"$loop"
            echo "The window folders include each other in a loop: ${loop// / -> }"
            # Each step with its number of includes; those of the lightest steps, one of which is
            # likely the slip.
            counts=()
            for ((i = 0; i + 1 < ${#steps[@]}; i++)); do
                counts[i]=$(awk -v a="${steps[i]}" -v b="${steps[i + 1]}" '$1 == a && $2 == b' <<<"$binding" | grep -c .)
            done
            fewest=$(printf '%s\n' "${counts[@]}" | sort -n | head -n 1)
            for ((i = 0; i + 1 < ${#steps[@]}; i++)); do
                echo "  ${steps[i]} -> ${steps[i + 1]}: ${counts[i]} includes"
                ((counts[i] == fewest)) || continue
                awk -v from="${steps[i]}" -v to="${steps[i + 1]}" '$1 == from && $2 == to { print "    " $4 " includes " $3 }' <<<"$binding"
            done
            failed=1
        fi
    fi
    if ((failed)); then
        echo "Where a folder must reach one that depends on it or that it is barred from, declare a small interface on the calling"
        echo "side, implement it on the other, and add its header to the interfaces of $0."
        exit 1
    fi
    exit 0
fi

table=$(awk '{ print $1, $2 }' <<<"$all" | pairs)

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
