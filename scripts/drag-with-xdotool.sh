#!/bin/bash
# Drags the real program's main window the way a person's drag arrives with no window manager:
# under a virtual X server, xdotool asks for a new size 30 times, 8 pixels smaller each time in
# both directions, 40 ms apart. Prints the program's process CPU (all its threads, read from
# /proc) per drag step and for the rest after the drag, and the same for 30 requests of the size
# the window already has. Build first: make build.
#   scripts/drag-with-xdotool.sh project.qmt [up-steps]
# up-steps: Up steps committed first in the middle way's first value box, each leaving history
# traces in the graphs (60 give about 60 traces).
set -euo pipefail
project="$(realpath "$1")"
steps_up="${2:-0}"
build="${BUILD:-$(dirname "$0")/../build}"
tarvo="$(realpath "$build/bin/tarvo")"
echo "cores: $(nproc); load: $(uptime | sed 's/.*load average: //')"

display=":$((120 + RANDOM % 60))"
Xvfb "$display" -screen 0 1600x1000x24 >/dev/null 2>&1 &
xserver=$!
home="$(mktemp -d)"
program=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    kill "$xserver" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT
export DISPLAY="$display" HOME="$home" QT_QPA_PLATFORM=xcb
sleep 1
"$tarvo" "$project" /s >"$home/log" 2>&1 &
program=$!
window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Tarvo' | head -1)"
sleep 3
# Large enough that the drag keeps the layout with two tabs (the main window stays over 600 pixels
# high).
width=1200
height=900
xdotool windowsize "$window" "$width" "$height"
sleep 1

ticks_per_second="$(getconf CLK_TCK)"
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$program/stat"; }
ms_per() { awk -v t="$1" -v n="$2" -v hz="$ticks_per_second" 'BEGIN { printf "%.1f", t * 1000 / hz / n }'; }

if [ "$steps_up" -gt 0 ]; then
    # The middle way's first value box: its window is the second filter window in the column.
    read -r x y < <(xdotool getwindowgeometry "$window" | awk '/Position/ { split($2, a, ","); print a[1], a[2] }')
    xdotool mousemove "$((x + ${BOX_X:-113}))" "$((y + ${BOX_Y:-279}))" click 1
    for _ in $(seq "$steps_up"); do
        xdotool key Up
        sleep 0.15
    done
    sleep 2
    [ -n "${SHOT:-}" ] && import -window root "$SHOT"
fi

same_start="$(cpu_ticks)"
for _ in $(seq 30); do
    xdotool windowsize "$window" "$width" "$height"
    sleep 0.04
done
same_end="$(cpu_ticks)"

start="$(cpu_ticks)"
for i in $(seq 30); do
    xdotool windowsize "$window" "$((width - 8 * i))" "$((height - 8 * i))"
    sleep 0.04
done
dragged="$(cpu_ticks)"
sleep 2
rested="$(cpu_ticks)"
echo "size asked 30 times unchanged: $(ms_per $((same_end - same_start)) 30) ms CPU per request"
echo "drag, ${width}x${height} to $((width - 240))x$((height - 240)): $(ms_per $((dragged - start)) 30) ms CPU per step"
echo "rest after the drag (2 s): $(ms_per $((rested - dragged)) 1) ms CPU"
echo "load after: $(uptime | sed 's/.*load average: //')"
