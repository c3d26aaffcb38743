#!/usr/bin/env bash
# End to end under Wine: 製作 > 真空法 opens the vacuum window, a 5 mm plate typed with Return
# gives its figures, copied out; 製作 > ロンキーテスト opens the Ronchi window, the grating put
# 1 mm beyond the focus gives the band edges, copied out; its close box hides it, and ファイル >
# 終了 ends the program with code 0.
set -euo pipefail
program=$1 prefix=$2 out=$3
mkdir -p "$out"
source "$(dirname "$0")/lib.sh"
use_wine_display
trap 'wine_decimal .; stop_xvfb' EXIT
wine_decimal .

# Design bounds (left top width height) and client sizes of the windows.
thickness=(128 43 61 21)
vacuum_figures=(16 174 488 330)
distance=(236 14 61 21)
ronchi_figures=(16 408 616 160)
main_picture=(560 200 40 40)

# The client size the clicks are placed by: the main window's, or a tool window's.
sizes() { client_width=$1 client_height=$2; }
expect_line() {
  grep -qxF -- "$2" <<<"$1" || fail "no line \"$2\" in: $1"
}

start_program "$program"
window=$(wait_for_window)
focus_window "$window"

step "製作 > 真空法 (Alt+M, V) opens the vacuum window"
xdotool key alt+m
sleep 0.3
xdotool key v
vacuum=$(wait_for_window_named '^真空法 - Tarvok$')
sleep 0.5

step "a 5 mm plate needs 27.445 kPa and bends the same"
sizes 520 520
type_into_control "$vacuum" "${thickness[@]}" 5
shown=$(copy_text "$vacuum" "${vacuum_figures[@]}")
printf '%s\n' "$shown" >"$out/vacuum.txt"
expect_line "$shown" "差圧: 27.445 kPa"
expect_line "$shown" "最大たわみ: 523.05 µm"
import -window root "$out/vacuum.png"

step "製作 > ロンキーテスト (Alt+M, R) opens the Ronchi window"
# The vacuum window lies over the main window's left part: a click on the main window's picture
# makes it active.
sizes 666 442
click_control "$window" "${main_picture[@]}"
xdotool key alt+m
sleep 0.3
xdotool key r
ronchi=$(wait_for_window_named '^ロンキーテスト - Tarvok$')
sleep 0.5

step "1 mm beyond the focus the classical plate's bands bend inwards"
sizes 648 584
type_into_control "$ronchi" "${distance[@]}" -1
shown=$(copy_text "$ronchi" "${ronchi_figures[@]}")
printf '%s\n' "$shown" >"$out/ronchi.txt"
expect_line "$shown" "4次の近似式の縞の境界 1: 0.24556（縁までの曲がり -0.0335）"
expect_line "$shown" "厳密解（光線追跡）の縞の境界 1: 0.24114（縁までの曲がり 0.0000）"
import -window root "$out/ronchi.png"

step "the Ronchi window's close box hides it; ファイル > 終了 ends the program with code 0"
click_close_box "$ronchi" 648
wait_for_window_gone '^ロンキーテスト - Tarvok$'
sizes 666 442
click_control "$window" "${main_picture[@]}"
xdotool key alt+f
sleep 0.3
xdotool key x
expect_exit 10 0
echo "e2e passed"
