#!/usr/bin/env bash
# Where the keyboard goes when the program moves it is the keyboard owner's to decide
# (src/widgets/KeyboardOwner.cpp, its ordered table of rules). A call anywhere else in src/ that
# moves the keyboard focus or activates a window is named, unless the list below allows that line
# of that file, with the reason it is no move of the program's own: the person's key, click or
# command puts the keyboard where it acts, a window says where its keyboard starts before it
# opens, or the keyboard leaves a box so that what was typed is confirmed, or not, before its
# window goes.
# Usage: check-focus-moves.sh <source-root>
set -euo pipefail

cd "$1"
owner=src/widgets/KeyboardOwner.cpp
moves='setFocus|clearFocus|activateWindow|requestActivate|setActiveWindow|setActiveSubWindow|activateNextSubWindow|activatePreviousSubWindow|focusNextChild|focusPreviousChild|xcb_set_input_focus'

# file | the line as written, without its indentation | why the move is no move of the program's
allowed=(
    "src/platform/KeyboardBackFromNobodyOnX.cpp|xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()),|the owner's own part of X, which only the owner calls"
    "src/editors/crossover/SchematicEditor.cpp|box->setFocus();|the component the person placed: its value, to type over"
    "src/editors/drivers/frmLoudspeakers.cpp|MSFlexGrid1->setFocus();|the table opens on its first cell, and the person's Enter, Esc or click leaves the cell's editor for the table"
    "src/editors/drivers/frmLoudspeakers.cpp|Editor()->setFocus();|the cell's editor the person opened"
    "src/graphs/bode/BodeGraphInteraction.cpp|setFocus(Qt::MouseFocusReason);|the graph the person clicked, whose arrows move the cursor"
    "src/graphs/polar/PolarGraphInteraction.cpp|setFocus(Qt::OtherFocusReason);|the graph whose cursor the person opened, whose arrows move it"
    "src/results/frmGrafici.cpp|imgTab[static_cast<std::size_t>(index)]->setFocus(Qt::OtherFocusReason);|the tab the person's arrow key chose on the tab strip"
    "src/widgets/SubWindowSteps.cpp|m_area.setActiveSubWindow(window);|the window the person's Ctrl+Tab steps to"
    "src/widgets/SubWindowSteps.cpp|control->setFocus(Qt::OtherFocusReason);|the landing of the window the person's Ctrl+Tab steps to"
    "src/widgets/ResultsColours.cpp|control->setFocus();|the refused entry of the person's commit, marked, to type again"
    "src/editors/crossover/frmFiltro.cpp|focused->clearFocus();|a filter window that goes confirms nothing typed in it"
    "src/shell/mdiMainForm.cpp|focused->clearFocus();|the shut-down confirms what was typed before any window closes"
)

declare -A why
for row in "${allowed[@]}"; do
    IFS='|' read -r file line reason <<<"$row"
    why["$file|$line"]=$reason
done

offenders=()
while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    number=${rest%%:*}
    text=${rest#*:}
    [[ $file == "$owner" ]] && continue
    code=${text%%//*}
    grep -qE "\\b($moves)\\b" <<<"$code" || continue
    code=$(sed -E 's/^[[:space:]]+//; s/[[:space:]]+$//' <<<"$code")
    [[ -n ${why["$file|$code"]+set} ]] || offenders+=("$file:$number: $code")
done < <(grep -rnE --include='*.cpp' --include='*.h' "\\b($moves)\\b" src || true)

if ((${#offenders[@]} > 0)); then
    echo "The keyboard is moved outside the keyboard owner ($owner); a move of the program's is a rule of"
    echo "its table, a move of the person's a row of scripts/check-focus-moves.sh with its reason:"
    printf '%s\n' "${offenders[@]}"
    exit 1
fi
