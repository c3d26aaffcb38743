#!/usr/bin/env bash
# End to end under Wine, the spot-diagram window: Ctrl+D opens it; typing an angle into
# 視野角（度） and Return adds that spot; the figures copy out with Ctrl+A, Ctrl+C; its close box
# hides it and ファイル > 終了 ends the program.
set -euo pipefail
program=$1 prefix=$2 out=$3
mkdir -p "$out"
source "$(dirname "$0")/lib.sh"
use_wine_display
trap 'wine_decimal .; stop_xvfb' EXIT
wine_decimal .

# The spot window's design: client size and bounds (left top width height).
spot_width=664 spot_height=706
angle=(104 14 61 21)
figures=(16 470 632 220)

start_program "$program"
window=$(wait_for_window)
focus_window "$window"

step "Ctrl+D opens the spot diagrams"
xdotool key ctrl+d
spot=$(wait_for_window_named '^スポットダイアグラム - Tarvok$')
focus_window "$spot"
sleep 1
client_width=$spot_width client_height=$spot_height

step "typing 2 into 視野角（度） and Return adds the 2° spot"
type_into_control "$spot" "${angle[@]}" 2
sleep 2
import -window "$spot" "$out/spot.png" 2>/dev/null || true

step "the figures copy out with Ctrl+A, Ctrl+C"
shown=$(copy_text "$spot" "${figures[@]}")
printf '%s\n' "$shown" >"$out/spot.txt"
grep -q '^スポット半径 RMS（0°、単色）: 4.426 µm$' <<<"$shown" || fail "no axial spot in: $shown"
grep -q '^ケラレ（2°）: 17.63 %$' <<<"$shown" || fail "no 2° vignetting in: $shown"
grep -q '^注意: 主鏡の縁が光を遮ります。' <<<"$shown" || fail "no note on the rim in: $shown"

step "the close box hides the window; ファイル > 終了 (Alt+F, X) ends the program with code 0"
# The window opens over the main one, which it covers whole, until windows open beside it.
click_close_box "$spot" "$spot_width"
wait_for_window_gone '^スポットダイアグラム - Tarvok$'
kill -0 "$program_pid" 2>/dev/null || fail "the program ended with the spot window"
focus_window "$window"
xdotool key alt+f
sleep 0.5
xdotool key x
expect_exit 10 0
echo "e2e passed"
