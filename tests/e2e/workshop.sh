#!/usr/bin/env bash
# End to end: open 製作 > 真空法, type a 5 mm plate and read the figures back through the
# clipboard; open 製作 > ロンキーテスト, put the grating 1 mm beyond the focus and read the band
# edges back; then ファイル > 終了 ends the program with code 0 (by keys: the tool windows may
# cover the main window's button).
set -euo pipefail
program=$1 out=$2
mkdir -p "$out"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
use_x_display

# Design bounds (left top width height) of the controls the test uses. The tool windows have no
# menu bar: their client area is the whole window.
thickness=(128 43 61 21)
vacuum_figures=(16 174 488 330)
distance=(236 14 61 21)
ronchi_figures=(16 408 616 160)

# As type_into_control and copy_control_text, in a window without a menu bar.
click_tool() {
  local window=$1 left=$2 top=$3 width=$4 height=$5
  xdotool mousemove --window "$window" $((left + width / 2)) $((top + height / 2)) click 1
}
type_into_tool() {
  click_tool "$1" "$2" "$3" "$4" "$5"
  xdotool key ctrl+a
  xdotool type --delay 20 -- "$6"
  xdotool key Return
}
copy_tool_text() {
  mark_clipboard
  click_tool "$@"
  xdotool key ctrl+a ctrl+c
  read_clipboard
}
expect_line() {
  grep -qxF -- "$2" <<<"$1" || fail "no line \"$2\" in: $1"
}

start_program "$program"
window=$(wait_for_window)
focus_window "$window"

step "製作 > 真空法 opens the vacuum window"
xdotool key alt+m
sleep 0.3
xdotool key v
vacuum=$(wait_for_window_named '真空法 - Tarvok')
focus_window "$vacuum"
sleep 0.3

step "a 5 mm plate needs 27.445 kPa and bends the same"
type_into_tool "$vacuum" "${thickness[@]}" 5
shown=$(copy_tool_text "$vacuum" "${vacuum_figures[@]}")
printf '%s\n' "$shown" >"$out/vacuum.txt"
expect_line "$shown" "差圧: 27.445 kPa"
expect_line "$shown" "最大引張応力: 20.95 MPa（中心、真空側） — 許容応力を超えます"
expect_line "$shown" "最大たわみ: 523.05 µm"
import -window root "$out/vacuum.png"

step "製作 > ロンキーテスト opens the Ronchi window"
focus_window "$window"
xdotool key alt+m
sleep 0.3
xdotool key r
ronchi=$(wait_for_window_named 'ロンキーテスト - Tarvok')
focus_window "$ronchi"
sleep 0.3

step "1 mm beyond the focus the classical plate's bands bend inwards"
type_into_tool "$ronchi" "${distance[@]}" -1
shown=$(copy_tool_text "$ronchi" "${ronchi_figures[@]}")
printf '%s\n' "$shown" >"$out/ronchi.txt"
expect_line "$shown" "4次の近似式の縞の境界 1: 0.24556（縁までの曲がり -0.0335）"
expect_line "$shown" "厳密解（光線追跡）の縞の境界 2: 0.72341（縁までの曲がり 0.0000）"
import -window root "$out/ronchi.png"

step "ファイル > 終了 ends the program"
focus_window "$window"
xdotool key alt+f
sleep 0.3
xdotool key x
expect_exit 10 0
