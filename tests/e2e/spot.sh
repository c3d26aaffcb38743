#!/usr/bin/env bash
# End to end, the spot-diagram window: with a 30 cm mirror and the exact plate, 表示 >
# スポットダイアグラム (Ctrl+D) opens it; typing an angle into 視野角（度） and Enter adds that
# spot; its figures copy out with Ctrl+A, Ctrl+C; a refused angle names the field.
set -euo pipefail
program=$1 out=$2
mkdir -p "$out"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
use_x_display

# Clicks the middle of a control of the spot window, given by its design bounds; the window has
# no menu bar, so its client area starts at its top.
click_in_spot() {
  xdotool mousemove --window "$spot" $(($1 + $3 / 2)) $(($2 + $4 / 2)) click 1
}

start_program "$program"
window=$(wait_for_window)
focus_window "$window"

step "a 30 cm mirror, 計算, and the exact plate (Alt+V, E)"
xdotool type --delay 20 30
xdotool key Tab Tab Tab Tab Tab Return
sleep 0.3
xdotool key alt+v
sleep 0.3
xdotool key e
sleep 0.3

step "Ctrl+D opens the spot diagrams"
xdotool key ctrl+d
spot=$(wait_for_window_named '^スポットダイアグラム - Tarvok$')
focus_window "$spot"
sleep 0.5
import -window root "$out/opened.png" 2>/dev/null || true

step "typing 2 into 視野角（度） and Enter adds the 2° spot"
click_in_spot 104 14 61 21
xdotool key ctrl+a
xdotool type --delay 20 2
xdotool key Return
sleep 1

step "the figures copy out with Ctrl+A, Ctrl+C"
click_in_spot 16 470 632 220
xdotool key ctrl+a
figures=$(copy_selection)
printf '%s\n' "$figures" >"$out/spot.txt"
import -window root "$out/two-degrees.png" 2>/dev/null || true
grep -q '^非ケラレ半視野: 1.337°$' <<<"$figures" || fail "no half-field of 1.337° in: $figures"
grep -q '^スポット半径 RMS（0°、単色）: 0.000 µm$' <<<"$figures" || fail "no axial spot in: $figures"
grep -q '^スポット半径 RMS（0°、3色）: 1.220 µm$' <<<"$figures" || fail "no colour spot in: $figures"
grep -q '^ケラレ（2°）: 3.35 %$' <<<"$figures" || fail "no 2° vignetting in: $figures"
grep -q '^スポット半径 RMS（2°、単色）: 0.489 µm$' <<<"$figures" || fail "no 2° spot in: $figures"

step "an angle past 10° is refused with the field's name"
click_in_spot 104 14 61 21
xdotool key ctrl+a
xdotool type --delay 20 11
xdotool key Return
message=$(wait_for_window_named '^入力の確認$')
dismiss_message "$message"

step "ファイル > 終了 (Alt+F, X), 保存しない ends the program with code 0, spot window and all"
focus_window "$window"
xdotool key alt+f
sleep 0.3
xdotool key x
answer_question dont_save
expect_exit 5 0
echo "e2e passed"
