#!/usr/bin/env bash
# End to end by keyboard, as a new user goes: the start-up field is selected so typing replaces
# it, Tab walks down the fields to 計算, Enter on it calculates, the list takes no typing, and the
# menu bar switches to the exact profile (Alt+V, E), opens the analysis window (Ctrl+I) and ends
# the program (Alt+F, X).
set -euo pipefail
program=$1 out=$2
mkdir -p "$out"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
use_x_display

list=(305 40 160 388)

start_program "$program"
window=$(wait_for_window)
focus_window "$window"

step "the first field starts selected: typing replaces its text"
xdotool type --delay 20 30
aperture=$(copy_selection ctrl+a)
[ "$aperture" = 30 ] || fail "the aperture reads \"$aperture\" after typing 30, expected 30"

step "Tab walks down the fields, each entered with its text selected"
xdotool key Tab Tab Tab Tab
index=$(copy_selection)
[ "$index" = 1.52 ] || fail "four Tabs from the aperture selected \"$index\", expected the index 1.52"

step "Tab to 計算, Enter calculates with the mirror of 30 cm"
xdotool key Tab Return
sleep 0.3
shown=$(copy_control_text "$window" "${list[@]}")
[ "$(printf '%s\n' "$shown" | wc -l)" = 14 ] || fail "Enter on 計算 did not give 14 rows: $shown"
[ "$(printf '%s\n' "$shown" | sed -n 10p)" = "9 : -0.03646 mm" ] || fail "row 9: $shown"

step "typing into the list changes nothing"
click_control "$window" "${list[@]}"
xdotool key ctrl+End
xdotool type --delay 20 "99 : 1 mm"
xdotool key Return BackSpace BackSpace Delete
again=$(copy_control_text "$window" "${list[@]}")
[ "$again" = "$shown" ] || fail "the list changed under typing: $(diff <(echo "$shown") <(echo "$again"))"

step "Alt+V, E lists the exact profile"
xdotool key alt+v
sleep 0.3
xdotool key e
sleep 0.3
exact=$(copy_control_text "$window" "${list[@]}")
printf '%s\n' "$exact" >"$out/exact-list.txt"
# The exact plate's reference depths: -0.8367 µm at 1 cm and -36.7827 µm at 9 cm.
[ "$(printf '%s\n' "$exact" | wc -l)" = 14 ] || fail "the exact list has not 14 rows: $exact"
[ "$(printf '%s\n' "$exact" | sed -n 1p)" = "0 : 0.00000 mm" ] || fail "row 0 of the exact list: $exact"
[ "$(printf '%s\n' "$exact" | sed -n 2p)" = "1 : -0.00084 mm" ] || fail "row 1 of the exact list: $exact"
[ "$(printf '%s\n' "$exact" | sed -n 10p)" = "9 : -0.03678 mm" ] || fail "row 9 of the exact list: $exact"

step "Ctrl+I opens the analysis window; its figures copy out"
xdotool key ctrl+i
analysis=$(wait_for_window_named '^解析 - Tarvok$')
focus_window "$analysis"
sleep 0.3
xdotool key Tab Tab Tab ctrl+a
figures=$(copy_selection)
printf '%s\n' "$figures" >"$out/analysis.txt"
grep -q '^焦点距離: 50 cm$' <<<"$figures" || fail "no focal length in: $figures"
grep -q '^焦点位置（鏡の頂点から）: 49.7803 cm$' <<<"$figures" || fail "no focus in: $figures"
# Twice the exact plate's traced half-field (first order: (30 - 25.2) / 100 rad = 2.75°)
grep -q '^完全照明視野: 2.67°$' <<<"$figures" || fail "no field of 2.67° in: $figures"
grep -q '^除去するガラスの体積: 1.316 cm³$' <<<"$figures" || fail "no exact glass volume in: $figures"

step "ファイル > 終了 (Alt+F, X), 保存しない ends the program with code 0, analysis window and all"
focus_window "$window"
xdotool key alt+f
sleep 0.3
xdotool key x
answer_question dont_save
expect_exit 5 0
echo "e2e passed"
